#include "presentation/common/chat/bubble/audio_message_content.h"

#include "core/utils/media_module.h"
#include "presentation/common/chat/bubble/bubble_texts.h"
#include "presentation/common/chat/bubble/voice_note_copy.h"
#include "presentation/common/chat/bubble/voice_playback.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kVoiceBarHeight = 4;

std::unique_ptr<VoicePlayback> modulePlayback()
{
    const auto make = mediaModuleFunction<MakeVoicePlayback>("torvanel_make_voice_playback");
    return std::unique_ptr<VoicePlayback>(make ? make() : nullptr);
}

} // namespace

AudioMessageContent::AudioMessageContent(
    const Message &message, bool isMe, std::unique_ptr<VoicePlayback> playback, QWidget *parent)
    : QWidget(parent)
    , _message(message)
    , _playback(playback ? std::move(playback) : modulePlayback())
    , _duration(message.mediaDuration.value_or(0) * 1000)
    , _play(new ui::IconButton(u"play_arrow"_s, ui::IconButton::Variant::Tonal, this))
    , _bar(new ui::LinearProgress(this))
    , _positionText(new QLabel(this))
    , _durationText(new QLabel(this))
{
    setObjectName(u"audioMessageContent"_s);
    const ui::Theme &theme = ui::theme();
    const QColor ink = isMe ? theme.colors.onPrimary : theme.colors.onSurface;
    _play->setObjectName(u"audioMessagePlay"_s);
    _bar->setBarHeight(kVoiceBarHeight);
    _bar->setColor(ink);
    for (QLabel *label : { _positionText, _durationText }) {
        label->setFont(theme.font(theme.text.labelSmall));
        setTextColor(label, ink);
    }
    _positionText->setObjectName(u"audioMessagePosition"_s);
    _durationText->setObjectName(u"audioMessageDuration"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(theme.spacing.sm);
    row->addWidget(_play);
    auto *column = new QVBoxLayout;
    column->setSpacing(theme.spacing.xs);
    column->addWidget(_bar);
    auto *times = new QHBoxLayout;
    times->addWidget(_positionText);
    times->addStretch(1);
    times->addWidget(_durationText);
    column->addLayout(times);
    row->addLayout(column, 1);
    row->addWidget(new IconView(u"mic"_s, 18, ink, this));
    connect(_play, &ui::IconButton::clicked, this, &AudioMessageContent::togglePlay);
    if (_playback) {
        // The player's answers arrive on this loop; the player dies with the view.
        QPointer<AudioMessageContent> self(this);
        _playback->setEvents({ .playingChanged =
                                   [self](bool playing) {
                                       if (self) {
                                           self->_isPlaying = playing;
                                           self->refresh();
                                       }
                                   },
            .durationChanged =
                [self](qint64 ms) {
                    if (self) {
                        self->_duration = ms;
                        self->refresh();
                    }
                },
            .positionChanged =
                [self](qint64 ms) {
                    if (self) {
                        self->_position = ms;
                        self->refresh();
                    }
                } });
    }
    refresh();
}

AudioMessageContent::~AudioMessageContent() = default;

void AudioMessageContent::togglePlay()
{
    if (!_playback || _fetching)
        return;
    if (_isPlaying) {
        _playback->pause();
        return;
    }
    // A note still being sent has no address yet and does not play.
    if (!_message.mediaUrl || _message.mediaUrl->isEmpty())
        return;
    startPlaying(QUrl::fromUserInput(*_message.mediaUrl));
}

QCoro::Task<void> AudioMessageContent::startPlaying(QUrl address)
{
    QPointer self(this);
    _fetching = true;
    _failed = false;
    refresh();
    std::optional<QUrl> playable;
    try {
        playable = co_await playableVoiceNote(address);
    } catch (...) {
        playable.reset();
    }
    if (!self)
        co_return;
    _fetching = false;
    // A note that cannot be fetched shows so on its button; a tap tries again.
    _failed = !playable;
    refresh();
    if (playable)
        _playback->play(*playable);
}

void AudioMessageContent::refresh()
{
    _play->setIconName(_failed ? u"error_outline"_s : _isPlaying ? u"pause"_s : u"play_arrow"_s);
    _play->setContentColor(_failed ? ui::theme().colors.error : QColor());
    _bar->setValue(_duration < 1 ? 0.0 : std::clamp(qreal(_position) / qreal(_duration), 0.0, 1.0));
    _positionText->setText(bubbletexts::duration(_position));
    _durationText->setText(bubbletexts::duration(_duration));
}
