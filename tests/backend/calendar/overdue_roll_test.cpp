/*
 * Checks that unfinished activities left behind in the past are shown on the company's current
 * day, with the day they fell behind kept beside the new date. The fixture fixes the backend's
 * clock through a file and sets the company's zone and the types to roll; the tests then add an
 * activity and read it back, alone or through the calendar. No request asks for the roll: it shows
 * in the answers to plain reads.
 */
#include "backend_process.h"

#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace overduerollbackendtest {

// The stand-in's "now" is 02:00 UTC on 15 June 2026: still the 14th in São Paulo, the company's
// zone, which rolls its installations and deliveries.
class OverdueRoll : public testing::Test {
protected:
    // Members are initialised before this body runs, so the owner and the company already exist
    // when the clock file is written. The zone and the rolled types must both be set before a test
    // adds an activity, as the expected dates rest on them.
    OverdueRoll()
    {
        clockFolder.write(u"now"_s, "2026-06-15T02:00:00.000Z");
        const QString company = u"/companies/"_s + backend.companyId(ann);
        EXPECT_EQ(
            backend.json("PUT", company, Json { { "timezone", "America/Sao_Paulo" } }, ann).status,
            200);
        EXPECT_EQ(backend
                      .json("PUT", company + u"/settings/calendar"_s,
                          Json { { "roll_overdue_types", { "installation", "delivery" } } }, ann)
                      .status,
            200);
    }

    // Returns an empty string when the answer has no id, so a refused activity fails the status
    // check here, with the body printed, before the later reads fail.
    QString add(const Json &fields)
    {
        const Reply reply = backend.json("POST", u"/activities"_s, fields, ann);
        EXPECT_LT(reply.status, 300) << reply.bytes.toStdString();
        return QString::fromStdString(reply.data().value("id", std::string()));
    }

    // The order of these three members matters: the backend is started with a path inside the
    // folder, and the owner is registered through the backend. Destruction runs the other way, so
    // the folder outlives the process that was given its path.
    testsupport::TemporaryDataFolder clockFolder;
    BackendProcess backend { QString(),
        QStringList { u"--clock-file"_s, clockFolder.filePath(u"now"_s) } };
    QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
};

struct RollCase {
    const char *name;
    Json fields;
    const char *dateAfter;
    Json rolledFrom; // null: not rolled
};

class OverdueRollCases : public OverdueRoll, public testing::WithParamInterface<RollCase> { };

TEST_P(OverdueRollCases, MovesOnlyUnfinishedRolledTypesDatedBeforeTheCompanysToday)
{
    const RollCase &c = GetParam();
    // The case's fields are laid over these defaults, so a case that gives its own status, such as
    // "completed", replaces "scheduled", and the others need not repeat it.
    Json fields { { "status", "scheduled" }, { "scheduled_time", "09:00" } };
    fields.update(c.fields);
    const QString id = add(fields);
    const Json read = backend.get(u"/activities/"_s + id, ann).data();
    // The first ten characters are the date, as in "2026-06-14", so a time after it would not
    // matter.
    EXPECT_EQ(read.value("scheduled_date", std::string()).substr(0, 10), c.dateAfter)
        << read.dump();
    // A missing member and an explicit null compare alike here, and both mean that the activity
    // was not rolled.
    EXPECT_EQ(read.value("rolled_from_date", Json()), c.rolledFrom);
}

// 02:00 UTC is 23:00 of the day before in São Paulo, three hours behind, so the company's today is
// 14 June. An installation of 10 June therefore moves to the 14th and keeps the 10th as its
// origin, while one dated the 14th stays. Each of the last three cases breaks one condition: the
// type is not rolled, or the work is completed or cancelled.
INSTANTIATE_TEST_SUITE_P(Activities, OverdueRollCases,
    testing::Values(RollCase { "overdueInstallation",
                        { { "type", "installation" }, { "scheduled_date", "2026-06-10" } },
                        "2026-06-14", "2026-06-10" },
        RollCase { "inProgressDelivery",
            { { "type", "delivery" }, { "status", "in_progress" },
                { "scheduled_date", "2026-06-01" } },
            "2026-06-14", "2026-06-01" },
        // Rolled before: the first day it fell behind stays.
        RollCase { "rolledAgain",
            { { "type", "installation" }, { "scheduled_date", "2026-06-12" },
                { "rolled_from_date", "2026-06-08" } },
            "2026-06-14", "2026-06-08" },
        // Today in the company's zone, though the 14th is past in UTC.
        RollCase { "todayInTheCompanysZone",
            { { "type", "installation" }, { "scheduled_date", "2026-06-14" } }, "2026-06-14",
            nullptr },
        RollCase { "ahead", { { "type", "installation" }, { "scheduled_date", "2026-06-20" } },
            "2026-06-20", nullptr },
        RollCase { "typeNotRolled",
            { { "type", "measurement" }, { "scheduled_date", "2026-06-10" } }, "2026-06-10",
            nullptr },
        RollCase { "completed",
            { { "type", "installation" }, { "status", "completed" },
                { "scheduled_date", "2026-06-10" } },
            "2026-06-10", nullptr },
        RollCase { "cancelled",
            { { "type", "delivery" }, { "status", "cancelled" },
                { "scheduled_date", "2026-06-10" } },
            "2026-06-10", nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OverdueRoll, TheCalendarOfTodayListsTheRolledActivity)
{
    add({ { "type", "installation" }, { "status", "scheduled" }, { "scheduled_date", "2026-06-09" },
        { "scheduled_time", "09:00" } });
    const Json days
        = backend.get(u"/activities/calendar?start_date=2026-06-09&end_date=2026-06-14"_s, ann)
              .data();
    // A day that is absent from the answer counts as an empty one, thanks to the default array.
    EXPECT_EQ(days.value("/calendar/2026-06-09/activities"_json_pointer, Json::array()).size(), 0U)
        << days.dump();
    EXPECT_EQ(days.value("/calendar/2026-06-14/activities"_json_pointer, Json::array()).size(), 1U)
        << days.dump();
}

} // namespace overduerollbackendtest
