/*
 * Exercises the schedule section of the project page: its empty state, selecting several
 * activities to complete or delete, the folded list of past ones, and its look in each language.
 * Tests book activities with dates relative to today, open the page and then follow the visible
 * rows and the section's title, which doubles as the selection counter. Rows can be rebuilt after
 * a change, so activities are tracked by id and looked up anew for each step. Where it matters,
 * the stored statuses are read back from the backend as well, apart from what the page displays.
 */
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/projects/project_section_header.h"
#include "presentation/common/schedule/project_schedule_section.h"
#include "presentation/common/schedule/schedule_activity_row.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "project_page_fixture.h"

#include "support/windows_shown.h"

#include <QContextMenuEvent>
#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>

#include <map>
#include <string>

using namespace Qt::StringLiterals;

namespace projectscheduletest {

using authtest::Json;

/// The project page's schedule over the stand-in's activities of the project.
class ProjectSchedule : public projectpagetest::ProjectPageTest {
protected:
    /// An activity of the project `days` from today (none: undated).
    QString book(const char *type, std::optional<int> days, const char *status = "scheduled")
    {
        Json body { { "project_id", projectId.toStdString() }, { "type", type },
            { "status", status }, { "force_schedule", true } };
        // Without days the date key is left out of the body altogether. Negative days lie in the
        // past: -2 books the day before yesterday.
        if (days)
            body["scheduled_date"]
                = QDate::currentDate().addDays(*days).toString(Qt::ISODate).toStdString();
        return idText(post(u"/activities"_s, body));
    }

    /// The status the stand-in holds for each of the project's activities, by id.
    std::map<QString, std::string> storedStatuses()
    {
        // Asks the API directly and not the page, so it shows what was saved even if the rows
        // display something else.
        const Json listed
            = testsupport::awaitTask(container.read(apiClientProvider)
                                         ->get(u"/activities?all=true&project_id="_s + projectId))
                  .data["data"];
        std::map<QString, std::string> statuses;
        // A missing status becomes an empty text, which makes the comparison fail where a direct
        // read would throw.
        for (const Json &activity : listed)
            statuses[idText(activity)] = activity.value("status", "");
        return statuses;
    }

    ProjectScheduleSection *section() const
    {
        return shown<ProjectScheduleSection>(u"projectScheduleSection"_s);
    }

    // Counts only rows on display, so activities inside the folded past list are left out. The
    // list is also empty while the section itself is not shown, so a test that expects no rows
    // first waits for something else in the section.
    QList<ScheduleActivityRow *> rows() const
    {
        QList<ScheduleActivityRow *> visible;
        if (ProjectScheduleSection *s = section()) {
            for (ScheduleActivityRow *row : s->findChildren<ScheduleActivityRow *>())
                if (row->isVisible())
                    visible.append(row);
        }
        return visible;
    }

    // Gives null for an activity that exists but is folded away or not yet drawn. The pointer is
    // good only until the next rebuild.
    ScheduleActivityRow *rowOf(const QString &id) const
    {
        for (ScheduleActivityRow *row : rows())
            if (row->activity().id == id)
                return row;
        return nullptr;
    }

    // Needs the section to be on the page already. In selection mode the same header reads "1
    // selected" and so on, which lets tests wait for each step of a selection.
    QString title() const
    {
        auto *header = section()->findChild<ProjectSectionHeader *>();
        return header ? header->title() : QString();
    }

    bool pastHeaderReads(const QString &text) const
    {
        auto *label = shown<QLabel>(u"schedulePastHeaderText"_s);
        return label && label->text() == text;
    }

    /// Clicks the activity's row once the last rebuild shows it.
    void clickRow(const QString &id)
    {
        // The row is fetched again after the wait, since one found earlier may have been replaced
        // when the previous click changed the selection.
        ASSERT_TRUE(testsupport::waitUntil([&] { return rowOf(id); })) << id.toStdString();
        QTest::mouseClick(rowOf(id), Qt::LeftButton);
    }

    // Has to be called before the click that opens the confirmation, as it only arms the answer
    // for the next one shown.
    void confirmNextDialog()
    {
        testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
            QTest::mouseClick(
                dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
        });
    }
};

