/*
 * Posts an activity with a nested list of linked ones to a backend process and checks that the
 * whole set is stored or none of it. Each test gets its own backend and owner, builds its bodies
 * with one helper, then reads the error keys and counts what is stored. An error about a linked
 * activity is keyed by its zero-based place in the list; one about the main activity has no such
 * prefix.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// Ann owns "Oak", whose calendar has a holiday on 2026-03-10.
class LinkedActivities : public testing::Test {
protected:
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        backend.json("POST",
            u"/companies/"_s + backend.companyId(ann) + u"/settings/calendar/holidays"_s,
            Json { { "date", "2026-03-10" }, { "name", "Founders day" } }, ann);
    }

    static Json install(Json linked)
    {
        return Json { { "type", "install" }, { "scheduled_date", "2026-03-02" },
            { "scheduled_time", "09:00" }, { "status", "scheduled" },
            { "linked_activities", std::move(linked) } };
    }

    std::size_t storedCount()
    {
        return backend.get(u"/activities?per_page=100"_s, ann).data().size();
    }

    BackendProcess backend;
    QString ann;
};

TEST_F(LinkedActivities, AreCreatedWithTheMainOneOrNotAtAll)
{
    const Json linked
        = Json::array({ Json { { "type", "repair" }, { "scheduled_date", "2026-03-09" } },
            Json { { "type", "inspection" }, { "scheduled_date", "2026-03-16" },
                { "notes", "Check doors" } } });
    const Reply created = backend.json("POST", u"/activities"_s, install(linked), ann);
    ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
    const Json answer = created.data();
    ASSERT_EQ(answer["linked_activities"].size(), 2u);
    EXPECT_EQ(answer["linked_activities"][1]["notes"], "Check doors");
    EXPECT_EQ(answer["linked_activities"][0]["linked_to_activity_id"], answer["id"]);
    EXPECT_EQ(storedCount(), 3u);

    // Both linked entries are spoilt, each in its own way: the first loses its type, the second
    // gets 30 February. The refusal must name both at once, and the count must stay at 3, which
    // shows that the valid main activity was not stored alone.
    Json broken = linked;
    broken[1]["scheduled_date"] = "2026-02-30";
    broken[0].erase("type");
    const Reply refused = backend.json("POST", u"/activities"_s, install(broken), ann);
    EXPECT_EQ(refused.status, 422);
    EXPECT_TRUE(refused.json["errors"].contains("linked_activities.0.type"))
        << refused.bytes.toStdString();
    EXPECT_TRUE(refused.json["errors"].contains("linked_activities.1.scheduled_date"));
    EXPECT_EQ(storedCount(), 3u);
}

TEST_F(LinkedActivities, WarnPerActivityUntilForced)
{
    const Json linked
        = Json::array({ Json { { "type", "repair" }, { "scheduled_date", "2026-03-05" } },
            Json { { "type", "inspection" }, { "scheduled_date", "2026-03-10" } } });
    const Reply warned = backend.json("POST", u"/activities"_s, install(linked), ann);
    ASSERT_EQ(warned.status, 422);
    EXPECT_EQ(warned.json.value("calendar_warning", false), true);
    // The main activity is on 2 March and the repair on 5 March, so the one clash is the
    // inspection on the holiday, at index 1. A bare "schedule" key would be about the main
    // activity.
    const Json errors = warned.json["errors"];
    EXPECT_TRUE(errors.contains("linked_activities.1.schedule")) << errors.dump();
    EXPECT_FALSE(errors.contains("linked_activities.0.schedule"));
    EXPECT_FALSE(errors.contains("schedule"));
    EXPECT_EQ(storedCount(), 0u);

    // The same body passes once the flag is set, and the count goes from 0 to 3: the main activity
    // and its two linked ones.
    Json forced = install(linked);
    forced["force_schedule"] = true;
    EXPECT_EQ(backend.json("POST", u"/activities"_s, forced, ann).status, 201);
    EXPECT_EQ(storedCount(), 3u);
}

} // namespace
