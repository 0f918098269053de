#include "backend_process.h"

#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace unconfirmedbumptest {

// A shop in São Paulo (UTC-3) whose design stage books four activities when a project enters it,
// moved at 09:00 on 15 June 2026 there, so that they fall on the 16th, the last on the 15th.
class UnconfirmedBump : public testing::Test {
protected:
    void SetUp() override
    {
        at("2026-06-15T12:00:00.000Z");
        ASSERT_EQ(backend
                      .json("PUT", u"/companies/"_s + backend.companyId(ann),
                          Json { { "timezone", "America/Sao_Paulo" } }, ann)
                      .status,
            200);
        const auto entry = [](const char *title, int days, const char *time,
                               const Json &confirmation) {
            Json made { { "activity_type", "measurement" }, { "title", title },
                { "days_from_now", days }, { "time", time }, { "assign_to", "current_user" } };
            made.update(confirmation);
            return made;
        };
        const Json bump { { "initial_status", "unconfirmed" }, { "bump_enabled", true },
            { "bump_check_time", "08:00" }, { "bump_days", 2 } };
        Json confirmed = bump;
        confirmed["initial_status"] = "confirmed";
        Json off = bump;
        off["bump_enabled"] = false;
        const Json activities = Json::array({ entry("Bumped", 1, "10:00", bump),
            entry("Confirmed", 1, "11:00", confirmed), entry("Not bumped", 1, "12:00", off),
            entry("Booked after its check", 0, "13:00", bump) });
        std::string design;
        for (const Json &stage : backend.get(u"/kanban-stages"_s, ann).data())
            if (stage["slug"] == "design")
                design = stage["id"];
        const Reply saved
            = backend.json("PATCH", u"/kanban-stages/"_s + QString::fromStdString(design),
                Json { { "auto_actions",
                    Json::array({ Json { { "type", "create_activity" }, { "enabled", true },
                        { "activities", activities } } }) } },
                ann);
        ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();
        const std::string project
            = backend.json("POST", u"/projects"_s, Json { { "title", "Pantry" } }, ann)
                  .data()["id"];
        projectId = QString::fromStdString(project);
        const Reply moved = backend.json("PATCH", u"/projects/"_s + projectId + u"/stage"_s,
            Json { { "stage", "design" } }, ann);
        ASSERT_EQ(moved.status, 200) << moved.bytes.toStdString();
    }

    void at(const char *moment) { clockFolder.write(u"now"_s, moment); }

    // The project's activities by title, as the calendar reads them now.
    std::map<std::string, Json> activities()
    {
        std::map<std::string, Json> byTitle;
        for (const Json &activity :
            backend.get(u"/activities?all=true&project_id="_s + projectId, ann).data())
            byTitle[activity["title"].get<std::string>()] = activity;
        return byTitle;
    }

    std::map<std::string, std::string> days()
    {
        std::map<std::string, std::string> byTitle;
        for (const auto &[title, activity] : activities())
            byTitle[title] = activity["scheduled_date"].get<std::string>().substr(0, 10);
        return byTitle;
    }

    testsupport::TemporaryDataFolder clockFolder;
    BackendProcess backend { QString(),
        QStringList { u"--clock-file"_s, clockFolder.filePath(u"now"_s) } };
    QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    QString projectId;
};

// An activity still unconfirmed at its day's check time moves the stage's days ahead, once for
// every check it met, the confirmed one and the one without a bump stay, and one booked after
// its day's check has passed is not moved for it.
TEST_F(UnconfirmedBump, AnActivityStillUnconfirmedAtItsChecksMovesAheadUntilConfirmed)
{
    const std::map<std::string, std::string> booked { { "Bumped", "2026-06-16" },
        { "Confirmed", "2026-06-16" }, { "Not bumped", "2026-06-16" },
        { "Booked after its check", "2026-06-15" } };
    EXPECT_EQ(days(), booked);
    EXPECT_EQ(activities()["Bumped"]["status"], "scheduled");
    EXPECT_EQ(activities()["Confirmed"]["status"], "confirmed");

    // 07:59 on the 16th in São Paulo: the check has not come.
    at("2026-06-16T10:59:00.000Z");
    EXPECT_EQ(days(), booked);

    at("2026-06-16T11:00:00.000Z");
    std::map<std::string, std::string> expected = booked;
    expected["Bumped"] = "2026-06-18";
    EXPECT_EQ(days(), expected);
    Json bumped = activities()["Bumped"];
    EXPECT_EQ(bumped["bump_count"], 1);
    EXPECT_EQ(bumped["last_bump_at"], "2026-06-16T11:00:00.000Z");
    EXPECT_EQ(bumped["scheduled_time"], "10:00");

    // Nobody looked for a week: the checks of the 18th, the 20th and the 22nd each moved it.
    at("2026-06-22T12:00:00.000Z");
    expected["Bumped"] = "2026-06-24";
    EXPECT_EQ(days(), expected);
    bumped = activities()["Bumped"];
    EXPECT_EQ(bumped["bump_count"], 4);
    EXPECT_EQ(bumped["last_bump_at"], "2026-06-22T11:00:00.000Z");

    // Confirmed, it stays on its day.
    const Reply confirmed = backend.json("POST",
        u"/activities/"_s + QString::fromStdString(bumped["id"].get<std::string>()) + u"/confirm"_s,
        Json::object(), ann);
    ASSERT_EQ(confirmed.status, 200) << confirmed.bytes.toStdString();
    at("2026-06-24T12:00:00.000Z");
    EXPECT_EQ(days(), expected);
    EXPECT_EQ(activities()["Bumped"]["bump_count"], 4);
}

} // namespace unconfirmedbumptest