TEST_F(ProjectSchedule, AProjectWithoutActivitiesOffersTheSplitAndSaysSo)
{
    openProject(projectId);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"scheduleEmpty"_s); }));
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shown<QAbstractButton>(u"schedulePhaseButton"_s); }));
    // The button offers the split because this project has no phases.
    EXPECT_EQ(shown<QAbstractButton>(u"schedulePhaseButton"_s)->text(), u"Split into phases"_s);
    EXPECT_FALSE(shown<QWidget>(u"scheduleMiniCalendar"_s));
    EXPECT_EQ(title(), u"Schedule"_s);
}

TEST_F(ProjectSchedule, TwoActivitiesAreCompletedAtOnceFromTheSelection)
{
    const QString delivery = book("delivery", 1);
    const QString install = book("install", 2);
    const QString measure = book("measurement", 3);
    openProject(projectId);
    ASSERT_TRUE(testsupport::waitUntil([this] { return rows().size() == 3; }));
    EXPECT_TRUE(shown<QWidget>(u"scheduleMiniCalendar"_s));

    click(u"scheduleSelect"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return title() == u"0 selected"_s; }));
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shown<QAbstractButton>(u"scheduleCompleteSelected"_s); }));
    // Selection mode starts with nothing chosen, and completing stays disabled until a row is
    // picked.
    EXPECT_FALSE(shown<QAbstractButton>(u"scheduleCompleteSelected"_s)->isEnabled());
    clickRow(delivery);
    // Waiting for the counter between clicks makes sure the first choice has been taken in before
    // the second row is looked up.
    ASSERT_TRUE(testsupport::waitUntil([this] { return title() == u"1 selected"_s; }));
    clickRow(install);
    ASSERT_TRUE(testsupport::waitUntil([this] { return title() == u"2 selected"_s; }));

    confirmNextDialog();
    click(u"scheduleCompleteSelected"_s);
    EXPECT_TRUE(testsupport::waitUntil([this] { return notice() == u"2 activities completed"_s; }));
    // Both activities are dated ahead, tomorrow and the day after, yet they move under Past: being
    // completed is enough, whatever the date.
    EXPECT_TRUE(testsupport::waitUntil([this] { return pastHeaderReads(u"Past (2)"_s); }));
    EXPECT_FALSE(section()->selectionMode());
    EXPECT_EQ(title(), u"Schedule"_s);
    // The activity that was not selected has to stay visible and scheduled, which shows that the
    // action touched the selection alone.
    ASSERT_TRUE(testsupport::waitUntil([&] { return rowOf(measure); }));
    EXPECT_EQ(rowOf(measure)->activity().status, ScheduledActivityStatus::Scheduled);
    // The whole map is compared, so an extra or missing activity fails the check as well as a
    // wrong status.
    const std::map<QString, std::string> stored = storedStatuses();
    EXPECT_EQ(stored,
        (std::map<QString, std::string> {
            { delivery, "completed" }, { install, "completed" }, { measure, "scheduled" } }));
}

TEST_F(ProjectSchedule, ALongPressSelectsOneAndDeletingItAsksFirst)
{
    const QString kept = book("delivery", 1);
    const QString dropped = book("install", 2);
    openProject(projectId);
    ASSERT_TRUE(testsupport::waitUntil([this] { return rows().size() == 2; }));
    // The context menu event is sent straight to the row and stands for the long press. It starts
    // selection mode and picks that row in one step, without the Select button.
    QContextMenuEvent press(QContextMenuEvent::Mouse, QPoint(4, 4), QPoint(4, 4));
    QApplication::sendEvent(rowOf(dropped), &press);
    ASSERT_TRUE(testsupport::waitUntil([this] { return title() == u"1 selected"_s; }));
    EXPECT_EQ(section()->selectedIds(), QStringList { dropped });

    confirmNextDialog();
    click(u"scheduleDeleteSelected"_s);
    EXPECT_TRUE(testsupport::waitUntil([this] { return notice() == u"1 activity deleted"_s; }));
    // Checks the count and the id together: one row left is not enough if it is the wrong one.
    EXPECT_TRUE(testsupport::waitUntil([&] { return rows().size() == 1 && rowOf(kept); }));
    EXPECT_FALSE(section()->selectionMode());
}

