// An owner books a measurement with the mouse for a project whose drawing has 14 boxes, with an
// installer taking part, beside the installation already booked; the day's person board names the
// installer with both stops and its workload strip counts the project's boxes. The user is in
// Chicago, whatever this machine's zone.
#include "calendar_screen_fixture.h"

#include "core/services/timezone_service.h"
#include "presentation/common/calendar/calendar_clock.h"
#include "presentation/common/calendar/forms/create_activity_dialog.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/features/calendar/widgets/person_board_canvas.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollArea>

namespace installerdayendtoendtest {

using authtest::Json;
using calendarscreentest::text;
using namespace Qt::StringLiterals;

class InstallerDay : public calendarscreentest::CalendarScreenTest {
protected:
    void drawFourteenBoxes()
    {
        Json placements = Json::array();
        for (int box = 0; box < 14; ++box)
            placements.push_back(Json { { "id", "b" + std::to_string(box) }, { "wall_id", "w1" },
                { "catalog_item_id", "1" } });
        testsupport::awaitTask(client()->put(u"/projects/"_s + project + u"/layout"_s,
            Json { { "version", 0 }, { "walls", Json::array({ Json { { "id", "w1" } } }) },
                { "placements", placements } }));
    }

    void click(const QString &name)
    {
        auto *button = waitForChild<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Clicks the shown widget named `name` once the dialog's rebuilds have settled: a change of
    // the form builds its fields anew.
    void press(const QString &name)
    {
        testsupport::settleLayouts();
        QWidget *widget = waitForChild<QWidget>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        if (auto *scroll = widget->window()->findChild<QScrollArea *>())
            scroll->ensureWidgetVisible(widget);
        testsupport::settleLayouts();
        widget = waitForChild<QWidget>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, 8));
    }

    // Whether the row reads `wanted`, in its own text or in a label of its widget.
    static bool reads(QListWidget *list, QListWidgetItem *item, const QString &wanted)
    {
        if (item->text().contains(wanted))
            return true;
        QWidget *shown = list->itemWidget(item);
        const QList<QLabel *> labels = shown ? shown->findChildren<QLabel *>() : QList<QLabel *>();
        return std::any_of(labels.cbegin(), labels.cend(),
            [&](const QLabel *label) { return label->text().contains(wanted); });
    }

    // Clicks the row of `list` that reads `wanted`.
    static bool pick(QListWidget *list, const QString &wanted)
    {
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem *item = list->item(row);
            if (!reads(list, item, wanted))
                continue;
            list->scrollToItem(item);
            QTest::mouseClick(
                list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            return true;
        }
        return false;
    }

    QList<Json> activitiesOfToday()
    {
        const QString today = calendarToday(container).toString(Qt::ISODate);
        const Json all
            = testsupport::awaitTask(client()->get(u"/activities?per_page=100"_s)).data["data"];
        QList<Json> found;
        for (const Json &activity : all)
            if (text(activity["scheduled_date"]).startsWith(today))
                found.append(activity);
        return found;
    }
};

TEST_F(InstallerDay, AMeasurementBookedByMouseStandsInItsInstallersRowBesideTheBoxes)
{
    testsupport::awaitTask(TimezoneService::initialize());
    container.overrideWithValue(companyTimezoneProvider, u"America/Chicago"_s);
    signIn();
    const QString fay = addMember(u"fay@shop.com"_s, u"member"_s);
    drawFourteenBoxes();
    const QString today = calendarToday(container).toString(Qt::ISODate);
    const QString installation = text(testsupport::awaitTask(
        client()->post(u"/activities"_s,
            Json { { "project_id", project.toStdString() }, { "type", "install" },
                { "scheduled_date", today.toStdString() }, { "scheduled_time", "13:00" },
                { "duration_minutes", 120 },
                { "participant_ids", Json::array({ fay.toLongLong() }) },
                { "force_schedule",
                    true } })).data["data"]["id"]);
    openCalendar();

    click(u"calendarNewActivity"_s);
    auto *dialog = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->draft().date, calendarToday(container));
    press(u"activityTypeField"_s);
    auto *types = waitForChild<QListWidget>(u"dropdownList"_s);
    ASSERT_NE(types, nullptr);
    ASSERT_TRUE(pick(types, u"Measurement"_s));
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return dialog->draft().typeKey == u"measurement"_s; }));

    press(u"searchableDropdownField"_s);
    auto *projects = waitForChild<QListWidget>(u"sheetList"_s);
    ASSERT_NE(projects, nullptr);
    // The company's one project is the sheet's one row of a project.
    QListWidgetItem *kitchen = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (int row = 0; row < projects->count() && !kitchen; ++row)
            if (projects->item(row)->data(Qt::UserRole).toInt() == 1)
                kitchen = projects->item(row);
        return kitchen != nullptr;
    }));
    QTest::mouseClick(
        projects->viewport(), Qt::LeftButton, {}, projects->visualItemRect(kitchen).center());
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->draft().projectId == project; }));

    press(u"addParticipantsButton"_s);
    QWidget *row = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (QWidget *shown : window->findChildren<QWidget *>(u"participantRow"_s))
            if (auto *name = shown->findChild<QLabel *>(u"participantName"_s);
                name && name->text() == u"Fay"_s && shown->isVisible())
                row = shown;
        return row != nullptr;
    }));
    QTest::mouseClick(row, Qt::LeftButton);
    click(u"participantsDone"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return dialog->draft().participantIds == QList<int> { fay.toInt() }; }));

    click(u"createActivityCreate"_s);
    if (auto *force = waitForChild<QAbstractButton>(u"scheduleWarningForce"_s))
        QTest::mouseClick(force, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return activitiesOfToday().size() == 2; }));
    Json measurement;
    for (const Json &activity : activitiesOfToday())
        if (activity["type"] == "measurement")
            measurement = activity;
    ASSERT_FALSE(measurement.is_null());
    EXPECT_EQ(text(measurement["project_id"]), project);
    EXPECT_EQ(measurement["participant_ids"], Json::array({ fay.toLongLong() }));
    const QString measured = text(measurement["id"]);

    // The day: both stops in the installer's row, the installation's 14 boxes counted.
    screen->openDay(calendarToday(container));
    PersonBoardCanvas *board = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        board = window->findChild<PersonBoardCanvas *>();
        return board && board->isVisible() && !board->board().rows.isEmpty()
            && board->board().rows.first().stops.size() == 2;
    }));
    EXPECT_EQ(board->board().rows.first().person.name, u"Fay"_s);
    const QList<ScheduledActivity> &stops = board->board().rows.first().stops;
    EXPECT_TRUE(std::any_of(stops.cbegin(), stops.cend(),
        [&](const ScheduledActivity &stop) { return stop.id == measured; }));
    EXPECT_TRUE(board->board().unassigned.isEmpty());
    QStringList strip;
    for (const QLabel *label : window->findChildren<QLabel *>(u"workloadStripText"_s))
        strip.append(label->text());
    EXPECT_TRUE(strip.join(u' ').contains(u"14 boxes"_s)) << strip.join(u'|').toStdString();
}

} // namespace installerdayendtoendtest
