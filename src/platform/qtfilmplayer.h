#pragma once

#include "platform/filmplayer.h"

#include <QHash>
#include <QList>
#include <QMediaPlayer>
#include <QPointer>

class QEventLoop;
class QVideoWidget;

// The film player of the program, over QMediaPlayer with the GStreamer backend. Each display
// panel gets its own video widget, a child filling the panel; the player draws into the widget
// of the panel set last. Films have no sound, so no audio output is ever attached.
class QtFilmPlayer : public FilmPlayer {
    Q_OBJECT
public:
    // How long open() waits for a film to load before it gives up.
    static constexpr int kLoadTimeoutMs = 8000;
    // How long a standing film waits for the frame at a new position.
    static constexpr int kFrameTimeoutMs = 1000;
    // How long a new video widget may take to get ready for drawing.
    static constexpr int kPrepareTimeoutMs = 2000;

    explicit QtFilmPlayer(QObject* parent = nullptr);
    ~QtFilmPlayer() override;

    // Pins the GStreamer multimedia backend unless QT_MEDIA_BACKEND already names one. Qt 6.4
    // on Debian prefers it anyway, but both backend plugins come in one package and the FFmpeg
    // one behaves differently (a rewound film shows no frame; without a sound device it is
    // known to fail). Takes effect only before the first multimedia object exists; the
    // constructor calls it.
    static void chooseBackend();

    // A file that cannot be opened raises KelvanaError from open(). play(), step() and
    // previous() do nothing while no film is open.
    void setFileName(const QString& path) override;
    QString fileName() const override;
    void setDisplay(QWidget* panel) override;
    QWidget* display() const override;
    void open() override;
    void play() override;
    void step() override;
    void previous() override;
    void close() override;
    bool isPlaying() const override;
    bool isOpen() const override;

    // For tests and diagnostics. The media player exists while a file is open or opening.
    qint64 position() const;
    qint64 duration() const;
    QMediaPlayer* mediaPlayer() const { return player_; }
    QVideoWidget* videoWidget() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVideoWidget* videoWidgetFor(QWidget* panel);
    static void fitToPanel(QVideoWidget* video, QWidget* panel);
    void seek(qint64 position);
    void prepareVideo();
    void waitForFrame();
    void wait(QEventLoop& loop, int timeoutMs);
    [[noreturn]] void failOpen(const QString& path, const QString& reason);

    QMediaPlayer* player_ = nullptr;
    QString fileName_;
    QPointer<QWidget> panel_;
    QPointer<QVideoWidget> video_;
    QHash<QWidget*, QPointer<QVideoWidget>> videos_;
    bool open_ = false;
    QList<QEventLoop*> waits_; // the loops waiting on the player, innermost last
};
