/*
 * Opens the create and edit task dialogs over a real window, fills them in through their widgets,
 * and checks the result each one hands back. Widgets are found by object name, so those names are
 * part of what the tests rely on. `result()` stays empty while a submit is refused and is filled
 * once one is accepted. The member field loads its team from a scripted reply, so a choice in it
 * has to wait for the dropdown to appear.
 */
#include "../widgets/fields/selector_field_fixture.h"

#include "l10n/localization_scope.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/tasks/create_task_dialog.h"
#include "presentation/common/tasks/edit_task_dialog.h"
#include "presentation/common/tasks/task_form_fields.h"
#include "presentation/common/team/team_member_selector_field.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/snack_bar.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

using namespace Qt::StringLiterals;

namespace taskdialogstest {

using selectorfieldtest::Json;

// One id serves as both the membership id and the user id, so an assignee of `"2"` means Sara
// whichever of the two the dialog takes.
Json teamMember(const char *userId, const char *name)
{
    return Json { { "id", userId }, { "user_id", userId }, { "company_id", "5" },
        { "role", "sales" }, { "is_active", true },
        { "user", Json { { "id", userId }, { "name", name }, { "email", "x@shop.com" } } } };
}

// The dialogs over a window of the signed-in user 1 of company 5, whose team has Olga and Sara.
class TaskDialogTest : public selectorfieldtest::SelectorFieldTest {
protected:
    // The user and the team reply are set up before a test creates its dialog, since the member
    // field needs both to build its entries.
    TaskDialogTest()
    {
        container.overrideWith(
            signedInUserIdProvider, [](state::Ref &) { return std::optional(u"1"_s); });
        reply("GET", u"/companies/5/team"_s,
            Json::array({ teamMember("1", "Olga Owner"), teamMember("2", "Sara Sales") }));
        window.resize(900, 760);
        window.show();
    }

    // Sets the text at once, replacing what was there, so a second call in the same test starts
    // afresh. The `template` keyword is required because the type of `dialog` depends on `D`.
    template <typename D> static void typeTitle(D &dialog, const QString &title)
    {
        dialog.template findChild<ui::TextField *>(u"taskTitleField"_s)->setText(title);
    }
    template <typename D> static void click(D &dialog, const char *button)
    {
        QTest::mouseClick(
            dialog.template findChild<ui::Button *>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    // A segment is a region of one widget, not a child of its own, so the click is aimed at the
    // centre of its rectangle.
    static void chooseSegment(ui::SegmentedButton *segments, int index)
    {
        QTest::mouseClick(segments, Qt::LeftButton, {}, segments->itemRect(index).center());
    }
    // Picks the entry of the member field that reads `name`.
    static void pickMember(TeamMemberSelectorField *field, const QString &name)
    {
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return field->dropdown() != nullptr && field->dropdown()->isVisible(); }));
        AppDropdownField *dropdown = field->dropdown();
        // Opens the list: the overlay is checked right after this click, without a wait.
        QTest::mouseClick(dropdown, Qt::LeftButton, {}, QPoint(80, 28));
        ASSERT_NE(dropdown->overlay(), nullptr);
        QListWidget *list = dropdown->overlay()->list();
        for (int row = 0; row < list->count(); ++row) {
            // The text comes from the dropdown's items and the click goes to the list row of the
            // same index, so both have to keep the same order.
            if (dropdown->items().at(row).text == name) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(row)).center());
                return;
            }
        }
        FAIL() << "no entry " << name.toStdString();
    }

    LocalizationScope language { &window, QLocale(u"en_US"_s) };
};

TEST_F(TaskDialogTest, ABlankTitleIsRefusedAndASurroundedOneSentTrimmed)
{
    CreateTaskDialog dialog(container, std::nullopt, &window);
    dialog.open();
    // Spaces alone count as no title: the field shows the error, there is no result, and the
    // dialog stays open for another try.
    typeTitle(dialog, u"   "_s);
    click(dialog, "createTaskSubmit");
    auto *title = dialog.findChild<ui::TextField *>(u"taskTitleField"_s);
    EXPECT_EQ(title->errorText(), u"This field is required"_s);
    EXPECT_FALSE(dialog.result());
    EXPECT_TRUE(dialog.isVisible());

    typeTitle(dialog, u"  Call the client  "_s);
    // A description of spaces is dropped: the expected result below leaves it at its default.
    dialog.findChild<ui::TextArea *>(u"taskDescriptionField"_s)->setText(u"   "_s);
    click(dialog, "createTaskSubmit");
    ASSERT_TRUE(dialog.result());
    // Comparing the whole struct also proves that the fields not named here keep their defaults.
    // Medium is the priority when none is chosen.
    EXPECT_EQ(*dialog.result(),
        (CreateTaskResult { .title = u"Call the client"_s, .priority = u"medium"_s }));
}

