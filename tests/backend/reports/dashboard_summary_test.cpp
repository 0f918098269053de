/*
 * Runs the dashboard summary against a live backend process whose clock is read from a file, so
 * that "today" and "this month" are set by the test. Each case fills a fresh company through the
 * HTTP routes, then compares the figures of /dashboard/summary with sums worked out by hand. The
 * cases with tables add one record at a time and read the summary again, so a wrong figure points
 * at the record that caused it. The later cases carry the same data into the analytics reports and
 * through a replaced quote.
 */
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
    // The body runs after the members below are initialised, so ann's company already exists when
    // the time is first written. Only what the cases do afterwards can count on June 15th.
    DashboardSummaryRoute() { clockFolder.write(u"now"_s, "2026-06-15T12:00:00.000Z"); }

    // Creates a record and hands back its id as text, whatever JSON type the reply gives it, so
    // that it can go straight into a later path or body. Callers that only need the side effect
    // drop the result.
    QString post(const char *path, const Json &body, const QString &token)
    {
        const Reply reply = backend.json("POST", QString::fromUtf8(path), body, token);
        // A failed write is reported with its path and reply but does not stop the case, so later
        // figures may fail as a consequence; read the first failure first.
        EXPECT_LT(reply.status, 300) << path << reply.bytes.toStdString();
        const Json id = reply.data()["id"];
        return QString::fromStdString(id.is_string() ? id.get<std::string>() : id.dump());
    }

    // Records a payment against an invoice through post(), so a refusal is reported there. The day
    // and the status are left to the caller because both decide whether the money counts.
    void pay(const QString &invoice, double amount, const char *day, const char *status)
    {
        post("/payments",
            Json { { "invoice_id", invoice.toStdString() }, { "amount", amount },
                { "payment_method", "Cash" }, { "payment_date", day }, { "status", status } },
            ann);
    }

    // The order of these three members matters: the backend is given a path inside the folder, and
    // ann comes from a call on the backend. Destruction runs the other way, so the folder outlives
    // the process that reads from it.
    testsupport::TemporaryDataFolder clockFolder;
    BackendProcess backend { QString(),
        QStringList { u"--clock-file"_s, clockFolder.filePath(u"now"_s) } };
    // Serves as the token of the company's owner in the requests below.
    QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
};

TEST_F(DashboardSummaryRoute, ANewCompanyIsGettingStartedWithEveryFigureZero)
{
    const Reply reply = backend.get(u"/dashboard/summary"_s, ann);
    ASSERT_EQ(reply.status, 200);
    // The whole object is compared, so a field added to or dropped from the summary fails here
    // too. Json::array() is spelled out because bare braces would not make an empty list. Numbers
    // compare by value, so 0 and 0.0 are equal.
    EXPECT_EQ(reply.data(),
        (Json { { "invoice_stats",
                    { { "overdue_count", 0 }, { "overdue_total", 0.0 }, { "currency", "USD" },
                        { "totals", Json::array() } } },
            { "payment_stats",
                { { "total_completed", 0.0 }, { "currency", "USD" },
                    { "totals", Json::array() } } },
            { "open_quotes",
                { { "count", 0 }, { "total", 0.0 }, { "currency", "USD" },
                    { "totals", Json::array() } } },
            { "active_projects_count", 0 }, { "today_tasks_count", 0 },
            { "pending_warnings_count", 0 }, { "is_getting_started", true } }));
}

