#include "platform/qtfilmplayer.h"

#include "platform/errors.h"

#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <QWidget>
#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

namespace {

bool loaded(QMediaPlayer::MediaStatus status) {
    return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferingMedia ||
           status == QMediaPlayer::BufferedMedia;
}

QString reasonFor(QMediaPlayer::Error error) {
    switch (error) {
    case QMediaPlayer::FormatError:
        return QStringLiteral("Plik nie jest filmem w obsługiwanym formacie.");
    case QMediaPlayer::ResourceError:
        return QStringLiteral("Nie można odczytać filmu z pliku.");
    case QMediaPlayer::AccessDeniedError:
        return QStringLiteral("Odmowa dostępu.");
    default:
        return QStringLiteral("Błąd odtwarzacza filmów.");
    }
}

} // namespace

QtFilmPlayer::QtFilmPlayer(QObject* parent) : FilmPlayer(parent) {
    chooseBackend();
}

QtFilmPlayer::~QtFilmPlayer() {
    // The video widgets belong to their panels; detach from them before the player goes.
    close();
    for (QWidget* panel : videos_.keys())
        panel->removeEventFilter(this);
}

void QtFilmPlayer::chooseBackend() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

void QtFilmPlayer::setFileName(const QString& path) {
    fileName_ = path;
}

QString QtFilmPlayer::fileName() const {
    return fileName_;
}

void QtFilmPlayer::setDisplay(QWidget* panel) {
    if (panel == panel_)
        return;
    if (video_)
        video_->hide();
    panel_ = panel;
    video_ = panel ? videoWidgetFor(panel) : nullptr;
    if (!player_)
        return;
    // A film is open: it moves to the new panel.
    if (video_) {
        video_->show();
        prepareVideo();
    }
    if (!player_)
        return;
    player_->setVideoOutput(video_.data());
    // A standing film draws nothing into a new output until it moves: move it to and fro.
    if (open_ && player_->playbackState() == QMediaPlayer::PausedState) {
        const qint64 at = player_->position();
        seek(at > 0 ? at - 1 : 1);
        if (player_)
            seek(at);
    }
}

QWidget* QtFilmPlayer::display() const {
    return panel_;
}

QVideoWidget* QtFilmPlayer::videoWidgetFor(QWidget* panel) {
    QPointer<QVideoWidget>& video = videos_[panel];
    if (!video) {
        video = new QVideoWidget(panel);
        video->setObjectName(QStringLiteral("filmVideo"));
        video->setAspectRatioMode(Qt::IgnoreAspectRatio);
        video->setAttribute(Qt::WA_TransparentForMouseEvents);
        video->hide();
        connect(video, &QObject::destroyed, this, [this, panel] {
            videos_.remove(panel);
            if (panel_ == panel) {
                if (player_)
                    player_->setVideoOutput(nullptr);
                panel_ = nullptr;
            }
        });
        panel->installEventFilter(this);
    }
    fitToPanel(video, panel);
    return video;
}

void QtFilmPlayer::fitToPanel(QVideoWidget* video, QWidget* panel) {
    video->setGeometry(panel->contentsRect());
}

bool QtFilmPlayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched->isWidgetType()) {
        auto* panel = static_cast<QWidget*>(watched);
        if (QVideoWidget* video = videos_.value(panel))
            fitToPanel(video, panel);
    }
    return FilmPlayer::eventFilter(watched, event);
}

void QtFilmPlayer::open() {
    close();
    const QString path = fileName_;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        throw FileOpenError(path, systemErrorText(ENOENT));
    if (info.isDir())
        throw FileOpenError(path, systemErrorText(EISDIR));
    if (!info.isReadable())
        throw FileOpenError(path, systemErrorText(EACCES));

    // Each film gets a player of its own: a QMediaPlayer that is given another source can
    // still deliver errors of the previous one, and keeps its last error until the next.
    player_ = new QMediaPlayer(this);
    const QPointer<QMediaPlayer> player = player_;
    player_->setVideoOutput(video_.data());
    std::optional<QMediaPlayer::Error> error;
    QEventLoop loop;
    connect(player_, &QMediaPlayer::errorOccurred, &loop,
            [&](QMediaPlayer::Error e, const QString& text) {
                qWarning().noquote() << "Film" << path << ":" << text;
                if (!error)
                    error = e;
                loop.quit();
            });
    connect(player_, &QMediaPlayer::mediaStatusChanged, &loop,
            [&loop](QMediaPlayer::MediaStatus status) {
                if (loaded(status) || status == QMediaPlayer::InvalidMedia)
                    loop.quit();
            });
    if (video_) {
        video_->show();
        prepareVideo();
    }
    if (!player || player_ != player)
        return; // closed, or another film opened, meanwhile
    player_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    if (!error && !loaded(player_->mediaStatus()) &&
        player_->mediaStatus() != QMediaPlayer::InvalidMedia)
        wait(loop, kLoadTimeoutMs);

    // Closed, or another film opened, by a timer's handler meanwhile: that later wish stands.
    if (!player || player_ != player)
        return;
    if (error)
        failOpen(path, reasonFor(*error));
    if (player_->mediaStatus() == QMediaPlayer::InvalidMedia)
        failOpen(path, reasonFor(QMediaPlayer::FormatError));
    if (!loaded(player_->mediaStatus()))
        failOpen(path,
                 QStringLiteral("Film nie wczytał się w ciągu %1 s.").arg(kLoadTimeoutMs / 1000));
    if (!player_->hasVideo())
        failOpen(path, QStringLiteral("Plik nie zawiera obrazu."));

    // A stopped QMediaPlayer shows no frame; paused, it shows the one it stands at.
    player_->pause();
    open_ = true;
    waitForFrame();
}

