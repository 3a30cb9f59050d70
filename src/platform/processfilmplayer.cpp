#include "platform/processfilmplayer.h"

#include "filmprocess/protocol.h"
#include "platform/errors.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace fp = filmprotocol;

namespace {

const QString kHelperFailure = QStringLiteral("Błąd odtwarzacza filmów.");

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

FilmView::FilmView(QWidget* panel) : QWidget(panel) {
    setObjectName(QStringLiteral("filmVideo"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void FilmView::setFrame(const QImage& frame, qint64 ms) {
    frame_ = frame;
    frameMs_ = ms;
    update();
    emit frameChanged(ms);
}

void FilmView::clearFrame() {
    frame_ = QImage();
    frameMs_ = 0;
    update();
}

void FilmView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (frame_.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), frame_);
}

ProcessFilmPlayer::ProcessFilmPlayer(const QString& helperPath, QObject* parent)
    : FilmPlayer(parent), helperPath_(helperPath) {
    idleTimer_.setSingleShot(true);
    idleTimer_.setInterval(kIdleTimeoutMs);
    connect(&idleTimer_, &QTimer::timeout, this, [this] {
        if (!film_)
            stopHelper();
    });
}

ProcessFilmPlayer::~ProcessFilmPlayer() {
    // The views belong to their panels; detach from them before the player goes.
    close();
    stopHelper();
    for (QWidget* panel : views_.keys())
        panel->removeEventFilter(this);
}

void ProcessFilmPlayer::setIdleTimeout(int ms) {
    idleTimer_.setInterval(ms);
    if (idleTimer_.isActive())
        idleTimer_.start();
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
    if (panel == panel_)
        return;
    if (view_)
        view_->hide();
    panel_ = panel;
    view_ = panel ? viewFor(panel) : nullptr;
    // A film on show moves to the new panel with the frame it stands at.
    if (view_ && film_ && firstFrame_) {
        view_->setFrame(frame_, frameMs_);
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
    close();
    const QString path = fileName_;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        throw FileOpenError(path, systemErrorText(ENOENT));
    if (info.isDir())
        throw FileOpenError(path, systemErrorText(EISDIR));
    if (!info.isReadable())
        throw FileOpenError(path, systemErrorText(EACCES));
    const QByteArray file = QFile::encodeName(info.absoluteFilePath());
    if (file.contains('\n') || file.contains('\r'))
        failOpen(path, reasonFor(fp::kReasonUnreadable)); // no way to name it to the helper

    idleTimer_.stop();
    if (!startHelper())
        failOpen(path, kHelperFailure);
    film_ = send(fp::kOpen, file);
    wait([this] { return openReply_ && (!openReply_->ok || firstFrame_); }, kLoadTimeoutMs);

    if (!openReply_) {
        // A helper that cannot load a small film in this time is stuck: a new one next time.
        stopHelper();
        failOpen(path,
                 QStringLiteral("Film nie wczytał się w ciągu %1 s.").arg(kLoadTimeoutMs / 1000));
    }
    if (!openReply_->ok)
        failOpen(path, openReply_->reason);
    open_ = true;
}

void ProcessFilmPlayer::failOpen(const QString& path, const QString& reason) {
    close();
    throw KelvanaError(QStringLiteral("Nie można odtworzyć filmu \"%1\". %2").arg(path, reason));
}

void ProcessFilmPlayer::play() {
    if (!open_ || playing_)
        return;
    playSeq_ = send(fp::kPlay);
    playing_ = true;
    if (atEnd_) {
        // The helper starts a film played to its end again from the beginning.
        atEnd_ = false;
        position_ = 0;
    }
}

void ProcessFilmPlayer::step() {
    if (!open_ || atEnd_)
        return;
    seek(std::min(position_ + duration_ / 10, duration_));
}

void ProcessFilmPlayer::previous() {
    if (open_)
        seek(0);
}

// Moves the film to `position` and waits for the frame there to arrive. A playing film plays
// on from there; a standing one stands.
void ProcessFilmPlayer::seek(qint64 position) {
    if (position == position_ && !atEnd_)
        return;
    const int seq = send(fp::kSeek, QByteArray::number(position));
    position_ = position;
    atEnd_ = false;
    wait([this, seq] { return !open_ || frameSeq_ >= seq; }, kFrameTimeoutMs);
}

void ProcessFilmPlayer::close() {
    if (view_)
        view_->hide();
    if (film_)
        send(fp::kClose);
    film_ = 0;
    open_ = false;
    playing_ = false;
    atEnd_ = false;
    openReply_.reset();
    firstFrame_ = false;
    position_ = 0;
    duration_ = 0;
    frame_ = QImage();
    frameMs_ = 0;
    if (helper_)
        idleTimer_.start();
}

bool ProcessFilmPlayer::isPlaying() const {
    return open_ && playing_;
}

bool ProcessFilmPlayer::isOpen() const {
    return open_;
}

bool ProcessFilmPlayer::startHelper() {
    if (helper_)
        return true;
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
    helper->start(helperPath_, {});
    if (!helper->waitForStarted(kStartTimeoutMs)) {
        qWarning().noquote() << "Nie można uruchomić" << helperPath_ << ":"
                             << helper->errorString();
        delete helper;
        return false;
    }
    helper_ = helper;
    input_.clear();
    frameHeader_.reset();
    emit helperStarted();
    return true;
}

// Asks the helper to end and waits for it (it ends at once unless stuck, then it is killed).
void ProcessFilmPlayer::stopHelper() {
    idleTimer_.stop();
    QProcess* helper = std::exchange(helper_, nullptr);
    if (!helper)
        return;
    helper->disconnect(this);
    helper->write(QByteArray(fp::kQuit) + '\n');
    helper->closeWriteChannel();
    if (!helper->waitForFinished(kQuitTimeoutMs)) {
        helper->kill();
        helper->waitForFinished(kQuitTimeoutMs);
    }
    delete helper;
    emit helperEnded();
}

// The helper ended by itself (it crashed or was killed): the film it played is closed, and a
// film being opened fails.
void ProcessFilmPlayer::helperGone() {
    QProcess* helper = std::exchange(helper_, nullptr);
    helper->disconnect(this);
    qWarning().noquote() << "Odtwarzacz filmów zakończył się:" << helper->exitStatus()
                         << helper->exitCode();
    helper->deleteLater();
    input_.clear();
    frameHeader_.reset();
    idleTimer_.stop();
    if (film_ && !open_) {
        openReply_ = OpenReply{false, kHelperFailure};
    } else if (open_) {
        if (view_)
            view_->hide();
        film_ = 0;
        open_ = false;
        playing_ = false;
        atEnd_ = false;
    }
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
    input_ += helper_->readAllStandardOutput();
    qsizetype at = 0;
    while (helper_) {
        if (frameHeader_) {
            if (input_.size() - at < frameHeader_->bytes)
                break;
            const FrameHeader header = *std::exchange(frameHeader_, std::nullopt);
            handleFrame(header, input_.constData() + at);
            at += header.bytes;
            continue;
        }
        const qsizetype newline = input_.indexOf('\n', at);
        if (newline < 0)
            break;
        const QByteArray line = input_.mid(at, newline - at);
        at = newline + 1;
        handleLine(line);
    }
    if (helper_)
        input_.remove(0, at);
}

void ProcessFilmPlayer::handleLine(const QByteArray& line) {
    const QList<QByteArray> words = line.split(' ');
    const QByteArray& what = words.first();
    auto number = [&words](qsizetype i) { return i < words.size() ? words[i].toLongLong() : 0; };
    if (what == fp::kFrame && words.size() >= 7) {
        const FrameHeader header{int(number(1)), int(number(2)), number(3),
                                 int(number(4)), int(number(5)), qsizetype(number(6))};
        const bool sane = header.width > 0 && header.height > 0 &&
                          qint64(header.width) * header.height <= fp::kMaxFramePixels &&
                          header.bytes == qsizetype(header.width) * header.height * 4;
        if (sane || header.bytes == 0) {
            frameHeader_ = header;
            return;
        }
    } else if (what == fp::kOpened && words.size() >= 5) {
        if (number(1) == film_ && !openReply_) {
            openReply_ = OpenReply{true, {}};
            duration_ = number(2);
        }
        return;
    } else if (what == fp::kFailed && words.size() >= 3) {
        if (number(1) == film_ && !openReply_) {
            openReply_ = OpenReply{false, reasonFor(words[2])};
            qWarning().noquote() << "Film" << fileName_ << ":" << line.mid(line.indexOf(' ') + 1);
        }
        return;
    } else if (what == fp::kEnd && words.size() >= 3) {
        if (number(1) == film_ && film_) {
            playing_ = false;
            // Unless moved by a command sent after the end, the film stands at its end.
            if (number(2) == seq_) {
                atEnd_ = true;
                position_ = duration_;
            }
        }
        return;
    }
    // Something the helper should never say: it can no longer be understood.
    qWarning().noquote() << "Odtwarzacz filmów:" << line.left(80);
    helperGone();
}

void ProcessFilmPlayer::handleFrame(const FrameHeader& header, const char* pixels) {
    if (header.film != film_ || !film_)
        return;
    frameSeq_ = header.seq;
    QImage frame(header.width, header.height, QImage::Format_RGB32);
    if (header.bytes == 0 || frame.isNull())
        return; // a frame the helper could not convert: the picture stays
    for (int y = 0; y < header.height; ++y)
        std::memcpy(frame.scanLine(y), pixels + qsizetype(y) * header.width * 4,
                    size_t(header.width) * 4);
    frame_ = frame;
    frameMs_ = header.ms;
    if (header.seq == film_)
        firstFrame_ = true;
    if (header.seq == playSeq_ && playing_)
        position_ = header.ms;
    if (view_) {
        view_->setFrame(frame_, frameMs_);
        if (view_->isHidden())
            view_->show();
    }
}

// Blocks until `done` holds, the helper is gone or the time is up, reading what the helper
// sends meanwhile. No event loop runs: no timer fires and no other handler is entered while a
// film opens or moves, as if the film were read by this thread itself.
void ProcessFilmPlayer::wait(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done() && helper_ && !deadline.hasExpired()) {
        QProcess* helper = helper_;
        // Emits readyReadStandardOutput (read at once by readHelper) or, when the helper ends,
        // finished (helperGone), both from within this call.
        if (!helper->waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1))) &&
            helper_ == helper && helper->state() != QProcess::Running)
            helperGone();
    }
}
