#include "backend_process.h"

#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace dashboardsummarybackendtest {

// The stand-in's "now" is mid-June 2026, so its month and its day are known to the cases.
class DashboardSummaryRoute : public testing::Test {
protected:
    DashboardSummaryRoute() { clockFolder.write(u"now"_s, "2026-06-15T12:00:00.000Z"); }

    QString post(const char *path, const Json &body, const QString &token)
    {
        const Reply reply = backend.json("POST", QString::fromUtf8(path), body, token);
        EXPECT_LT(reply.status, 300) << path << reply.bytes.toStdString();
        const Json id = reply.data()["id"];
        return QString::fromStdString(id.is_string() ? id.get<std::string>() : id.dump());
    }

    void pay(const QString &invoice, double amount, const char *day, const char *status)
    {
        post("/payments",
            Json { { "invoice_id", invoice.toStdString() }, { "amount", amount },
                { "payment_method", "Cash" }, { "payment_date", day }, { "status", status } },
            ann);
    }

    testsupport::TemporaryDataFolder clockFolder;
    BackendProcess backend { QString(),
        QStringList { u"--clock-file"_s, clockFolder.filePath(u"now"_s) } };
    QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
};

TEST_F(DashboardSummaryRoute, ANewCompanyIsGettingStartedWithEveryFigureZero)
{
    const Reply reply = backend.get(u"/dashboard/summary"_s, ann);
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.data(),
        (Json { { "invoice_stats", { { "overdue_count", 0 }, { "overdue_total", 0.0 } } },
            { "payment_stats", { { "total_completed", 0.0 } } },
            { "open_quotes", { { "count", 0 }, { "total", 0.0 } } }, { "active_projects_count", 0 },
            { "today_tasks_count", 0 }, { "pending_warnings_count", 0 },
            { "is_getting_started", true } }));
}

TEST_F(DashboardSummaryRoute, CountsTheMonthsMoneyTheOpenQuotesAndTheOverdueInvoicesOnItsClock)
{
    const QString kitchen = post("/projects", Json { { "title", "Kitchen" } }, ann);
    post("/projects", Json { { "title", "Done" }, { "status", "completed" } }, ann);
    for (const auto &[status, total] : std::vector<std::pair<const char *, double>> {
             { "draft", 100 }, { "sent", 250.5 }, { "accepted", 900 }, { "rejected", 40 } }) {
        // A quote is accepted through its action, never by a plain write.
        const bool accepted = std::string_view(status) == "accepted";
        const QString quote = post("/quotes",
            Json { { "project_id", kitchen.toStdString() },
                { "status", accepted ? "sent" : status }, { "total", total } },
            ann);
        if (accepted)
            post(
                ("/quotes/" + quote.toStdString() + "/mark-accepted").c_str(), Json::object(), ann);
    }
    const QString overdue = post("/invoices",
        Json { { "status", "sent" }, { "total", 300 }, { "due_date", "2026-06-14" } }, ann);
    const QString dueToday = post("/invoices",
        Json { { "status", "sent" }, { "total", 80 }, { "due_date", "2026-06-15" } }, ann);
    post("/invoices", Json { { "status", "draft" }, { "total", 70 }, { "due_date", "2026-01-01" } },
        ann);
    pay(overdue, 120, "2026-06-01", "completed");
    pay(dueToday, 30, "2026-05-31", "completed");
    pay(dueToday, 10, "2026-06-02", "pending");
    for (const auto &[day, status] :
        std::vector<std::pair<const char *, const char *>> { { "2026-06-15", "pending" },
            { "2026-06-15", "completed" }, { "2026-06-16", "pending" } })
        post(
            "/tasks", Json { { "title", "Call" }, { "due_date", day }, { "status", status } }, ann);

    const Json data = backend.get(u"/dashboard/summary"_s, ann).data();
    EXPECT_EQ(data["payment_stats"]["total_completed"], 120.0);
    EXPECT_EQ(data["open_quotes"], (Json { { "count", 2 }, { "total", 350.5 } }));
    EXPECT_EQ(data["invoice_stats"], (Json { { "overdue_count", 1 }, { "overdue_total", 180.0 } }));
    EXPECT_EQ(data["active_projects_count"], 1);
    EXPECT_EQ(data["today_tasks_count"], 1);
    EXPECT_EQ(data["is_getting_started"], false);

    // A day on, the invoice due today is overdue too.
    clockFolder.write(u"now"_s, "2026-06-16T12:00:00.000Z");
    EXPECT_EQ(backend.get(u"/dashboard/summary"_s, ann).data()["invoice_stats"],
        (Json { { "overdue_count", 2 }, { "overdue_total", 230.0 } }));
}

TEST_F(DashboardSummaryRoute, IsRefusedToAMemberWithoutTheSummaryRight)
{
    const std::string oak = backend.get(u"/auth/user"_s, ann).data()["user"]["company"]["id"];
    const QString bob = backend.registerUser(u"bob@example.com"_s);
    backend.json("POST", u"/companies/"_s + QString::fromStdString(oak) + u"/team"_s,
        Json { { "email", "bob@example.com" }, { "role", "member" } }, ann);
    backend.send("POST",
        u"/invitations/"_s + backend.invitationToken(u"bob@example.com"_s) + u"/accept"_s, {}, bob);
    ASSERT_EQ(backend.get(u"/dashboard/summary"_s, bob).status, 200);

    backend.json("PUT",
        u"/companies/"_s + QString::fromStdString(oak) + u"/team/"_s + backend.userId(bob),
        Json { { "permissions", { { "dashboard.summary", false } } } }, ann);
    const Reply refused = backend.get(u"/dashboard/summary"_s, bob);
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.json["required_permission"], "dashboard.summary");
}

} // namespace dashboardsummarybackendtest
