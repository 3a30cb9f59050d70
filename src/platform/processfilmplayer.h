// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/filmplayer.h"
#include "platform/filmreplies.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QProcess;

// The picture of a film in a display panel: a child filling the panel's client area that draws
// the last frame it was given in the film's shape, centred, with bars where the shapes differ
// (as pictures are fitted). Mouse events go through to the panel. A film given up shows
// "Film niedostępny" (the status label, "filmStatus").
class FilmView : public QWidget {
    Q_OBJECT
public:
    // The colour of the bars beside a film of another shape than the panel's.
    static const QColor kBars;

    explicit FilmView(QWidget* panel);

    // `aspect`: the shape the film is meant to be seen in (its pixels need not be square);
    // empty for the frame's own.
    void setFrame(const QImage& frame, qint64 ms, const QSize& aspect = {});
    void clearFrame();
    void setStatus(const QString& text);
    QString status() const;
    // The frame drawn (null when none) and its time in the film.
    const QImage& frame() const { return frame_; }
    qint64 frameMs() const { return frameMs_; }
    // Where the frame is drawn within the view.
    QRect pictureRect() const;

signals:
    void frameChanged(qint64 ms);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage frame_;
    QSize aspect_;
    qint64 frameMs_ = 0;
    QLabel* status_ = nullptr;
};

// The film player of the program that plays films in a helper process (kelvana-film), which
// decodes them with FFmpeg and sends their frames here to be drawn. The decoders' memory stays
// in the helper: it starts with the first film and ends when no film has been open for a while,
// giving its memory back to the system.
//
// Nothing here waits for the helper: commands are written and its answers read as they come,
// on the window thread's event loop. Whenever an answer is due (a film's first frame, the frame
// a move asked for, the frames of a playing film) and the helper says nothing for
// answerTimeout(), the helper is taken for stuck: it is killed and the film given up. A helper
// that dies or says something it should never say gives its film up too; the next open()
// starts a new one.
class ProcessFilmPlayer : public FilmPlayer {
    Q_OBJECT
public:
    // How long the helper may be silent while an answer is due.
    static constexpr int kAnswerTimeoutMs = 3000;
    // How long the helper may take to end when asked before it is killed.
    static constexpr int kQuitTimeoutMs = 1000;
    // The helper ends when no film has been open for this long.
    static constexpr int kIdleTimeoutMs = 30000;

    // `helperPath`: the kelvana-film program.
    explicit ProcessFilmPlayer(const QString& helperPath, QObject* parent = nullptr);
    ~ProcessFilmPlayer() override;

    // open() raises KelvanaError for a file that is missing or cannot be read, and when the
    // helper cannot be started; play(), step() and previous() do nothing while no film is
    // open.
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
    // How long the helper may be silent while an answer is due (kAnswerTimeoutMs unless
    // changed).
    void setAnswerTimeout(int ms);
    int answerTimeout() const { return answerTimeout_; }

    // For tests and diagnostics.
    // The film has loaded: its first frame is on the panel.
    bool isShown() const { return phase_ == Phase::Shown; }
    // The film has been given up; its panel says so.
    bool isGivenUp() const { return phase_ == Phase::GivenUp; }
    qint64 position() const { return phase_ == Phase::Shown ? position_ : 0; }
    qint64 duration() const { return phase_ == Phase::Shown ? duration_ : 0; }
    FilmView* videoWidget() const { return view_; }
    // The helper's process id; 0 while none runs.
    qint64 helperPid() const;
    // The longest time the window thread spent in one call into the player, or in one
    // handling of what the helper said, and what it was.
    struct LongestCall {
        qint64 ns = 0;
        const char* what = "";
    };
    LongestCall longestCall() const { return longest_; }
    void resetLongestCall() { longest_ = {}; }

signals:
    void helperStarted();
    void helperEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Phase { Closed, Loading, Shown, GivenUp };
    enum class Move { Play, Step, Previous };
    class CallClock;

    FilmView* viewFor(QWidget* panel);
    bool startHelper();
    QProcess* detachHelper();
    void stopHelper();
    void killHelper();
    void helperGone();
    int send(const char* command, const QByteArray& argument = {});
    void readHelper();
    void handleReply(const filmreplies::Reply& reply);
    void handleFrame(const filmreplies::Reply& reply);
    void doMove(Move move);
    void seek(qint64 position);
    void expectAnswer();
    void answerHeard();
    bool answerDue() const;
    void giveUp(const QString& reason);
    [[noreturn]] void failOpen(const QString& path, const QString& reason);
    void resetFilm();

    QString helperPath_;
    QProcess* helper_ = nullptr;
    QTimer idleTimer_;
    QTimer answerTimer_;
    int answerTimeout_ = kAnswerTimeoutMs;
    filmreplies::ReplyReader reader_;

    QString fileName_;
    QString openPath_; // the file of the film open or loading
    QPointer<QWidget> panel_;
    QPointer<FilmView> view_;
    QHash<QWidget*, QPointer<FilmView>> views_;

    int seq_ = 0;        // of the last command sent
    int film_ = 0;       // the open (or loading) film's number; 0: none
    int playSeq_ = 0;    // of the last play command
    int awaitedSeq_ = 0; // a move whose frame has not come yet; 0: none
    Phase phase_ = Phase::Closed;
    bool opened_ = false; // the helper said it opened the film (its length is known)
    QList<Move> pending_; // asked before the film's length was known
    bool playing_ = false;
    bool atEnd_ = false;
    qint64 position_ = 0;
    qint64 duration_ = 0;
    QSize aspect_;
    QImage frame_;
    qint64 frameMs_ = 0;
    LongestCall longest_;
};
