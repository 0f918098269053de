#include "../screens/calendar_screen_fixture.h"

#include "presentation/common/calendar/forms/create_activity_dialog.h"

namespace createactivitydialogtest {

using authtest::Json;
using calendarscreentest::text;
using namespace Qt::StringLiterals;

class CreateActivityDialogTest : public calendarscreentest::CalendarScreenTest {
protected:
    QList<Json> activitiesOn(const QString &day)
    {
        const Json all
            = testsupport::awaitTask(client()->get(u"/activities?per_page=100"_s)).data["data"];
        QList<Json> found;
        for (const Json &activity : all) {
            if (activity["scheduled_date"].is_string()
                && text(activity["scheduled_date"]).left(10) == day)
                found.append(activity);
        }
        return found;
    }

    std::size_t storedCount()
    {
        return testsupport::awaitTask(client()->get(u"/activities?per_page=100"_s))
            .data["data"]
            .size();
    }

    void click(const QString &name)
    {
        auto *button = waitForChild<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(CreateActivityDialogTest, AHolidayWarnsAndScheduleAnywayCreatesTheLinkedActivitiesToo)
{
    signIn();
    const QString focused = day(0);
    putCalendarSettings(Json { { "holidays",
        Json::array(
            { Json { { "date", focused.toStdString() }, { "name", "Founders' Day" } } }) } });
    openCalendar();
    ASSERT_EQ(screen->focusedDate().toString(u"yyyy-MM-dd"_s), focused);
    click(u"calendarNewActivity"_s);
    auto *dialog = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
    ASSERT_NE(dialog, nullptr);
    // The dialog's own check sees the holiday or the closed day before anything is sent.
    EXPECT_NE(waitForChild<QWidget>(u"createActivityWarnings"_s), nullptr);
    click(u"createActivityAddTab"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->activeTab() == 1; }));
    click(u"createActivityAddTab"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->activeTab() == 2; }));
    EXPECT_EQ(dialog->draft().linked.at(1).date, screen->focusedDate().addDays(14));

    click(u"createActivityCreate"_s);
    auto *force = waitForChild<QAbstractButton>(u"scheduleWarningForce"_s);
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(storedCount(), 0u);
    QTest::mouseClick(force, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return storedCount() == 3; }));
    EXPECT_TRUE(waitForNotice(
        [](const QString &notice) { return notice == u"Activity created successfully!"_s; }));
    ASSERT_EQ(activitiesOn(focused).size(), 1u);
    EXPECT_EQ(activitiesOn(focused).first()["type"], "template");
    const QString week = screen->focusedDate().addDays(7).toString(u"yyyy-MM-dd"_s);
    ASSERT_EQ(activitiesOn(week).size(), 1u);
    EXPECT_EQ(activitiesOn(week).first()["type"], "install");
}

TEST_F(CreateActivityDialogTest, AnInstallFromATemplateWarnsOfTheHolidayAndIsCreatedAnyway)
{
    signIn();
    const Json item
        = Json { { "activity_type", "install" }, { "offset_days", 0 }, { "start_time", "09:00" },
              { "participant_ids", Json::array() }, { "sync_to_google", true } };
    Json repair = item;
    repair["activity_type"] = "repair";
    repair["offset_days"] = 7;
    Json inspection = item;
    inspection["activity_type"] = "inspection";
    inspection["offset_days"] = 14;
    Json items = Json::array();
    for (Json entry : { item, repair, inspection }) {
        entry["id"] = std::to_string(items.size() + 1);
        entry["sort_order"] = items.size();
        items.push_back(entry);
    }
    testsupport::awaitTask(client()->post(u"/schedule-templates"_s,
        Json { { "name", "Kitchen install" }, { "is_active", true }, { "sort_order", 0 },
            { "items", items } }));
    const QString focused = day(0);
    putCalendarSettings(Json { { "holidays",
        Json::array(
            { Json { { "date", focused.toStdString() }, { "name", "Founders' Day" } } }) } });
    openCalendar();
    click(u"calendarNewActivity"_s);
    auto *dialog = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
    ASSERT_NE(dialog, nullptr);
    click(u"createActivityApplyTemplate"_s);
    click(u"scheduleTemplateRow0"_s);
    auto *start = waitForChild<QDialog>(u"templateStartDatePicker"_s);
    ASSERT_NE(start, nullptr);
    start->accept();
    click(u"templateStepsApply"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog->draft().linked.size() == 2; }));
    EXPECT_EQ(dialog->draft().typeKey, u"install"_s);
    EXPECT_EQ(dialog->draft().date.toString(u"yyyy-MM-dd"_s), focused);

    click(u"createActivityCreate"_s);
    auto *force = waitForChild<QAbstractButton>(u"scheduleWarningForce"_s);
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(storedCount(), 0u);
    QTest::mouseClick(force, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return storedCount() == 3; }));
    ASSERT_EQ(activitiesOn(focused).size(), 1u);
    EXPECT_EQ(activitiesOn(focused).first()["type"], "install");
    EXPECT_EQ(activitiesOn(focused).first()["scheduled_time"], "09:00");
    const QString week = screen->focusedDate().addDays(7).toString(u"yyyy-MM-dd"_s);
    ASSERT_EQ(activitiesOn(week).size(), 1u);
    EXPECT_EQ(activitiesOn(week).first()["type"], "repair");
}

TEST_F(CreateActivityDialogTest, ADoubleClickOnCreateMakesOneActivity)
{
    signIn();
    openCalendar();
    putCalendarSettings(Json { { "holidays", Json::array() } });
    click(u"calendarNewActivity"_s);
    QPointer<CreateActivityDialog> dialog
        = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
    ASSERT_NE(dialog, nullptr);
    auto *create = waitForChild<QAbstractButton>(u"createActivityCreate"_s);
    QTest::mouseClick(create, Qt::LeftButton);
    EXPECT_FALSE(create->isEnabled());
    QTest::mouseClick(create, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_EQ(storedCount(), 1u);
}

} // namespace createactivitydialogtest
