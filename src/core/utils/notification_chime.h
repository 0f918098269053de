#pragma once

#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

/// Plays one loaded sound; `play` throws when the sound cannot be played.
class ChimePlayer {
public:
    virtual ~ChimePlayer() = default;
    virtual void stop() = 0;
    virtual void play(const QUrl &source, double volume) = 0;
};

/// The media module's chime player (Qt Multimedia), exported as `torvanel_make_chime_player`:
/// `alert` sounds when a sound fails while it loads, after `play` returned.
using MakeChimePlayer = ChimePlayer *(std::function<void()> alert);

/// The sound of a new chat message, on one player kept for the run; a sound that cannot be
/// played falls back to the system's alert sound.
class NotificationChime {
public:
    static const QUrl kSource;

    NotificationChime(std::unique_ptr<ChimePlayer> player, std::function<void()> alert);

    void play();

private:
    std::unique_ptr<ChimePlayer> _player;
    std::function<void()> _alert;
};

/// Plays the chime of a new chat message; a chime still sounding is cut off.
QCoro::Task<> playNotificationChime();
