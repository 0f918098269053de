/*
 * Drives the dictation button through a whole round: a click starts the recorder, a second click
 * or the time limit stops it, the audio goes to a transcriber and the answer is added to the text
 * field. Most tests replace the microphone, transcriber, clock and folder with ones they control,
 * and wait for state changes because the button works through coroutines. Failures are read from
 * the snack bars in the window. The last tests use the multimedia recorder itself, first with an
 * empty device list and then with the system's input if there is one.
 */
#include "media/multimedia_dictation_recorder.h"
#include "presentation/common/media/dictation_level_meter.h"
#include "presentation/common/media/dictation_recorder.h"
#include "presentation/common/media/voice_dictation_button.h"

#include "core/utils/time/app_clock.h"
#include "core/utils/time/clock_timer.h"
#include "l10n/app_localizations.h"

#include "support/wait.h"

#include "ui/buttons/icon_button.h"
#include "ui/snack_bar.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMediaDevices>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testsupport::waitUntil;

namespace voicedictationtest {

// A microphone that writes `audio` into the file it is given and hears `dbfs`.
class FakeRecorder final : public DictationRecorder {
public:
    QCoro::Task<bool> hasPermission() override { co_return allowed; }
    bool hasInputDevice() const override { return true; }
    void start(const QString &path, int) override
    {
        // Throwing comes before the path is stored, so a failed start leaves no file behind and
        // stop() then has nothing to return.
        if (failsToStart)
            throw std::runtime_error("no microphone");
        recordedPath = path;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(audio);
    }
    QCoro::Task<std::optional<QString>> stop() override
    {
        // Counts each call, even one with nothing recorded, so that a second stop cannot go
        // unnoticed.
        ++stops;
        co_return recordedPath.isEmpty() ? std::nullopt : std::optional(recordedPath);
    }
    QCoro::Task<double> amplitudeDbfs() override { co_return dbfs; }

    bool allowed = true;
    bool failsToStart = false;
    QByteArray audio = "m4a-bytes";
    // Halfway between -55, which the button shows as silence, and 0, so the meter should read 0.5.
    double dbfs = -27.5;
    QString recordedPath;
    int stops = 0;
};

class DictationTest : public testing::Test {
protected:
    void open(QWidget *target)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addStretch();
        layout->addWidget(target);
        button = new VoiceDictationButton(target, l10n,
            { .recorder = recorder,
                .transcribe = [this](QByteArray audio, std::optional<QString> language)
                    -> QCoro::Task<std::optional<QString>> {
                    // Keeps what the button sent for the test to compare. The answer is read only
                    // when the transcription runs, so a test can set it at any time before the
                    // recording stops.
                    sentAudio = audio;
                    sentLanguage = language;
                    co_return answer;
                },
                .clock = clock,
                .folder = [this] { return folder.path(); } },
            &window);
        layout->addWidget(button);
        window.resize(400, 300);
        window.show();
        // Mouse clicks and the meter need a window that is really on screen, so the test waits for
        // it here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void click() { QTest::mouseClick(button->iconButton(), Qt::LeftButton); }
    // The stop timer polls the clock; this lets it look once at where the test has set it.
    void lookAtTheClock()
    {
        testsupport::waitForTick(*button->findChild<ClockTimer *>()->findChild<QTimer *>());
    }
    QStringList snackMessages() const
    {
        QStringList messages;
        // The search goes through all descendants of the window, so it finds a bar wherever it was
        // put in the widget tree.
        for (const ui::SnackBar *bar : window.findChildren<ui::SnackBar *>())
            messages << bar->message();
        return messages;
    }

