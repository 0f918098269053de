/*
 * Plays a chime through one `QSoundEffect` kept between messages. A failure already known when
 * `play` is called is thrown to the caller, while one found later, during loading, arrives as a
 * status change and runs `alert`. The pending flag tells the two apart.
 */
#include "core/utils/notification_chime.h"

#include <QDebug>
#include <QSoundEffect>

#include <stdexcept>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

// Keeps the sound loaded after it ends, ready for the next message.
// A sound that fails while it loads, after `play` returned, still falls back to `alert`.
class SoundEffectPlayer final : public ChimePlayer {
public:
    explicit SoundEffectPlayer(std::function<void()> alert)
    {
        QObject::connect(&_effect, &QSoundEffect::statusChanged, &_effect, [this, alert] {
            if (_effect.status() != QSoundEffect::Error || !_pending)
                return;
            _pending = false;
            qDebug().noquote() << u"🔔 [Chime] failed: the sound could not be loaded"_s;
            alert();
        });
    }

    void stop() override
    {
        // Cleared so that a load failing after the stop does not sound the alert.
        _pending = false;
        _effect.stop();
    }

    void play(const QUrl &source, double volume) override
    {
        // Setting the source only when it differs avoids loading the same sound again for every
        // message.
        if (_effect.source() != source)
            _effect.setSource(source);
        if (_effect.status() == QSoundEffect::Error)
            throw std::runtime_error("the sound could not be loaded");
        _effect.setVolume(float(volume));
        _pending = _effect.status() != QSoundEffect::Ready;
        _effect.play();
    }

private:
    QSoundEffect _effect;
    // True when the last `play` began before the sound was ready, so its failure can still be
    // reported by the status handler.
    bool _pending = false;
};

} // namespace

extern "C" Q_DECL_EXPORT ChimePlayer *torvanel_make_chime_player(std::function<void()> alert)
{
    return new SoundEffectPlayer(std::move(alert));
}
static_assert(std::is_same_v<decltype(torvanel_make_chime_player), MakeChimePlayer>);
