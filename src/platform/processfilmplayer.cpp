// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/processfilmplayer.h"

#include "filmprocess/protocol.h"
#include "platform/errors.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace fp = filmprotocol;
using filmreplies::Reply;

namespace {

const QString kHelperFailure = QStringLiteral("Błąd odtwarzacza filmów.");
const QString kHelperSilent = QStringLiteral("Odtwarzacz filmów nie odpowiada.");

QString reasonFor(const QByteArray& reason) {
    if (reason == fp::kReasonMissing || reason == fp::kReasonUnreadable)
        return QStringLiteral("Nie można odczytać filmu z pliku.");
    if (reason == fp::kReasonDenied)
        return QStringLiteral("Odmowa dostępu.");
    if (reason == fp::kReasonUnsupported)
        return QStringLiteral("Plik nie jest filmem w obsługiwanym formacie.");
    if (reason == fp::kReasonNoVideo)
        return QStringLiteral("Plik nie zawiera obrazu.");
    return kHelperFailure;
}

} // namespace

// The bars of a fitted picture (catalogue/picturefit.cpp) have the same grey.
const QColor FilmView::kBars(128, 128, 128);

FilmView::FilmView(QWidget* panel) : QWidget(panel) {
    setObjectName(QStringLiteral("filmVideo"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("filmStatus"));
    status_->setAlignment(Qt::AlignCenter);
    status_->setWordWrap(true);
    status_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont font = status_->font();
    font.setPixelSize(18);
    status_->setFont(font);
    status_->hide();
}

void FilmView::setFrame(const QImage& frame, qint64 ms, const QSize& aspect) {
    frame_ = frame;
    aspect_ = aspect;
    frameMs_ = ms;
    update();
    emit frameChanged(ms);
}

void FilmView::clearFrame() {
    frame_ = QImage();
    frameMs_ = 0;
    update();
}

void FilmView::setStatus(const QString& text) {
    status_->setText(text);
    status_->setVisible(!text.isEmpty());
}

QString FilmView::status() const {
    return status_->isVisibleTo(this) ? status_->text() : QString();
}

QRect FilmView::pictureRect() const {
    if (frame_.isNull())
        return {};
    const QSize shape = aspect_.isEmpty() ? frame_.size() : aspect_;
    const QSize fitted = shape.scaled(size(), Qt::KeepAspectRatio);
    // Within a pixel of the view's own shape: no slivers of bar.
    if (width() - fitted.width() <= 1 && height() - fitted.height() <= 1)
        return rect();
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void FilmView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (frame_.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    const QRect picture = pictureRect();
    if (picture != rect()) {
        // The bars: what is left of the view beside the picture.
        const QRegion bars = QRegion(rect()).subtracted(picture);
        for (const QRect& bar : bars)
            painter.fillRect(bar, kBars);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture, frame_);
}

void FilmView::resizeEvent(QResizeEvent*) {
    status_->setGeometry(rect().adjusted(8, 8, -8, -8));
}

// Measures one call into the player on the window thread and keeps the longest.
class ProcessFilmPlayer::CallClock {
public:
    CallClock(ProcessFilmPlayer* player, const char* what) : player_(player), what_(what) {
        clock_.start();
    }
    ~CallClock() {
        const qint64 ns = clock_.nsecsElapsed();
        if (ns > player_->longest_.ns)
            player_->longest_ = {ns, what_};
    }
    CallClock(const CallClock&) = delete;
    CallClock& operator=(const CallClock&) = delete;

private:
    ProcessFilmPlayer* player_;
    const char* what_;
    QElapsedTimer clock_;
};

ProcessFilmPlayer::ProcessFilmPlayer(const QString& helperPath, QObject* parent)
    : FilmPlayer(parent), helperPath_(helperPath) {
    idleTimer_.setSingleShot(true);
    idleTimer_.setInterval(kIdleTimeoutMs);
    connect(&idleTimer_, &QTimer::timeout, this, [this] {
        if (phase_ == Phase::Closed || phase_ == Phase::GivenUp)
            stopHelper();
    });
    answerTimer_.setSingleShot(true);
    answerTimer_.setInterval(answerTimeout_);
    connect(&answerTimer_, &QTimer::timeout, this, [this] {
        CallClock clock(this, "giving up on a silent helper");
        if (!answerDue())
            return;
        qWarning().noquote() << "Odtwarzacz filmów nie odpowiada od" << answerTimeout_ << "ms.";
        killHelper();
        giveUp(kHelperSilent);
    });
}

ProcessFilmPlayer::~ProcessFilmPlayer() {
    // The views belong to their panels; detach from them before the player goes.
    close();
    stopHelper();
    for (QWidget* panel : views_.keys())
        panel->removeEventFilter(this);
    // Helpers still ending are waited for a moment, then killed.
    for (QProcess* helper : findChildren<QProcess*>()) {
        if (helper->state() != QProcess::NotRunning && !helper->waitForFinished(200)) {
            helper->kill();
            helper->waitForFinished(200);
        }
    }
}

void ProcessFilmPlayer::setIdleTimeout(int ms) {
    idleTimer_.setInterval(ms);
    if (idleTimer_.isActive())
        idleTimer_.start();
}

void ProcessFilmPlayer::setAnswerTimeout(int ms) {
    answerTimeout_ = ms;
    answerTimer_.setInterval(ms);
}

qint64 ProcessFilmPlayer::helperPid() const {
    return helper_ ? helper_->processId() : 0;
}

void ProcessFilmPlayer::setFileName(const QString& path) {
    fileName_ = path;
}

QString ProcessFilmPlayer::fileName() const {
    return fileName_;
}

void ProcessFilmPlayer::setDisplay(QWidget* panel) {
    CallClock clock(this, "setDisplay");
    if (panel == panel_)
        return;
    if (view_)
        view_->hide();
    panel_ = panel;
    view_ = panel ? viewFor(panel) : nullptr;
    if (!view_)
        return;
    // A film on show moves to the new panel with the frame it stands at; one given up with
    // its words.
    if (phase_ == Phase::Shown) {
        view_->setFrame(frame_, frameMs_, aspect_);
        view_->setStatus({});
        view_->show();
    } else if (phase_ == Phase::GivenUp) {
        view_->clearFrame();
        view_->setStatus(QString::fromUtf16(kFilmUnavailable));
        view_->show();
    }
}

QWidget* ProcessFilmPlayer::display() const {
    return panel_;
}

FilmView* ProcessFilmPlayer::viewFor(QWidget* panel) {
    QPointer<FilmView>& view = views_[panel];
    if (!view) {
        view = new FilmView(panel);
        view->hide();
        connect(view, &QObject::destroyed, this, [this, panel] {
            views_.remove(panel);
            if (panel_ == panel)
                panel_ = nullptr;
        });
        panel->installEventFilter(this);
    }
    view->setGeometry(panel->contentsRect());
    return view;
}

bool ProcessFilmPlayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched->isWidgetType()) {
        auto* panel = static_cast<QWidget*>(watched);
        if (FilmView* view = views_.value(panel))
            view->setGeometry(panel->contentsRect());
    }
    return FilmPlayer::eventFilter(watched, event);
}

