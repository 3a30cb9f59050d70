// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

// A rounded button with a background colour, an optional picture (above, beside or instead of
// its caption) and a status badge: a small coloured pill with a caption, drawn over the
// button's top-right corner ("Prawidłowa", "2 pkt.", "!", "Test w toku... ").
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class PictureLayout { Above, Left, Only };

    PictureButton(const QString& name, const QString& caption, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const { return color_; }

    void setPicture(const QPixmap& picture);
    // A picture drawn when it is first needed, painted or asked for: most buttons are on pages
    // that the start does not show, and drawing all their pictures would delay it.
    void setPicture(std::function<QPixmap()> draw);
    const QPixmap& picture() const;
    void setPictureLayout(PictureLayout layout);
    PictureLayout pictureLayout() const { return layout_; }

    // Where the caption sits in its area; centred unless set.
    void setCaptionAlignment(Qt::Alignment alignment);
    Qt::Alignment captionAlignment() const { return captionAlignment_; }

    // The status badge.
    void setStatusCaption(const QString& caption);
    QString statusCaption() const { return statusCaption_; }
    void setStatusColor(const QColor& color);
    QColor statusColor() const { return statusColor_; }
    void setStatusVisible(bool visible);
    bool isStatusVisible() const { return statusVisible_; }

    QSize sizeHint() const override;

    // A button standing straight on a page paints the page's background under its rounded
    // corners and so all of itself (pagebackground.h). Off unless set.
    void setOnPage(bool onPage);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Enter presses the focused button, as Space does; the arrows go to the page.
    void keyPressEvent(QKeyEvent* event) override;
    // The focus ring shows when the keyboard brought the focus (Tab, Shift+Tab), not when a
    // page change handed it over.
    void focusInEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Where the picture and the caption go.
    struct Layout {
        QRect picture;
        QRect caption;
    };
    Layout layOut() const;
    // What a caption's picture is drawn from; equal drawings give equal pictures.
    struct CaptionDrawing {
        QString text;
        QFont font;
        QColor colour;
        QSize room;
        qreal ratio = 1;
        bool operator==(const CaptionDrawing& other) const = default;
    };
    CaptionDrawing captionDrawing(const QSize& room, bool enabled) const;
    // The caption, laid out and drawn once for its text, font, colour and room: the 32
    // question buttons of an examination repaint together, and laying out their numbers each
    // time cost more than the rest of their painting.
    QPixmap caption(const QSize& room, bool enabled) const;
    struct Caption {
        QPixmap picture;
        CaptionDrawing drawing;
    };
    mutable Caption captions_[2]; // disabled, enabled
    // The status badge, drawn once for its caption, colour and the button's width; a few are
    // kept, as the points of the check button take turns.
    QPixmap badge() const;
    mutable QList<std::pair<QString, QPixmap>> badges_;
    QColor color_;
    mutable QPixmap picture_;
    mutable std::function<QPixmap()> drawPicture_;
    PictureLayout layout_ = PictureLayout::Above;
    Qt::Alignment captionAlignment_ = Qt::AlignCenter;
    QString statusCaption_;
    QColor statusColor_;
    bool statusVisible_ = false;
    bool hovered_ = false;
    bool focusRing_ = false; // the focus came from the keyboard
    bool onPage_ = false;
};

// Says in the description of the answer buttons A, B and C (given in that order) which one is
// correct ("prawidłowa"), keeping what else the descriptions say (which one was chosen).
void markCorrect(std::initializer_list<PictureButton*> abc, const QString& correct);
