/*
 * Drives a ProjectChecklistCard in a real window with mouse events and checks each outcome on the
 * card, on the server, or on both. The fixture creates a project and points the container's
 * providers at the live client; a test then prepares server data with direct requests and calls
 * open(), which shows the card, signs in and has the checklist fetched again. Dialogs, pickers and
 * menus are mostly answered by callbacks handed to whenShown before the click that opens them.
 * Replies arrive through the event loop, so results are polled with waitUntil, and widgets are
 * looked up again by name because the card rebuilds its rows.
 */
#include "live_client.h"

#include "core/constants/icon_catalog.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/timezone_service.h"
#include "core/utils/time/app_clock.h"
#include "l10n/localization_scope.h"
#include "presentation/common/checklist/checklist_add_item_dialog.h"
#include "presentation/common/checklist/checklist_option_picker.h"
#include "presentation/common/checklist/checklist_template_dialog.h"
#include "presentation/common/checklist/project_checklist_card.h"
#include "presentation/common/checklist/project_checklist_provider.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"

#include "src/core/utils/local_zone_guard.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/pickers/date_picker.h"
#include "ui/popup_menu.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

// The checklist card over the application's own client against the stand-in, with the mouse.
namespace checklistcardendtoend {

using backendtest::Json;

// Server data and provider overrides belong before open(), because the card starts reading as soon
// as it exists. The helpers that look inside the card need open() to have run; stored(), addItem()
// and withTemplates() talk to the server alone and work before it.
class ChecklistCardEndToEnd : public backendtest::LiveClientTest {
protected:
    /// Without a clock, the system's.
    explicit ChecklistCardEndToEnd(
        std::shared_ptr<const AppClock> clock = std::make_shared<const AppClock>())
        : backendtest::LiveClientTest(std::move(clock))
    {
        // Set in the constructor, so no provider can have been read through another client by the
        // time the card is built.
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWithValue(httpClientProvider, live);
        // The project is new for each test, so its checklist starts out missing: the server has
        // none until a PUT, or the card's create button, makes one.
        project = QString::fromStdString(
            backend.json("POST", u"/projects"_s, Json { { "title", "Oak kitchen" } }, ownerToken)
                .data()["id"]
                .get<std::string>());
    }

    // Call it once per test, after the data is in place. The wait is an EXPECT, so a timeout is
    // recorded and the sign-in below still runs.
    void open()
    {
        window.resize(700, 600);
        // The window is the card's parent and deletes it; the plain pointer in the fixture owns
        // nothing.
        card = new ProjectChecklistCard(container, project, &window);
        (new QVBoxLayout(&window))->addWidget(card);
        window.show();
        // The card reads the company's settings; the sign-in state that reading starts drops the
        // token of this container, so the test signs in after it.
        EXPECT_TRUE(
            waitUntil([&] { return !container.read(jobWorkflowSettingsProvider).isLoading(); }));
        // Order matters here: the token first, then the invalidation. Whatever the checklist
        // provider fetched before this point was asked without the token, and dropping it makes
        // the card ask again as the owner.
        signIn(ownerToken);
        container.invalidate(projectChecklistProvider(project));
    }

    // Gives null both for a missing widget and for a hidden one, so the same call serves to wait
    // for something to appear and to check that it is absent. It looks at the first match of that
    // name only. Don't keep the result across a wait: a redraw of the card can delete the widget.
    template <typename T> T *find(const QString &name)
    {
        T *found = card->findChild<T *>(name);
        return found && found->isVisible() ? found : nullptr;
    }

    // Makes a new request at each call and bypasses the card's providers, so it tells what the
    // server holds and not what the card believes. Inside waitUntil it therefore asks the server
    // at every poll.
    Json stored()
    {
        return backend.get(u"/projects/"_s + project + u"/checklist"_s, ownerToken).data();
    }

    // The company's default checklist, and a created checklist, before the card opens.
    void withTemplates(const Json &templates)
    {
        // The settings are written before the card can read them; the empty PUT below creates a
        // checklist without items, which the card shows differently from a project that has no
        // checklist.
        backend.json("PUT", u"/companies/"_s + companyId + u"/settings/job-workflow"_s,
            Json { { "checklist_templates", templates } }, ownerToken);
        backend.json(
            "PUT", u"/projects/"_s + project + u"/checklist"_s, Json::object(), ownerToken);
        // The lambda copies the company id rather than capturing the fixture, so the override
        // stays valid on its own.
        container.overrideWith(currentCompanyIdProvider,
            [company = companyId](state::Ref &) { return std::optional<QString>(company); });
    }

    // Searched from the window, which covers the dialog whether it hangs under the card or beside
    // it. A dialog that is closed but not yet deleted counts as gone, so tests can wait for null
    // after a cancel.
    ChecklistTemplateDialog *dialog()
    {
        auto *shown = window.findChild<ChecklistTemplateDialog *>();
        return shown && shown->isVisible() ? shown : nullptr;
    }

    // Needs the dialog on screen, so wait for dialog() first. The texts come in the order of the
    // object tree, and the expected lists rely on that order; labels of other names, such as
    // button captions, are left out.
    QStringList dialogLines()
    {
        QStringList lines;
        for (auto *label : dialog()->findChildren<QLabel *>()) {
            if (label->objectName().startsWith(u"checklistTemplate"_s))
                lines.append(label->text());
        }
        return lines;
    }