TEST_F(DashboardSummaryRoute, CountsTheMonthsMoneyTheOpenQuotesAndTheOverdueInvoicesOnItsClock)
{
    const QString kitchen = post("/projects", Json { { "title", "Kitchen" } }, ann);
    // Closed from the start, so active_projects_count must stay at 1 for Kitchen alone.
    post("/projects", Json { { "title", "Done" }, { "status", "completed" } }, ann);
    // Draft and sent quotes are the open ones: 100 + 250.5 = 350.5 with a count of 2. The accepted
    // 900 and the rejected 40 must stay out of both.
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
    // Due the day before the clock's day, so it is overdue for what is left to pay: 300 less the
    // 120 paid below is 180.
    const QString overdue = post("/invoices",
        Json { { "status", "sent" }, { "total", 300 }, { "due_date", "2026-06-14" } }, ann);
    const QString dueToday = post("/invoices",
        Json { { "status", "sent" }, { "total", 80 }, { "due_date", "2026-06-15" } }, ann);
    // Long past its due date but still a draft, so it must add nothing to the overdue figures.
    post("/invoices", Json { { "status", "draft" }, { "total", 70 }, { "due_date", "2026-01-01" } },
        ann);
    // Only this payment is both completed and in June, which gives total_completed 120. The 30 of
    // May 31st still lowers what its invoice owes, while the pending 10 counts in neither place.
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
    EXPECT_EQ(data["open_quotes"], Json::parse(R"({"count": 2, "total": 350.5, "currency": "USD",
        "totals": [{"currency": "USD", "count": 2, "total": 350.5}]})"));
    EXPECT_EQ(data["invoice_stats"], Json::parse(R"({"overdue_count": 1, "overdue_total": 180.0,
        "currency": "USD", "totals": [{"currency": "USD", "count": 1, "total": 180.0}]})"));
    EXPECT_EQ(data["active_projects_count"], 1);
    EXPECT_EQ(data["today_tasks_count"], 1);
    EXPECT_EQ(data["is_getting_started"], false);

    // A day on, the invoice due today is overdue too.
    clockFolder.write(u"now"_s, "2026-06-16T12:00:00.000Z");
    // The second invoice adds 80 - 30 = 50, its pending 10 not being taken off, so 180 becomes
    // 230. The same process answers by the new time, without a restart.
    EXPECT_EQ(backend.get(u"/dashboard/summary"_s, ann).data()["invoice_stats"],
        Json::parse(R"({"overdue_count": 2, "overdue_total": 230.0, "currency": "USD",
            "totals": [{"currency": "USD", "count": 2, "total": 230.0}]})"));
}

// A task counts on the day it is due, whatever its time, unless it is completed or cancelled; a
// payment counts in the month of its day. Each case is added to the others.
TEST_F(DashboardSummaryRoute, CountsTheTasksOfTodayAndThePaymentsOfTheMonthByTheirDays)
{
    const auto summary = [this] { return backend.get(u"/dashboard/summary"_s, ann).data(); };
    struct TaskCase {
        const char *what;
        Json dueDate, status;
        int counted;
    };
    // A null value marks a field to leave out of the request altogether, which is not the same as
    // sending it as null.
    const Json absent;
    const TaskCase tasks[] = {
        { "pending today", "2026-06-15", "pending", 1 },
        { "in progress today at a time", "2026-06-15T08:30:00", "in_progress", 1 },
        { "snoozed today", "2026-06-15", "snoozed", 1 },
        { "of no status today", "2026-06-15", absent, 1 },
        { "completed today", "2026-06-15", "completed", 0 },
        { "cancelled today", "2026-06-15", "cancelled", 0 },
        { "pending yesterday", "2026-06-14", "pending", 0 },
        { "pending tomorrow", "2026-06-16", "pending", 0 },
        { "of a day written otherwise", "15/06/2026", "pending", 0 },
        { "of no day", absent, "pending", 0 },
    };
    // Kept as a running total because the tasks pile up in one company. The four open tasks of
    // today bring it to 4, and the rows after them must leave it there.
    int expected = 0;
    for (const TaskCase &c : tasks) {
        Json fields { { "title", c.what } };
        if (!c.dueDate.is_null())
            fields["due_date"] = c.dueDate;
        if (!c.status.is_null())
            fields["status"] = c.status;
        post("/tasks", fields, ann);
        expected += c.counted;
        EXPECT_EQ(summary()["today_tasks_count"], expected) << c.what;
    }

    // At 1000 the invoice is well above the 350.25 that all the payments below add up to, whatever
    // their status, so no case pays more than is owed.
    const QString invoice
        = post("/invoices", Json { { "status", "sent" }, { "total", 1000 } }, ann);
    struct PaymentCase {
        const char *what;
        const char *day;
        double amount;
        const char *status;
        double counted;
    };
    const PaymentCase payments[] = {
        { "on the first of the month", "2026-06-01", 100, "completed", 100 },
        { "on its last day at night", "2026-06-30T23:30:00", 20.25, "completed", 20.25 },
        { "on the last day of the month before", "2026-05-31", 50, "completed", 0 },
        { "on the first of the next", "2026-07-01", 50, "completed", 0 },
        { "a year before", "2025-06-10", 50, "completed", 0 },
        { "pending in the month", "2026-06-10", 40, "pending", 0 },
        { "failed in the month", "2026-06-11", 40, "failed", 0 },
    };
    // Goes to 100, then 120.25, and must not move for the remaining rows. Both amounts are exact
    // in binary, so comparing doubles for equality holds.
    double paid = 0;
    for (const PaymentCase &c : payments) {
        pay(invoice, c.amount, c.day, c.status);
        paid += c.counted;
        EXPECT_EQ(summary()["payment_stats"]["total_completed"], paid) << c.what;
    }
}

