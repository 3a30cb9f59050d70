// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QPlainTextEdit>

// A read-only text box with a thin rounded border and some room inside it; its colour is the
// Base colour of its palette. The text area itself is square and paints all of itself, so a new
// text repaints the text area alone, not the box's rim and the page beneath it. Its text is set
// glyph by glyph, without kerning or ligatures (QFont::PreferNoShaping, whatever font it is
// given), as plain text boxes on the systems the program came from show it: laying out a new
// question that way costs half as much.
class TextBox : public QPlainTextEdit {
public:
    TextBox(const QString& objectName, int padding, QWidget* parent);

    QColor color() const;
    // Changes the colour of the box (its rim and its text area); nothing when it is the same.
    void setColor(const QColor& color);

    // Replaces the text, shown from its top. Cheaper than setPlainText(), which also formats
    // the new text for typing and moves the (hidden) cursor into view.
    void setText(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    QPixmap rim_; // the rim and the room inside it, drawn once for the size and colour
    QColor rimColor_;
};

// setText() for a box that is a TextBox, setPlainText() for any other.
void setBoxText(QPlainTextEdit* box, const QString& text);
// setColor() for a box that is a TextBox; for any other, its palette's Base colour. Nothing when
// the box already has that colour.
void setBoxColor(QPlainTextEdit* box, const QColor& color);
