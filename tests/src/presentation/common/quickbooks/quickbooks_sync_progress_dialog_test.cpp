/*
 * Drives the sync progress dialog with a run whose end, result and failure the test decides, then
 * takes pictures of it and of the result dialog. A timer is the gate the run waits at, and a
 * manual clock moves the elapsed time and the closing delay, so the tests need not sit through
 * them. open() shows the dialog and leaves its closing answer in a shared optional, which stays
 * empty until the dialog closes. The last test goes through states, languages and themes and
 * checks that the texts can be read.
 */
#include "presentation/common/quickbooks/dialogs/quickbooks_sync_progress_dialog.h"
#include "presentation/common/quickbooks/qb_sync_result_dialog.h"

#include "core/utils/time/app_clock.h"
#include "l10n/localization_scope.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <qcoro/qcorosignal.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace quickbookssyncprogressdialogtest {

using Json = nlohmann::ordered_json;
using State = QuickBooksSyncProgressDialog::SyncState;
using testsupport::waitUntil;

// A sync run that ends when the test says, with the result or the failure it was given.
struct ScriptedRun {
    QTimer gate;
    int started = 0;
    Json result = Json::object();
    QString failure;

    // Single shot, so one finish() ends one run. A retry waits at the gate again until finish() is
    // called once more.
    ScriptedRun() { gate.setSingleShot(true); }

    QuickBooksSyncJob job()
    {
        // Captures the address of this object, so the ScriptedRun must neither move nor go away
        // while a run may still resume.
        return [this]() -> QCoro::Task<Json> {
            ++started;
            co_await qCoro(&gate, &QTimer::timeout);
            // Result and failure are read after the gate, not when the run starts, so a test may
            // set them until it calls finish(). A failure that is not empty wins over the result.
            if (!failure.isEmpty())
                throw std::runtime_error(failure.toStdString());
            co_return result;
        };
    }
    // The timer fires from the event loop, not inside this call. The run must already be waiting
    // at the gate, or it misses the signal; the tests therefore call this once the dialog is open
    // or syncing again.
    void finish() { gate.start(0); }
};

class SyncProgressDialog : public testing::Test {
protected:
    void SetUp() override
    {
        new LocalizationScope(&window, QLocale(QLocale::English));
        window.resize(900, 700);
        window.show();
    }

    void open()
    {
        // Empty means still open; true or false is the answer the dialog closed with. The callback
        // holds its own share of the optional, so it can write the answer whenever the dialog
        // closes.
        shown = std::make_shared<std::optional<bool>>();
        auto opening = QuickBooksSyncProgressDialog::show(&window, run.job(), u"Sync all"_s, clock);
        QCoro::connect(std::move(opening), &window,
            [answer = shown](bool closedWith) { *answer = closedWith; });
        ASSERT_TRUE(waitUntil([this] {
            // show() hands back only a task for the answer, so the dialog itself is looked up
            // among the window's children.
            dialog = window.findChild<QuickBooksSyncProgressDialog *>();
            return dialog && dialog->isVisible();
        }));
    }

    // A label that is not there gives an empty string, so one that is missing and one without text
    // look the same.
    QString shownText(const QString &name) const
    {
        // What the dialog replaced has left it already.
        const auto *label = dialog->findChild<QLabel *>(name);
        return label ? label->text() : QString();
    }
    QStringList lines() const
    {
        QStringList texts;
        for (const auto *label : dialog->findChildren<QLabel *>(u"quickBooksSyncLineText"_s))
            texts.append(label->text());
        return texts;
    }
    // Asks whether the button is hidden within the dialog, whatever the state of the window around
    // it. The button has to exist, hidden or not, since the lookup is used without a check.
    bool buttonShown(const QString &name) const
    {
        return dialog->findChild<ui::Button *>(name)->isVisibleTo(dialog);
    }

    QWidget window;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    ScriptedRun run;
    QPointer<QuickBooksSyncProgressDialog> dialog;
    std::shared_ptr<std::optional<bool>> shown;
};

