#pragma once

#include "data/models/messaging/conversation.h"

#include <QUrl>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class QLabel;
class VoicePlayback;

namespace ui {
class IconButton;
class LinearProgress;
} // namespace ui

/// A voice note in its bubble: play or pause, how far it has played and how long it is. Each
/// note has a player of its own, released with the view.
class AudioMessageContent : public QWidget {
    Q_OBJECT
public:
    /// `playback` null: the media module's.
    AudioMessageContent(const Message &message, bool isMe,
        std::unique_ptr<VoicePlayback> playback = nullptr, QWidget *parent = nullptr);
    ~AudioMessageContent() override;

    void togglePlay();
    [[nodiscard]] bool isPlaying() const { return _isPlaying; }
    /// The note could not be fetched: the button shows the failure until a tap tries again.
    [[nodiscard]] bool hasFailed() const { return _failed; }
    [[nodiscard]] qint64 position() const { return _position; }
    [[nodiscard]] qint64 duration() const { return _duration; }
    [[nodiscard]] ui::IconButton *playButton() const { return _play; }

private:
    void refresh();
    /// Plays the note, first fetched into the user's cache when the service keeps it.
    QCoro::Task<void> startPlaying(QUrl address);

    Message _message;
    std::unique_ptr<VoicePlayback> _playback;
    bool _isPlaying = false;
    bool _fetching = false;
    bool _failed = false;
    qint64 _duration = 0;
    qint64 _position = 0;
    ui::IconButton *_play;
    ui::LinearProgress *_bar;
    QLabel *_positionText;
    QLabel *_durationText;
};
