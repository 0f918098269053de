#include "core/network/api_client.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/dashboard/reminders/reminder_card.h"
#include "presentation/features/dashboard/reminders/reminder_form_dialog.h"
#include "presentation/features/dashboard/reminders/reminders_screen.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "http/response.h"
#include "ui/button.h"
#include "ui/chip.h"
#include "ui/date_picker.h"
#include "ui/tab_bar.h"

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
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        const QString deadline = QDate::currentDate().addDays(10).toString(Qt::ISODate);
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->post(u"/projects"_s,
                    Json { { "title", "Kitchen" }, { "deadline", deadline.toStdString() } }));
    }

    ReminderCard *visibleCard()
    {
        ReminderCard *shown = nullptr;
        testsupport::waitUntil([&] {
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
        QTimer::singleShot(0, window, [answer] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *dialog = top->findChild<D *>(); dialog && dialog->isVisible())
                    return answer(dialog);
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<D *>(top); dialog && dialog->isVisible())
                    return answer(dialog);
        });
    }

    void openAllTab(const QLocale &locale = QLocale(QLocale::English))
    {
        open(u"/reminders"_s, locale);
        auto *tabs = find<ui::TabBar>("remindersTabBar");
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
    whenShown<ui::DatePicker>([target](ui::DatePicker *picker) {
        picker->calendar()->setSelectedDate(target);
        QTest::mouseClick(picker->findChild<QAbstractButton *>(u"pickerConfirm"_s), Qt::LeftButton);
    });
    find<RemindersScreen>("remindersScreen")
        ->runAction(card->reminder(), ReminderAction::Reschedule);
    ASSERT_TRUE(testsupport::waitUntil([&] { return notice() == u"Reminder rescheduled"_s; }));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        ReminderCard *now = visibleCard();
        return now && now->reminder().remindDate.toQDateTime().toLocalTime().date() == target;
    }));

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
    EXPECT_EQ(visibleCard()->findChild<QWidget *>(u"reminderMenu"_s), nullptr);
}

TEST_F(RemindersScreenTest, TheTypeFilterSendsTheStoredValue)
{
    openAllTab();
    ASSERT_NE(visibleCard(), nullptr);
    auto *screen = find<RemindersScreen>("remindersScreen");
    screen->setFilters({}, u"quote_expiring"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"remindersEmpty"_s) != nullptr; }));
    screen->setFilters({}, u"deadline_approaching"_s);
    EXPECT_NE(visibleCard(), nullptr);
}

TEST_F(RemindersScreenTest, ReadsInEachLanguage)
{
    for (const QLocale &locale :
        { QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        delete window;
        window = nullptr;
        appRouter.reset();
        openAllTab(locale);
        ASSERT_NE(visibleCard(), nullptr);
        render(u"reminders-all-"_s + locale.name());
    }
}

} // namespace reminderscreentest