    // Waits for the dialog itself, so it can directly follow the click that opens it. The ASSERT
    // leaves this helper only; the calling test carries on after a failure.
    void answerDialog(const QString &button)
    {
        ASSERT_TRUE(waitUntil([&] { return dialog() != nullptr; }));
        QTest::mouseClick(dialog()->findChild<QAbstractButton *>(button), Qt::LeftButton);
    }

    // A custom item added straight to the stand-in; answers its row's name.
    QString addItem(const Json &item)
    {
        const QString checklist = u"/projects/"_s + project + u"/checklist"_s;
        // Takes the last custom item of the reply as the new one, which relies on the server
        // appending. With the id "ab12" the row is "checklistItem_ab12"; the part before the id is
        // 14 characters long, which is why tests get the id back with mid(14).
        return u"checklistItem_"_s
            + QString::fromStdString(
                backend.json("POST", checklist + u"/custom-items"_s, item, ownerToken)
                    .data()["custom_items"]
                    .back()["id"]
                    .get<std::string>());
    }

    // Returned by value, since the reply it is taken from is gone when the function ends. The
    // index follows the order in which the server lists the items.
    Json storedItem(int index) { return stored()["custom_items"][index]; }

    // Clicks the box inside the row, not the row. The row is looked up once more after the wait,
    // so the click goes to the widget that is there now.
    void clickCheck(const QString &row)
    {
        ASSERT_TRUE(waitUntil([&] { return find<QWidget>(row) != nullptr; })) << row.toStdString();
        QTest::mouseClick(
            find<QWidget>(row)->findChild<ui::Checkbox *>(u"checklistItemCheck"_s), Qt::LeftButton);
    }

    // An empty string stands for no snack bar, so a wait can compare the text without checking for
    // null first.
    QString notice() const
    {
        ui::SnackBar *bar = ui::SnackBar::current(card);
        return bar ? bar->message() : QString();
    }

    QString project;
    // Declared before language, which takes its address, and so destroyed after it. As a member of
    // this class it also goes before the inherited container, and takes the card with it while the
    // container still exists.
    QWidget window;
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
    // Null until open(); find(), clickCheck() and notice() all go through it.
    ProjectChecklistCard *card = nullptr;
};

// Walks the whole path of a new checklist: create it, add an item with deadline and assignee
// through the dialog, tick it, then fetch again to see that the tick came from the server.
TEST_F(ChecklistCardEndToEnd, CreatedThenAnItemIsAddedAndTickedAndKeptOnReload)
{
    container.overrideWith(currentCompanyIdProvider,
        [company = companyId](state::Ref &) { return std::optional<QString>(company); });
    open();
    ASSERT_TRUE(waitUntil([&] { return find<EmptyState>(u"projectChecklistEmpty"_s) != nullptr; }));
    // The button is chosen by position: the loop keeps the last one that findChildren gives. A
    // second button placed after it in the empty state would be clicked instead.
    QAbstractButton *create = nullptr;
    for (auto *button :
        find<EmptyState>(u"projectChecklistEmpty"_s)->findChildren<QAbstractButton *>())
        create = button;
    ASSERT_NE(create, nullptr);
    QTest::mouseClick(create, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return find<ui::Button>(u"emptyChecklistAddItem"_s) != nullptr; }));

    const Json owner = backend.get(u"/companies/"_s + companyId + u"/team"_s, ownerToken).data();
    // The team may come as a bare array or wrapped in an object under "data". Its first member is
    // taken as the expected assignee, and has to be the person in the second entry of the dropdown
    // below.
    const Json &member = owner.is_array() ? owner[0] : owner["data"][0];
    // An id may be a string or a number; both end up as text, so 7 and "7" compare equal. The
    // assignee read back from the stored item is treated the same way.
    const std::string ownerId = member["user_id"].is_string()
        ? member["user_id"].get<std::string>()
        : std::to_string(member["user_id"].get<std::int64_t>());
    const QDate inAWeek = QDate::currentDate().addDays(7);
    QString pickerRange;
    // Handed over before the click further down that opens the dialog. The steps inside depend on
    // each other: a refused add, the text, the date, the assignee, then the add that counts. The
    // dialog has to survive the first add, or the later steps have nothing to act on.
    testsupport::whenShown<ChecklistAddItemDialog>([&](ChecklistAddItemDialog *dialog) {
        QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"checklistAddItemAdd"_s),
            Qt::LeftButton); // no description yet: nothing is added
        // The blanks at both ends are deliberate: the stored name is later compared without them,
        // so the test also covers trimming.
        dialog->findChild<ui::TextField *>(u"checklistAddItemDescription"_s)
            ->setText(u"  Template approved "_s);
        testsupport::whenShown<ui::DatePicker>([&](ui::DatePicker *picker) {
            const QCalendarWidget *calendar = picker->calendar();
            // The dates are only noted here and compared after the dialog is done. Opened on
            // 2030-03-01, the text reads "2030-03-01 2030-03-08 2031-03-01": today, a week on, and
            // 365 days on. Accepting without choosing a day makes the preselected one the
            // deadline.
            pickerRange = calendar->minimumDate().toString(Qt::ISODate) + u" "_s
                + calendar->selectedDate().toString(Qt::ISODate) + u" "_s
                + calendar->maximumDate().toString(Qt::ISODate);
            picker->accept();
        });
        // The click goes to the line edit inside the field because QTest delivers the event to the
        // widget it is given and does not look for a child under the point.
        QTest::mouseClick(dialog->findChild<ui::TextField *>(u"checklistAddItemDeadline"_s)
                              ->findChild<QLineEdit *>(),
            Qt::LeftButton);
        // The field comes with the team's reply, laid out on a later turn.
        AppDropdownField *assignee = nullptr;
        // The size limits belong to the click below: the point (80, 28) lies inside the field only
        // when it is more than 80 wide and more than 28 high. Changing one means changing the
        // other.
        ASSERT_TRUE(waitUntil([&] {
            assignee = dialog->findChild<AppDropdownField *>(u"checklistAddItemAssignee"_s);
            return assignee && assignee->isVisible() && assignee->width() > 80
                && assignee->height() > 28;
        }));
        QTest::mouseClick(assignee, Qt::LeftButton, {}, QPoint(80, 28));
        ASSERT_NE(assignee->overlay(), nullptr);
        QListWidget *list = assignee->overlay()->list();
        // Entry 0 is "None", so at least one team member must follow for entry 1 to exist.
        ASSERT_GE(list->count(), 2);
        EXPECT_EQ(assignee->items().value(0).text, u"None"_s);
        // An item view takes its mouse events on the viewport, and visualItemRect answers in the
        // viewport's coordinates, so the two go together.
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"checklistAddItemAdd"_s), Qt::LeftButton);
    });
    QTest::mouseClick(find<ui::Button>(u"emptyChecklistAddItem"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return stored()["custom_items"].size() == 1; }));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(pickerRange,
        today + u" "_s + inAWeek.toString(Qt::ISODate) + u" "_s
            + QDate::currentDate().addDays(365).toString(Qt::ISODate));
    EXPECT_EQ(storedItem(0)["name"], "Template approved");
    // The stored deadline carries more than a day, so its first ten characters, such as
    // "2030-03-08", are compared.
    EXPECT_EQ(storedItem(0)["deadline"].get<std::string>().substr(0, 10),
        inAWeek.toString(Qt::ISODate).toStdString());
    const Json assigned = storedItem(0)["assigned_to_id"];
    EXPECT_EQ(assigned.is_string() ? assigned.get<std::string>()
                                   : std::to_string(assigned.get<std::int64_t>()),
        ownerId);
    const QString row = u"checklistItem_"_s
        + QString::fromStdString(stored()["custom_items"][0]["id"].get<std::string>());
    ASSERT_TRUE(waitUntil([&] { return find<QWidget>(row) != nullptr; }));
    EXPECT_NE(find<QWidget>(row)->findChild<QWidget *>(u"checklistItemAssignee"_s), nullptr);
    clickCheck(row);
    ASSERT_TRUE(waitUntil([&] { return stored()["custom_items"][0]["completed"] == true; }));

    // Has the checklist fetched again, so the checked box found below reflects the stored state
    // and not just the card's reaction to the click.
    container.invalidate(projectChecklistProvider(project));
    ASSERT_TRUE(waitUntil([&] {
        QWidget *shown = find<QWidget>(row);
        auto *check = shown ? shown->findChild<ui::Checkbox *>() : nullptr;
        return check && check->checkState() == Qt::Checked;
    }));
    // One custom item, ticked, is 1 of 1. The fixed items are not switched on in this test and
    // don't lower the figure.
    EXPECT_EQ(find<QLabel>(u"projectChecklistCompletion"_s)->text(), u"100%"_s);
}