// A project is active unless it is completed, cancelled or archived, or stands in a final or
// cancelled column of the board whatever its status; a deleted one is gone.
TEST_F(DashboardSummaryRoute, CountsTheProjectsThatAreNeitherClosedNorDeleted)
{
    const auto active = [this] {
        return backend.get(u"/dashboard/summary"_s, ann).data()["active_projects_count"];
    };
    struct ProjectCase {
        const char *status;
        const char *stage;
        int counted;
    };
    // Status and stage are tried apart and together, since either can close a project: "active" in
    // the completed stage counts 0, and so does one sent with no status in the lost stage. A null
    // pointer leaves the field out of the request.
    const ProjectCase cases[] = { { nullptr, nullptr, 1 }, { "active", nullptr, 1 },
        { "on_hold", nullptr, 1 }, { "completed", nullptr, 0 }, { "cancelled", nullptr, 0 },
        { "archived", nullptr, 0 }, { "active", "installation", 1 }, { "active", "completed", 0 },
        { nullptr, "lost", 0 }, { "active", "cancelled", 0 }, { "completed", "completed", 0 } };
    int expected = 0;
    for (const ProjectCase &c : cases) {
        Json fields { { "title", "Kitchen" } };
        if (c.status)
            fields["status"] = c.status;
        if (c.stage)
            fields["stage"] = c.stage;
        post("/projects", fields, ann);
        expected += c.counted;
        // The pointers are tested before streaming, as a null char pointer must not be written to
        // a stream.
        EXPECT_EQ(active(), expected)
            << (c.status ? c.status : "of no status") << " in " << (c.stage ? c.stage : "no stage");
    }
    // Counted first, 4 going to 5, so that the drop back to 4 after the delete is known to come
    // from the delete.
    const QString gone = post("/projects", Json { { "title", "Gone" } }, ann);
    EXPECT_EQ(active(), expected + 1);
    ASSERT_EQ(backend.send("DELETE", u"/projects/"_s + gone, {}, ann).status, 200);
    EXPECT_EQ(active(), expected);
}

// The right is withdrawn from a member who had it, so the refusal can only come from the changed
// permission and not from a missing membership.
TEST_F(DashboardSummaryRoute, IsRefusedToAMemberWithoutTheSummaryRight)
{
    const std::string oak = backend.get(u"/auth/user"_s, ann).data()["user"]["company"]["id"];
    const QString bob = backend.registerUser(u"bob@example.com"_s);
    // The owner invites and bob himself accepts, with his own token. Neither reply is checked
    // here; the 200 asserted next would fail if bob had not joined.
    backend.json("POST", u"/companies/"_s + QString::fromStdString(oak) + u"/team"_s,
        Json { { "email", "bob@example.com" }, { "role", "member" } }, ann);
    backend.send("POST",
        u"/invitations/"_s + backend.invitationToken(u"bob@example.com"_s) + u"/accept"_s, {}, bob);
    ASSERT_EQ(backend.get(u"/dashboard/summary"_s, bob).status, 200);

    // Changes this one permission and leaves the member role unmentioned.
    backend.json("PUT",
        u"/companies/"_s + QString::fromStdString(oak) + u"/team/"_s + backend.userId(bob),
        Json { { "permissions", { { "dashboard.summary", false } } } }, ann);
    const Reply refused = backend.get(u"/dashboard/summary"_s, bob);
    EXPECT_EQ(refused.status, 403);
    // The refusal names the missing permission at the top level of the reply, not under its data.
    EXPECT_EQ(refused.json["required_permission"], "dashboard.summary");
}

} // namespace dashboardsummarybackendtest