void ProcessFilmPlayer::open() {
    CallClock clock(this, "open");
    close();
    const QString path = fileName_;
    openPath_ = path;
    const QFileInfo info(path);
    auto refuse = [this](const FileOpenError& error) {
        giveUp(QString());
        throw error;
    };
    if (path.isEmpty() || !info.exists())
        refuse(FileOpenError(path, systemErrorText(ENOENT)));
    if (info.isDir())
        refuse(FileOpenError(path, systemErrorText(EISDIR)));
    if (!info.isReadable())
        refuse(FileOpenError(path, systemErrorText(EACCES)));
    const QByteArray file = QFile::encodeName(info.absoluteFilePath());
    if (file.contains('\n') || file.contains('\r'))
        failOpen(path, reasonFor(fp::kReasonUnreadable)); // no way to name it to the helper

    idleTimer_.stop();
    if (!startHelper())
        failOpen(path, kHelperFailure);
    film_ = send(fp::kOpen, file);
    phase_ = Phase::Loading;
    expectAnswer();
}

void ProcessFilmPlayer::failOpen(const QString& path, const QString& reason) {
    giveUp(QString());
    throw KelvanaError(QStringLiteral("Nie można odtworzyć filmu \"%1\". %2").arg(path, reason));
}

void ProcessFilmPlayer::play() {
    CallClock clock(this, "play");
    doMove(Move::Play);
}

void ProcessFilmPlayer::step() {
    CallClock clock(this, "step");
    doMove(Move::Step);
}

void ProcessFilmPlayer::previous() {
    CallClock clock(this, "previous");
    doMove(Move::Previous);
}

// Before the helper has said how long the film is, a move waits its turn; the moves are then
// made in the order they were asked for.
void ProcessFilmPlayer::doMove(Move move) {
    if (phase_ != Phase::Loading && phase_ != Phase::Shown)
        return;
    if (!opened_) {
        pending_ << move;
        return;
    }
    switch (move) {
    case Move::Play:
        if (playing_)
            return;
        playSeq_ = send(fp::kPlay);
        playing_ = true;
        if (atEnd_) {
            // The helper starts a film played to its end again from the beginning.
            atEnd_ = false;
            position_ = 0;
        }
        expectAnswer();
        break;
    case Move::Step:
        if (!atEnd_)
            seek(std::min(position_ + duration_ / 10, duration_));
        break;
    case Move::Previous:
        seek(0);
        break;
    }
}

