/*
 * Pins down the rules behind the activity editor without a window or a server: which activities
 * belong to the same round, how start, end and duration drive one another, what is sent on saving,
 * and when a save counts as a reschedule. The form is a plain value that the setters change in
 * place, so the order of the calls in a test is part of what it checks.
 */
#include "presentation/features/calendar/edit_activity/edit_activity_form.h"

#include "data/models/calendar/scheduled_activity.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace editactivityformtest {

ScheduledActivity activityWith(const QString &id, QStringList areas, std::optional<QString> phase,
    ScheduledActivityStatus status = ScheduledActivityStatus::Scheduled)
{
    ScheduledActivity activity;
    activity.id = id;
    activity.areaIds = std::move(areas);
    activity.phaseId = std::move(phase);
    activity.status = status;
    return activity;
}

// Keeps the input order, so the comparisons below check order as well as membership.
QStringList idsOf(const QList<ScheduledActivity> &activities)
{
    QStringList ids;
    for (const ScheduledActivity &activity : activities)
        ids.append(activity.id);
    return ids;
}

TEST(RoundSiblings, AreTheOtherOpenActivitiesWithTheSameAreasAndPhase)
{
    // Besides `self`, each activity that is left out breaks one condition: status, phase or areas.
    // `reordered` lists b, a, a and still matches a, b, because areas compare as sets.
    const QList<ScheduledActivity> project { activityWith(u"self"_s, { u"a"_s, u"b"_s }, u"p"_s),
        activityWith(u"reordered"_s, { u"b"_s, u"a"_s, u"a"_s }, u"p"_s),
        activityWith(u"done"_s, { u"a"_s, u"b"_s }, u"p"_s, ScheduledActivityStatus::Completed),
        activityWith(
            u"cancelled"_s, { u"a"_s, u"b"_s }, u"p"_s, ScheduledActivityStatus::Cancelled),
        activityWith(u"otherPhase"_s, { u"a"_s, u"b"_s }, u"q"_s),
        activityWith(u"noPhase"_s, { u"a"_s, u"b"_s }, std::nullopt),
        activityWith(u"fewerAreas"_s, { u"a"_s }, u"p"_s),
        activityWith(u"bare"_s, {}, std::nullopt) };
    EXPECT_EQ(idsOf(roundSiblings(project, u"self"_s, { u"a"_s, u"b"_s }, u"p"_s)),
        QStringList { u"reordered"_s });
    // No areas and no phase is a match of its own: `bare` qualifies, while `noPhase` fails on its
    // areas.
    EXPECT_EQ(
        idsOf(roundSiblings(project, u"self"_s, {}, std::nullopt)), QStringList { u"bare"_s });
}

TEST(SameAreaSet, IgnoresOrderAndRepeats)
{
    EXPECT_TRUE(sameAreaSet({ u"a"_s, u"b"_s }, { u"b"_s, u"a"_s, u"b"_s }));
    EXPECT_TRUE(sameAreaSet({}, {}));
    EXPECT_FALSE(sameAreaSet({ u"a"_s }, { u"a"_s, u"b"_s }));
    EXPECT_FALSE(sameAreaSet({ u"a"_s, u"c"_s }, { u"a"_s, u"b"_s }));
}

TEST(EditTimes, EndAndDurationFollowEachOther)
{
    // Times wrap at midnight: 22:00 plus 180 minutes is 01:00, and the way back gives 180 again.
    EXPECT_EQ(endFromStartAndDuration(QTime(22, 0), 180), QTime(1, 0));
    EXPECT_EQ(minutesBetween(QTime(22, 0), QTime(1, 0)), 180);
    // Equal times mean a full day, not zero.
    EXPECT_EQ(minutesBetween(QTime(9, 0), QTime(9, 0)), 1440);
    // A gap of five minutes comes out as 15.
    EXPECT_EQ(minutesBetween(QTime(9, 0), QTime(9, 5)), 15);
    EXPECT_EQ(parseActivityTime(u"14:30:00"_s), QTime(14, 30));
    EXPECT_EQ(parseActivityTime(u"x:15"_s), std::nullopt);

    EditActivityForm form;
    setDuration(form, u"180"_s, false, 180);
    setStartTime(form, QTime(22, 0));
    EXPECT_EQ(form.endTime, QTime(1, 0));
    // Clearing the end is ignored while a start is set: 01:00 stays.
    setEndTime(form, std::nullopt);
    EXPECT_EQ(form.endTime, QTime(1, 0));
    form.durationInHours = true;
    setEndTime(form, QTime(23, 30));
    // 22:00 to 23:30 is 90 minutes, written as 1.5 because the form now shows hours.
    EXPECT_EQ(form.durationMinutes, 90);
    EXPECT_EQ(form.durationText, u"1.5"_s);
    // An end cannot stand without a start, so it is cleared too.
    setStartTime(form, std::nullopt);
    EXPECT_EQ(form.endTime, std::nullopt);
}

TEST(EditPayload, SendsTheFormWithNullsAndOnlyTheGivenExtras)
{
    EditActivityForm form;
    form.typeKey = u"install"_s;
    form.date = QDate(2026, 3, 2);
    form.startTime = QTime(9, 0);
    form.endTime = QTime(9, 5);
    form.durationMinutes = 60;
    form.notes = u" as typed"_s;
    form.areaIds = { u"a"_s };
    // The comparison is on dumped text of an ordered JSON type, so key order counts. The duration
    // is 15, worked out from 09:00 to 09:05, and not the form's 60. The empty reason and the
    // unforced save add no keys.
    EXPECT_EQ(editActivityPayload(form, QString(), false).dump(),
        Json::parse(R"({"type":"install","scheduled_date":"2026-03-02","scheduled_time":"09:00",
            "end_time":"09:05","duration_minutes":15,"project_id":null,"notes":" as typed",
            "address":null,"address_line_2":null,"city":null,"state":null,"zip_code":null,
            "participant_ids":[],"assigned_to":null,"area_ids":["a"],"phase_id":null})")
            .dump());
    form.startTime.reset();
    form.endTime.reset();
    form.participantIds = { 7 };
    const Json forced = editActivityPayload(form, u"Client asked"_s, true);
    // Without a start the time is sent as null but `end_time` is left out, and the duration falls
    // back to the form's own 60. Having a participant also drops `assigned_to`, which was null for
    // an empty list.
    EXPECT_TRUE(forced["scheduled_time"].is_null());
    EXPECT_FALSE(forced.contains("end_time"));
    EXPECT_EQ(forced["duration_minutes"], 60);
    EXPECT_FALSE(forced.contains("assigned_to"));
    EXPECT_EQ(forced["change_reason"], "Client asked");
    EXPECT_EQ(forced["force_schedule"], true);
}

TEST(EditReschedule, OnlyADayOrTimeChangeCounts)
{
    EditActivityForm form;
    form.date = form.loadedDate = QDate(2026, 3, 2);
    form.loadedTime = u"09:00"_s;
    form.startTime = QTime(9, 0);
    EXPECT_FALSE(rescheduledBy(form));
    // The loaded time is compared as text, so the same hour written with seconds counts as a
    // change.
    form.loadedTime = u"09:00:00"_s;
    EXPECT_TRUE(rescheduledBy(form));
    form.loadedTime = u"09:00"_s;
    form.date = QDate(2026, 3, 3);
    EXPECT_TRUE(rescheduledBy(form));
}

} // namespace editactivityformtest
