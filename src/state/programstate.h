// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/numbering.h"

#include <QString>
#include <QStringList>
#include <array>

// The bank record of a slot's question, read once, when the slot is first shown, and kept with
// the sheet: its picture or film, its score and its review take it from here, not from the bank.
struct SlotRecord {
    int number = 0;     // the bank number it was read for; 0 while it has not been read
    bool basic = true;  // basic layout, else specialist
    QStringList fields; // the record split into its fields
};

// The 32 slots of one examination, indexed by slot 1..32 (index 0 unused).
struct ExamSheet {
    static constexpr int count = 32;
    std::array<int, count + 1> pnr{};         // bank number of the slot's question; 0 before a draw
    std::array<QString, count + 1> pktza;     // points field of the record, as read
    std::array<QString, count + 1> prawodp;   // correct answer code
    std::array<QString, count + 1> odp;       // answer given; empty when none
    std::array<SlotRecord, count + 1> record; // the slot's record, once it has been shown
};

// The program's global state, under the names the whole program uses for it. The main window
// owns the one instance and hands a reference to each page.
struct ProgramState {
    QString kategoria; // category code "A", "B", "C", "D" or "T"; empty until chosen
    // Count of basic questions, set from the program folder's numbering before every lookup.
    int wspolnych = bank::fixedNumbering().podstawowych;
    QString prawodp;           // correct answer of the learning question shown
    QString wybranaodp;        // answer chosen on the learning page
    QString mediaplik;         // path of the learning question's film
    bool canadd = true;        // the question shown may still enter the repetition list
    bool SliderState = true;   // wrong answers are recorded in the repetition list
    bool powtorkatrwa = false; // repetition mode on
    bool testtrwa = false;     // an examination is in progress
    int globalint = 0;         // slot on screen during an examination, 1-based
    int punktow = 0;           // points gathered in the examination
    int min = 0;               // minutes left on the exam clock
    int sec = 0;               // seconds left on the exam clock

    ExamSheet sheet;
};
