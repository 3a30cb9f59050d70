// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/edition.h"

#include <QColor>
#include <QString>
#include <exception>

class QLabel;
class QPlainTextEdit;

// Small helpers shared by the files of the exam page.
namespace examsupport {

// Holds back the first error of a step so the step's remaining moves still run (the timer that
// must stop, the next phase that must start); rethrow() then hands it to the error handler.
class KeptError {
public:
    template <typename F> void run(F&& work) {
        try {
            work();
        } catch (...) {
            if (!error_)
                error_ = std::current_exception();
        }
    }
    void rethrow() const {
        if (error_)
            std::rethrow_exception(error_);
    }

private:
    std::exception_ptr error_;
};

// Background of a question or answer box (set with setBoxColor, widgets/textbox.h).
QColor boxColor(const QPlainTextEdit* box);

inline const QString& kelvana = edition::title;

} // namespace examsupport
