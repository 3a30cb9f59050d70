#include "platform/qtfilmplayer.h"

#include "platform/errors.h"

#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>
#include <QWidget>
#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <optional>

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
    player_ = new QMediaPlayer(this);
}

QtFilmPlayer::~QtFilmPlayer() {
    // The video widgets belong to their panels; detach from them before the player goes.
    for (const auto& panel : videos_.keys())
        if (panel)
            panel->removeEventFilter(this);
    player_->setVideoOutput(nullptr);
}

void QtFilmPlayer::chooseBackend() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

void QtFilmPlayer::setFileName(const QString& path) { fileName_ = path; }

QString QtFilmPlayer::fileName() const { return fileName_; }

void QtFilmPlayer::setDisplay(QWidget* panel) {
    if (panel == panel_)
        return;
    if (video_)
        video_->hide();
    panel_ = panel;
    video_ = panel ? videoWidgetFor(panel) : nullptr;
    player_->setVideoOutput(video_.data());
    if (video_ && open_)
        video_->show();
}

QWidget* QtFilmPlayer::display() const { return panel_; }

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
            if (panel_ == panel || !panel_) {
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

    // QMediaPlayer keeps its last error until the next one, so errors are taken from the
    // signal while this file loads, never from error().
    std::optional<QMediaPlayer::Error> error;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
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
    if (video_)
        video_->show();
    player_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    // Wait for the film to load without letting the user act on the window meanwhile.
    if (!error && !loaded(player_->mediaStatus()) &&
        player_->mediaStatus() != QMediaPlayer::InvalidMedia) {
        timeout.start(kLoadTimeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    if (error)
        failOpen(reasonFor(*error));
    if (player_->mediaStatus() == QMediaPlayer::InvalidMedia)
        failOpen(reasonFor(QMediaPlayer::FormatError));
    if (!loaded(player_->mediaStatus()))
        failOpen(QStringLiteral("Film nie wczytał się w ciągu %1 s.").arg(kLoadTimeoutMs / 1000));
    if (!player_->hasVideo())
        failOpen(QStringLiteral("Plik nie zawiera obrazu."));

    // A stopped QMediaPlayer shows no frame; paused, it shows the one it stands at.
    player_->pause();
    open_ = true;
}

void QtFilmPlayer::failOpen(const QString& reason) {
    close();
    throw KelvanaError(QStringLiteral("Nie można odtworzyć filmu \"%1\". %2").arg(fileName_, reason));
}

void QtFilmPlayer::requireOpen(const char* operation) const {
    if (!open_)
        throw KelvanaError(QStringLiteral("Nie można wykonać operacji %1 odtwarzacza filmów: "
                                          "żaden film nie jest otwarty.")
                               .arg(QLatin1String(operation)));
}

void QtFilmPlayer::play() {
    requireOpen("play");
    player_->play();
}

void QtFilmPlayer::step() {
    requireOpen("step");
    if (player_->mediaStatus() == QMediaPlayer::EndOfMedia)
        return;
    const qint64 length = player_->duration();
    player_->setPosition(std::min(player_->position() + length / 10, length));
}

void QtFilmPlayer::previous() {
    requireOpen("previous");
    // After the end the player is stopped; pausing brings it back to the start with the
    // first frame shown.
    if (player_->playbackState() == QMediaPlayer::StoppedState)
        player_->pause();
    player_->setPosition(0);
}

void QtFilmPlayer::close() {
    if (video_)
        video_->hide();
    if (!open_ && player_->source().isEmpty())
        return;
    open_ = false;
    player_->stop();
    player_->setSource(QUrl());
}

bool QtFilmPlayer::isPlaying() const {
    return open_ && player_->playbackState() == QMediaPlayer::PlayingState &&
           player_->mediaStatus() != QMediaPlayer::EndOfMedia;
}

bool QtFilmPlayer::isOpen() const { return open_; }

qint64 QtFilmPlayer::position() const { return player_->position(); }

qint64 QtFilmPlayer::duration() const { return player_->duration(); }

QVideoWidget* QtFilmPlayer::videoWidget() const { return video_; }
