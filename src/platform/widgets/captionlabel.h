#pragma once

#include "platform/textpicture.h"

#include <QImage>
#include <QLabel>

// A label of plain text that shows its text as a picture (textpicture), drawn once for its
// text, font, colour, size and alignment. The picture can be drawn ahead: drawAhead() queues it
// on the ahead thread with what the label has when it is called, and the first paint takes it.
// Its colour is the palette's WindowText.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    CaptionLabel(const QString& name, const QString& text, QWidget* parent = nullptr);

    // Queues the picture on the ahead thread. With `fitWidth`, settle() then widens the label
    // to the text's width (the size hint), as a label laid out by its text would be.
    void drawAhead(bool fitWidth = false);
    // Gives the label its width when it was asked to fit (from the picture drawn ahead, or
    // measured here when none was), then takes the picture drawn ahead, waiting for it. The
    // first paint settles the label when nobody did before.
    void settle();

    // What the label's picture is drawn from now.
    textpicture::Drawing drawing() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    textpicture::Ahead ahead_;
    bool fitWidth_ = false;
    textpicture::Drawing keptDrawing_;
    QImage kept_;
};
