#include "presentation/common/shell/intro_video.h"

#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

using namespace Qt::StringLiterals;

namespace {

// Qt picks its media backend once, at the first player. The GStreamer one crashes on a malformed
// file when GStreamer's own plug-in packages are missing; the FFmpeg one comes with Qt
// Multimedia. A backend the user chose stays.
void preferFfmpegBackend()
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

} // namespace

MediaIntroVideo::MediaIntroVideo(QString filePath, QObject *parent)
    : IntroVideo(parent)
    , _filePath(std::move(filePath))
{ }

void MediaIntroVideo::initialize()
{
    if (!QFileInfo(_filePath).isFile()) {
        emit failed(u"no video at "_s + _filePath);
        return;
    }
    preferFfmpegBackend();
    _player = new QMediaPlayer(this);
    if (!_player->isAvailable()) {
        emit failed(u"video playback is not available"_s);
        return;
    }
    _sink = new QVideoSink(this);
    _player->setVideoSink(_sink);
    connect(_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
        _frame = frame.toImage();
        emit frameChanged();
    });
    connect(_player, &QMediaPlayer::errorOccurred, this,
        [this](QMediaPlayer::Error, const QString &description) { emit failed(description); });
    connect(
        _player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::LoadedMedia)
                emit ready();
            else if (status == QMediaPlayer::InvalidMedia)
                emit failed(_player->errorString());
        });
    _player->setSource(QUrl::fromLocalFile(_filePath));
}

void MediaIntroVideo::play()
{
    if (_player)
        _player->play();
}