void QtFilmPlayer::failOpen(const QString& path, const QString& reason) {
    close();
    throw KelvanaError(QStringLiteral("Nie można odtworzyć filmu \"%1\". %2").arg(path, reason));
}

void QtFilmPlayer::play() {
    if (open_)
        player_->play();
}

void QtFilmPlayer::step() {
    if (!open_ || player_->mediaStatus() == QMediaPlayer::EndOfMedia)
        return;
    const qint64 length = player_->duration();
    seek(std::min(player_->position() + length / 10, length));
}

void QtFilmPlayer::previous() {
    if (!open_)
        return;
    // After the end the player is stopped; pausing brings it back to the start with the
    // first frame shown.
    if (player_->playbackState() == QMediaPlayer::StoppedState) {
        player_->pause();
        waitForFrame();
    }
    if (open_)
        seek(0);
}

void QtFilmPlayer::seek(qint64 position) {
    if (!player_ || position == player_->position())
        return;
    player_->setPosition(position);
    if (position < player_->duration())
        waitForFrame();
}

// A video widget sets up its drawing (on a desktop an OpenGL context) when its window is first
// painted, which keeps this thread busy for a while: a frame that arrives meanwhile is lost, and
// the next move of a standing film stalls. So a new video widget gets ready before its first
// film starts. The offscreen and minimal platforms draw without it.
void QtFilmPlayer::prepareVideo() {
    static const char* const kPrepared = "kelvanaPrepared";
    if (!video_ || !video_->isVisible() || video_->property(kPrepared).toBool())
        return;
    video_->setProperty(kPrepared, true);
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
        if (!video_ || video_->videoSink()->rhi())
            loop.quit();
    });
    poll.start(10);
    wait(loop, kPrepareTimeoutMs);
}

// While paused, the video sink hands each new frame to this thread and waits for it; the
// next seek blocks until then (some 300 ms) unless the frame was taken. So each move of a
// standing film waits here, in an event loop, for its frame.
void QtFilmPlayer::waitForFrame() {
    if (!video_ || !player_ || player_->playbackState() != QMediaPlayer::PausedState)
        return;
    QEventLoop loop;
    connect(video_->videoSink(), &QVideoSink::videoFrameChanged, &loop,
            [&loop](const QVideoFrame& frame) {
                if (frame.isValid())
                    loop.quit();
            });
    wait(loop, kFrameTimeoutMs);
}

void QtFilmPlayer::close() {
    if (video_)
        video_->hide();
    open_ = false;
    // Deleting the player stops its pipeline and releases the file. It sends no signal as it
    // goes, so the waits for it are ended here.
    delete std::exchange(player_, nullptr);
    for (QEventLoop* loop : std::as_const(waits_))
        loop->quit();
}

// Runs `loop` until it is quit, the player is closed or the time is up. Timers still fire
// meanwhile (a handler may even close the player or open another film), but the user cannot
// act on the window.
void QtFilmPlayer::wait(QEventLoop& loop, int timeoutMs) {
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(timeoutMs);
    waits_.append(&loop);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    waits_.removeOne(&loop);
}

bool QtFilmPlayer::isPlaying() const {
    return open_ && player_->playbackState() == QMediaPlayer::PlayingState &&
           player_->mediaStatus() != QMediaPlayer::EndOfMedia;
}

bool QtFilmPlayer::isOpen() const {
    return open_;
}

qint64 QtFilmPlayer::position() const {
    return player_ ? player_->position() : 0;
}

qint64 QtFilmPlayer::duration() const {
    return player_ ? player_->duration() : 0;
}

QVideoWidget* QtFilmPlayer::videoWidget() const {
    return video_;
}
