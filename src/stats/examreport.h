// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/programstate.h"
#include "state/services.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <functional>
#include <memory>

class ReportEngine;

// The examination report behind the exam page's report panel: "Drukuj" prints it, "Zapisz"
// saves it as a PDF file. Both fill the report definition "testy.rav" of the user data folder
// with the exam sheet, the category, the time, the points and the verdict, and do nothing
// when that file is missing.
class ExamReport {
public:
    static inline const QString projectFileName = QStringLiteral("testy.rav");

    // `czas`: the date in the locale's short format, ", ", the time in its long format without
    // the time zone's name ("19.01.2013, 14:05:09").
    static QString czasText(const QDateTime& at, const QLocale& locale);

    ExamReport(ProgramState& state, Services services);
    // With another engine (tests).
    ExamReport(ProgramState& state, Services services, std::unique_ptr<ReportEngine> engine);
    ~ExamReport();

    // Sets the 100 report parameters in their order (pnr1..32, prawodp1..32, odp1..32,
    // kategoria, czas, punktow, wynik), then the derived ones the definition lays out with:
    // znak1..32, ocena1..32, poprawnych and ocenawyniku (see install/README.md).
    void raport();

    void AdvSmoothButton23Click(); // Drukuj
    void AdvSmoothButton76Click(); // Zapisz

    ReportEngine& engine() { return *engine_; }
    // Where `czas` takes the local date and time from (tests fix it).
    void setNow(std::function<QDateTime()> now) { now_ = std::move(now); }

private:
    QString projectFile() const;

    ProgramState& state_;
    Services services_;
    std::unique_ptr<ReportEngine> engine_;
    std::function<QDateTime()> now_;
};