    // Members are destroyed in reverse order, so the window takes the button with it while the
    // folder, clock, recorder and localizations still exist. Keep the window declared after them.
    AppLocalizations l10n { u"pt"_s, u"BR"_s };
    std::shared_ptr<FakeRecorder> recorder = std::make_shared<FakeRecorder>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    QTemporaryDir folder;
    QWidget window;
    VoiceDictationButton *button = nullptr;
    std::optional<QString> answer = u"mundo"_s;
    QByteArray sentAudio;
    std::optional<QString> sentLanguage;
};

TEST_F(DictationTest, RecordsIntoTheGivenFolderTranscribesAndAppendsWithABlank)
{
    auto *field = new QLineEdit(u"Olá"_s);
    open(field);

    click();
    ASSERT_TRUE(
        waitUntil([this] { return button->state() == VoiceDictationButton::State::recording; }));
    EXPECT_TRUE(recorder->recordedPath.startsWith(folder.path() + u"/dictation_"_s));
    EXPECT_TRUE(recorder->recordedPath.endsWith(u".m4a"_s));
    ASSERT_NE(button->levelMeter(), nullptr);
    // The levels arrive while recording goes on, so the newest one is awaited before its value is
    // checked.
    ASSERT_TRUE(waitUntil([this] { return button->levelMeter()->levels().last() > 0; }));
    EXPECT_EQ(button->levelMeter()->levels().size(), DictationLevelMeter::kSlots);
    EXPECT_DOUBLE_EQ(button->levelMeter()->levels().last(), 0.5);

    click();
    ASSERT_TRUE(waitUntil([this] { return button->state() == VoiceDictationButton::State::idle; }));

    EXPECT_EQ(field->text(), u"Olá mundo"_s);
    EXPECT_EQ(field->cursorPosition(), field->text().size());
    EXPECT_EQ(sentAudio, QByteArray("m4a-bytes"));
    // Only the language part of the pt_BR locale is sent, without the region.
    EXPECT_EQ(sentLanguage, u"pt"_s);
    // The recording does not outlive its transcription.
    EXPECT_FALSE(QFile::exists(recorder->recordedPath));
    EXPECT_EQ(button->levelMeter(), nullptr);
}

struct AppendCase {
    const char *name;
    QString before;
    QString after;
};

class AppendText : public testing::TestWithParam<AppendCase> { };

TEST_P(AppendText, AddsABlankOnlyWhenNeeded)
{
    EXPECT_EQ(VoiceDictationButton::appended(GetParam().before, u"world"_s), GetParam().after);
}

// A line break counts as a blank too, so "Hello\n" gets the new word straight after it.
INSTANTIATE_TEST_SUITE_P(Cases, AppendText,
    testing::Values(AppendCase { "word", u"Hello"_s, u"Hello world"_s },
        AppendCase { "endsWithBlank", u"Hello "_s, u"Hello world"_s },
        AppendCase { "endsWithLineBreak", u"Hello\n"_s, u"Hello\nworld"_s },
        AppendCase { "empty", u""_s, u"world"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DictationLevels, MinusFiftyFiveAndBelowIsSilenceAndZeroIsFull)
{
    // The level is (dbfs + 55) / 55 held between 0 and 1: -27.5 gives 27.5 / 55 = 0.5, -160 is
    // raised to 0 and 6 is lowered to 1.
    const QList<std::pair<double, qreal>> cases { { -160, 0 }, { -55, 0 }, { -27.5, 0.5 }, { 0, 1 },
        { 6, 1 } };
    for (const auto &[dbfs, level] : cases)
        EXPECT_DOUBLE_EQ(VoiceDictationButton::levelOf(dbfs), level) << dbfs;
}

struct FailureCase {
    const char *name;
    bool allowed;
    bool failsToStart;
    QByteArray audio;
    std::optional<QString> answer;
    // True when the recording gets going and the failure comes only after the second click; false
    // when the first click already fails.
    bool records;
    QString message;
};

class DictationFailure : public DictationTest, public testing::WithParamInterface<FailureCase> { };

TEST_P(DictationFailure, TellsTheCauseAndLeavesTheFieldAlone)
{
    const FailureCase &c = GetParam();
    // The fake reads these while starting and recording, so they have to be set before the first
    // click.
    recorder->allowed = c.allowed;
    recorder->failsToStart = c.failsToStart;
    recorder->audio = c.audio;
    answer = c.answer;
    auto *field = new QPlainTextEdit(u"Hello"_s);
    open(field);

    click();
    if (c.records) {
        ASSERT_TRUE(waitUntil(
            [this] { return button->state() == VoiceDictationButton::State::recording; }));
        click();
    }
    ASSERT_TRUE(waitUntil([this] { return !snackMessages().isEmpty(); }));

    // Comparing the whole list also catches a second message for the same failure.
    EXPECT_EQ(snackMessages(), QStringList({ c.message }));
    EXPECT_EQ(field->toPlainText(), u"Hello"_s);
    EXPECT_EQ(button->state(), VoiceDictationButton::State::idle);
    EXPECT_EQ(button->levelMeter(), nullptr);
}

// The first two rows fail before recording and each name their own cause. The other three fail
// after it and share one message; an answer of blanks alone counts as no answer.
INSTANTIATE_TEST_SUITE_P(Causes, DictationFailure,
    testing::Values(FailureCase { "permissionRefused", false, false, "a", u"x"_s, false,
                        u"Permissão do microfone negada"_s },
        FailureCase { "recorderFails", true, true, "a", u"x"_s, false,
            u"Reconhecimento de voz indisponível"_s },
        FailureCase { "emptyFile", true, false, "", u"x"_s, true,
            u"Não foi possível transcrever o áudio. Tente novamente."_s },
        FailureCase { "onlyBlanksAnswered", true, false, "a", u"   "_s, true,
            u"Não foi possível transcrever o áudio. Tente novamente."_s },
        FailureCase { "noAnswer", true, false, "a", std::nullopt, true,
            u"Não foi possível transcrever o áudio. Tente novamente."_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DictationTest, StopsByItselfAfterFiveMinutesAndOnlyOnce)
{
    auto *field = new QLineEdit;
    open(field);
    click();
    ASSERT_TRUE(
        waitUntil([this] { return button->state() == VoiceDictationButton::State::recording; }));

    // One second short of the limit of 300'000 ms, so the recording must still be going after the
    // timer has looked.
    clock->advance(299'000);
    lookAtTheClock();
    EXPECT_EQ(button->state(), VoiceDictationButton::State::recording);
    clock->advance(1'000);
    ASSERT_TRUE(waitUntil([this] { return button->state() == VoiceDictationButton::State::idle; }));
    // Another five minutes pass after the stop. A timer left running would stop the recorder again
    // or add the text twice.
    clock->advance(300'000);
    lookAtTheClock();

    EXPECT_EQ(field->text(), u"mundo"_s);
    EXPECT_EQ(recorder->stops, 1);
}

TEST_F(DictationTest, DisabledInputBlocksStartingButNotStopping)
{
    open(new QLineEdit);
    button->setInputEnabled(false);
    click();
    // The permission check is a coroutine, so a start could come a little after the click. The
    // state is watched for 30 ms before it is judged.
    testsupport::holdsFor([this] { return button->state() == VoiceDictationButton::State::idle; },
        std::chrono::milliseconds(30));
    EXPECT_EQ(button->state(), VoiceDictationButton::State::idle);

    button->setInputEnabled(true);
    click();
    ASSERT_TRUE(
        waitUntil([this] { return button->state() == VoiceDictationButton::State::recording; }));
    button->setInputEnabled(false);
    // Disabling the input during a recording must leave the button clickable, or the user could
    // not end it.
    EXPECT_TRUE(button->iconButton()->isEnabled());
    click();
    ASSERT_TRUE(waitUntil([this] { return button->state() == VoiceDictationButton::State::idle; }));
}

TEST(DictationFolder, IsReadableOnlyByTheUser)
{
    const QFile::Permissions permissions = QFile::permissions(privateDictationFolder());
    // One bit of this mask set in the folder's permissions is enough to fail the test.
    EXPECT_FALSE(permissions & (QFile::ReadOther | QFile::ReadGroup | QFile::WriteOther));
}

TEST(MultimediaRecorder, WithoutAnInputDeviceTheButtonSaysSoAndNothingStarts)
{
    // The recorder asks this function for its devices, so an empty list stands for a machine
    // without a microphone, whatever the real one has.
    auto recorder
        = std::make_shared<MultimediaDictationRecorder>([] { return QList<QAudioDevice>(); });
    const QTemporaryDir folder;
    EXPECT_FALSE(recorder->hasInputDevice());
    EXPECT_THROW(recorder->start(folder.filePath(u"dictation_1.m4a"_s), 1), std::runtime_error);
    // Stopping after the failed start gives no path instead of throwing.
    EXPECT_EQ(testsupport::awaitTask(recorder->stop()), std::nullopt);

    const AppLocalizations l10n(u"es"_s, u"ES"_s);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit(&window);
    layout->addWidget(field);
    auto *button = new VoiceDictationButton(field, l10n,
        { .recorder = recorder,
            .transcribe = [](QByteArray, std::optional<QString>)
                -> QCoro::Task<std::optional<QString>> { co_return u"hola"_s; },
            .clock = std::make_shared<ManualClock>(),
            .folder = [&folder] { return folder.path(); } },
        &window);
    layout->addWidget(button);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_FALSE(button->iconButton()->isEnabled());
    EXPECT_EQ(button->iconButton()->iconName(), u"mic_off"_s);
    EXPECT_EQ(button->iconButton()->toolTip(), u"No se encontró ningún micrófono"_s);
    QTest::mouseClick(button->iconButton(), Qt::LeftButton);
    // Lets work queued by the click run first, so the checks below would notice a late start or
    // message.
    testsupport::runQueuedWork();
    EXPECT_EQ(button->state(), VoiceDictationButton::State::idle);
    EXPECT_TRUE(window.findChildren<ui::SnackBar *>().isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST(MultimediaRecorder, RecordsASecondFromTheSystemInputIntoAPrivateFile)
{
    // Recording from real hardware cannot be tested on a machine without it, so the test is
    // skipped there instead of failing.
    if (QMediaDevices::audioInputs().isEmpty())
        GTEST_SKIP() << "this machine has no audio input";
    MultimediaDictationRecorder recorder;
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"dictation_2.m4a"_s);
    ASSERT_TRUE(recorder.hasInputDevice());

    recorder.start(path, 1);
    // The level is read after a full second of sound and before stop(), while the recorder is
    // still running. The long time limits leave room for a slow audio system.
    ASSERT_TRUE(waitUntil([&] { return recorder.recordedMilliseconds() >= 1000; }, 20s));
    const double level = testsupport::awaitTask(recorder.amplitudeDbfs());
    const std::optional<QString> recorded = testsupport::awaitTask(recorder.stop(), 20s);

    // Full scale is 0 dBFS, so a reading above it would be wrong however loud the room is.
    EXPECT_LE(level, 0.0);
    ASSERT_EQ(recorded, path);
    EXPECT_GT(QFileInfo(path).size(), 0);
    // Qt also reports the current user's rights as ReadUser and WriteUser, which would spoil an
    // exact comparison. With them masked out, read and write for the owner must be all that is
    // left.
    EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser),
        QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner));
}

} // namespace voicedictationtest
