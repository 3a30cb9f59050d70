// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The one media player of the program, shared by the learning page and the exam page. It plays
// one film file at a time into a display panel, keeping the film's shape within the panel's
// client area. No call waits for the film: open() starts loading it and returns, and what is
// asked meanwhile (play, step, previous) is done in order once it has loaded.
// A failure found at once (no such file, no player) raises KelvanaError from the call; a film
// given up later (the player refused it, gave no frame in time or stopped mid-play) leaves
// "Film niedostępny" in its panel, stops counting as playing and is reported by failed().
class FilmPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~FilmPlayer() override = default;

    // The next open() uses this file.
    virtual void setFileName(const QString& path) = 0;
    virtual QString fileName() const = 0;
    // The panel the frames are drawn into (its whole client area).
    virtual void setDisplay(QWidget* panel) = 0;
    virtual QWidget* display() const = 0;
    // Opens the file (closing one already open) and returns at once; the film's first frame
    // shows when it has loaded.
    virtual void open() = 0;
    // Starts playing from the current position and returns at once.
    virtual void play() = 0;
    // Moves forward by a tenth of the film's length.
    virtual void step() = 0;
    // Moves to the start of the film.
    virtual void previous() = 0;
    // Stops playing and releases the file.
    virtual void close() = 0;
    // From play() until the film ends, is closed or is given up (also while it still loads).
    virtual bool isPlaying() const = 0;
    // From open() until the film is closed or given up (also while it still loads).
    virtual bool isOpen() const = 0;

signals:
    // The film opened into `panel` was given up after open() returned; `message` names it and
    // says why, in the learner's words. Never sent for a film closed meanwhile.
    void failed(QWidget* panel, const QString& message);
};

// The words a panel shows for a film given up.
inline const char16_t kFilmUnavailable[] = u"Film niedostępny";
