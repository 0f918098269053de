#pragma once

#include <QUrl>

#include <functional>

/// One voice note played through the platform, its answers given to callbacks until it is
/// destroyed, which ends the playback.
class VoicePlayback {
public:
    struct Events {
        std::function<void(bool playing)> playingChanged;
        std::function<void(qint64 milliseconds)> durationChanged;
        std::function<void(qint64 milliseconds)> positionChanged;
    };

    virtual ~VoicePlayback() = default;

    virtual void setEvents(Events events) = 0;
    /// Plays `address` (a new one from its start, the same one from where it paused).
    virtual void play(const QUrl &address) = 0;
    virtual void pause() = 0;
};

/// The media module's playback (Qt Multimedia), exported as `torvanel_make_voice_playback`.
using MakeVoicePlayback = VoicePlayback *();