// Covers the parts of a card that has both kinds of items: pending list, percentage, history,
// category chips and the item menu.
TEST_F(ChecklistCardEndToEnd, FixedItemsShowWhoDidThemWhatIsPendingAndOneCategoryAtATime)
{
    // The fixed items count and show because of this setting; the tests that leave it out see
    // custom items alone.
    backend.json("PUT", u"/companies/"_s + companyId + u"/settings/job-workflow"_s,
        Json { { "checklist_settings", Json { { "show_default_items", true } } } }, ownerToken);
    container.overrideWith(currentCompanyIdProvider,
        [company = companyId](state::Ref &) { return std::optional<QString>(company); });
    const QString checklist = u"/projects/"_s + project + u"/checklist"_s;
    backend.json("PUT", checklist, Json::object(), ownerToken);
    backend.json("POST", checklist + u"/toggle/deposit_received"_s, Json::object(), ownerToken);
    backend.json("POST", checklist + u"/toggle/material_ordered"_s, Json::object(), ownerToken);
    // Hides the fixture's addItem within this test. It sets a category and returns the bare id, so
    // the callers put "checklistItem_" in front themselves.
    const auto addItem = [&](const std::string &name, const std::string &category) {
        return QString::fromStdString(
            backend
                .json("POST", checklist + u"/custom-items"_s,
                    Json { { "name", name }, { "category", category } }, ownerToken)
                .data()["custom_items"]
                .back()["id"]
                .get<std::string>());
    };
    const QString hang = u"checklistItem_"_s + addItem("Hang doors", "installation");
    const QString measure = u"checklistItem_"_s + addItem("Measure walls", "template");
    open();

    ASSERT_TRUE(waitUntil([&] { return find<QWidget>(u"checklistPending"_s) != nullptr; }));
    QStringList pending;
    for (auto *label : find<QWidget>(u"checklistPending"_s)->findChildren<QLabel *>())
        pending.append(label->text().trimmed());
    EXPECT_EQ(pending, (QStringList { u"Pending Items:"_s, u"• Material not received"_s }));
    // Three fixed items and two custom ones make five. Deposit and ordering were toggled above, so
    // 2 of 5 are done, which is 40%.
    EXPECT_EQ(find<QLabel>(u"projectChecklistCompletion"_s)->text(), u"40%"_s);
    auto *deposit = find<QWidget>(u"checklistFixed_deposit_received"_s);
    ASSERT_NE(deposit, nullptr);
    ASSERT_NE(deposit->findChild<QLabel *>(u"checklistItemDone"_s), nullptr);
    // Who did it and when varies from run to run, so the text only has to be there.
    EXPECT_FALSE(deposit->findChild<QLabel *>(u"checklistItemDone"_s)->text().isEmpty());
    // One entry for each of the two toggles made above.
    EXPECT_EQ(card->findChildren<QWidget *>(u"checklistHistoryEntry"_s).size(), 2);

    // Both chips; the items of the first category only, until the other chip is chosen.
    ASSERT_NE(find<QWidget>(u"checklistCategory_installation"_s), nullptr);
    ASSERT_NE(find<QWidget>(u"checklistCategory_template"_s), nullptr);
    EXPECT_NE(find<QWidget>(hang), nullptr);
    EXPECT_EQ(find<QWidget>(measure), nullptr);
    QTest::mouseClick(find<QWidget>(u"checklistCategory_template"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return find<QWidget>(measure) != nullptr; }));
    EXPECT_EQ(find<QWidget>(hang), nullptr);
    // The picture is kept for a person to look at; nothing compares it.
    window.grab().save(testsupport::renderFolder() + u"/checklist_card.png"_s);

    // Deleted from its menu once confirmed.
    testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
        // The action is recognised by its data and not by its caption, so the choice doesn't
        // depend on the language. Making it the active action lets the Return key trigger it.
        for (QAction *action : menu->actions())
            if (action->data().toString() == u"delete"_s)
                menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // Both callbacks are in place before the menu button is clicked, because one click sets off
    // the whole chain: menu, delete, confirmation.
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(find<QWidget>(measure)->findChild<QAbstractButton *>(u"checklistItemMenu"_s),
        Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return stored()["custom_items"].size() == 1; }));
    EXPECT_EQ(stored()["custom_items"][0]["name"], "Hang doors");
}

