#include "presentation/common/calendar/forms/schedule_template_form.h"

#include "presentation/common/calendar/forms/activity_draft.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scheduletemplateformtest {

ScheduleTemplateItem step(const QString &type, qint64 offset, qint64 sortOrder)
{
    ScheduleTemplateItem item;
    item.activityType = type;
    item.offsetDays = offset;
    item.sortOrder = sortOrder;
    return item;
}

LinkedActivityDraft linkedOn(QDate day)
{
    LinkedActivityDraft linked;
    linked.type = u"repair"_s;
    linked.date = day;
    return linked;
}

TEST(LoadScheduleTemplate, TheFirstStepIsTheMainActivityAndTheRestFollowAtTheirGaps)
{
    ScheduleTemplate edited;
    edited.name = u"Kitchen"_s;
    ScheduleTemplateItem measure = step(u"measurement"_s, 2, 0);
    measure.startTime = u"x:15"_s;
    measure.participantIds = { 4 };
    ScheduleTemplateItem install = step(u"install"_s, 5, 1);
    install.startTime = u"10:"_s;
    install.durationMinutes = 90;
    install.notes = u"Bring the shims"_s;
    // Listed out of order: the sort order puts the measurement first.
    edited.items = { install, measure };

    ActivityDraft draft;
    // The last Sunday of March: clocks in much of Europe go forward that night.
    draft.date = QDate(2026, 3, 27);
    draft.participantIds = { 9 };
    draft.notes = u"old notes"_s;
    loadScheduleTemplate(draft, edited);

    EXPECT_EQ(draft.typeKey, u"measurement"_s);
    EXPECT_EQ(draft.date, QDate(2026, 3, 27));
    EXPECT_EQ(draft.time, QTime(8, 15));
    EXPECT_EQ(draft.participantIds, QList<int>({ 4 }));
    EXPECT_TRUE(draft.notes.isEmpty());
    ASSERT_EQ(draft.linked.size(), 1);
    const LinkedActivityDraft &linked = draft.linked.first();
    EXPECT_EQ(linked.type, u"install"_s);
    EXPECT_EQ(linked.date, QDate(2026, 3, 30));
    EXPECT_EQ(linked.offsetDaysText, u"3"_s);
    EXPECT_EQ(linked.time, QTime(10, 0));
    EXPECT_EQ(linked.durationMinutes, 90);
    EXPECT_EQ(linked.durationText, u"90"_s);
    EXPECT_EQ(linked.notes, u"Bring the shims"_s);
}

TEST(LoadScheduleTemplate, ATemplateWithoutItemsLeavesTheForm)
{
    ActivityDraft draft;
    draft.date = QDate(2026, 5, 4);
    draft.typeKey = u"install"_s;
    draft.linked = { linkedOn(QDate(2026, 5, 11)) };
    loadScheduleTemplate(draft, ScheduleTemplate {});
    EXPECT_EQ(draft.typeKey, u"install"_s);
    EXPECT_EQ(draft.linked.size(), 1);
}

struct OffsetCase {
    const char *name;
    QDate linkedDay;
    qint64 expected;
};

class SavedOffsets : public testing::TestWithParam<OffsetCase> { };

TEST_P(SavedOffsets, AreHeldToAYearAfterTheFirstStep)
{
    ActivityDraft draft;
    draft.date = QDate(2026, 3, 27);
    draft.linked = { linkedOn(GetParam().linkedDay) };
    const QList<ScheduleTemplateItem> items = scheduleTemplateItems(draft);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).offsetDays, 0);
    EXPECT_EQ(items.at(1).offsetDays, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedOffsets,
    testing::Values(OffsetCase { "AcrossDaylightSaving", QDate(2026, 4, 3), 7 },
        OffsetCase { "BeforeTheMainDay", QDate(2026, 3, 20), 0 },
        OffsetCase { "MoreThanAYearLater", QDate(2027, 5, 1), 365 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ScheduleTemplateItems, WriteTimesNotesAndDurationsAsTheTemplateKeepsThem)
{
    ActivityDraft draft;
    draft.typeKey = u"install"_s;
    draft.date = QDate(2026, 6, 1);
    draft.time = QTime(7, 5);
    draft.durationMinutes = 120;
    draft.notes = u"  Side door  "_s;
    draft.participantIds = { 3, 8 };
    draft.syncToGoogle = false;
    LinkedActivityDraft linked = linkedOn(QDate(2026, 6, 8));
    linked.notes = u"   "_s;
    draft.linked = { linked };

    const QList<ScheduleTemplateItem> items = scheduleTemplateItems(draft);
    ASSERT_EQ(items.size(), 2);
    const nlohmann::ordered_json main = scheduleTemplateItemPayload(items.at(0));
    EXPECT_EQ(main.dump(),
        R"({"activity_type":"install","offset_days":0,"start_time":"07:05","duration_minutes":120,)"
        R"("participant_ids":[3,8],"notes":"Side door","sync_to_google":false})");
    const nlohmann::ordered_json next = scheduleTemplateItemPayload(items.at(1));
    EXPECT_EQ(next.dump(),
        R"({"activity_type":"repair","offset_days":7,"start_time":"08:00",)"
        R"("participant_ids":[],"sync_to_google":true})");
}

TEST(LinkedOffsetText, AWholeNumberMovesTheDayAndOtherTextKeepsIt)
{
    const QDate main(2026, 10, 20);
    LinkedActivityDraft linked = linkedOn(QDate(2026, 10, 27));
    setLinkedOffsetText(linked, main, u" 3 "_s);
    EXPECT_EQ(linked.date, QDate(2026, 10, 23));
    setLinkedOffsetText(linked, main, QString());
    EXPECT_EQ(linked.date, QDate(2026, 10, 23));
    EXPECT_TRUE(linked.offsetDaysText.isEmpty());
}

} // namespace scheduletemplateformtest