// Moves the film to `position`; the frame there comes when the helper has it. A playing film
// plays on from there; a standing one stands.
void ProcessFilmPlayer::seek(qint64 position) {
    if (position == position_ && !atEnd_)
        return;
    awaitedSeq_ = send(fp::kSeek, QByteArray::number(position));
    position_ = position;
    atEnd_ = false;
    expectAnswer();
}

void ProcessFilmPlayer::close() {
    CallClock clock(this, "close");
    if (view_) {
        view_->hide();
        view_->setStatus({});
    }
    if (film_ && helper_ && (phase_ == Phase::Loading || phase_ == Phase::Shown))
        send(fp::kClose);
    resetFilm();
    if (helper_)
        idleTimer_.start();
}

void ProcessFilmPlayer::resetFilm() {
    answerTimer_.stop();
    film_ = 0;
    phase_ = Phase::Closed;
    opened_ = false;
    awaitedSeq_ = 0;
    pending_.clear();
    playing_ = false;
    atEnd_ = false;
    position_ = 0;
    duration_ = 0;
    aspect_ = {};
    frame_ = QImage();
    frameMs_ = 0;
}

bool ProcessFilmPlayer::isPlaying() const {
    return (phase_ == Phase::Loading || phase_ == Phase::Shown) &&
           (playing_ || pending_.contains(Move::Play));
}

bool ProcessFilmPlayer::isOpen() const {
    return phase_ == Phase::Loading || phase_ == Phase::Shown;
}

bool ProcessFilmPlayer::answerDue() const {
    return phase_ == Phase::Loading || (phase_ == Phase::Shown && (playing_ || awaitedSeq_ != 0));
}

void ProcessFilmPlayer::expectAnswer() {
    if (!answerTimer_.isActive())
        answerTimer_.start();
}

void ProcessFilmPlayer::answerHeard() {
    if (answerDue())
        answerTimer_.start();
    else
        answerTimer_.stop();
}

// The film is let go: its panel says it is not available and, once the events queued now have
// been handled, failed() tells whoever listens, unless another film has been opened since.
// An empty reason: the caller raises the error itself.
void ProcessFilmPlayer::giveUp(const QString& reason) {
    const int film = film_;
    const QPointer<QWidget> panel = panel_;
    resetFilm();
    film_ = film;
    phase_ = Phase::GivenUp;
    if (view_) {
        view_->clearFrame();
        view_->setStatus(QString::fromUtf16(kFilmUnavailable));
        view_->show();
    }
    if (helper_)
        idleTimer_.start();
    if (reason.isEmpty())
        return;
    const QString message =
        QStringLiteral("Nie można odtworzyć filmu \"%1\". %2").arg(openPath_, reason);
    qWarning().noquote() << message;
    QTimer::singleShot(0, this, [this, film, panel, message] {
        if (film_ == film && phase_ == Phase::GivenUp)
            emit failed(panel, message);
    });
}

bool ProcessFilmPlayer::startHelper() {
    if (helper_)
        return true;
    if (!QFileInfo(helperPath_).isExecutable()) {
        qWarning().noquote() << "Nie można uruchomić" << helperPath_;
        return false;
    }
    auto* helper = new QProcess(this);
    helper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(helper, &QProcess::readyReadStandardOutput, this, [this, helper] {
        if (helper == helper_)
            readHelper();
    });
    connect(helper, &QProcess::finished, this, [this, helper] {
        if (helper == helper_)
            helperGone();
    });
    connect(helper, &QProcess::errorOccurred, this, [this, helper](QProcess::ProcessError error) {
        if (helper == helper_ && error == QProcess::FailedToStart)
            helperGone();
    });
    // Started without waiting: what is written meanwhile is sent once it runs.
    helper->start(helperPath_, {});
    helper_ = helper;
    reader_.reset();
    emit helperStarted();
    return true;
}

// The helper let go of: its timer stopped, its signals and the reader's unfinished line
// dropped; null when none runs. What becomes of the process is the caller's.
QProcess* ProcessFilmPlayer::detachHelper() {
    idleTimer_.stop();
    QProcess* helper = std::exchange(helper_, nullptr);
    if (!helper)
        return nullptr;
    helper->disconnect(this);
    reader_.reset();
    if (helper->state() == QProcess::NotRunning) {
        helper->deleteLater();
        return nullptr;
    }
    connect(helper, &QProcess::finished, helper, &QObject::deleteLater);
    return helper;
}

// Asks the helper to end, without waiting for it; one that has not ended a while later is
// killed.
void ProcessFilmPlayer::stopHelper() {
    const bool had = helper_ != nullptr;
    if (QProcess* helper = detachHelper()) {
        helper->write(QByteArray(fp::kQuit) + '\n');
        helper->closeWriteChannel();
        QTimer::singleShot(kQuitTimeoutMs, helper, [helper] { helper->kill(); });
    }
    if (had)
        emit helperEnded();
}