// On a machine in UTC, for a user in Chicago, with the application's clock set by the test.
class ChecklistCardInChicago : public ChecklistCardEndToEnd {
protected:
    // The base class is initialised first and gets a copy of the shared pointer; only then is the
    // parameter moved into the member. Both point to the same clock, so setting it in a test
    // changes the time the application reads.
    explicit ChecklistCardInChicago(
        std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>())
        : ChecklistCardEndToEnd(clock)
        , clock(std::move(clock))
    {
        container.overrideWithValue(companyTimezoneProvider, u"America/Chicago"_s);
        // Awaited here so that the time zone service is ready before the card or a test converts a
        // time.
        testsupport::awaitTask(TimezoneService::initialize());
    }

    // Chicago is five or six hours behind UTC, so a time written in the machine's zone instead of
    // the user's would show a different hour.
    testsupport::LocalZoneGuard machine { "UTC" };
    std::shared_ptr<ManualClock> clock;
};

// The history tells a change's time on the user's clock: read a day and six hours after the
// stand-in stamped it, it was yesterday at Chicago's hour.
TEST_F(ChecklistCardInChicago, TheHistoryTellsItsTimesOnTheUsersClock)
{
    const QString checklist = u"/projects/"_s + project + u"/checklist"_s;
    backend.json("PUT", checklist, Json::object(), ownerToken);
    backend.json("POST", checklist + u"/toggle/deposit_received"_s, Json::object(), ownerToken);
    const QDateTime changed = DateTime::parse(
        QString::fromStdString(stored()["history"][0]["changed_at"].get<std::string>()))
                                  ->toQDateTime();
    // 30 * 3600 is 108000 seconds. The clock is set relative to the server's own stamp, since the
    // server doesn't follow the test's clock, and before open(), so the first drawing already uses
    // it.
    clock->set(changed.addSecs(30 * 3600));
    open();

    ASSERT_TRUE(waitUntil([&] { return find<QWidget>(u"checklistHistoryEntry"_s) != nullptr; }));
    QStringList lines;
    for (auto *label : find<QWidget>(u"checklistHistoryEntry"_s)->findChildren<QLabel *>())
        lines.append(label->text());
    // In January, a change at 15:20 UTC must read "Yesterday 09:20"; the machine's own hour would
    // give 15:20.
    const QString hour
        = TimezoneService::convertToTimezone(changed, u"America/Chicago"_s).toString(u"HH:mm"_s);
    EXPECT_TRUE(lines.contains(u"Yesterday "_s + hour)) << lines.join(u'\n').toStdString();
}

