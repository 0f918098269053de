#include "core/network/api_client.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/dashboard/reminders/reminder_card.h"
#include "presentation/features/dashboard/reminders/reminder_form_dialog.h"
#include "presentation/features/dashboard/reminders/reminders_screen.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "http/response.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/navigation/tab_bar.h"
#include "ui/pickers/date_picker.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QCalendarWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace reminderscreentest {

using authtest::Json;

// The reminders page over Ana's session on the stand-in, with one project due in ten days.
class RemindersScreenTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        // A fatal failure here ends the setup, and the test body is then not run, so no test goes
        // on without its backend.
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        // Counted from the current date, so the deadline stays ten days ahead whenever the test
        // runs.
        const QString deadline = QDate::currentDate().addDays(10).toString(Qt::ISODate);
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->post(u"/projects"_s,
                    Json { { "title", "Kitchen" }, { "deadline", deadline.toStdString() } }));
    }

    // Polls until a card is on view and returns null if none turns up in time. Hidden cards are
    // skipped, and with several visible the last one found wins. Ask again after a change rather
    // than keeping the pointer, since the list may have been rebuilt.
    ReminderCard *visibleCard()
    {
        ReminderCard *shown = nullptr;
        testsupport::waitUntil([&] {
            // Cleared on each round so that a card from an earlier round can't be returned.
            shown = nullptr;
            for (auto *card : window->findChildren<ReminderCard *>())
                if (card->isVisible())
                    shown = card;
            return shown != nullptr;
        });
        return shown;
    }

    // Answers the modal dialog that the next step opens, once it shows.
    template <typename D, typename F> void whenShown(F answer)
    {
        // Must be called before the step that opens the dialog: the zero timer waits for the event
        // loop, which the open dialog then runs. It looks just once, so a dialog not visible by
        // then goes unanswered. Having the window as context drops the call if the window is
        // destroyed first.
        QTimer::singleShot(0, window, [answer] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *dialog = top->findChild<D *>(); dialog && dialog->isVisible())
                    return answer(dialog);
            // findChild never returns the object it is called on, so dialogs that are themselves
            // top-level windows need this second pass.
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<D *>(top); dialog && dialog->isVisible())
                    return answer(dialog);
        });
    }

    void openAllTab(const QLocale &locale = QLocale(QLocale::English))
    {
        open(u"/reminders"_s, locale);
        auto *tabs = find<ui::TabBar>("remindersTabBar");
        // Index 2 is the third tab. The click goes to the middle of its rectangle, as a user's
        // would.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(2).center());
    }
};

TEST_F(RemindersScreenTest, AReminderIsRescheduledThenCancelled)
{
    openAllTab();
    ReminderCard *card = visibleCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->reminder().type, ReminderType::DeadlineApproaching);
    render(u"reminders-all"_s);
    const QDate target = QDate::currentDate().addDays(4);
    // Armed before runAction below, which is what opens the picker.
    whenShown<ui::DatePicker>([target](ui::DatePicker *picker) {
        picker->calendar()->setSelectedDate(target);
        QTest::mouseClick(picker->findChild<QAbstractButton *>(u"pickerConfirm"_s), Qt::LeftButton);
    });
    find<RemindersScreen>("remindersScreen")
        ->runAction(card->reminder(), ReminderAction::Reschedule);
    ASSERT_TRUE(testsupport::waitUntil([&] { return notice() == u"Reminder rescheduled"_s; }));
    // The notice may come before the list is refreshed, so the new date is waited for separately.
    // It is compared as a local date, the form in which target was picked.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        ReminderCard *now = visibleCard();
        return now && now->reminder().remindDate.toQDateTime().toLocalTime().date() == target;
    }));

    // The card is fetched again so that the cancel acts on the rescheduled reminder.
    card = visibleCard();
    whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    find<RemindersScreen>("remindersScreen")->runAction(card->reminder(), ReminderAction::Cancel);
    ASSERT_TRUE(testsupport::waitUntil([&] { return notice() == u"Reminder cancelled"_s; }));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        ReminderCard *now = visibleCard();
        return now && now->reminder().status == ReminderStatus::Cancelled;
    }));
    // A cancelled reminder offers no further actions, so its card carries no menu.
    EXPECT_EQ(visibleCard()->findChild<QWidget *>(u"reminderMenu"_s), nullptr);
}

TEST_F(RemindersScreenTest, ARefusedRescheduleIsToldAndLeavesTheReminderAsItWas)
{
    openAllTab();
    ReminderCard *card = visibleCard();
    ASSERT_NE(card, nullptr);
    // A copy, not a reference, so it still holds the old values if the card is replaced.
    const DeadlineReminder before = card->reminder();
    backend.reset(); // every request fails from here on
    whenShown<ui::DatePicker>([](ui::DatePicker *picker) {
        picker->calendar()->setSelectedDate(QDate::currentDate().addDays(4));
        QTest::mouseClick(picker->findChild<QAbstractButton *>(u"pickerConfirm"_s), Qt::LeftButton);
    });
    find<RemindersScreen>("remindersScreen")->runAction(before, ReminderAction::Reschedule);
    // Any notice will do, as the wording of the failure is not fixed here; the next check only
    // rules out the success text.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !notice().isEmpty(); }));
    EXPECT_NE(notice(), u"Reminder rescheduled"_s);
    ASSERT_NE(visibleCard(), nullptr);
    EXPECT_EQ(visibleCard()->reminder(), before);
}