// A helper that cannot be trusted any longer (silent, or saying what it never should) is
// killed at once; its film is the caller's to give up.
void ProcessFilmPlayer::killHelper() {
    const bool had = helper_ != nullptr;
    if (QProcess* helper = detachHelper())
        helper->kill();
    if (had)
        emit helperEnded();
}

// The helper ended by itself (it crashed, was killed, or never started): the film it played or
// loaded is given up.
void ProcessFilmPlayer::helperGone() {
    QProcess* helper = std::exchange(helper_, nullptr);
    helper->disconnect(this);
    qWarning().noquote() << "Odtwarzacz filmów zakończył się:" << helper->exitStatus()
                         << helper->exitCode() << helper->errorString();
    if (helper->state() == QProcess::NotRunning) {
        helper->deleteLater();
    } else {
        connect(helper, &QProcess::finished, helper, &QObject::deleteLater);
        helper->kill();
    }
    reader_.reset();
    idleTimer_.stop();
    if (phase_ == Phase::Loading || phase_ == Phase::Shown)
        giveUp(kHelperFailure);
    emit helperEnded();
}

// Sends a command with a number of its own and returns the number.
int ProcessFilmPlayer::send(const char* command, const QByteArray& argument) {
    const int seq = ++seq_;
    if (helper_) {
        QByteArray line = QByteArray(command) + ' ' + QByteArray::number(seq);
        if (!argument.isEmpty())
            line += ' ' + argument;
        helper_->write(line + '\n');
    }
    return seq;
}

void ProcessFilmPlayer::readHelper() {
    CallClock clock(this, "reading the helper");
    QProcess* helper = helper_;
    const QByteArray bytes = helper->readAllStandardOutput();
    if (bytes.isEmpty())
        return;
    const bool understood = reader_.feed(bytes, [this](const Reply& reply) { handleReply(reply); });
    if (helper_ != helper)
        return; // let go of while its answers were handled
    if (!understood) {
        // Something the helper should never say: it can no longer be understood.
        qWarning().noquote() << "Odtwarzacz filmów:" << reader_.brokenAt();
        killHelper();
        if (phase_ == Phase::Loading || phase_ == Phase::Shown)
            giveUp(kHelperFailure);
        return;
    }
    answerHeard();
}

void ProcessFilmPlayer::handleReply(const Reply& reply) {
    const bool current = film_ && reply.film == film_;
    switch (reply.kind) {
    case Reply::Kind::Opened:
        if (current && phase_ == Phase::Loading && !opened_) {
            opened_ = true;
            duration_ = reply.ms;
            aspect_ = QSize(reply.aspectWidth, reply.aspectHeight);
            for (const Move move : std::exchange(pending_, {}))
                doMove(move);
        }
        break;
    case Reply::Kind::Failed:
        if (current && phase_ == Phase::Loading && !opened_) {
            qWarning().noquote() << "Film" << openPath_ << ":" << reply.reason << reply.details;
            giveUp(reasonFor(reply.reason));
        }
        break;
    case Reply::Kind::Frame:
        handleFrame(reply);
        break;
    case Reply::Kind::End:
        if (current && (phase_ == Phase::Loading || phase_ == Phase::Shown)) {
            playing_ = false;
            // Unless moved by a command sent after the end, the film stands at its end.
            if (reply.seq == seq_) {
                atEnd_ = true;
                position_ = duration_;
            }
        }
        break;
    case Reply::Kind::Alive:
        break;
    }
}

void ProcessFilmPlayer::handleFrame(const Reply& reply) {
    if (!film_ || reply.film != film_ || (phase_ != Phase::Loading && phase_ != Phase::Shown))
        return;
    if (awaitedSeq_ != 0 && reply.seq >= awaitedSeq_)
        awaitedSeq_ = 0;
    if (phase_ == Phase::Loading && reply.seq == film_)
        phase_ = Phase::Shown;
    if (!reply.pixels)
        return; // a frame the helper could not convert: the picture stays
    QImage frame(reply.width, reply.height, QImage::Format_RGB32);
    if (frame.isNull())
        return;
    for (int y = 0; y < reply.height; ++y)
        std::memcpy(frame.scanLine(y), reply.pixels + qsizetype(y) * reply.width * 4,
                    size_t(reply.width) * 4);
    frame_ = frame;
    frameMs_ = reply.ms;
    if (reply.seq == playSeq_ && playing_)
        position_ = reply.ms;
    if (view_) {
        view_->setFrame(frame_, frameMs_, aspect_);
        view_->setStatus({});
        if (view_->isHidden())
            view_->show();
    }
}
