/*
 * Drives the tasks tab of a project page: tasks are posted to the test backend, the page is
 * opened, and the tests read or click the rows found by object name. Tasks are added before
 * openTasksTab, so that the tab finds them when it loads. Clicks take effect later, so the tests
 * wait for the expected state and look rows up anew instead of keeping pointers to them.
 */
#include "presentation/common/schedule/project_tasks_section.h"
#include "presentation/common/widgets/cards/tabbed_section_card.h"

#include "project_page_fixture.h"

#include "support/windows_shown.h"

#include "ui/pickers/date_picker.h"

#include <QCalendarWidget>
#include <QDate>
#include <QLabel>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace projecttaskstest {

using authtest::Json;

/// The project page's tasks tab over the stand-in's tasks of the project.
class ProjectTasks : public projectpagetest::ProjectPageTest {
protected:
    // Days count from today, so a task made with -1 is overdue on whatever day the test runs.
    // Without a value the body has no due_date at all. The returned id is what rowOf takes.
    QString addTask(const char *title, std::optional<int> dueInDays, const char *status = "pending")
    {
        Json body { { "title", title }, { "project_id", projectId.toStdString() },
            { "status", status } };
        if (dueInDays)
            body["due_date"]
                = QDate::currentDate().addDays(*dueInDays).toString(Qt::ISODate).toStdString();
        return idText(post(u"/tasks"_s, body));
    }

    // Returns void because a failing ASSERT_TRUE leaves the function with a bare return.
    void openTasksTab()
    {
        openProject(projectId);
        // The card is built once its place scrolls into view. The page lays its cards out again
        // when the project's data arrives, putting a new place where the old one was, so each
        // look scrolls to the place that stands now.
        TabbedSectionCard *tabs = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            if (QWidget *lazy = shown<QWidget>(u"lazy_checklists"_s))
                shown<QScrollArea>(u"projectDetailScroll"_s)->ensureWidgetVisible(lazy);
            tabs = shown<TabbedSectionCard>(u"projectCard_checklists"_s);
            return tabs != nullptr;
        }));
        // Index 1 is the tab that holds the tasks section. The section may show before its rows
        // do, so the tests wait for their rows as well.
        tabs->select(1);
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return shown<ProjectTasksSection>(u"projectTasksSection"_s); }));
    }

    // Titles come in the order of the window's child tree, which the tests take as the order of
    // the rows. Hidden labels are skipped, so tasks folded away do not count.
    QStringList shownTitles() const
    {
        QStringList titles;
        for (QLabel *label : window->findChildren<QLabel *>(u"projectTaskTitle"_s))
            if (label->isVisible())
                titles.append(label->text());
        return titles;
    }

    // Gives null while the row is not shown, so wait for it before reaching into it.
    QWidget *rowOf(const QString &id) const { return shown<QWidget>(u"projectTaskRow_"_s + id); }
};

TEST_F(ProjectTasks, OpenTasksComeByDueDateAndTheCompletedOnesFoldBelow)
{
    addTask("Order handles", 3);
    addTask("Call the client", std::nullopt);
    const QString late = addTask("Measure again", -1);
    addTask("Old sketch", -5, "completed");
    openTasksTab();
    // Three, not four: the completed task stays folded. Its due date is the earliest of all, so
    // sorting by date alone would put it first. The overdue task leads, and the one without a date
    // comes last.
    ASSERT_TRUE(testsupport::waitUntil([this] { return shownTitles().size() == 3; }));
    EXPECT_EQ(shownTitles(),
        (QStringList { u"Measure again"_s, u"Order handles"_s, u"Call the client"_s }));
    EXPECT_TRUE(rowOf(late)->findChild<QLabel *>(u"projectTaskOverdue"_s));
    EXPECT_EQ(shown<QLabel>(u"projectTasksCompletedTitle"_s)->text(), u"Completed (1)"_s);
    EXPECT_EQ(shown<QLabel>(u"projectTasksOpenCount"_s)->text(), u"3"_s);

    QTest::mouseClick(shown<QWidget>(u"projectTasksCompletedHeader"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shownTitles().size() == 4; }));
    EXPECT_EQ(shownTitles().last(), u"Old sketch"_s);
}

