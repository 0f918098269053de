/*
 * Posts windows of design work to the backend and checks the sums its report gives back. The
 * fixture adds a member to the owner's company and makes one project, so both people record
 * against the same project and the token tells whose time it is. Each test records first and then
 * compares the report with seconds added up by hand. Refused or repeated windows show themselves
 * by leaving those sums unchanged.
 */
#include "live_client.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;

namespace designtimestest {

class DesignTimesLive : public backendtest::LiveClientTest {
protected:
    DesignTimesLive()
    {
        memberToken = backend.memberOf(ownerToken, u"dee@shop.com"_s, u"member"_s);
        project = QString::fromStdString(
            backend.json("POST", u"/projects"_s, Json { { "title", "Oak kitchen" } }, ownerToken)
                .data()["id"]
                .get<std::string>());
    }

    // Gives back only the status, so a test can either check it or ignore it while filling in
    // data.
    int record(const QString &token, const char *session, const char *startedAt, int seconds,
        const Json &extra = Json::object())
    {
        Json body { { "client_session_id", session }, { "started_at", startedAt },
            { "seconds", seconds } };
        // The extra members are merged last, so they can add a field such as user_id and would
        // also replace a default of the same name.
        body.update(extra);
        return backend.json("POST", u"/projects/"_s + project + u"/design-time"_s, body, token)
            .status;
    }

    Json report(const QString &token, const QString &query = u"?from=2026-03-01&to=2026-03-31"_s)
    {
        return backend.get(u"/reports/design-time"_s + query, token).data();
    }

    QString memberToken;
    QString project;
};

TEST_F(DesignTimesLive, AWindowCountsOnceForTheSignedInUserAndNeverForAnotherNamedInTheBody)
{
    EXPECT_LT(record(ownerToken, "s1", "2026-03-02T09:00:00.000Z", 120), 300);
    // The same window sent again after a lost answer.
    EXPECT_LT(record(ownerToken, "s1", "2026-03-02T09:00:00.000Z", 120), 300);
    EXPECT_LT(record(ownerToken, "s1", "2026-03-02T09:02:00.000Z", 60), 300);
    const QString owner = backend.userId(ownerToken);
    EXPECT_LT(record(ownerToken, "s2", "2026-03-03T09:00:00.000Z", 30,
                  Json { { "user_id", owner.toStdString() } }),
        300);
    // Naming the owner from the member's session is refused, although the owner may name herself
    // just above.
    EXPECT_EQ(record(memberToken, "s3", "2026-03-03T10:00:00.000Z", 600,
                  Json { { "user_id", owner.toStdString() } }),
        422);
    EXPECT_EQ(record(ownerToken, "s4", "2026-03-03T10:00:00.000Z", 0), 422);
    const Json sums = report(ownerToken);
    // 120 + 60 + 30 = 210: the repeated window adds nothing, and the refused 600 and 0 seconds are
    // left out. The two sessions are s1 and s2.
    EXPECT_EQ(sums["total_seconds"], 210);
    EXPECT_EQ(sums["sessions"], 2);
}

TEST_F(DesignTimesLive, TheOwnerSeesTheTeamByDesignerAndProjectAndAMemberOnlyTheirOwnTime)
{
    record(ownerToken, "s1", "2026-03-02T09:00:00.000Z", 3600);
    record(memberToken, "s2", "2026-03-05T09:00:00.000Z", 900);
    // Outside the period.
    record(memberToken, "s3", "2026-04-01T09:00:00.000Z", 50);

    const Json company = report(ownerToken);
    EXPECT_EQ(company["scope"], "company");
    // 3600 + 900 = 4500; the 50 seconds of 1 April fall after the default query's last day, 31
    // March.
    EXPECT_EQ(company["total_seconds"], 4500);
    ASSERT_EQ(company["by_designer"].size(), 2);
    EXPECT_EQ(company["by_designer"][0]["name"], "Tester");
    EXPECT_EQ(company["by_project"][0]["name"], "Oak kitchen");
    EXPECT_EQ(company["by_project"][0]["sessions"], 2);

    const Json own = report(memberToken);
    EXPECT_NE(own["scope"], "company");
    EXPECT_EQ(own["total_seconds"], 900);
    ASSERT_EQ(own["by_designer"].size(), 1);
    EXPECT_EQ(own["by_designer"][0]["id"], backend.userId(memberToken).toStdString());
    // A project filter that matches none of his time gives a zero total.
    EXPECT_EQ(report(memberToken, u"?project_id=999"_s)["total_seconds"], 0);
}

} // namespace designtimestest
