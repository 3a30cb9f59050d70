#pragma once

#include "platform/filmplayer.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QProcess;

// The picture of a film in a display panel: a child filling the panel's client area that draws
// the last frame it was given, stretched over all of it. Mouse events go through to the panel.
class FilmView : public QWidget {
    Q_OBJECT
public:
    explicit FilmView(QWidget* panel);

    void setFrame(const QImage& frame, qint64 ms);
    void clearFrame();
    // The frame drawn (null when none) and its time in the film.
    const QImage& frame() const { return frame_; }
    qint64 frameMs() const { return frameMs_; }

signals:
    void frameChanged(qint64 ms);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage frame_;
    qint64 frameMs_ = 0;
};

// The film player of the program that plays films in a helper process (kelvana-film), which
// decodes them with FFmpeg and sends their frames here to be drawn. The decoders' memory stays
// in the helper: it starts with the first film and ends when no film has been open for a while,
// giving its memory back to the system. A helper that dies takes the open film with it, never
// the program; the next open() starts a new one.
class ProcessFilmPlayer : public FilmPlayer {
    Q_OBJECT
public:
    // How long open() waits for a film to load before it gives up.
    static constexpr int kLoadTimeoutMs = 8000;
    // How long a move of a film waits for the frame at its new position.
    static constexpr int kFrameTimeoutMs = 1000;
    // How long the helper may take to start, and to end when asked.
    static constexpr int kStartTimeoutMs = 5000;
    static constexpr int kQuitTimeoutMs = 1000;
    // The helper ends when no film has been open for this long.
    static constexpr int kIdleTimeoutMs = 30000;

    // `helperPath`: the kelvana-film program.
    explicit ProcessFilmPlayer(const QString& helperPath, QObject* parent = nullptr);
    ~ProcessFilmPlayer() override;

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

    // How long the helper outlives the last film (kIdleTimeoutMs unless changed).
    void setIdleTimeout(int ms);

    // For tests and diagnostics.
    qint64 position() const { return open_ ? position_ : 0; }
    qint64 duration() const { return open_ ? duration_ : 0; }
    FilmView* videoWidget() const { return view_; }
    // The helper's process id; 0 while none runs.
    qint64 helperPid() const;

signals:
    void helperStarted();
    void helperEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct OpenReply {
        bool ok = false;
        QString reason; // when not ok: why, in the user's words
    };
    struct FrameHeader {
        int film = 0;
        int seq = 0;
        qint64 ms = 0;
        int width = 0;
        int height = 0;
        qsizetype bytes = 0;
    };

    FilmView* viewFor(QWidget* panel);
    bool startHelper();
    void stopHelper();
    void helperGone();
    int send(const char* command, const QByteArray& argument = {});
    void readHelper();
    void handleLine(const QByteArray& line);
    void handleFrame(const FrameHeader& header, const char* pixels);
    void seek(qint64 position);
    void wait(const std::function<bool()>& done, int timeoutMs);
    [[noreturn]] void failOpen(const QString& path, const QString& reason);

    QString helperPath_;
    QProcess* helper_ = nullptr;
    QTimer idleTimer_;
    QByteArray input_;                       // read from the helper, not yet handled
    std::optional<FrameHeader> frameHeader_; // of the frame whose pixels are being read

    QString fileName_;
    QPointer<QWidget> panel_;
    QPointer<FilmView> view_;
    QHash<QWidget*, QPointer<FilmView>> views_;

    int seq_ = 0;      // of the last command sent
    int film_ = 0;     // the open (or opening) film's number; 0: none
    int playSeq_ = 0;  // of the last play command
    int frameSeq_ = 0; // the command the last frame of the film answered
    std::optional<OpenReply> openReply_;
    bool firstFrame_ = false;
    bool open_ = false;
    bool playing_ = false;
    bool atEnd_ = false;
    qint64 position_ = 0;
    qint64 duration_ = 0;
    QImage frame_;
    qint64 frameMs_ = 0;
};