namespace dashboardsummarybackendtest {

// A São Paulo shop that bills in reais sends one customer an invoice and a quote in euros:
// every figure is the reais' alone, each currency's total stands apart and the euros are listed
// as not counted, on the dashboard and in the revenue, customers, jobs and sales tax reports.
// A payment stamped just after midnight UTC on June 1st is paid on May 31st in São Paulo.
TEST_F(DashboardSummaryRoute, FiguresOfOneCurrencyNeverTakeInAnothers)
{
    const QString company = backend.companyId(ann);
    // Moves the company to UTC-3, where 2026-06-01T01:00Z is 22:00 on May 31st. The first payment
    // below therefore falls outside June.
    ASSERT_EQ(backend
                  .json("PUT", u"/companies/"_s + company,
                      Json { { "timezone", "America/Sao_Paulo" } }, ann)
                  .status,
        200);
    // A new company reports in USD, as the first case shows, so it must be switched before reais
    // can be the main figures.
    ASSERT_LT(backend
                  .json("PUT", u"/companies/"_s + company + u"/settings/pricing"_s,
                      Json { { "currency", "BRL" } }, ann)
                  .status,
        300);
    const QString client = post("/clients", Json { { "name", "Ana Reis" } }, ann);
    const QString project = post(
        "/projects", Json { { "title", "Cozinha" }, { "client_id", client.toStdString() } }, ann);
    // Subtotal equals total, so no tax enters the figures, and the due date of June 10th makes
    // each invoice overdue on the clock's day.
    const auto invoice = [&](const char *currency, double total) {
        return post("/invoices",
            Json { { "status", "sent" }, { "currency", currency }, { "total", total },
                { "subtotal", total }, { "client_id", client.toStdString() },
                { "issue_date", "2026-06-01" }, { "due_date", "2026-06-10" } },
            ann);
    };
    const QString reais = invoice("BRL", 1950.40);
    const QString euros = invoice("EUR", 6080.25);
    // Out of June's money but still paid toward the invoice: 1950.40 - 100.10 - 200.20 leaves
    // 1650.10 overdue, while the month shows 200.20.
    pay(reais, 100.10, "2026-06-01T01:00:00Z", "completed");
    pay(reais, 200.20, "2026-06-12", "completed");
    pay(euros, 80.25, "2026-06-12", "completed");
    for (const auto &[currency, total] :
        std::vector<std::pair<const char *, double>> { { "BRL", 400.5 }, { "EUR", 990.99 } })
        post("/quotes",
            Json { { "status", "sent" }, { "currency", currency }, { "total", total },
                { "project_id", project.toStdString() } },
            ann);

    const Json summary = backend.get(u"/dashboard/summary"_s, ann).data();
    // The count spans both currencies and the total does not: two invoices are overdue, yet
    // overdue_total is the 1650.1 in reais. Only under totals do the euros appear, as 6080.25 -
    // 80.25 = 6000.
    EXPECT_EQ(summary["invoice_stats"], Json::parse(R"({"overdue_count": 2,
        "overdue_total": 1650.1, "currency": "BRL", "totals": [
            {"currency": "BRL", "count": 1, "total": 1650.1},
            {"currency": "EUR", "count": 1, "total": 6000.0}]})"));
    EXPECT_EQ(summary["payment_stats"], Json::parse(R"({"total_completed": 200.2,
        "currency": "BRL", "totals": [{"currency": "BRL", "count": 1, "total": 200.2},
            {"currency": "EUR", "count": 1, "total": 80.25}]})"));
    EXPECT_EQ(summary["open_quotes"], Json::parse(R"({"count": 2, "total": 400.5,
        "currency": "BRL", "totals": [{"currency": "BRL", "count": 1, "total": 400.5},
            {"currency": "EUR", "count": 1, "total": 990.99}]})"));

    // The period covers all dates, so the payment of May 31st counts here although the month's
    // figure above left it out.
    const Json reports = backend.get(u"/analytics/reports?period=all"_s, ann).data();
    EXPECT_EQ(reports["currency"], "BRL");
    // Revenue here is what was invoiced, 1950.4, and not the 300.3 that was paid.
    EXPECT_EQ(reports["revenue"]["total_revenue"], 1950.4);
    EXPECT_EQ(reports["revenue"]["other_currencies"],
        Json::parse(R"([{"currency": "EUR", "invoices": 1, "total": 6080.25}])"));
    // Stops the case when the list is not of one row, since the next line indexes the first.
    ASSERT_EQ(reports["paid_by_customer"].size(), 1u) << reports["paid_by_customer"].dump();
    EXPECT_EQ(reports["paid_by_customer"][0]["total_paid"], 300.3);
    EXPECT_EQ(reports["paid_by_customer_other_currencies"],
        Json::parse(R"([{"currency": "EUR", "invoices": 1, "total": 80.25}])"));
    EXPECT_EQ(reports["jobs_other_currencies"],
        Json::parse(R"([{"currency": "EUR", "quotes": 1, "total": 990.99}])"));
    // The conversion counts the quotes of every currency; only the reais' add to the values.
    std::int64_t created = 0;
    // Summed over the rows so that the check does not depend on how quotes are split among
    // salespeople. Adding the euros in would give 1391.49 instead of 400.5.
    double createdValue = 0;
    for (const Json &row : reports["quotes_by_salesperson"]) {
        created += row["quotes_created"].get<std::int64_t>();
        createdValue += row["quotes_created_value"].get<double>();
    }
    EXPECT_EQ(created, 2) << reports["quotes_by_salesperson"].dump();
    EXPECT_DOUBLE_EQ(createdValue, 400.5);

    const Json tax = backend.get(u"/analytics/sales-tax?period=all"_s, ann).data();
    EXPECT_EQ(tax["currency"], "BRL");
    EXPECT_EQ(tax["summary"]["total_sales"], 1950.4) << tax.dump();
    EXPECT_EQ(tax["other_currencies"],
        Json::parse(R"([{"currency": "EUR", "invoices": 1, "total": 6080.25}])"));
}

// Money carried from a replaced quote beyond what the new one sells is the client's credit: the
// month's revenue leaves it out, taken off the latest money paid first.
TEST_F(DashboardSummaryRoute, ACreditCarriedFromAReplacedQuoteIsNotRevenue)
{
    const std::string project
        = post("/projects", Json { { "title", "Kitchen" } }, ann).toStdString();
    // Both quotes are made for the same project, which is what lets accepting the second replace
    // the first.
    const auto quote = [&](double total) {
        return post("/quotes",
            Json { { "project_id", project }, { "status", "sent" }, { "currency", "USD" },
                { "total", total }, { "subtotal", total } },
            ann)
            .toStdString();
    };
    const std::string first = quote(1082.50);
    // post() takes a plain pointer; the joined string is a temporary that lives until the call has
    // returned, so it must not be stored first as a pointer.
    post(("/quotes/" + first + "/mark-accepted").c_str(), Json::object(), ann);
    // A deposit in May, the rest in June toward the quote: neither names an order.
    post(("/quotes/" + first + "/record-deposit").c_str(),
        Json { { "amount", 500.0 }, { "payment_method", "cash" }, { "payment_date", "2026-05-20" },
            { "export_quickbooks", false } },
        ann);
    // Sent without a status, yet it counts as paid: the order below shows 500 + 582.5 = 1082.5.
    post("/payments",
        Json { { "quote_id", first }, { "amount", 582.5 }, { "payment_method", "cash" },
            { "payment_date", "2026-06-10" } },
        ann);
    const std::string second = quote(324.75);
    // Accepting now displaces a quote that holds money, so the request confirms the replacement
    // and says that the payments move along with it.
    post(("/quotes/" + second + "/mark-accepted").c_str(),
        Json { { "confirm_supersede", true }, { "payment_action", "carry_over" } }, ann);
    const QString order = post(("/orders/from-quote/" + second).c_str(), Json::object(), ann);
    const Json sold = backend.get(u"/orders/"_s + order, ann).data();
    // Checked before the revenue, so that a carry-over gone wrong is told apart from a wrong
    // monthly figure. The credit is 1082.5 - 324.75 = 757.75.
    ASSERT_EQ(sold["amount_paid"], 1082.5) << sold.dump();
    ASSERT_EQ(sold["credit_amount"], 757.75);

    // 757.75 of the 1,082.50 is the client's: all of June's 582.50, and 175.25 of May's 500.00.
    EXPECT_EQ(
        backend.get(u"/dashboard/summary"_s, ann).data()["payment_stats"]["total_completed"], 0.0);
    // Turning the clock back makes May the current month. The June payment is then in the future
    // but still absorbs its 582.50 of the credit first, which leaves May 500 - 175.25 = 324.75,
    // exactly the price of the second quote.
    clockFolder.write(u"now"_s, "2026-05-25T12:00:00.000Z");
    EXPECT_EQ(backend.get(u"/dashboard/summary"_s, ann).data()["payment_stats"]["total_completed"],
        324.75);
}

} // namespace dashboardsummarybackendtest