TEST_F(ProjectSchedule, MoreThanFivePastActivitiesStartFoldedAndShowFiveAtFirst)
{
    // Six completed activities, one for each of the last six days, are one more than the list
    // shows at first.
    for (int day = 1; day <= 6; ++day)
        book("delivery", -day, "completed");
    openProject(projectId);
    ASSERT_TRUE(testsupport::waitUntil([this] { return pastHeaderReads(u"Past (6)"_s); }));
    // The header already reads "Past (6)", so the empty list means folded and not still loading.
    EXPECT_TRUE(rows().isEmpty());
    QTest::mouseClick(shown<QWidget>(u"schedulePastHeader"_s), Qt::LeftButton);
    // Unfolding shows five of the six, which leaves "and 1 more..." on the button; a click on it
    // shows all six and turns it into "Show less".
    ASSERT_TRUE(testsupport::waitUntil([this] { return rows().size() == 5; }));
    EXPECT_EQ(shown<QAbstractButton>(u"schedulePastMore"_s)->text(), u"and 1 more..."_s);
    click(u"schedulePastMore"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return rows().size() == 6; }));
    EXPECT_EQ(shown<QAbstractButton>(u"schedulePastMore"_s)->text(), u"Show less"_s);
}

// The rows built again over a project read already show their areas at once, in the row, never
// before as a window of their own.
TEST_F(ProjectSchedule, TheRowsBuiltAgainShowTheirAreasInTheRow)
{
    post(u"/drawings"_s,
        Json { { "project_id", projectId.toStdString() }, { "type", "countertop" },
            { "areas",
                Json::array({ Json {
                    { "id", "k" }, { "name", "Kitchen" }, { "total_area_sqft", 30 } } }) } });
    // Posted directly because book() has no way to name areas, and the chips under test appear for
    // the area "k" of the drawing above.
    post(u"/activities"_s,
        Json { { "project_id", projectId.toStdString() }, { "type", "install" },
            { "status", "scheduled" }, { "area_ids", { "k" } }, { "force_schedule", true },
            { "scheduled_date",
                QDate::currentDate().addDays(1).toString(Qt::ISODate).toStdString() } });
    openProject(projectId, 1280, 1600);
    // Guarded, because the rebuild may delete the old chips. A plain pointer could then equal a
    // new widget placed at the same address, and the wait below would never end well.
    QPointer<QWidget> chips;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (chips = shown<QWidget>(u"activityAreaChips"_s)) != nullptr; }));
    // Starts watching only after the first build, so what it reports belongs to the rebuild.
    const testsupport::WindowsShown windows;
    // Makes the provider read the activities again while the project's own data stays loaded,
    // which is the case where the rows are rebuilt with their areas at hand.
    container.invalidate(projectScheduledActivitiesProvider(projectId));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *again = shown<QWidget>(u"activityAreaChips"_s);
        return again && again != chips;
    }));
    EXPECT_EQ(windows.names(), QStringList());
}

TEST_F(ProjectSchedule, ReadsInBothThemesAndEachLanguageWithItsBlocksAndPhases)
{
    post(u"/projects/"_s + projectId + u"/phases"_s,
        Json { { "phases",
            Json::array({ Json { { "name", "Kitchen" }, { "area_ids", { "k" } } },
                Json { { "name", "Bath" }, { "area_ids", { "b" } } } }) } });
    // Four different cases for the pictures: an open activity whose day has passed, one ahead, one
    // without a date and one completed.
    book("install", -2);
    book("delivery", 1);
    book("measurement", std::nullopt);
    book("delivery", -6, "completed");
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        // The stored data stays and only the page is built anew, with the window deleted and its
        // pointer cleared before the router is reset.
        delete window;
        window = nullptr;
        appRouter.reset();
        openProject(projectId, 1280, 1600, locale);
        // All four rows show without a click, the completed one too, since a single past activity
        // does not start folded.
        ASSERT_TRUE(testsupport::waitUntil([this] { return rows().size() == 4; }));
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"schedulePhaseChips"_s); }));
        auto *scroll = shown<QScrollArea>(u"projectDetailScroll"_s);
        // Brings the section into view, so that the picture shows it and not just the top of the
        // page.
        scroll->ensureWidgetVisible(section());
        // English keeps the bare file name, while the others add their locale, as in
        // "project-schedule-pt_BR".
        const QString language
            = locale.language() == QLocale::English ? QString() : u'-' + locale.name();
        renderSettled(u"project-schedule"_s + language);
    }
}

} // namespace projectscheduletest
