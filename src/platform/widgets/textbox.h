#pragma once

#include <QPlainTextEdit>

// A read-only text box with a thin rounded border and some room inside it; its colour is the
// Base colour of its palette. The text area itself is square and paints all of itself, so a new
// text repaints the text area alone, not the box's rim and the page beneath it.
class TextBox : public QPlainTextEdit {
public:
    TextBox(const QString& objectName, int padding, QWidget* parent);

    QColor color() const;
    // Changes the colour of the box (its rim and its text area); nothing when it is the same.
    void setColor(const QColor& color);

protected:
    bool event(QEvent* event) override;
};
