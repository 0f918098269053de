#include "core/utils/notification_chime.h"

#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace notificationchimetest {

// Records what the chime asks of its player; fails every play when told to.
class RecordingPlayer final : public ChimePlayer {
public:
    RecordingPlayer(QStringList *calls, bool fails)
        : _calls(calls)
        , _fails(fails)
    { }

    void stop() override { *_calls << u"stop"_s; }
    void play(const QUrl &source, double volume) override
    {
        if (_fails)
            throw std::runtime_error("no audio device");
        *_calls << u"play %1 %2"_s.arg(source.fileName()).arg(volume);
    }

private:
    QStringList *_calls;
    bool _fails;
};

TEST(NotificationChime, ASecondMessageCutsTheFirstChimeShort)
{
    QStringList calls;
    int alerts = 0;
    NotificationChime chime(std::make_unique<RecordingPlayer>(&calls, false), [&] { ++alerts; });
    chime.play();
    chime.play();
    EXPECT_EQ(calls,
        (QStringList {
            u"stop"_s, u"play new_message.wav 1"_s, u"stop"_s, u"play new_message.wav 1"_s }));
    EXPECT_EQ(alerts, 0);
}

TEST(NotificationChime, ASoundThatCannotPlayFallsBackToTheAlertSound)
{
    QStringList calls;
    int alerts = 0;
    NotificationChime chime(std::make_unique<RecordingPlayer>(&calls, true), [&] { ++alerts; });
    chime.play();
    EXPECT_EQ(alerts, 1);
}

TEST(NotificationChime, TheSoundShipsWithTheApplication)
{
    EXPECT_TRUE(QFile::exists(u":/assets/sounds/new_message.wav"_s));
}

} // namespace notificationchimetest