// Tap, long press, tap and long press on one fixed item, with the server asked after each change.
TEST_F(ChecklistCardEndToEnd, AFixedItemIsTickedByATapAndIgnoredAndRestoredByALongPress)
{
    backend.json("PUT", u"/companies/"_s + companyId + u"/settings/job-workflow"_s,
        Json { { "checklist_settings", Json { { "show_default_items", true } } } }, ownerToken);
    container.overrideWith(currentCompanyIdProvider,
        [company = companyId](state::Ref &) { return std::optional<QString>(company); });
    backend.json("PUT", u"/projects/"_s + project + u"/checklist"_s, Json::object(), ownerToken);
    open();
    const QString row = u"checklistFixed_material_received"_s;
    // The row's title, once laid out: a press there is the row's, not a button's. The card
    // draws itself anew after each change, so the title is looked up at each step.
    const auto title = [&]() -> QWidget * {
        // A label that is not laid out yet has no width, and a press on it would have no
        // meaningful place to land, so it counts as not there.
        QWidget *shown = find<QWidget>(row);
        QWidget *label = shown ? shown->findChild<QLabel *>(u"checklistItemTitle"_s) : nullptr;
        return label && label->isVisible() && label->width() > 0 ? label : nullptr;
    };
    // A reply without "ignored_items" counts as nothing ignored, because of the empty object given
    // as default.
    const auto ignored = [&] {
        return stored().value("ignored_items", Json::object()).contains("material_received");
    };
    // A press holds only while its row stays: when the card draws itself anew under it (a late
    // answer), the press is let go and made again on the new row.
    const auto hold = [&](bool ignoredAfter) {
        // Makes at most five attempts and none if the state is already reached. The press has no
        // set length: it lasts until the server reports the change or the row goes away, and the
        // loop condition, not the result of the wait, decides whether to try again.
        for (int attempt = 0; attempt < 5 && ignored() != ignoredAfter; ++attempt) {
            ASSERT_TRUE(waitUntil([&] { return title() != nullptr; }));
            // A QPointer turns null when the row is deleted during the wait, which the condition
            // below and the release both depend on.
            const QPointer<QWidget> pressed = title();
            QTest::mousePress(pressed, Qt::LeftButton);
            waitUntil(
                [&] { return ignored() == ignoredAfter || !pressed || !pressed->isVisible(); });
            // Each press gets its release even when its row is gone; the card stands in as
            // receiver, so no button stays down for the next attempt.
            QTest::mouseRelease(pressed ? pressed.data() : card, Qt::LeftButton);
        }
        ASSERT_EQ(ignored(), ignoredAfter);
    };

    ASSERT_TRUE(waitUntil([&] { return title() != nullptr; }));
    QTest::mouseClick(title(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return stored()["material_received"] == true; }));
    EXPECT_FALSE(ignored());
    // Held once the card shows the ticked item (a row drawn anew under the press drops it).
    ASSERT_TRUE(waitUntil([&] {
        QWidget *shown = find<QWidget>(row);
        auto *box = shown ? shown->findChild<ui::Checkbox *>(u"checklistItemCheck"_s) : nullptr;
        return box && box->checkState() == Qt::Checked;
    }));

    // The ASSERTs inside hold leave the lambda alone; this macro makes such a failure end the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(hold(true));
    // The mark shows that the card has drawn the item as ignored. Without this wait the next tap
    // could reach the old row and untick the item.
    ASSERT_TRUE(waitUntil([&] {
        return find<QWidget>(row)
            && find<QWidget>(row)->findChild<QWidget *>(u"checklistItemIgnoredMark"_s);
    }));
    // A tap on an ignored item ticks nothing; a long press restores it.
    QTest::mouseClick(title(), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(hold(false));
    // The tick was set before the item was ignored. A tap that still worked on the ignored row
    // would have turned it to false.
    EXPECT_EQ(stored()["material_received"], true);
}

// Three items cover the cases: a colour and not ticked, a colour and ticked, ticked without a
// colour.
TEST_F(ChecklistCardEndToEnd, AnItemShowsItsOwnIconAndColourAndItsDeadlineAnEventIcon)
{
    const QString checklist = u"/projects/"_s + project + u"/checklist"_s;
    backend.json("PUT", checklist, Json::object(), ownerToken);
    const QColor blue(u"#1565C0"_s);
    const QString doors = addItem(Json { { "name", "Hang doors" }, { "icon", "door_front" },
        { "color", "#1565C0" }, { "deadline", "2030-05-01T00:00:00Z" } });
    const QString paint
        = addItem(Json { { "name", "Paint" }, { "icon", "brush" }, { "color", "#1565C0" } });
    const QString sink = addItem(Json { { "name", "Sink cut-out" }, { "icon", "plumbing" } });
    for (const QString &ticked : { paint, sink })
        backend.json("POST", checklist + u"/custom-items/"_s + ticked.mid(14) + u"/toggle"_s,
            Json::object(), ownerToken);
    open();
    ASSERT_TRUE(waitUntil(
        [&] { return find<QWidget>(doors) && find<QWidget>(paint) && find<QWidget>(sink); }));
    // Expected for an icon whose item is done, whatever colour the item has.
    const QColor muted = ui::theme().colors.onSurfaceVariant;
    struct Expected {
        QString row;
        QString icon;
        QColor iconColor;
        // The fill of the ticked box; invalid for a box left empty.
        QColor boxColor;
    };
    // An open item's icon takes the readable form of the item's colour and its box stays empty.
    // Once ticked, the icon turns muted and the colour moves to the box; an item without a colour
    // gets the theme's primary there.
    for (const Expected &expected : {
             Expected { doors, getIconFromName(u"door_front"_s), readableAccent(blue), {} },
             Expected { paint, getIconFromName(u"brush"_s), muted, readableAccent(blue) },
             Expected { sink, getIconFromName(u"plumbing"_s), muted, ui::theme().colors.primary },
         }) {
        SCOPED_TRACE(expected.row.toStdString());
        QWidget *shown = find<QWidget>(expected.row);
        auto *icon = shown->findChild<IconView *>(u"checklistItemIcon"_s);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->iconName(), expected.icon);
        EXPECT_EQ(icon->height(), 16);
        EXPECT_EQ(icon->color(), expected.iconColor);
        auto *box = shown->findChild<ui::Checkbox *>(u"checklistItemCheck"_s);
        ASSERT_NE(box, nullptr);
        // An invalid colour in the table means an unticked box, so this one comparison checks both
        // directions.
        EXPECT_EQ(box->checkState() == Qt::Checked, expected.boxColor.isValid());
        if (expected.boxColor.isValid()) {
            EXPECT_EQ(box->boxColor(), expected.boxColor);
        }
    }
    auto *deadline = find<QWidget>(doors)->findChild<IconView *>(u"checklistItemDeadlineIcon"_s);
    ASSERT_NE(deadline, nullptr);
    EXPECT_EQ(deadline->iconName(), u"event"_s);
    // The counterpart: an item created without a deadline has no deadline widget at all, not an
    // empty one.
    EXPECT_EQ(find<QWidget>(paint)->findChild<QWidget *>(u"checklistItemDeadline"_s), nullptr);
}

