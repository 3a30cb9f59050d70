// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class PictureButton;
class QKeyEvent;
class QWidget;

// The answer keys that the learning and the exam page share: T and N for a yes/no question,
// A, B and C for a specialist one, each standing for a click on its button.
namespace answerkeys {

struct Buttons {
    PictureButton* yes;
    PictureButton* no;
    PictureButton* a;
    PictureButton* b;
    PictureButton* c;
};

// A key pressed alone (Shift and the keypad allowed): only such keys act on a page.
bool plain(const QKeyEvent* event);

// The button a key answers with, given the question shown (basic: T/N, else A/B/C); nullptr
// for any other key.
PictureButton* answerButton(int key, const Buttons& buttons, bool basic);

// Tooltips that name each answer's key.
void setKeyTips(const Buttons& buttons);

// For a page's focusNextPrevChild: when the control holding the focus is being disabled or
// hidden, the focus goes to the page itself, not on to the next control of the Tab chain (which
// could be one that ends an examination). True when it did so.
bool keepFocusOnPage(QWidget* page);

} // namespace answerkeys
