#pragma once

#include "platform/filmplayer.h"

#include <QHash>
#include <QMediaPlayer>
#include <QPointer>

class QVideoWidget;

// The film player of the program, over QMediaPlayer with the GStreamer backend. Each display
// panel gets its own video widget, a child filling the panel; the player draws into the widget
// of the panel set last. Films have no sound, so no audio output is ever attached.
class QtFilmPlayer : public FilmPlayer {
    Q_OBJECT
public:
    // How long open() waits for a film to load before it gives up.
    static constexpr int kLoadTimeoutMs = 8000;

    explicit QtFilmPlayer(QObject* parent = nullptr);
    ~QtFilmPlayer() override;

    // Picks the GStreamer multimedia backend unless QT_MEDIA_BACKEND already names one. Qt 6.4
    // otherwise takes whichever backend plugin it finds first, and the FFmpeg one fails on
    // machines without a sound device. Must run before the first multimedia object exists;
    // the constructor calls it too, main() should call it before anything else.
    static void chooseBackend();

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

    // For tests and diagnostics.
    qint64 position() const;
    qint64 duration() const;
    QMediaPlayer* mediaPlayer() const { return player_; }
    QVideoWidget* videoWidget() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVideoWidget* videoWidgetFor(QWidget* panel);
    static void fitToPanel(QVideoWidget* video, QWidget* panel);
    void requireOpen(const char* operation) const;
    [[noreturn]] void failOpen(const QString& reason);

    QMediaPlayer* player_;
    QString fileName_;
    QPointer<QWidget> panel_;
    QPointer<QVideoWidget> video_;
    QHash<QWidget*, QPointer<QVideoWidget>> videos_;
    bool open_ = false;
};