// Clicking the box of an item with options opens a picker instead of ticking at once; the choice
// is later cleared through the chip that shows it.
TEST_F(ChecklistCardEndToEnd, AnItemWithOptionsIsTickedByChoosingOneAndTheChoiceCleared)
{
    backend.json("PUT", u"/projects/"_s + project + u"/checklist"_s, Json::object(), ownerToken);
    const QString row
        = addItem(Json { { "name", "Sink" }, { "options", Json::array({ "Undermount", "Top" }) } });
    open();
    // Starts as true so that the EXPECT_FALSE below fails if the picker never ran the callback.
    // With nothing chosen yet, there must be nothing to clear.
    bool clearOffered = true;
    testsupport::whenShown<ChecklistOptionPicker>([&](ChecklistOptionPicker *picker) {
        clearOffered = picker->findChild<QWidget *>(u"checklistOptionClear"_s) != nullptr;
        // The options are numbered from zero, so checklistOption_1 is the second one, "Top".
        QTest::mouseClick(
            picker->findChild<QAbstractButton *>(u"checklistOption_1"_s), Qt::LeftButton);
    });
    clickCheck(row);
    ASSERT_TRUE(waitUntil([&] { return storedItem(0)["selected_option"] == "Top"; }));
    EXPECT_FALSE(clearOffered);

    QLabel *chip = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        QWidget *shown = find<QWidget>(row);
        chip = shown ? shown->findChild<QLabel *>(u"checklistItemOption"_s) : nullptr;
        return chip && chip->isVisible();
    }));
    EXPECT_EQ(chip->text(), u"Top"_s);
    testsupport::whenShown<ChecklistOptionPicker>([](ChecklistOptionPicker *picker) {
        QTest::mouseClick(
            picker->findChild<QAbstractButton *>(u"checklistOptionClear"_s), Qt::LeftButton);
    });
    QTest::mouseClick(chip, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return storedItem(0)["selected_option"].is_null(); }));
    // The row has to be present while its chip is not; without that condition the check would pass
    // in the moment when the card has no rows.
    EXPECT_TRUE(waitUntil([&] {
        QWidget *shown = find<QWidget>(row);
        return shown && !shown->findChild<QLabel *>(u"checklistItemOption"_s);
    }));
}

// Two items differ only in name and in being ignored, so what is missing on one can be put down to
// the ignoring.
TEST_F(ChecklistCardEndToEnd, AnIgnoredItemIsFadedWithoutCheckBoxOrChips)
{
    const QString checklist = u"/projects/"_s + project + u"/checklist"_s;
    backend.json("PUT", checklist, Json::object(), ownerToken);
    const Json marked { { "options", Json::array({ "Oak", "Ash" }) },
        { "assigned_to_name", "Ana Lima" }, { "deadline", "2030-05-01T00:00:00Z" } };
    Json doorsItem = marked;
    doorsItem["name"] = "Doors";
    Json drawersItem = marked;
    drawersItem["name"] = "Drawers";
    const QString doors = addItem(doorsItem);
    const QString drawers = addItem(drawersItem);
    // Both get a chosen option, so the item that is not ignored shows all three chips. Otherwise a
    // missing option chip on the other would prove nothing.
    for (const QString &row : { doors, drawers })
        backend.json("POST", checklist + u"/custom-items/"_s + row.mid(14) + u"/option"_s,
            Json { { "option", "Oak" } }, ownerToken);
    backend.json("POST", checklist + u"/custom-items/"_s + drawers.mid(14) + u"/ignore"_s,
        Json::object(), ownerToken);
    open();
    ASSERT_TRUE(waitUntil([&] { return find<QWidget>(drawers) && find<QWidget>(doors); }));
    struct Expected {
        QString row;
        bool faded;
    };
    // The flag serves as the expected value of every check in the loop: when true, opacity and
    // mark must be there and the box and chips gone; when false, the reverse.
    for (const auto &[row, faded] : { Expected { doors, false }, Expected { drawers, true } }) {
        SCOPED_TRACE(row.toStdString());
        QWidget *shown = find<QWidget>(row);
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(shown->graphicsEffect());
        // Comparing with == is exact here, as 0.5 has an exact binary form.
        EXPECT_EQ(effect != nullptr && effect->opacity() == 0.5, faded);
        EXPECT_EQ(shown->findChild<ui::Checkbox *>() == nullptr, faded);
        EXPECT_EQ(shown->findChild<QWidget *>(u"checklistItemIgnoredMark"_s) != nullptr, faded);
        for (const QString &chip :
            { u"checklistItemOption"_s, u"checklistItemAssignee"_s, u"checklistItemDeadline"_s })
            EXPECT_EQ(shown->findChild<QWidget *>(chip) == nullptr, faded) << chip.toStdString();
    }
}

