/*
 * Stores projects and quotes with dates counted from today and checks how /reminders/summary sorts
 * them into overdue, due today, upcoming, expiring and awaiting an answer. Besides the records
 * that belong in a group there are others that nearly do, so each list is compared whole or by its
 * size. Bob's project, due the same day as one of Ann's, checks that each company gets only its
 * own.
 */
#include "sales_fixture.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// Negative numbers give past days. Fixed dates wouldn't do, as the summary counts from the current
// day.
std::string inDays(int days)
{
    return QDate::currentDate().addDays(days).toString(Qt::ISODate).toStdString();
}

std::vector<std::string> titlesOf(const Json &list, const char *key)
{
    std::vector<std::string> found;
    for (const Json &entry : list)
        found.push_back(entry[key]);
    return found;
}

TEST(DailySummary, CountsDeadlinesAndQuotesFromTheStoredRecords)
{
    SalesShop s;
    const std::string client
        = idOf(s.backend.json("POST", u"/clients"_s, Json { { "name", "Ash" } }, s.ann))
              .toStdString();
    // Late, Today and Soon each belong to one group. Later, 30 days off, is too far to be
    // upcoming, and DoneLate is nine days past but completed, so not overdue.
    for (const auto &[title, days, stage] :
        std::vector<std::tuple<const char *, int, const char *>> { { "Late", -3, "design" },
            { "Today", 0, "lead" }, { "Soon", 5, "production" }, { "Later", 30, "lead" },
            { "DoneLate", -9, "completed" } }) {
        s.backend.json("POST", u"/projects"_s,
            Json { { "title", title }, { "deadline", inDays(days) }, { "stage", stage },
                { "client_id", client } },
            s.ann);
    }
    s.backend.json("POST", u"/projects"_s, Json { { "title", "NoDeadline" } }, s.ann);
    // Expires in two days but was sent only yesterday, so it is expiring and needs no follow-up
    // yet. The next quote is the reverse: valid for 40 days, sent ten days ago.
    s.quote(Json { { "status", "sent" }, { "valid_until", inDays(2) }, { "sent_at", inDays(-1) },
        { "client_id", client } });
    s.quote(
        Json { { "status", "sent" }, { "valid_until", inDays(40) }, { "sent_at", inDays(-10) } });
    // Its dates would fit both quote lists; being accepted keeps it out. The quote after it
    // expired yesterday, so it is no longer expiring.
    s.quote(Json {
        { "status", "accepted" }, { "valid_until", inDays(1) }, { "sent_at", inDays(-10) } });
    s.quote(
        Json { { "status", "sent" }, { "valid_until", inDays(-1) }, { "sent_at", inDays(-2) } });
    s.backend.json(
        "POST", u"/projects"_s, Json { { "title", "Bob's" }, { "deadline", inDays(0) } }, s.bob);

    const Reply reply = s.backend.get(u"/reminders/summary"_s, s.ann);
    ASSERT_EQ(reply.status, 200);
    const Json summary = reply.data();
    EXPECT_EQ(
        titlesOf(summary["overdue_projects"], "title"), (std::vector<std::string> { "Late" }));
    // Counted as a positive number, from a deadline of -3.
    EXPECT_EQ(summary["overdue_projects"][0]["days_overdue"], 3);
    EXPECT_EQ(summary["overdue_projects"][0]["client"], "Ash");
    EXPECT_EQ(
        titlesOf(summary["due_today_projects"], "title"), (std::vector<std::string> { "Today" }));
    EXPECT_EQ(
        titlesOf(summary["upcoming_projects"], "title"), (std::vector<std::string> { "Soon" }));
    EXPECT_EQ(summary["upcoming_projects"][0]["days_until"], 5);
    ASSERT_EQ(summary["expiring_quotes"].size(), 1u);
    EXPECT_EQ(summary["expiring_quotes"][0]["days_until"], 2);
    EXPECT_EQ(summary["expiring_quotes"][0]["client"], "Ash");
    ASSERT_EQ(summary["quotes_needing_followup"].size(), 1u);
    EXPECT_EQ(summary["quotes_needing_followup"][0]["days_without_response"], 10);

    const Json bobs = s.backend.get(u"/reminders/summary"_s, s.bob).data();
    EXPECT_EQ(
        titlesOf(bobs["due_today_projects"], "title"), (std::vector<std::string> { "Bob's" }));
    EXPECT_TRUE(bobs["overdue_projects"].empty());
}

} // namespace