TEST_F(SyncProgressDialog, CountsTheTimeWhileTheRunGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(dialog->syncState(), State::syncing);
    EXPECT_EQ(shownText(u"quickBooksSyncStatus"_s), u"Syncing, please wait..."_s);
    EXPECT_EQ(shownText(u"quickBooksSyncElapsed"_s), u"0s"_s);
    EXPECT_FALSE(buttonShown(u"quickBooksSyncClose"_s));
    EXPECT_FALSE(buttonShown(u"quickBooksSyncDone"_s));
    // 65,000 ms are 60 s and 5 s, shown as "1m 5s". The label may follow the clock with a delay,
    // hence the wait.
    clock->advance(65'000);
    EXPECT_TRUE(waitUntil([this] { return shownText(u"quickBooksSyncElapsed"_s) == u"1m 5s"_s; }));
}

TEST_F(SyncProgressDialog, ClosesByItselfWhenThereIsNothingToReport)
{
    ASSERT_NO_FATAL_FAILURE(open());
    run.finish();
    ASSERT_TRUE(waitUntil([this] { return dialog->syncState() == State::success; }));
    EXPECT_EQ(shownText(u"quickBooksSyncStatus"_s), u"Sync completed!"_s);
    // Success is shown first and the dialog is still open; only when the clock has moved on by
    // 1,000 ms does it close and answer true.
    EXPECT_FALSE(shown->has_value());
    clock->advance(1'000);
    ASSERT_TRUE(waitUntil([this] { return shown->has_value(); }));
    EXPECT_TRUE(shown->value());
}

TEST_F(SyncProgressDialog, WaitsForDoneWhenTheRunDidSomething)
{
    run.result = Json::parse(R"({"created":2,"updated":1})");
    ASSERT_NO_FATAL_FAILURE(open());
    run.finish();
    ASSERT_TRUE(waitUntil([this] { return dialog->syncState() == State::success; }));
    EXPECT_EQ(shownText(u"quickBooksSyncStatus"_s), u"Sync completed!"_s);
    EXPECT_EQ(lines(), (QStringList { u"2 created"_s, u"1 updated"_s }));
    // Five times the delay that closes a run with nothing to report. The dialog must still be open
    // after it, and for 100 ms of real time.
    clock->advance(5'000);
    EXPECT_TRUE(testsupport::holdsFor([this] { return !shown->has_value(); }, 100ms));
    QTest::mouseClick(dialog->findChild<ui::Button *>(u"quickBooksSyncDone"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return shown->has_value(); }));
    EXPECT_TRUE(shown->value());
}

// A run whose answer came back yet failed in part was reported "Sync completed!" and closed.
TEST_F(SyncProgressDialog, APartlyFailedRunSaysSoAndStaysOpen)
{
    // The counts come in three forms: 3.0, 1 and the string "2". They must read "3 created", "1
    // failed" and "2 imported", with the error's message between the last two. Both sections end
    // up in one list, in the order of the reply.
    run.result = Json::parse(
        R"({"customers":{"created":3.0,"failed":1,"errors":[{"message":"Marta Lima: rejected"}]},"payments":{"imported":"2"}})");
    ASSERT_NO_FATAL_FAILURE(open());
    run.finish();
    ASSERT_TRUE(waitUntil([this] { return dialog->syncState() == State::success; }));
    EXPECT_EQ(shownText(u"quickBooksSyncStatus"_s), u"Sync completed with failures"_s);
    EXPECT_EQ(lines(),
        (QStringList {
            u"3 created"_s, u"1 failed"_s, u"Marta Lima: rejected"_s, u"2 imported"_s }));
    // The failed count and the error message are the two lines marked as failures; the created and
    // imported lines are not.
    EXPECT_EQ(dialog->findChildren<QWidget *>(u"quickBooksSyncFailureLine"_s).size(), 2);
    clock->advance(5'000);
    EXPECT_TRUE(testsupport::holdsFor([this] { return !shown->has_value(); }, 100ms));
    EXPECT_TRUE(buttonShown(u"quickBooksSyncDone"_s));
}

TEST_F(SyncProgressDialog, AFailureOffersRetryWithTheTimeCountedAfresh)
{
    run.failure = u"QuickBooks is unreachable"_s;
    ASSERT_NO_FATAL_FAILURE(open());
    // Moves the elapsed time away from zero before the failure, so the "0s" after the retry shows
    // that counting began again.
    clock->advance(30'000);
    run.finish();
    ASSERT_TRUE(waitUntil([this] { return dialog->syncState() == State::error; }));
    EXPECT_EQ(shownText(u"quickBooksSyncStatus"_s), u"Sync failed"_s);
    EXPECT_EQ(shownText(u"quickBooksSyncError"_s), u"QuickBooks is unreachable"_s);
    EXPECT_TRUE(buttonShown(u"quickBooksSyncClose"_s));
    EXPECT_TRUE(buttonShown(u"quickBooksSyncRetry"_s));

    // Gives the second run another message, so the error checked at the end cannot be the first
    // one still on show.
    run.failure = u"Too many requests"_s;
    QTest::mouseClick(dialog->findChild<ui::Button *>(u"quickBooksSyncRetry"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return dialog->syncState() == State::syncing; }));
    EXPECT_EQ(run.started, 2);
    EXPECT_EQ(shownText(u"quickBooksSyncElapsed"_s), u"0s"_s);
    run.finish();
    ASSERT_TRUE(waitUntil([this] { return dialog->syncState() == State::error; }));
    EXPECT_EQ(shownText(u"quickBooksSyncError"_s), u"Too many requests"_s);

    QTest::mouseClick(dialog->findChild<ui::Button *>(u"quickBooksSyncClose"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return shown->has_value(); }));
    // Closing after a failure answers false, where Done after a success answers true.
    EXPECT_FALSE(shown->value());
}

TEST_F(SyncProgressDialog, ARunEndingAfterTheDialogClosedChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(open());
    // As when the page under it goes: no button is offered while the run goes on.
    dialog->reject();
    ASSERT_TRUE(waitUntil([this] { return shown->has_value(); }));
    EXPECT_FALSE(shown->value());
    run.result = Json::parse(R"({"created":1})");
    run.finish();
    // An inactive gate means that the timer has fired. The queued work is then run, so a late
    // effect of the finished run would show before the last check.
    ASSERT_TRUE(waitUntil([this] { return !run.gate.isActive(); }));
    testsupport::runQueuedWork();
    // The guarded pointer turns null when the dialog is deleted, so the run ended with no dialog
    // left to change.
    EXPECT_TRUE(dialog.isNull());
}

// Saves `shown` light and dark as build/ui-renders/<name>-light.png and -dark.png, and checks
// in both that every text on it can be read.
void picture(QWidget *shown, const QString &name)
{
    const QString folder = testsupport::renderFolder();
    for (const bool dark : { false, true }) {
        ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
        // The window settles after the theme change and before the grab, so the picture does not
        // catch it halfway.
        testsupport::settleWindow(*shown);
        const QString file = name + (dark ? u"-dark"_s : u"-light"_s);
        EXPECT_TRUE(shown->grab().save(QDir(folder).absoluteFilePath(file + u".png"_s)));
        const QStringList unreadable = testsupport::unreadableTexts(shown);
        EXPECT_TRUE(unreadable.isEmpty()) << file.toStdString() << ":\n"
                                          << unreadable.join(u'\n').toStdString();
    }
    // The theme applies to the whole application, so the light one is put back for whatever runs
    // next.
    ui::applyTheme(ui::Theme::light());
}

// Pictures of every state of both dialogs, light and dark, in the three languages, for people
// to look at; each must be readable.
TEST(SyncDialogsLook, ReadableInEveryStateThemeAndLanguage)
{
    const Json partly = Json::parse(
        R"({"customers":{"created":12,"updated":3,"failed":1,"errors":[{"message":"Marta Lima: the name is already used in QuickBooks"}]},"payments":{"imported":4,"skipped":2}})");
    // Mixes the shapes a section may take: counts, errors given as plain strings instead of
    // objects, and "failed" in place of a whole section.
    const Json project = Json::parse(
        R"({"quotes":{"synced":2,"failed":0,"skipped":1},"orders":{"synced":1,"failed":1,"errors":["Order #1042 has no customer"]},"invoices":"failed","payments":{"synced":3}})");
    struct Shot {
        const char *name;
        Json result;
        QString failure;
        bool finished;
    };
    // Four states in three languages and two themes make 24 pictures, and the result dialog adds
    // 6. The finished shots either have something to report or have failed, so the dialog does not
    // close by itself before its picture is taken.
    const Shot shots[] { { "syncing", Json::object(), {}, false },
        { "done", Json::parse(R"({"created":5,"updated":2})"), {}, true },
        { "failures", partly, {}, true },
        { "failed", Json::object(), u"QuickBooks did not answer in time. Try again."_s, true } };
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        // The first two letters name the language in the file name: "pt_BR" gives "pt".
        const QString language = locale.name().left(2);
        for (const Shot &shot : shots) {
            QWidget window;
            new LocalizationScope(&window, locale);
            window.resize(900, 640);
            window.show();
            ScriptedRun run;
            run.result = shot.result;
            run.failure = shot.failure;
            auto *dialog = new QuickBooksSyncProgressDialog(run.job(), u"Sync All"_s, {}, &window);
            dialog->open();
            // The "syncing" shot never opens the gate, so its run is still waiting when the
            // picture is taken.
            if (shot.finished) {
                run.finish();
                ASSERT_TRUE(waitUntil([&] { return dialog->syncState() != State::syncing; }));
            }
            picture(dialog,
                u"qb-sync-progress-"_s + QString::fromLatin1(shot.name) + u"-"_s + language);
            dialog->reject();
        }
        QWidget window;
        new LocalizationScope(&window, locale);
        window.resize(900, 640);
        window.show();
        // The answer is ignored; this dialog is only looked at, and is found by its object name
        // below.
        QCoro::connect(
            showQbSyncResultDialog(&window, project, u"Synced to QuickBooks"_s), &window, [] {});
        QDialog *result = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            result = window.findChild<QDialog *>(u"qbSyncResultDialog"_s);
            return result && result->isVisible();
        }));
        picture(result, u"qb-sync-result-"_s + language);
        result->reject();
    }
}

} // namespace quickbookssyncprogressdialogtest