// Two themes and three languages give six passes, each with a contrast check and a saved picture.
TEST_F(ChecklistCardEndToEnd, ItemsWithTheirChipsReadInBothThemesAndEveryLanguage)
{
    const QString checklist = u"/projects/"_s + project + u"/checklist"_s;
    backend.json("PUT", checklist, Json::object(), ownerToken);
    // This item carries a colour, a chosen option, an assignee and a deadline that is already
    // past; the second one is plain and ticked. Together they put many kinds of text on screen at
    // once.
    const QString doors = addItem(Json { { "name", "Hang doors" },
        { "options", Json::array({ "Oak", "Ash" }) }, { "assigned_to_name", "Ana Lima" },
        { "deadline", "2020-05-01T00:00:00Z" }, { "color", "#1565C0" } });
    backend.json("POST", checklist + u"/custom-items/"_s + doors.mid(14) + u"/option"_s,
        Json { { "option", "Oak" } }, ownerToken);
    const QString sink = addItem(Json { { "name", "Sink cut-out" } });
    backend.json("POST", checklist + u"/custom-items/"_s + sink.mid(14) + u"/toggle"_s,
        Json::object(), ownerToken);
    open();
    ASSERT_TRUE(waitUntil([&] { return find<QWidget>(doors) && find<QWidget>(sink); }));
    for (const bool dark : { false, true }) {
        ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
        const struct {
            QLocale locale;
            QString addItem;
        } languages[] = { { QLocale(QLocale::English, QLocale::UnitedStates), u"Add Item"_s },
            { QLocale(QLocale::Portuguese, QLocale::Brazil), u"Adicionar Item"_s },
            { QLocale(QLocale::Spanish, QLocale::Spain), u"Agregar Elemento"_s } };
        for (const auto &[locale, addText] : languages) {
            const QString &addLabel = addText; // clang before 16 cannot capture a binding
            language.setLocale(locale);
            // Fetching again makes the card draw itself anew, with the language and the theme set
            // just above.
            container.invalidate(projectChecklistProvider(project));
            ASSERT_TRUE(waitUntil([&] { return find<QWidget>(doors) && find<QWidget>(sink); }));
            // The texts of the language and the colours of the theme are on screen: the card
            // of the language before may still show until the checklist is fetched again.
            ASSERT_TRUE(waitUntil([&] {
                // Comparing the button's caption tells the new drawing from the old one, as the
                // caption differs in each of the three languages.
                auto *add = find<ui::Button>(u"projectChecklistAddItem"_s);
                return add && add->text() == addLabel;
            })) << locale.name().toStdString();
            // For the dark theme and Brazilian Portuguese this gives "checklist_items_dark_pt_BR",
            // used both in failure messages and as the file name.
            const QString name
                = u"checklist_items_"_s + (dark ? u"dark_"_s : u"light_"_s) + locale.name();
            SCOPED_TRACE(name.toStdString());
            // Compared with an empty list rather than by size, so that a failure prints the texts
            // concerned.
            EXPECT_EQ(testsupport::unreadableTexts(&window), QStringList());
            window.grab().save(testsupport::renderFolder() + u"/"_s + name + u".png"_s);
        }
    }
    // The theme is not part of the fixture, so it is put back for the tests that run afterwards in
    // the same process.
    ui::applyTheme(ui::Theme::light());
}

// A failed fetch doesn't tell whether a checklist exists, so offering to create one would be
// wrong. The server has to run during open(), which needs it for the settings, and is stopped only
// then.
TEST_F(ChecklistCardEndToEnd, AnUnreachableChecklistShowsTheErrorAndNeverTheCreateOffer)
{
    open();
    ASSERT_TRUE(waitUntil([&] { return find<EmptyState>(u"projectChecklistEmpty"_s) != nullptr; }));
    backend.stop();
    container.invalidate(projectChecklistProvider(project));
    ASSERT_TRUE(waitUntil([&] { return find<ErrorState>(u"projectChecklistError"_s) != nullptr; }));
    EXPECT_EQ(find<EmptyState>(u"projectChecklistEmpty"_s), nullptr);
}