TEST_F(RemindersScreenTest, TheTypeFilterSendsTheStoredValue)
{
    openAllTab();
    ASSERT_NE(visibleCard(), nullptr);
    auto *screen = find<RemindersScreen>("remindersScreen");
    screen->setFilters({}, u"quote_expiring"_s);
    // The sole reminder is of another type, so the page must become empty. Waiting for that also
    // makes sure the card found after the next filter is not the one from before.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"remindersEmpty"_s) != nullptr; }));
    screen->setFilters({}, u"deadline_approaching"_s);
    EXPECT_NE(visibleCard(), nullptr);
}

// The stand-in's record of the reminder.
Json storedReminder(ApiClient &client, const QString &id)
{
    const Json list = testsupport::awaitTask(client.get(u"/reminders"_s)).data["data"];
    // Dumping a string id gives it quotes and a numeric id none, so with quotes removed both \"7\"
    // and 7 match the id 7.
    for (const Json &reminder : list)
        if (QString::fromStdString(reminder["id"].dump()).remove(u'"') == id)
            return reminder;
    return Json();
}

TEST_F(RemindersScreenTest, TheEditFormRefusesBlanksAndNoChannelThenSendsTheChannelsInOrder)
{
    openAllTab();
    ReminderCard *card = visibleCard();
    ASSERT_NE(card, nullptr);
    const QString id = card->reminder().id;
    ApiClient &client = *container.read(apiClientProvider);
    // Read before anything is edited, to prove later that the refused saves left the record alone.
    const std::string title = storedReminder(client, id)["title"].get<std::string>();
    find<RemindersScreen>("remindersScreen")->runAction(card->reminder(), ReminderAction::Edit);
    ReminderFormDialog *dialog = nullptr;
    // The form stays open while the test goes on, so the steps below drive it directly instead of
    // through whenShown.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        dialog = window->findChild<ReminderFormDialog *>();
        return dialog && dialog->isVisible();
    }));
    const auto named = [&](const QString &name) { return dialog->findChild<QWidget *>(name); };
    auto *titleField = dialog->findChild<ui::TextField *>(u"reminderTitleField"_s);
    auto *save = qobject_cast<QAbstractButton *>(named(u"reminderFormSave"_s));
    // No time is set, which the form shows as dashes and which must still be stored as null at the
    // end.
    EXPECT_EQ(dialog->findChild<ui::TextField *>(u"reminderTimeField"_s)->text(), u"--:--"_s);

    // Spaces alone count as blank, so the save is refused with an error on the field.
    titleField->setText(u"   "_s);
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_FALSE(titleField->errorText().isEmpty());

    titleField->setText(u"  Call Ann  "_s);
    // Clicking toggles a chip, so only the checked ones are clicked; clicking all three would
    // switch some on.
    for (int i = 0; i < 3; ++i) {
        auto *chip = dialog->findChild<ui::Chip *>(u"reminderChannel"_s + QString::number(i));
        if (chip->isChecked())
            QTest::mouseClick(chip, Qt::LeftButton);
        ASSERT_FALSE(chip->isChecked()) << i;
    }
    QTest::mouseClick(save, Qt::LeftButton);
    // This refusal is shown in a snack bar of the dialog itself, so it is looked up there.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const ui::SnackBar *bar = ui::SnackBar::current(dialog);
        return bar && bar->message() == u"Select at least one notification channel"_s;
    }));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(storedReminder(client, id)["title"], title) << "nothing was sent";

    // All three chips are off by now, so one click each turns them on. The clicks deliberately
    // don't run 0, 1, 2, as the stored channels are compared with their order below.
    for (int i : { 2, 0, 1 })
        QTest::mouseClick(dialog->findChild<ui::Chip *>(u"reminderChannel"_s + QString::number(i)),
            Qt::LeftButton);
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return notice() == u"Reminder updated successfully"_s; }));
    const Json stored = storedReminder(client, id);
    // The spaces around the title are kept: trimming serves to detect a blank title, not to change
    // what is sent.
    EXPECT_EQ(stored["title"], "  Call Ann  ");
    EXPECT_EQ(stored["channels"], Json::array({ "push", "email", "in_app" }));
    EXPECT_TRUE(stored["remind_time"].is_null()) << stored.dump();
}

TEST_F(RemindersScreenTest, ReadsInEachLanguage)
{
    for (const QLocale &locale :
        { QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        // The old window is removed and its pointer cleared before the router is reset, so the
        // next opening starts afresh in the new language and nothing can reach the deleted window.
        delete window;
        window = nullptr;
        appRouter.reset();
        openAllTab(locale);
        // Waits for the card, so the picture is taken of a loaded list.
        ASSERT_NE(visibleCard(), nullptr);
        render(u"reminders-all-"_s + locale.name());
    }
}

} // namespace reminderscreentest
