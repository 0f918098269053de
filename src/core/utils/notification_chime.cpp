/*
 * Plays the new-message sound through a player made by the media module, and sounds an alert when
 * that fails. A missing module is turned into a player that throws, so both cases end in the one
 * handler of NotificationChime::play.
 */
#include "core/utils/notification_chime.h"

#include "core/utils/media_module.h"

#include <QApplication>
#include <QDebug>

#include <exception>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Stands in when the media module is missing: every chime falls back to the alert.
class MissingChimePlayer final : public ChimePlayer {
public:
    void stop() override { }
    void play(const QUrl &, double) override
    {
        throw std::runtime_error("sound playback is not available");
    }
};

std::unique_ptr<ChimePlayer> systemChimePlayer(std::function<void()> alert)
{
    const auto make = mediaModuleFunction<MakeChimePlayer>("torvanel_make_chime_player");
    if (!make)
        return std::make_unique<MissingChimePlayer>();
    // The factory returns a raw pointer; ownership passes to the caller here.
    return std::unique_ptr<ChimePlayer>(make(std::move(alert)));
}

// Rethrows the stored exception to reach its message, as an exception_ptr cannot be read directly.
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
        // Stopping first cuts off a chime still sounding; a failure here leads to the alert too.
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
    // Built on the first call and kept, so the media module is not asked for a player until a
    // chime is due.
    static NotificationChime chime(systemChimePlayer(alert), alert);
    chime.play();
    co_return;
}
