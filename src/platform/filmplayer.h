#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The one media player of the program, shared by the learning page and the exam page. It plays
// one film file at a time into a display panel, scaled to the panel's client area.
// Failures (a file it cannot open or play) raise KelvanaError from the call that meets them.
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
    // Opens the file (closing one already open) and returns when it is ready to play.
    virtual void open() = 0;
    // Starts playing from the current position and returns at once.
    virtual void play() = 0;
    // Moves forward by a tenth of the film's length.
    virtual void step() = 0;
    // Moves to the start of the film.
    virtual void previous() = 0;
    // Stops playing and releases the file.
    virtual void close() = 0;
    virtual bool isPlaying() const = 0;
    virtual bool isOpen() const = 0;
};
