#include "sales_fixture.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace sidebarcountersbackendtest {

// The companies of the fixture keep no time zone, so their day is the UTC day.
std::string utcInDays(int days)
{
    return QDateTime::currentDateTimeUtc().date().addDays(days).toString(Qt::ISODate).toStdString();
}

TEST(SidebarCounters, CountTodayDueAndOverdueFromTheRecords)
{
    SalesShop s;
    for (const int days : { 0, 0, 1, -1 }) {
        s.backend.json("POST", u"/activities"_s,
            Json { { "title", "Install" }, { "scheduled_date", utcInDays(days) } }, s.ann);
    }
    for (const auto &[days, done] : std::vector<std::pair<int, bool>> {
             { -2, false }, { 0, false }, { 0, true }, { 3, false } }) {
        s.backend.json("POST", u"/reminders"_s,
            Json { { "title", "Call" }, { "due_date", utcInDays(days) }, { "is_completed", done } },
            s.ann);
    }
    s.invoice(Json { { "due_date", "2020-01-31" } });
    s.invoice(Json { { "due_date", "2099-01-31" } });
    s.invoice(Json { { "status", "draft" }, { "due_date", "2020-01-31" } });
    const QString paid = s.invoice(Json { { "due_date", "2020-01-31" }, { "total", 50 } });
    s.pay(paid, 50);
    s.backend.json("POST", u"/activities"_s,
        Json { { "title", "Bob's" }, { "scheduled_date", utcInDays(0) } }, s.bob);

    const Reply reply = s.backend.get(u"/dashboard/sidebar-counters"_s, s.ann);
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.data(), (Json { { "calendar", 2 }, { "reminders", 2 }, { "invoices", 1 } }));
    const Json bobs = s.backend.get(u"/dashboard/sidebar-counters"_s, s.bob).data();
    EXPECT_EQ(bobs["calendar"], 1);
    EXPECT_EQ(bobs["invoices"], 0);
}

} // namespace sidebarcountersbackendtest