TEST_F(TaskDialogTest, AssigningToAnotherNeedsAMemberAndGoingBackForgetsHim)
{
    CreateTaskDialog dialog(container, std::nullopt, &window);
    dialog.open();
    typeTitle(dialog, u"Measure"_s);
    auto *segments = dialog.findChild<ui::SegmentedButton *>(u"taskAssignment"_s);
    auto *member = dialog.findChild<TeamMemberSelectorField *>(u"taskMemberField"_s);
    // Segment 1 assigns the task to someone else and reveals the member field; segment 0 assigns
    // it to the user.
    chooseSegment(segments, 1);
    ASSERT_TRUE(member->isVisible());
    click(dialog, "createTaskSubmit");
    EXPECT_FALSE(dialog.result());
    // The missing member is reported in a snack bar on the window, not as an error text in the
    // dialog, so the search starts from `window`.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        auto *snack = window.findChild<ui::SnackBar *>();
        return snack && snack->message() == u"Select team member"_s;
    }));

    pickMember(member, u"Sara Sales"_s);
    // Going to segment 0 and back has to clear Sara. Otherwise the field would come back with her
    // still chosen.
    chooseSegment(segments, 0);
    chooseSegment(segments, 1);
    EXPECT_EQ(member->dropdown()->displayText(), QString());
    pickMember(member, u"Sara Sales"_s);
    click(dialog, "createTaskSubmit");
    ASSERT_TRUE(dialog.result());
    EXPECT_EQ(dialog.result()->assignee, u"2"_s);
}

TEST_F(TaskDialogTest, AssigningToMeSendsNoMemberAndAGivenProjectHasNoField)
{
    // Given a project id, the dialog builds no project field and passes the id straight on to the
    // result.
    CreateTaskDialog dialog(container, u"p7"_s, &window);
    dialog.open();
    EXPECT_EQ(dialog.findChild<QWidget *>(u"taskProjectField"_s), nullptr);
    typeTitle(dialog, u"Order hinges"_s);
    auto *due = dialog.findChild<TaskDueDateRow *>(u"taskDueDateRow"_s);
    // A date is set first so that the clear button has something to remove; the empty due date
    // below is then the effect of the click.
    due->setDate(QDate::currentDate().addDays(3));
    QTest::mouseClick(due->findChild<ui::IconButton *>(u"taskDueDateClear"_s), Qt::LeftButton);
    click(dialog, "createTaskSubmit");
    ASSERT_TRUE(dialog.result());
    EXPECT_EQ(dialog.result()->projectId, u"p7"_s);
    // No assignee is sent for a task of one's own, so the user's id 1 does not appear here.
    EXPECT_FALSE(dialog.result()->assignee);
    EXPECT_FALSE(dialog.result()->dueDate);
}

// The inputs come first, up to `clearDate`, and the expected result follows. An empty `assignee`
// alone does not tell a removed assignee from one that was never there, which is why the clear
// flags are checked too.
struct EditCase {
    const char *name;
    std::optional<QString> assignedTo;
    bool hadDueDate;
    // A null pointer leaves the member field untouched, which differs from picking the entry
    // "Unassigned".
    const char *pick; // the member entry chosen, or none
    bool clearDate;
    std::optional<QString> assignee;
    bool clearAssignee;
    bool clearDueDate;
};

class EditTaskDialogCase : public TaskDialogTest, public testing::WithParamInterface<EditCase> { };

TEST_P(EditTaskDialogCase, TellsWhatTheTaskLost)
{
    const EditCase &c = GetParam();
    Task task;
    task.id = u"t1"_s;
    task.title = u"Install"_s;
    task.priority = TaskPriority::High;
    task.assignedTo = c.assignedTo;
    // Counted from the real current day, so the date stays in the future whenever the test runs.
    if (c.hadDueDate)
        task.dueDate = DateTime::parse(QDate::currentDate().addDays(2).toString(Qt::ISODate));
    EditTaskDialog dialog(container, task, &window);
    dialog.open();
    auto *member = dialog.findChild<TeamMemberSelectorField *>(u"taskMemberField"_s);
    if (c.pick)
        pickMember(member, QString::fromLatin1(c.pick));
    if (c.clearDate)
        QTest::mouseClick(
            dialog.findChild<ui::IconButton *>(u"taskDueDateClear"_s), Qt::LeftButton);
    click(dialog, "editTaskSave");
    ASSERT_TRUE(dialog.result());
    // No case touches the priority, so the task's High has to come back by its name.
    EXPECT_EQ(dialog.result()->priority, u"high"_s);
    EXPECT_EQ(dialog.result()->assignee, c.assignee);
    EXPECT_EQ(dialog.result()->clearAssignee, c.clearAssignee);
    EXPECT_EQ(dialog.result()->clearDueDate, c.clearDueDate);
}

// With user 2 assigned, picking "Unassigned" gives no assignee and sets `clearAssignee`, while
// leaving the field alone sends `"2"` again. With nobody assigned and nothing picked, both stay
// unset. `clearDueDate` is set in the one case where a date existed and its button was clicked.
INSTANTIATE_TEST_SUITE_P(Changes, EditTaskDialogCase,
    testing::Values(EditCase { "unassignedRemovesTheAssignee", u"2"_s, false, "Unassigned", false,
                        std::nullopt, true, false },
        EditCase { "keptAssigneeIsSentAgain", u"2"_s, false, nullptr, false, u"2"_s, false, false },
        EditCase { "noAssigneeAndNoneChosen", std::nullopt, false, nullptr, false, std::nullopt,
            false, false },
        EditCase { "clearedDueDate", std::nullopt, true, nullptr, true, std::nullopt, false, true },
        EditCase { "theUserMayTakeItHimself", std::nullopt, false, "Olga Owner", false, u"1"_s,
            false, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace taskdialogstest
