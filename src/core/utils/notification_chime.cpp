#include "core/utils/notification_chime.h"

#include <QApplication>
#include <QDebug>
#include <QSoundEffect>

#include <exception>
#include <stdexcept>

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
        _pending = false;
        _effect.stop();
    }

    void play(const QUrl &source, double volume) override
    {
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
    bool _pending = false;
};

QString chimeFailureText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return u"unknown failure"_s;
    }
}

} // namespace

const QUrl NotificationChime::kSource(u"qrc:/assets/sounds/new_message.wav"_s);

NotificationChime::NotificationChime(
    std::unique_ptr<ChimePlayer> player, std::function<void()> alert)
    : _player(std::move(player))
    , _alert(std::move(alert))
{ }

void NotificationChime::play()
{
    try {
        _player->stop();
        _player->play(kSource, 1.0);
        qDebug().noquote() << u"🔔 [Chime] played new_message.wav"_s;
    } catch (...) {
        qDebug().noquote() << u"🔔 [Chime] failed: "_s + chimeFailureText(std::current_exception());
        _alert();
    }
}

QCoro::Task<> playNotificationChime()
{
    const auto alert = [] { QApplication::beep(); };
    static NotificationChime chime(std::make_unique<SoundEffectPlayer>(alert), alert);
    chime.play();
    co_return;
}