// Goes through the dialog three times: cancelled, applied, and applied again through the sync
// button when nothing is missing.
TEST_F(ChecklistCardEndToEnd, TheDefaultChecklistIsAppliedOnceConfirmedAndOnlyWhatIsMissingAdded)
{
    // Two, none and one make the "3 items" of the button. The empty category is there to show that
    // it adds neither to the count nor to the dialog.
    withTemplates(Json { { "template", Json::array({ "Measure walls", "Check plumbing" }) },
        { "fabrication", Json::array() }, { "plumbing", Json::array({ "Sink cut-out" }) } });
    open();
    ASSERT_TRUE(
        waitUntil([&] { return find<ui::Button>(u"emptyChecklistApplyDefault"_s) != nullptr; }));
    EXPECT_EQ(find<ui::Button>(u"emptyChecklistApplyDefault"_s)->text(),
        u"Apply Default Checklist (3 items)"_s);
    EXPECT_EQ(find<ui::IconButton>(u"projectChecklistSync"_s), nullptr);

    QTest::mouseClick(find<ui::Button>(u"emptyChecklistApplyDefault"_s), Qt::LeftButton);
    answerDialog(u"checklistTemplateCancel"_s);
    ASSERT_TRUE(waitUntil([&] { return dialog() == nullptr; }));
    // Checked after the dialog has closed, so that cancelling is known to have written nothing.
    EXPECT_EQ(stored()["custom_items"].size(), 0u);

    QTest::mouseClick(find<ui::Button>(u"emptyChecklistApplyDefault"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return dialog() != nullptr; }));
    // Two headings and three items. The empty "fabrication" has no heading, and "plumbing" is
    // listed under "Other".
    EXPECT_EQ(dialogLines(),
        (QStringList { u"Measure"_s, u"• Measure walls"_s, u"• Check plumbing"_s, u"Other"_s,
            u"• Sink cut-out"_s }));
    answerDialog(u"checklistTemplateApply"_s);
    ASSERT_TRUE(waitUntil([&] { return stored()["custom_items"].size() == 3; }));
    QStringList sent;
    // Copied into a local first: looping directly over stored()["custom_items"] would leave the
    // loop with a reference into a reply that has already been destroyed.
    const Json items = stored()["custom_items"];
    for (const Json &item : items)
        sent.append(QString::fromStdString(
            item["name"].get<std::string>() + "/" + item["category"].get<std::string>()));
    // Each item is stored with the key of its template list, not with the heading shown in the
    // dialog: "plumbing", where the dialog says "Other".
    EXPECT_EQ(sent,
        (QStringList { u"Measure walls/template"_s, u"Check plumbing/template"_s,
            u"Sink cut-out/plumbing"_s }));
    EXPECT_TRUE(
        waitUntil([&] { return notice() == u"Default checklist applied successfully!"_s; }));

    ASSERT_TRUE(
        waitUntil([&] { return find<ui::IconButton>(u"projectChecklistSync"_s) != nullptr; }));
    QTest::mouseClick(find<ui::IconButton>(u"projectChecklistSync"_s), Qt::LeftButton);
    answerDialog(u"checklistTemplateApply"_s);
    // All three items are already stored, so applying again has nothing to add. The notice tells
    // this apart from the first success, and the count below confirms that no item was doubled.
    EXPECT_TRUE(waitUntil(
        [&] { return notice() == u"Checklist already matches the current template."_s; }));
    EXPECT_EQ(stored()["custom_items"].size(), 3u);
}

TEST_F(ChecklistCardEndToEnd, AFailedApplyIsReportedAsAnError)
{
    withTemplates(Json { { "template", Json::array({ "Measure walls" }) } });
    open();
    ASSERT_TRUE(
        waitUntil([&] { return find<ui::Button>(u"emptyChecklistApplyDefault"_s) != nullptr; }));
    QTest::mouseClick(find<ui::Button>(u"emptyChecklistApplyDefault"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return dialog() != nullptr; }));
    // Stopped only when the dialog is open: the card and the dialog still load normally, and the
    // write is the request that fails.
    backend.stop();
    answerDialog(u"checklistTemplateApply"_s);
    // The one failure text of every refused write, here the stopped server's, where the card
    // once said only that the checklist was not updated.
    EXPECT_TRUE(waitUntil([&] {
        return notice()
            == u"The server does not answer. Check that it is running, then try again."_s;
    }));
}

TEST_F(ChecklistCardEndToEnd, ARefusedTickIsToldAndTheItemStaysAsItWas)
{
    backend.json("PUT", u"/projects/"_s + project + u"/checklist"_s, Json::object(), ownerToken);
    const QString row = addItem(Json { { "name", "Measure walls" } });
    open();
    // The row must be on the card before the item is deleted on the server; otherwise there would
    // be nothing left to click.
    ASSERT_TRUE(waitUntil([&] { return find<QWidget>(row) != nullptr; }));
    // The item goes behind the card's back: the card's tick is refused.
    backend.json("DELETE",
        u"/projects/"_s + project + u"/checklist/custom-items/"_s
            + row.mid(QStringLiteral("checklistItem_").size()),
        Json::object(), ownerToken);
    clickCheck(row);
    // Any text will do here; that the user is told at all is what counts. The stored list then
    // shows that the tick did not bring the item back.
    EXPECT_TRUE(waitUntil([&] { return !notice().isEmpty(); }));
    EXPECT_TRUE(stored()["custom_items"].empty());
}

// Categories that exist but hold empty lists count as no template: the card points to the settings
// instead of offering to apply nothing.
TEST_F(ChecklistCardEndToEnd, EmptyTemplatesOfferTheSettingsAndAPlainAdd)
{
    withTemplates(Json { { "template", Json::array() }, { "installation", Json::array() } });
    open();
    ASSERT_TRUE(
        waitUntil([&] { return find<ui::Button>(u"emptyChecklistConfigure"_s) != nullptr; }));
    EXPECT_NE(find<ui::Button>(u"emptyChecklistAddItem"_s), nullptr);
    EXPECT_EQ(find<ui::Button>(u"emptyChecklistApplyDefault"_s), nullptr);
    // The empty checklist has an add button of its own, and the regular one must not appear next
    // to it.
    EXPECT_EQ(find<ui::Button>(u"projectChecklistAddItem"_s), nullptr);
}

} // namespace checklistcardendtoend
