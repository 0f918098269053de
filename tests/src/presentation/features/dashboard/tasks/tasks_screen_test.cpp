#include "core/network/api_client.h"
#include "presentation/common/chat/input/chat_input.h"
#include "presentation/common/tasks/create_task_dialog.h"
#include "presentation/common/tasks/task_discussion_sheet.h"
#include "presentation/common/team/team_member_selector_field.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/features/dashboard/tasks/full_task_tile.h"
#include "presentation/features/dashboard/tasks/tasks_screen.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "http/response.h"
#include "ui/buttons/button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/list_tile.h"
#include "ui/navigation/tab_bar.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace tasksscreentest {

using authtest::Json;

// The tasks page over Ana's session on the backend stand-in; Fay works for her company.
class TasksScreenTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        const QString company = container.read(authProvider).user->company->id;
        const http::Response created = testsupport::awaitTask(client()->post(
            u"/companies/"_s + company + u"/team/create-with-user"_s,
            Json { { "name", "Fay" }, { "email", "fay@shop.com" }, { "password", "fay-secret-1" },
                { "role", "member" }, { "facility_ids", Json::array() } }));
        const Json &data = created.data["data"];
        const Json &id = data.contains("user_id") ? data["user_id"] : data["user"]["id"];
        fayId = id.is_string() ? QString::fromStdString(id.get<std::string>())
                               : QString::number(id.get<qint64>());
    }

    std::shared_ptr<ApiClient> client() { return container.read(apiClientProvider); }

    template <typename W> W *waitFor(const QString &name = {})
    {
        W *found = nullptr;
        testsupport::waitUntil([&] {
            found = window->findChild<W *>(name);
            return found && found->isVisible();
        });
        return found;
    }

    void pickFay(TeamMemberSelectorField *field)
    {
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return field->dropdown() != nullptr && field->dropdown()->isVisible(); }));
        QTest::mouseClick(field->dropdown(), Qt::LeftButton, {}, QPoint(80, 28));
        QListWidget *list = field->dropdown()->overlay()->list();
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    }

    QString fayId;
};

TEST_F(TasksScreenTest, ATaskForFayAndAMentionInItsDiscussionReachHer)
{
    open(u"/tasks"_s);
    QTest::mouseClick(find<QAbstractButton>("tasksCreateButton"), Qt::LeftButton);
    auto *dialog = waitFor<CreateTaskDialog>(u"createTaskDialog"_s);
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<ui::TextField *>(u"taskTitleField"_s)->setText(u"Measure the wall"_s);
    auto *segments = dialog->findChild<ui::SegmentedButton *>(u"taskAssignment"_s);
    QTest::mouseClick(segments, Qt::LeftButton, {}, segments->itemRect(1).center());
    pickFay(dialog->findChild<TeamMemberSelectorField *>(u"taskMemberField"_s));
    QTest::mouseClick(dialog->findChild<ui::Button *>(u"createTaskSubmit"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return notice() == u"Task created"_s; }));

    auto *tabs = find<ui::TabBar>("tasksTabBar");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(1).center());
    FullTaskTile *row = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (auto *tile : window->findChildren<FullTaskTile *>())
            if (tile->isVisible() && tile->task().title == u"Measure the wall"_s)
                row = tile;
        return row != nullptr;
    }));
    EXPECT_EQ(row->task().assignedTo, fayId);
    render(u"tasks-requested"_s);

    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, 12));
    QTest::mouseClick(waitFor<ui::ListTile>(u"taskActionDiscussion"_s), Qt::LeftButton);
    auto *sheet = waitFor<TaskDiscussionSheet>(u"taskDiscussionSheet"_s);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !sheet->isLoading() && sheet->input()->mentionMembers().has_value(); }));
    QPlainTextEdit *edit = sheet->input()->field()->textEdit();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, u"@F"_s);
    QTest::mouseClick(sheet->findChild<QListWidget *>(u"mentionOverlayList"_s)->viewport(),
        Qt::LeftButton, {}, QPoint(20, 8));
    QTest::keyClicks(edit, u"can you?"_s);
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(testsupport::waitUntil([&] { return sheet->comments().size() == 1; }));
    EXPECT_EQ(sheet->comments().first().body, u"@Fay can you?"_s);

    const auto notifier = container.notifier(authProvider);
    ASSERT_TRUE(testsupport::awaitTask(notifier->login(u"fay@shop.com"_s, u"fay-secret-1"_s)));
    const Json inbox = testsupport::awaitTask(client()->get(u"/notifications"_s)).data["data"];
    const auto mention = std::find_if(inbox.begin(), inbox.end(),
        [](const Json &n) { return n["type"] == "task_comment_mention"; });
    ASSERT_NE(mention, inbox.end());
    EXPECT_EQ((*mention)["body"], "@Fay can you?");
}

TEST_F(TasksScreenTest, ReadsInEachLanguageWithItsDiscussion)
{
    const QString ana = container.read(authProvider).user->id;
    const Json task = testsupport::awaitTask(
        client()->post(u"/tasks"_s,
            Json { { "title", "Measure the wall" }, { "assigned_to", ana.toStdString() },
                { "priority", "high" },
                { "due_date",
                    QDate::currentDate().addDays(2).toString(Qt::ISODate).toStdString() } }))
                          .data["data"];
    const QString id = QString::fromStdString(task["id"].dump()).remove(u'"');
    testsupport::awaitTask(client()->post(u"/tasks/"_s + id + u"/comments"_s,
        Json { { "body", "The template is ready on Friday." } }));
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        delete window;
        window = nullptr;
        appRouter.reset();
        open(u"/tasks?discuss="_s + id, locale, QSize(1280, 720));
        auto *sheet = waitFor<TaskDiscussionSheet>(u"taskDiscussionSheet"_s);
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return !sheet->isLoading() && sheet->comments().size() == 1; }));
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const auto tiles = window->findChildren<FullTaskTile *>();
            return std::any_of(tiles.begin(), tiles.end(),
                [](const FullTaskTile *tile) { return tile->isVisible(); });
        }));
        const QPointer<QDialog> shown = qobject_cast<QDialog *>(sheet->window());
        ASSERT_NE(shown, nullptr);
        render(u"task-discussion-"_s + locale.name(), shown);
        shown->reject();
        ASSERT_TRUE(testsupport::waitUntil([&] { return shown.isNull(); }));
        render(u"tasks-mine-"_s + locale.name());
    }
}

TEST_F(TasksScreenTest, DiscussingATaskThatIsGoneSaysSoAndStaysOnMyTasks)
{
    open(u"/tasks?discuss=999"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !notice().isEmpty(); }));
    EXPECT_EQ(window->findChild<TaskDiscussionSheet *>(), nullptr);
    EXPECT_EQ(find<ui::TabBar>("tasksTabBar")->currentIndex(), 0);
}

} // namespace tasksscreentest
