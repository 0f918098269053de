/*
 * Checks the reminders that the backend derives from projects and quotes, and what a user may then
 * do to them. No test creates a reminder: the fixture posts dated projects and a quote, and
 * listing the reminders brings them out. The tests then filter, reschedule, cancel, edit and
 * delete them, and list again to see that the change outlasts the next listing. Dates are relative
 * to the current day, since the backend runs here without a fixed clock.
 */
#include "backend_process.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;

namespace {

// Gives an ISO date such as 2026-03-10, counted from the local current day; a negative number
// gives a past day.
std::string day(int fromToday)
{
    return QDate::currentDate().addDays(fromToday).toString(Qt::ISODate).toStdString();
}

// Ann's company "Oak" has a project due in ten days, one past due, and a sent quote; Cat owns
// "Elm".
class Reminders : public testing::Test {
protected:
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
        backend.json(
            "POST", u"/projects"_s, Json { { "title", "Soon" }, { "deadline", day(10) } }, ann);
        backend.json(
            "POST", u"/projects"_s, Json { { "title", "Late" }, { "deadline", day(-2) } }, ann);
        backend.json("POST", u"/quotes"_s,
            Json { { "number", "Q-7" }, { "status", "sent" }, { "valid_until", day(5) },
                { "sent_at", day(-1) } },
            ann);
    }

    Json list(const QString &query, const QString &token)
    {
        return backend.get(u"/reminders"_s + query, token).data();
    }

    // Keeps the order of the answer, so a comparison with a list checks the sorting as well as the
    // kinds.
    std::vector<std::string> types(const Json &reminders)
    {
        std::vector<std::string> result;
        for (const Json &r : reminders)
            result.push_back(r["type"]);
        return result;
    }

    BackendProcess backend;
    QString ann, cat;
};

TEST_F(Reminders, AreMadeByTypeFromProjectsAndQuotesAndListedByDay)
{
    const Json all = list({}, ann);
    EXPECT_EQ(types(all),
        (std::vector<std::string> {
            "overdue", "follow_up", "quote_expiring", "deadline_approaching" }));
    // The project is due on day 10 and its reminder falls on day 7, three days ahead.
    EXPECT_EQ(all[3]["remind_date"], day(7));
    EXPECT_EQ(all[3]["remindable"]["title"], "Soon");
    // Listing again makes no second reminder of a kind.
    EXPECT_EQ(list({}, ann).size(), 4u);
    EXPECT_EQ(
        types(list(u"?type=quote_expiring"_s, ann)), std::vector<std::string> { "quote_expiring" });
    const QString range
        = u"?from=%1&to=%2"_s.arg(QString::fromStdString(day(0)), QString::fromStdString(day(3)));
    // The range from today to day 3 leaves out the first and the last of the four: the overdue
    // one, and the deadline reminder of day 7.
    EXPECT_EQ(
        types(list(range, ann)), (std::vector<std::string> { "follow_up", "quote_expiring" }));
    EXPECT_TRUE(list({}, cat).empty());
    // The overdue one and nothing later is due for the sidebar's count.
    EXPECT_EQ(backend.get(u"/dashboard/sidebar-counters"_s, ann).data()["reminders"], 1);
}

TEST_F(Reminders, ARescheduledReminderKeepsItsDateAndACancelledOneCannotMove)
{
    const Json soon = list(u"?type=deadline_approaching"_s, ann)[0];
    const QString path = u"/reminders/"_s + QString::fromStdString(soon["id"]);
    // Three refusals come before the accepted move: a past day, a text that is no date, and a
    // valid day sent by the owner of another company, who gets 404 as if the reminder did not
    // exist.
    EXPECT_EQ(
        backend.json("POST", path + u"/reschedule"_s, Json { { "remind_date", day(-1) } }, ann)
            .status,
        422);
    EXPECT_EQ(backend.json("POST", path + u"/reschedule"_s, Json { { "remind_date", "soon" } }, ann)
                  .status,
        422);
    EXPECT_EQ(backend.json("POST", path + u"/reschedule"_s, Json { { "remind_date", day(2) } }, cat)
                  .status,
        404);
    ASSERT_EQ(backend.json("POST", path + u"/reschedule"_s, Json { { "remind_date", day(2) } }, ann)
                  .status,
        200);
    // The project's deadline still points to day 7, so this listing shows that the chosen day is
    // not worked out anew.
    EXPECT_EQ(list(u"?type=deadline_approaching"_s, ann)[0]["remind_date"], day(2));

    ASSERT_EQ(backend.json("POST", path + u"/cancel"_s, Json::object(), ann).status, 200);
    EXPECT_EQ(list(u"?status=cancelled"_s, ann).size(), 1u);
    // Cancelling is final: a second cancel and a move to a valid future day are both refused with
    // 422.
    EXPECT_EQ(backend.json("POST", path + u"/cancel"_s, Json::object(), ann).status, 422);
    EXPECT_EQ(backend.json("POST", path + u"/reschedule"_s, Json { { "remind_date", day(3) } }, ann)
                  .status,
        422);
}

TEST_F(Reminders, AnEditIsCheckedAndADeletedReminderDoesNotComeBack)
{
    const Json late = list(u"?type=overdue"_s, ann)[0];
    const QString path = u"/reminders/"_s + QString::fromStdString(late["id"]);
    const Json edit { { "title", "Call" }, { "message", "Late job" }, { "remind_date", day(1) },
        { "remind_time", "09:05" }, { "channels", { "push", "email" } } };
    ASSERT_EQ(backend.json("PUT", path, edit, ann).status, 200);
    const Json saved = list(u"?type=overdue"_s, ann)[0];
    EXPECT_EQ(saved["remind_time"], "09:05");
    EXPECT_EQ(saved["channels"], Json({ "push", "email" }));
    // The same edit with an empty channel list is refused, so a reminder needs at least one
    // channel.
    Json noChannel = edit;
    noChannel["channels"] = Json::array();
    EXPECT_EQ(backend.json("PUT", path, noChannel, ann).status, 422);

    ASSERT_EQ(backend.send("DELETE", path, {}, ann).status, 200);
    // The project is still past due, so its reminder would be made again here if the deletion were
    // not remembered.
    EXPECT_TRUE(list(u"?type=overdue"_s, ann).empty());
}

} // namespace