// A task's photos show in its row, never before as a strip of their own in a window.
TEST_F(ProjectTasks, ATasksPhotosShowInItsRow)
{
    post(u"/tasks"_s,
        Json { { "title", "Photograph the wall" }, { "project_id", projectId.toStdString() },
            { "status", "pending" },
            { "photos",
                Json::array({ { { "id", "1" }, { "url", "http://127.0.0.1:9/w.jpg" } } }) } });
    // Made before the tab opens, so that a window shown while the rows are being built is recorded
    // too.
    const testsupport::WindowsShown windows;
    openTasksTab();
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"taskPhotoStrip"_s); }));
    EXPECT_EQ(windows.names(), QStringList { u"QWidget"_s }) << "only the test's window";
}

TEST_F(ProjectTasks, TheCheckCompletesAnOpenTaskAndReopensACompletedOne)
{
    const QString task = addTask("Order handles", 3);
    openTasksTab();
    ASSERT_TRUE(testsupport::waitUntil([&] { return rowOf(task); }));
    QTest::mouseClick(
        rowOf(task)->findChild<QAbstractButton *>(u"projectTaskToggle"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        auto *title = shown<QLabel>(u"projectTasksCompletedTitle"_s);
        return title && title->text() == u"Completed (1)"_s;
    }));
    // With no open task left the count goes away instead of showing 0.
    EXPECT_FALSE(shown<QLabel>(u"projectTasksOpenCount"_s));

    // The completed row is folded away, and rowOf finds nothing until the header is clicked.
    QTest::mouseClick(shown<QWidget>(u"projectTasksCompletedHeader"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return rowOf(task); }));
    QTest::mouseClick(
        rowOf(task)->findChild<QAbstractButton *>(u"projectTaskToggle"_s), Qt::LeftButton);
    // Both conditions sit in one wait because the header's going and the title's return need not
    // happen at the same moment.
    EXPECT_TRUE(testsupport::waitUntil([this] {
        return !shown<QWidget>(u"projectTasksCompletedHeader"_s)
            && shownTitles() == QStringList { u"Order handles"_s };
    }));
}

TEST_F(ProjectTasks, TheDueDateChangesToTheDayPickedAndStaysWhenThePickerIsCancelled)
{
    const QString task = addTask("Order handles", 3);
    openTasksTab();
    ASSERT_TRUE(testsupport::waitUntil([&] { return rowOf(task); }));
    // Asks the backend instead of reading the label, so it sees what was really saved. The first
    // ten characters are the yyyy-MM-dd part, so a time after the date does not disturb the
    // comparison.
    const auto storedDue = [&] {
        const Json stored
            = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/tasks/"_s + task))
                  .data["data"];
        return QString::fromStdString(stored["due_date"].get<std::string>()).left(10);
    };
    const QString before = storedDue();
    const QDate picked = QDate::currentDate().addDays(5);
    // Cancel comes first: the same day is picked in both rounds, so the stored date must still be
    // the old one after the first round and the picked one after the second. The task is due in 3
    // days and the pick is 5 days off, so the two cannot be confused.
    for (const char *button : { "pickerCancel", "pickerConfirm" }) {
        QTest::mouseClick(rowOf(task)->findChild<QLabel *>(u"projectTaskDue"_s), Qt::LeftButton);
        ui::DatePicker *picker = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return (picker = shown<ui::DatePicker>(u"projectTaskDuePicker"_s)) != nullptr;
        })) << button;
        picker->calendar()->setSelectedDate(picked);
        QTest::mouseClick(
            picker->findChild<QAbstractButton *>(QString::fromLatin1(button)), Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return !shown<ui::DatePicker>(u"projectTaskDuePicker"_s); }));
        // Lets work queued by the closing picker run before the date is read; otherwise a change
        // sent after a cancel could go unnoticed.
        testsupport::runQueuedWork();
        if (QByteArray(button) == "pickerCancel")
            EXPECT_EQ(storedDue(), before) << "a cancelled picker changed the date";
    }
    // The picker closes before the save is known to have ended, so the backend is asked again
    // until it holds the picked day.
    EXPECT_TRUE(testsupport::waitUntil([&] { return storedDue() == picked.toString(Qt::ISODate); }))
        << storedDue().toStdString();
}

} // namespace projecttaskstest
