/*
 * Plays a local video by turning each frame into an image and handing it to the caller's handlers.
 * load builds the player and connects the handlers before setting the source, so no early status
 * or error is missed. A true result only means loading has begun; the ready or failed handler
 * tells how it went.
 */
#include "presentation/common/shell/video_playback.h"

#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <memory>
#include <type_traits>

namespace {

class MediaVideoPlayback final : public VideoPlayback {
public:
    bool load(const QString &filePath, Events events) override
    {
        _player = std::make_unique<QMediaPlayer>();
        if (!_player->isAvailable())
            return false;
        // Stored before any signal is connected. The handlers are called without a check, so each
        // one must be set.
        _events = std::move(events);
        _player->setVideoSink(&_sink);
        QObject::connect(&_sink, &QVideoSink::videoFrameChanged, &_sink,
            [this](const QVideoFrame &frame) { _events.frameChanged(frame.toImage()); });
        QMediaPlayer *player = _player.get();
        QObject::connect(player, &QMediaPlayer::errorOccurred, player,
            [this](
                QMediaPlayer::Error, const QString &description) { _events.failed(description); });
        QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::LoadedMedia)
                    _events.ready();
                else if (status == QMediaPlayer::InvalidMedia)
                    _events.failed(_player->errorString());
            });
        _player->setSource(QUrl::fromLocalFile(filePath));
        return true;
    }

    void play() override
    {
        if (_player)
            _player->play();
    }

private:
    Events _events;
    // The sink outlives the player, which holds it.
    QVideoSink _sink;
    std::unique_ptr<QMediaPlayer> _player;
};

} // namespace

extern "C" Q_DECL_EXPORT VideoPlayback *torvanel_make_video_playback()
{
    return new MediaVideoPlayback();
}
// A C symbol carries no signature, so the build compares the function with the expected type here.
static_assert(std::is_same_v<decltype(torvanel_make_video_playback), MakeVideoPlayback>);
