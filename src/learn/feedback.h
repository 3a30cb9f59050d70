// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class PictureButton;

// What a learner is told after a check, besides the colours of the answers: the result in
// words, and a mark on the chosen answer button that tells right from wrong by its shape (a
// tick in a circle, a cross in a square) as well as by its colour (dark green, dark red; each
// at least 3:1 against the chosen answer's light yellow).
namespace feedback {

// "TAK", "NIE", "A", "B", "C"; the code itself for anything else.
QString answerWord(const QString& code);

// "Dobrze!"; "Źle. Prawidłowa odpowiedź: NIE"; in the repetition mode, which never shows the
// right answer, "Źle. Wybierz inną odpowiedź.".
QString resultText(bool right, const QString& correct, bool repetition);

// The mark on a chosen button, replacing any mark it had; a child label named "resultMark"
// whose accessible name is "dobrze" or "źle".
void setMark(PictureButton* button, bool right);
void clearMark(PictureButton* button);
// Whether the button carries a mark, and which (for tests and the accessibility bus).
enum class Mark { None, Right, Wrong };
Mark markOf(const PictureButton* button);

} // namespace feedback
