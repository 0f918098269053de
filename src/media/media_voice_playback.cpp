#include "presentation/common/chat/bubble/voice_playback.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

#include <memory>
#include <type_traits>

namespace {

class MediaVoicePlayback final : public VoicePlayback {
public:
    // Without a sound device the player's sound thread fails inside Qt's FFmpeg backend; the
    // note then plays without one and tells its position as it goes.
    MediaVoicePlayback()
    {
        if (!QMediaDevices::defaultAudioOutput().isNull())
            _player.setAudioOutput(&_output);
    }
    // The player still tells of its stopping while it is torn down, after the events it would
    // call are gone: it is quietened first.
    ~MediaVoicePlayback() override
    {
        QObject::disconnect(&_player, nullptr, nullptr, nullptr);
        _player.stop();
    }

    void setEvents(Events events) override
    {
        _events = std::move(events);
        QObject::connect(&_player, &QMediaPlayer::playbackStateChanged, &_player,
            [this](QMediaPlayer::PlaybackState state) {
                if (_events.playingChanged)
                    _events.playingChanged(state == QMediaPlayer::PlayingState);
            });
        QObject::connect(&_player, &QMediaPlayer::durationChanged, &_player, [this](qint64 ms) {
            if (_events.durationChanged)
                _events.durationChanged(ms);
        });
        QObject::connect(&_player, &QMediaPlayer::positionChanged, &_player, [this](qint64 ms) {
            if (_events.positionChanged)
                _events.positionChanged(ms);
        });
    }

    void play(const QUrl &address) override
    {
        if (_player.source() != address)
            _player.setSource(address);
        _player.play();
    }

    void pause() override { _player.pause(); }

private:
    QAudioOutput _output;
    QMediaPlayer _player;
    Events _events;
};

} // namespace

extern "C" Q_DECL_EXPORT VoicePlayback *torvanel_make_voice_playback()
{
    return new MediaVoicePlayback();
}
static_assert(std::is_same_v<decltype(torvanel_make_voice_playback), MakeVoicePlayback>);
