/*
 * Checks the analytics reports, the sales tax report and the commission summary of a running
 * backend against figures worked out by hand. A fixture starts the backend on a clock read from a
 * file, fills two companies with records over HTTP at chosen moments and leaves the clock at the
 * "now" the tests read with. That costly setup happens once and is shared by all the suites, so
 * tests mostly read, and those that change a permission put it back before they check anything.
 * The parameterised suites at the end cover periods, rights and malformed queries, and reach the
 * shop through the same static pointer.
 */
#include "backend_process.h"

#include "support/temporary_data_folder.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// A Lisbon kitchen shop in euros, "now" being 00:30 of Thursday 15 April 2027 there (23:30 of
// the 14th in UTC, summer time having begun on 28 March): a day whose UTC date is the day
// before. Its records are written at chosen moments of the stand-in's clock, each figure below
// summed from them by hand. Bob's company, with records of its own, must never count in Oak's.
struct LisbonShop {
    // Declared before the backend because members are built in this order and the backend's
    // arguments need a path in this folder. Destruction runs the other way, so the backend ends
    // before its clock's folder goes.
    testsupport::TemporaryDataFolder clockFolder;
    // The clock moves over a year: the sessions signed in at its start must outlive that.
    BackendProcess backend { QString(),
        QStringList { u"--clock-file"_s, clockFolder.filePath(u"now"_s), u"--session-idle-hours"_s,
            u"87600"_s, u"--session-lifetime-hours"_s, u"87600"_s } };
    // Session tokens, one per person, passed with requests to say who is asking. The strings below
    // them are ids from the replies, kept so that records can refer to each other and tests can
    // compare against them.
    QString ann, bob, fay, sam, ivo;
    std::string rui, ines, fayId, araujo, escola, rate, bobRate;
    std::string p1, p2, p3, p4, p5;
    std::string visit; // the key of the company's own kind of activity

    // Sets the backend's time by replacing the whole content of the file it was started with. The
    // moment is in UTC and holds for each later request until the next call, so a record's
    // creation time is whatever was set last.
    void clock(const char *utc)
    {
        QFile file(clockFolder.filePath(u"now"_s));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(QByteArray(utc) + '\n');
    }

    // Posts a record and returns the data of the reply, as Ann unless another token is given. A
    // refusal throws instead of being reported as a failed expectation, because figures summed
    // from a half-filled shop would mean nothing.
    Json made(const QString &path, const Json &body, const QString &token = {})
    {
        const Reply reply = backend.json("POST", path, body, token.isEmpty() ? ann : token);
        if (reply.status != 200 && reply.status != 201)
            throw std::runtime_error(path.toStdString() + " refused: " + reply.bytes.toStdString());
        return reply.data();
    }
    // Like made(), but keeps just the id, for records that later ones refer to.
    std::string id(const QString &path, const Json &body, const QString &token = {})
    {
        return made(path, body, token)["id"].get<std::string>();
    }

    // Adds a user to Ann's company and signs them in, returning the token. The user's id goes to
    // `userId` when it is not null; Sam and Ivo are needed as callers alone, Rui and Inês as ids
    // alone.
    QString member(const char *name, const char *email, const char *role, std::string *userId)
    {
        const Json created
            = made(u"/companies/"_s + backend.companyId(ann) + u"/team/create-with-user"_s,
                Json { { "name", name }, { "email", email }, { "password", "member-pass-1" },
                    { "role", role }, { "facility_ids", Json::array() } });
        // This id, not the token, is what jobs, activities, commissions and the team path take.
        if (userId)
            *userId = created["user_id"].get<std::string>();
        const Reply login = backend.json(
            "POST", u"/auth/login"_s, Json { { "email", email }, { "password", "member-pass-1" } });
        return QString::fromStdString(login.data()["token"].get<std::string>());
    }

    // The clock is set before the request, so `utc` becomes the moment the job came in, which is
    // what puts it in one period or another.
    std::string project(const char *utc, Json fields)
    {
        clock(utc);
        return id(u"/projects"_s, fields);
    }

    // A sent quote made at `utc`, accepted at `acceptedUtc` when one is given.
    void quote(const char *utc, Json fields, const char *acceptedUtc = nullptr)
    {
        // Creation and acceptance are two requests at two clock settings, since a quote can be
        // made in one period and sold in another, as the year-old job's is: made on 25 April 2026,
        // accepted on 2 May.
        clock(utc);
        fields["status"] = "sent";
        const std::string quote = id(u"/quotes"_s, fields);
        // Without an acceptance the quote stays sent: it counts among the quotes created but
        // brings no revenue.
        if (!acceptedUtc)
            return;
        // Acceptance is stamped with the clock too, so it has to move on before the call.
        clock(acceptedUtc);
        made(u"/quotes/"_s + QString::fromStdString(quote) + u"/mark-accepted"_s, Json::object());
    }

    // Posts an invoice as Ann, filling in a status and a currency where the caller gave none. The
    // draft and the dollar invoice pass their own, which must survive, hence the checks before
    // each default.
    std::string invoice(Json fields)
    {
        if (!fields.contains("status"))
            fields["status"] = "sent";
        if (!fields.contains("currency"))
            fields["currency"] = "EUR";
        return id(u"/invoices"_s, fields);
    }

    // Records a completed payment. The day is sent in the body, so unlike a job or a quote it does
    // not depend on the clock.
    void pay(const std::string &invoice, double amount, const char *day)
    {
        made(u"/payments"_s,
            Json { { "invoice_id", invoice }, { "amount", amount }, { "payment_method", "Cash" },
                { "payment_date", day }, { "status", "completed" } });
    }

    // An empty `to` is sent as a JSON null, leaving the activity assigned to nobody. The time is
    // the same for all of them; the tests tell them apart by day, status, type and assignee.
    void activity(const char *type, const char *day, const char *status, const std::string &to)
    {
        made(u"/activities"_s,
            Json { { "type", type }, { "status", status }, { "scheduled_date", day },
                { "scheduled_time", "10:00" }, { "assigned_to", to.empty() ? Json() : Json(to) },
                { "force_schedule", true } });
    }

    // The order matters: people, clients and rates come first because later records carry their
    // ids, and each helper that sets the clock leaves it there for whatever follows.
    LisbonShop()
    {
        // The companies are founded at this moment, 10:00 of 1 April 2026 in Lisbon, which is
        // where the period "all" is expected to begin.
        clock("2026-04-01T09:00:00Z");
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        // Set before any job is made, as the expected periods are days of this time zone. Bob's
        // company gets no such setting.
        backend.json("PUT", u"/companies/"_s + backend.companyId(ann),
            Json { { "timezone", "Europe/Lisbon" } }, ann);
        bob = backend.ownerWithCompany(u"bob@example.com"_s, u"Birch"_s);
        fay = member("Fay Lopes", "fay@example.com", "finance", &fayId);
        sam = member("Sam Reis", "sam@example.com", "sales", nullptr);
        ivo = member("Ivo Matos", "ivo@example.com", "fabricator", nullptr);
        member("Rui Gonçalves", "rui@example.com", "sales", &rui);
        member("Inês Patrício", "ines@example.com", "sales", &ines);
        // The method that pay() names in its payments.
        made(u"/payment-methods"_s, Json { { "name", "Cash" } });
        araujo = id(u"/clients"_s,
            Json { { "name", "Família Araújo" }, { "contact_name", "Marta Araújo" },
                { "email", "marta@araujo.example" } });
        escola = id(u"/clients"_s, Json { { "name", "Escola São Tomé" }, { "tax_exempt", true } });
        rate = id(u"/companies/"_s + backend.companyId(ann) + u"/tax-rates"_s,
            Json { { "name", "IVA normal" }, { "tax_percentage", 23 }, { "state", "PT" },
                { "is_active", true } });
        // Belongs to Bob's company and is made with his token, yet one of Ann's invoices refers to
        // it below, to show that its name does not leak into her sales tax report.
        bobRate = id(u"/companies/"_s + backend.companyId(bob) + u"/tax-rates"_s,
            Json {
                { "name", "Birch secret rate" }, { "tax_percentage", 6 }, { "is_active", true } },
            bob);
        // The key comes from the reply and is not assumed, since both the activity made with it
        // and the expected report row have to use the same one.
        visit = made(u"/company-activity-types"_s, Json { { "name", "Visita técnica" } })["key"]
                    .get<std::string>();

        // Jobs: one of March, one of 1 April in Lisbon that UTC still holds in March, today's and
        // yesterday's (on either side of Lisbon's midnight), and one of a year ago.
        p1 = project("2027-03-03T10:00:00Z",
            Json { { "title", "Cozinha Araújo" }, { "code", "OB-001" }, { "client_id", araujo },
                { "salesperson_id", rui }, { "stage", "production" } });
        // 23:30 UTC is 00:30 of 1 April in Lisbon, an hour ahead since 28 March. Counted by its
        // UTC date the job would fall in March and break both months' figures.
        p2 = project("2027-03-31T23:30:00Z",
            Json { { "title", "Casa de banho" }, { "code", "OB-002" }, { "client_id", escola },
                { "salesperson_id", ines }, { "stage", "quoted" } });
        // 00:10 of the 15th in Lisbon, so it is today's job. It has neither a code nor a
        // salesperson, which the April test uses to check an empty code and the nameless row.
        p3 = project("2027-04-14T23:10:00Z",
            Json { { "title", "Lavandaria" }, { "client_id", araujo }, { "stage", "lead" } });
        // The clock steps back twenty minutes here, to 23:50 of the 14th in Lisbon, making this
        // yesterday's job. In UTC both jobs share one date, so only the company's own midnight
        // separates them.
        p4 = project("2027-04-14T22:50:00Z",
            Json { { "title", "Despensa" }, { "code", "OB-004" }, { "salesperson_id", rui },
                { "stage", "lost" } });
        // Opened on 20 April 2026, before the twelve-month period that starts on 1 May 2026, while
        // its quote is accepted inside it.
        p5 = project("2026-04-20T10:00:00Z",
            Json { { "title", "Cozinha antiga" }, { "client_id", araujo },
                { "salesperson_id", ines }, { "stage", "completed" } });

        // Quotes: 12 x 389.90 + 2 x 1250.25 - 179.30 = 7000.00, accepted in March; 4499.97 of
        // P2 made in April by Rui, who sells it for Inês's job; 199.90 of P4 made yesterday; a
        // year-old job's 8888.88 accepted on 2 May 2026; and a quote in dollars, which no figure
        // in euros takes.
        quote("2027-03-05T10:00:00Z",
            Json { { "project_id", p1 }, { "currency", "EUR" }, { "discount_type", "fixed" },
                { "discount_value", 179.30 },
                { "line_items",
                    Json::array(
                        { Json { { "name", "Armário" }, { "qty", 12 }, { "unit_price", 389.90 } },
                            Json { { "name", "Bancada" }, { "qty", 2 },
                                { "unit_price", 1250.25 } } }) } },
            "2027-03-20T10:00:00Z");
        // The quote names Rui although the job is Inês's, so the created quotes must follow the
        // quote's salesperson and not the job's. It is not accepted: 3 x 1499.99 = 4499.97 counts
        // as created alone.
        quote("2027-04-02T10:00:00Z",
            Json { { "project_id", p2 }, { "salesperson_id", rui }, { "currency", "EUR" },
                { "line_items",
                    Json::array({ Json { { "name", "Móvel suspenso" }, { "qty", 3 },
                        { "unit_price", 1499.99 } } }) } });
        // Names no salesperson, and the April figures expect it under Rui, who has the job. 2 x
        // 99.95 = 199.90.
        quote("2027-04-14T22:55:00Z",
            Json { { "project_id", p4 }, { "currency", "EUR" },
                { "line_items",
                    Json::array({ Json {
                        { "name", "Prateleira" }, { "qty", 2 }, { "unit_price", 99.95 } } }) } });
        quote("2026-04-25T10:00:00Z",
            Json { { "project_id", p5 }, { "currency", "EUR" },
                { "line_items",
                    Json::array({ Json {
                        { "name", "Cozinha" }, { "qty", 1 }, { "unit_price", 8888.88 } } }) } },
            "2026-05-02T10:00:00Z");
        // Worth 1000 dollars and on the same job as the 7000.00 quote, so adding it in would show
        // at once in March's figures.
        quote("2027-03-06T10:00:00Z",
            Json { { "project_id", p1 }, { "currency", "USD" },
                { "line_items",
                    Json::array({ Json { { "name", "Imported hinges" }, { "qty", 10 },
                        { "unit_price", 100 } } }) } });

        // Invoices, by the day they were issued.
        clock("2027-04-14T23:30:00Z");
        // Builds one invoice line; `taxed` decides whether its amount belongs to the taxable or
        // the untaxed sales.
        const auto line = [](const char *description, double quantity, double price, bool taxed) {
            return Json { { "description", description }, { "quantity", quantity },
                { "unit_price", price }, { "is_taxable", taxed } };
        };
        // 4 x 1234.56 taxed, 2.5 x 85.90 not, 52.99 off, 23% on the taxed part less its share of
        // the discount (4938.24 - 50.78 = 4887.46): 1124.12; total 6224.12, paid in March.
        const std::string i1 = invoice(Json { { "client_id", araujo }, { "project_id", p1 },
            { "issue_date", "2027-03-10" }, { "due_date", "2027-04-09" }, { "tax_rate_id", rate },
            { "discount_amount", 52.99 }, { "tax", 1124.12 },
            { "line_items",
                Json::array({ line("Armários", 4, 1234.56, true),
                    line("Montagem (horas)", 2.5, 85.90, false) }) } });
        // The full total, so March has nothing left to pay.
        pay(i1, 6224.12, "2027-03-25");
        // The school's, exempt: 3 x 1499.99, 1500.00 of it paid.
        const std::string i2 = invoice(Json { { "client_id", escola }, { "project_id", p2 },
            { "issue_date", "2027-04-01" }, { "due_date", "2027-05-01" },
            { "line_items", Json::array({ line("Móveis", 3, 1499.99, false) }) } });
        // Leaves 4499.97 - 1500.00 = 2999.97 open, which makes the invoice partially paid in
        // April.
        pay(i2, 1500, "2027-04-05");
        // 2 x 310.45 with 23% (142.81): 763.71, due on the 12th, so overdue today.
        invoice(
            Json { { "client_id", araujo }, { "project_id", p1 }, { "issue_date", "2027-04-10" },
                { "due_date", "2027-04-12" }, { "tax_rate_id", rate }, { "tax", 142.81 },
                { "line_items", Json::array({ line("Gavetas", 2, 310.45, true) }) } });
        // Yesterday's, whose rate is another company's: 200.00 and 12.00 of tax, a 6% it comes to.
        invoice(Json { { "client_id", araujo }, { "issue_date", "2027-04-14" },
            { "due_date", "2027-05-14" }, { "tax", 12 }, { "tax_rate_id", bobRate },
            { "line_items", Json::array({ line("Reparação", 1, 200, true) }) } });
        // What no figure takes: a draft, a cancelled invoice and one in dollars.
        invoice(
            Json { { "client_id", araujo }, { "issue_date", "2027-04-11" }, { "status", "draft" },
                { "line_items", Json::array({ line("Rascunho", 1, 999.99, true) }) } });
        // Made as sent like the others and cancelled by a second request, which needs its id.
        const std::string cancelled
            = invoice(Json { { "client_id", araujo }, { "issue_date", "2027-04-12" },
                { "line_items", Json::array({ line("Anulada", 1, 500, true) }) } });
        backend.json("PUT", u"/invoices/"_s + QString::fromStdString(cancelled),
            Json { { "status", "cancelled" } }, ann);
        // Two at 250, so 500 dollars that would stand out in April's total in euros.
        invoice(
            Json { { "client_id", araujo }, { "issue_date", "2027-04-13" }, { "currency", "USD" },
                { "line_items", Json::array({ line("Dobradiças", 2, 250, true) }) } });

        // Activities, pending unless done or cancelled; the 14th is past in Lisbon already.
        activity("template", "2027-04-14", "scheduled", rui);
        // Planned for today, so it is pending but not yet overdue.
        activity("install", "2027-04-15", "scheduled", rui);
        // Nobody's activity, confirmed and still pending. Its day is the latest in Ann's records
        // and so sets the end of the period "all".
        activity("install", "2027-04-20", "confirmed", {});
        // Done, so it is not pending; the cancelled one after it is left out as well.
        activity("delivery", "2027-04-02", "completed", rui);
        activity("repair", "2027-04-03", "cancelled", rui);
        // The one activity assigned to Fay, on which the test of a member limited to her own
        // activities rests. It is also the one of the company's own kind, and overdue since the
        // 8th.
        activity(visit.c_str(), "2027-04-08", "scheduled", fayId);
        // Pending but outside April: the month counts four activities and all time counts five.
        activity("template", "2027-03-30", "scheduled", rui);

        // Commissions, on the company's days: 1 April in Lisbon, 20 March, and 10 April.
        clock("2027-03-31T23:30:00Z");
        // 5% of 7000 is 350.00. The clock stands at 00:30 of 1 April in Lisbon, so the commission
        // belongs to April although UTC still says March.
        made(u"/commissions"_s,
            Json { { "recipient_type", "team_member" }, { "recipient_id", rui },
                { "commission_type", "inclusive" }, { "commission_rate_type", "percentage" },
                { "base_amount", 7000 }, { "commission_percentage", 5 } });
        // The clock goes back, so this commission falls in March, apart from Rui's.
        clock("2027-03-20T12:00:00Z");
        const std::string partial = id(u"/commissions"_s,
            Json { { "recipient_type", "team_member" }, { "recipient_id", ines },
                { "commission_type", "inclusive" }, { "commission_rate_type", "fixed" },
                { "commission_fixed_amount", 120.50 } });
        backend.json("PUT", u"/commissions/"_s + QString::fromStdString(partial) + u"/approve"_s,
            Json::object(), ann);
        // 20.50 of the 120.50 is paid, leaving it partial with 100.00 still open, the two amounts
        // March's summary must show.
        backend.json("PUT", u"/commissions/"_s + QString::fromStdString(partial) + u"/mark-paid"_s,
            Json { { "amount", 20.50 }, { "payment_method", "pix" } }, ann);
        clock("2027-04-10T12:00:00Z");
        // Cancelled right after it is made: its 75.25 is listed as cancelled and kept out of the
        // total commission.
        const std::string dropped = id(u"/commissions"_s,
            Json { { "recipient_type", "client" }, { "recipient_id", araujo },
                { "commission_type", "deductive" }, { "commission_rate_type", "fixed" },
                { "commission_fixed_amount", 75.25 } });
        backend.json("PUT", u"/commissions/"_s + QString::fromStdString(dropped) + u"/cancel"_s,
            Json::object(), ann);

        // Bob's shop: a job, a quote accepted, an invoice paid, an activity, a commission.
        const std::string birch = id(u"/projects"_s, Json { { "title", "Birch job" } }, bob);
        // Bob's token is passed explicitly here and below, since made() and id() would otherwise
        // file the record under Ann's company.
        id(u"/invoices"_s,
            Json { { "status", "sent" }, { "currency", "EUR" }, { "project_id", birch },
                { "issue_date", "2027-04-02" },
                { "line_items", Json::array({ line("Birch", 1, 999, true) }) } },
            bob);
        made(u"/activities"_s,
            Json { { "type", "install" }, { "status", "scheduled" },
                { "scheduled_date", "2027-04-09" }, { "force_schedule", true } },
            bob);

        // The "now" that the tests rely on: 00:30 of 15 April in Lisbon. No test moves the clock
        // afterwards, so today, yesterday and overdue mean the same in each of them.
        clock("2027-04-14T23:30:00Z");
    }
};

// The shop is made once for every suite below, and ends after the last of them.
class KeptShop : public testing::Environment {
public:
    // Empty until the first suite fills it, so registering the environment does not start a
    // backend by itself.
    std::unique_ptr<LisbonShop> shop;

    // GoogleTest calls this once all tests have run, which stops the backend then and not during
    // the destruction of static objects.
    void TearDown() override { shop.reset(); }
};

// Base of all the suites here: gives them the shared shop and short ways to read a report. Tests
// must leave the shop as they found it, as the order and choice of the other tests is not fixed.
class AnalyticsReportsTest : public testing::Test {
protected:
    // Runs once for each suite, the derived parameterised ones included, so both the registration
    // and the shop have to be guarded against being made again.
    static void SetUpTestSuite()
    {
        // A static local is initialised on the first call alone, so a single environment is
        // registered. GoogleTest takes ownership of it, which is why a plain pointer is kept.
        static auto *const kept
            = static_cast<KeptShop *>(testing::AddGlobalTestEnvironment(new KeptShop()));
        // Later suites find the shop already there and go on with it.
        if (!kept->shop)
            kept->shop = std::make_unique<LisbonShop>();
        shop = kept->shop.get();
    }

    // Gets a path as Ann, or as the holder of `token`, and returns the data. A status other than
    // 200 is recorded as a failure with the reply's text, but the test goes on.
    static Json read(const QString &path, const QString &token = {})
    {
        const Reply reply = shop->backend.get(path, token.isEmpty() ? shop->ann : token);
        EXPECT_EQ(reply.status, 200) << path.toStdString() << ": " << reply.bytes.toStdString();
        return reply.data();
    }
    static Json reports(const QString &query, const QString &token = {})
    {
        return read(u"/analytics/reports?"_s + query, token);
    }

    // One pointer for the base and all derived suites. The environment owns the shop; this only
    // refers to it.
    static inline LisbonShop *shop = nullptr;
};

// The times carry no offset and are read as Lisbon's. The end is midnight at the start of the
// 31st, yet the report is expected to cover that whole day.
const QString kLisbonMarch
    = u"period=custom&start_date=2027-03-01T00:00:00.000&end_date=2027-03-31T00:00:00.000"_s;

// A query with the period the report must answer and the number of jobs that came in during it.
// The name also becomes part of the test's name, so it has to be unique and made of letters and
// digits.
struct ReportPeriodCase {
    const char *name;
    const char *query;
    const char *start;
    const char *end;
    int jobs;
};

// Carries no code of its own; it joins the shared shop to the table of periods.
class ReportPeriodPresets : public AnalyticsReportsTest,
                            public testing::WithParamInterface<ReportPeriodCase> { };

// Each preset on Lisbon's 15 April, and custom ranges read in Lisbon's days: the period answered
// and the jobs counted in it (P3 came in at 00:10 of the 15th there, P4 at 23:50 of the 14th, P2
// at 00:30 of 1 April).
TEST_P(ReportPeriodPresets, CoverTheCompanysDays)
{
    const ReportPeriodCase &c = GetParam();
    // All time spans what each report counts: the sales tax sees no activity planned ahead.
    const bool allTime = std::string(c.name) == "all";
    for (const char *path : { "/analytics/reports?", "/analytics/sales-tax?" }) {
        const Json report = read(QString::fromUtf8(path) + QString::fromUtf8(c.query));
        EXPECT_EQ(report["period"]["start"], c.start) << path;
        const bool salesTax = std::string(path).find("sales-tax") != std::string::npos;
        // The latest invoice is of 14 April, so for all time the sales tax must still run to the
        // end of today, the 15th, and not stop at its last record.
        EXPECT_EQ(report["period"]["end"], allTime && salesTax ? "2027-04-15T23:59:59.999" : c.end)
            << path;
    }
    // Summed over all rows, the one without a salesperson included; otherwise P3 would be missing
    // and "today" would come to 0 instead of 1.
    int jobs = 0;
    const Json report = reports(QString::fromUtf8(c.query));
    for (const Json &row : report["jobs_by_salesperson"])
        jobs += row["jobs"].get<int>();
    EXPECT_EQ(jobs, c.jobs);
}

// The counts follow from the jobs' Lisbon days. The week from Monday the 12th holds P3 and P4, the
// month adds P2, the year adds P1. Six and twelve months are whole calendar months ending with
// April, so the twelve start on 1 May 2026 and miss P5, which "all" includes.
INSTANTIATE_TEST_SUITE_P(Backend, ReportPeriodPresets,
    testing::Values(ReportPeriodCase { "today", "period=today", "2027-04-15T00:00:00.000",
                        "2027-04-15T23:59:59.999", 1 },
        ReportPeriodCase { "yesterday", "period=yesterday", "2027-04-14T00:00:00.000",
            "2027-04-14T23:59:59.999", 1 },
        ReportPeriodCase {
            "week", "period=week", "2027-04-12T00:00:00.000", "2027-04-18T23:59:59.999", 2 },
        ReportPeriodCase {
            "month", "period=month", "2027-04-01T00:00:00.000", "2027-04-30T23:59:59.999", 3 },
        ReportPeriodCase {
            "quarter", "period=quarter", "2027-04-01T00:00:00.000", "2027-06-30T23:59:59.999", 3 },
        ReportPeriodCase {
            "year", "period=year", "2027-01-01T00:00:00.000", "2027-12-31T23:59:59.999", 4 },
        ReportPeriodCase { "sixMonths", "period=6months", "2026-11-01T00:00:00.000",
            "2027-04-30T23:59:59.999", 4 },
        ReportPeriodCase { "twelveMonths", "period=12months", "2026-05-01T00:00:00.000",
            "2027-04-30T23:59:59.999", 4 },
        // From the company's first day (1 April 2026) to the latest day its records hold: the
        // installation planned for the 20th.
        ReportPeriodCase {
            "all", "period=all", "2026-04-01T00:00:00.000", "2027-04-20T23:59:59.999", 5 },
        ReportPeriodCase { "customMarch",
            "period=custom&start_date=2027-03-01T00:00:00.000&end_date=2027-03-31T00:00:00.000",
            "2027-03-01T00:00:00.000", "2027-03-31T23:59:59.999", 1 },
        ReportPeriodCase { "customOneDay",
            "period=custom&start_date=2027-04-01&end_date=2027-04-01", "2027-04-01T00:00:00.000",
            "2027-04-01T23:59:59.999", 1 },
        // A moment with an offset is read on Lisbon's clock: 23:30 UTC of 31 March is 1 April.
        ReportPeriodCase { "customInUtc",
            "period=custom&start_date=2027-03-31T23:30:00Z&end_date=2027-03-31T23:30:00Z",
            "2027-04-01T00:00:00.000", "2027-04-01T23:59:59.999", 1 }),
    [](const auto &info) { return std::string(info.param.name); });

// Follows jobs, sales and quotes to the right person: a job by its salesperson, a created quote by
// its own salesperson, and a sale by the day it was accepted.
TEST_F(AnalyticsReportsTest, JobsAndQuotesGoToTheirSalespeopleAndStages)
{
    const Json march = reports(kLisbonMarch);
    // The whole array is compared, so an extra row, key or job fails too. The revenue is the
    // accepted quote's 7000.00, not the invoice's total and without the quote in dollars.
    EXPECT_EQ(march["jobs_by_salesperson"],
        Json::array({ Json { { "salesperson_id", shop->rui }, { "name", "Rui Gonçalves" },
            { "jobs", 1 }, { "revenue", 7000.0 }, { "avg_ticket", 7000.0 },
            { "jobs_detail",
                Json::array(
                    { Json { { "id", shop->p1 }, { "code", "OB-001" }, { "name", "Cozinha Araújo" },
                        { "client_name", "Família Araújo" }, { "value", 7000.0 } } }) } } }));
    EXPECT_EQ(march["jobs_by_stage"], (Json { { "production", 1 } }));

    const Json april = reports(u"period=month"_s);
    // Nothing sold yet: the rows by name, the jobs of no salesperson last, without a name.
    std::vector<std::pair<Json, int>> rows;
    // The fallback lets a row without a name compare as null, whether the key is missing or null.
    for (const Json &row : april["jobs_by_salesperson"])
        rows.emplace_back(row.value("name", Json()), row["jobs"].get<int>());
    EXPECT_EQ(rows,
        (std::vector<std::pair<Json, int>> {
            { "Inês Patrício", 1 }, { "Rui Gonçalves", 1 }, { Json(), 1 } }));
    // With no sales the average must be a plain zero, not the outcome of dividing by nothing.
    EXPECT_EQ(april["jobs_by_salesperson"][1]["avg_ticket"], 0.0);
    // Compared as text so that the order of the keys counts as well.
    EXPECT_EQ(april["jobs_by_stage"].dump(), R"({"lead":1,"quoted":1,"lost":1})")
        << "the board's order";
    // Asserted before the element is read, since indexing an empty array would not be valid.
    ASSERT_EQ(april["jobs_by_stage_jobs"]["lead"].size(), 1u);
    EXPECT_EQ(april["jobs_by_stage_jobs"]["lead"][0]["id"], shop->p3);
    EXPECT_EQ(april["jobs_by_stage_jobs"]["lead"][0]["code"], "");

    // Rui made both April quotes, one on Inês's job; neither is accepted yet.
    const Json rui = april["quotes_by_salesperson"][0];
    EXPECT_EQ(rui["name"], "Rui Gonçalves");
    // Just P4: the quote on P2 does not make Inês's job one of his.
    EXPECT_EQ(rui["projects_opened"], 1);
    EXPECT_EQ(rui["quotes_created"], 2);
    // 4499.97 on P2 plus 199.90 on P4.
    EXPECT_EQ(rui["quotes_created_value"], 4699.87);
    EXPECT_EQ(rui["quotes_approved"], 0);
    EXPECT_EQ(rui["conversion_rate"], 0.0);

    // In twelve months Inês opened one job and sold an older one: 100%, never more.
    const Json year = reports(u"period=12months"_s);
    // Counts the matching rows, so the test cannot pass by finding none, nor with Inês listed
    // twice.
    int found = 0;
    for (const Json &row : year["quotes_by_salesperson"]) {
        if (row.value("name", Json()) != "Inês Patrício")
            continue;
        ++found;
        // P2 is the job opened; P5 came in before 1 May 2026, but its quote was accepted on 2 May.
        // One sale over one opened job gives the 100% below.
        EXPECT_EQ(row["projects_opened"], 1);
        EXPECT_EQ(row["quotes_approved"], 1);
        EXPECT_EQ(row["quotes_approved_value"], 8888.88);
        EXPECT_EQ(row["conversion_rate"], 100.0);
    }
    EXPECT_EQ(found, 1);
}

// Checks invoice totals with tax, by the day of issue, split by how much of each has been paid.
TEST_F(AnalyticsReportsTest, RevenueAndWhatCustomersPaidAreSummedInCents)
{
    const Json march = reports(kLisbonMarch);
    // 4938.24 + 214.75 - 52.99 = 5100.00, and 1124.12 of tax makes 6224.12. Both lists hold the
    // single paid invoice of March.
    EXPECT_EQ(march["revenue"],
        (Json { { "orders_count", 1 }, { "total_revenue", 6224.12 }, { "paid", 6224.12 },
            { "partial", 0.0 }, { "unpaid", 0.0 }, { "balance_due", 0.0 },
            { "by_status",
                Json::array({ Json { { "status", "paid" }, { "label", "Paid" },
                    { "amount", 6224.12 }, { "count", 1 } } }) },
            { "by_month",
                Json::array({ Json {
                    { "month", "2027-03" }, { "label", "Mar" }, { "amount", 6224.12 } } }) },
            { "currency", "EUR" }, { "other_currencies", Json::array() } }));
    ASSERT_EQ(march["paid_by_customer"].size(), 1u);
    const Json araujo = march["paid_by_customer"][0];
    EXPECT_EQ(araujo["client_id"], shop->araujo);
    EXPECT_EQ(araujo["name"], "Família Araújo");
    EXPECT_EQ(araujo["contact_name"], "Marta Araújo");
    EXPECT_EQ(araujo["total_paid"], 6224.12);
    EXPECT_EQ(araujo["last_paid_at"], "2027-03-25");

    const Json april = reports(u"period=month"_s)["revenue"];
    EXPECT_EQ(april["orders_count"], 3);
    // 4499.97 + 763.71 + 212.00; the draft, the cancelled invoice and the one in dollars are left
    // out.
    EXPECT_EQ(april["total_revenue"], 5475.68);
    // The full amount of the partly paid invoice, not what is still open on it.
    EXPECT_EQ(april["partial"], 4499.97);
    EXPECT_EQ(april["unpaid"], 975.71);
    // What is still to be paid: 2999.97 of the school's invoice plus the 975.71 of the two unpaid
    // ones.
    EXPECT_EQ(april["balance_due"], 3975.68);
    std::vector<std::string> states;
    for (const Json &row : april["by_status"])
        states.push_back(row["status"].get<std::string>());
    EXPECT_EQ(states, (std::vector<std::string> { "partially_paid", "overdue", "sent" }))
        << "the invoice due on the 12th is overdue on Lisbon's 15th";

    // Every month of the twelve, those without an invoice at zero.
    const Json months = reports(u"period=12months"_s)["revenue"]["by_month"];
    ASSERT_EQ(months.size(), 12u) << months.dump();
    EXPECT_EQ(months[0], (Json { { "month", "2026-05" }, { "label", "May" }, { "amount", 0.0 } }));
    EXPECT_EQ(
        months[10], (Json { { "month", "2027-03" }, { "label", "Mar" }, { "amount", 6224.12 } }));
    EXPECT_EQ(
        months[11], (Json { { "month", "2027-04" }, { "label", "Apr" }, { "amount", 5475.68 } }));
}

// Sales here are net of discount and tax, unlike the invoice totals of the revenue figures.
TEST_F(AnalyticsReportsTest, SalesTaxSplitsTaxableSalesByRateAndCustomer)
{
    const Json march = read(u"/analytics/sales-tax?"_s + kLisbonMarch);
    // The discount is shared between the lines in proportion: 50.78 falls on the taxed part, and
    // the remaining 2.21 turns 214.75 into 212.54 of untaxed sales.
    EXPECT_EQ(march["summary"],
        (Json { { "orders", 1 }, { "total_sales", 5100.0 }, { "taxable_sales", 4887.46 },
            { "non_taxable_sales", 212.54 }, { "tax", 1124.12 } }));

    const Json april = read(u"/analytics/sales-tax?period=month"_s);
    // Taxable are 620.90 and 200.00, untaxed the school's 4499.97. The tax is 142.81 + 12.00.
    EXPECT_EQ(april["summary"],
        (Json { { "orders", 3 }, { "total_sales", 5320.87 }, { "taxable_sales", 820.9 },
            { "non_taxable_sales", 4499.97 }, { "tax", 154.81 } }));
    // Three rows, from the highest rate down. The 6% is worked back from 12.00 on 200.00, and the
    // school's untaxed invoice still counts as an order at rate 0.
    EXPECT_EQ(april["by_rate"],
        Json::array({ Json { { "rate", 23.0 }, { "name", "IVA normal" }, { "state", "PT" },
                          { "orders", 1 }, { "taxable_sales", 620.9 }, { "tax", 142.81 } },
            Json { { "rate", 6.0 }, { "name", nullptr }, { "state", nullptr }, { "orders", 1 },
                { "taxable_sales", 200.0 }, { "tax", 12.0 } },
            Json { { "rate", 0.0 }, { "name", nullptr }, { "state", nullptr }, { "orders", 1 },
                { "taxable_sales", 0.0 }, { "tax", 0.0 } } }))
        << "another company's rate lends no name";
    ASSERT_EQ(april["by_customer"].size(), 2u);
    EXPECT_EQ(april["by_customer"][0]["name"], "Escola São Tomé");
    EXPECT_EQ(april["by_customer"][0]["tax_exempt"], true);
    // Both of the Araújo family's April invoices together.
    EXPECT_EQ(april["by_customer"][1]["tax"], 154.81);
}

// An activity is overdue once its day has passed in Lisbon, where the 14th is already yesterday
// while UTC still has it as today.
TEST_F(AnalyticsReportsTest, PendingActivitiesAreOverdueByTheCompanysDay)
{
    // Pending in April are the measure of the 14th, the installations of the 15th and 20th and the
    // visit of the 8th; those of the 8th and 14th are overdue.
    EXPECT_EQ(reports(u"period=month"_s)["pending_activities"],
        (Json { { "total_pending", 4 }, { "overdue", 2 },
            { "by_type",
                Json::array(
                    { Json { { "type", "install" }, { "label", "Installation" }, { "count", 2 } },
                        Json { { "type", "template" }, { "label", "Measure" }, { "count", 1 } },
                        Json { { "type", shop->visit }, { "label", "Visita técnica" },
                            { "count", 1 } } }) } }));
    EXPECT_EQ(reports(u"period=yesterday"_s)["pending_activities"]["overdue"], 1);
    // The period holds just the installation of the 15th, whose day is not over.
    EXPECT_EQ(reports(u"period=today"_s)["pending_activities"]["overdue"], 0);
}

// Limits Fay to her assigned activities for the length of one request, then reads the same month
// that gives the whole company four.
TEST_F(AnalyticsReportsTest, AMemberWhoSeesOnlyHerOwnActivitiesCountsOnlyThose)
{
    const QString team = u"/companies/"_s + shop->backend.companyId(shop->ann) + u"/team/"_s
        + QString::fromStdString(shop->fayId);
    const Reply limited = shop->backend.json("PUT", team,
        Json { { "permissions", { { "visibility.assigned_only", true } } } }, shop->ann);
    // Stops here if the limit was not accepted, as the counts below would then say nothing about
    // it.
    ASSERT_EQ(limited.status, 200) << limited.bytes.toStdString();
    const Json fays = reports(u"period=month"_s, shop->fay)["pending_activities"];
    // Lifted before the expectations, because the shop is shared and other tests use Fay's account
    // too.
    shop->backend.json("PUT", team,
        Json { { "permissions", { { "visibility.assigned_only", false } } } }, shop->ann);
    // Her visit of 8 April, which is also past.
    EXPECT_EQ(fays["total_pending"], 1);
    EXPECT_EQ(fays["overdue"], 1);
}

// Looks from both sides: Bob must see his own records alone, and Ann's counts must not grow by
// his.
TEST_F(AnalyticsReportsTest, AnotherCompanysRecordsNeverCount)
{
    const Json birch = reports(u"period=all"_s, shop->bob);
    EXPECT_EQ(birch["revenue"]["orders_count"], 1);
    EXPECT_EQ(birch["revenue"]["total_revenue"], 999.0);
    EXPECT_EQ(birch["pending_activities"]["total_pending"], 1);
    EXPECT_EQ(birch["jobs_by_salesperson"].size(), 1u);
    // Bob has no commission, so anything above zero would be one of Ann's.
    EXPECT_EQ(read(u"/commissions/summary"_s, shop->bob)["total_count"], 0);

    const Json oak = reports(u"period=all"_s);
    // The four sent invoices in euros; Bob's would make it five, and his activity would make the
    // pending ones six.
    EXPECT_EQ(oak["revenue"]["orders_count"], 4);
    EXPECT_EQ(oak["pending_activities"]["total_pending"], 5);
}

TEST_F(AnalyticsReportsTest, TheCommissionSummaryIsBoundedByTheReportsDays)
{
    // The month's report gives the days that bound the summary of the same period.
    const Json period = reports(u"period=month"_s)["period"];
    // The first ten characters are the date. The time has to go, since the summary refuses a date
    // that carries one.
    const QString from = QString::fromStdString(period["start"].get<std::string>().substr(0, 10));
    const QString to = QString::fromStdString(period["end"].get<std::string>().substr(0, 10));
    const Json april = read(u"/commissions/summary?date_from="_s + from + u"&date_to="_s + to);
    EXPECT_EQ(april["total_count"], 2) << "Rui's of 1 April in Lisbon and the cancelled one";
    EXPECT_EQ(april["count_pending"], 1);
    EXPECT_EQ(april["count_cancelled"], 1);
    // Rui's 350.00 alone: the cancelled 75.25 is counted as a commission but not in this sum.
    EXPECT_EQ(april["total_commission"], 350.0);
    EXPECT_EQ(april["total_pending"], 350.0);
    EXPECT_EQ(april["total_cancelled"], 75.25);

    // Inês's commission of 20 March. Rui's would join it if the bounds were compared with UTC
    // dates.
    const Json march = read(u"/commissions/summary?date_from=2027-03-01&date_to=2027-03-31"_s);
    EXPECT_EQ(march["total_count"], 1);
    EXPECT_EQ(march["count_partial"], 1);
    EXPECT_EQ(march["total_paid"], 20.5);
    EXPECT_EQ(march["total_partial"], 100.0);
    ASSERT_EQ(march["by_recipient"].size(), 1u);
    EXPECT_EQ(march["by_recipient"][0]["recipient_name"], "Inês Patrício");

    EXPECT_EQ(read(u"/commissions/summary"_s)["total_count"], 3) << "without bounds, all";
    // An open-ended range from 2 April leaves the one of the 10th; Rui's, of the day before, is
    // out.
    EXPECT_EQ(read(u"/commissions/summary?date_from=2027-04-02"_s)["total_count"], 1);
}

struct ReportRightCase {
    const char *name;
    const char *path;
    // A pointer to a member and not the token itself, because the table of cases is built before
    // the shop exists. The test applies it to the shop when it runs.
    QString LisbonShop::*token;
    const char *permission; // the right the 403 names
};

// Joins the shared shop to the table of rights.
class ReportRights : public AnalyticsReportsTest,
                     public testing::WithParamInterface<ReportRightCase> { };

// Sam and Ivo lack the right through their role. Fay can normally read the reports, so for her
// cases the right is taken away around the request.
TEST_P(ReportRights, AreRefusedWithoutTheirPermission)
{
    const ReportRightCase &c = GetParam();
    const QString team = u"/companies/"_s + shop->backend.companyId(shop->ann) + u"/team/"_s
        + QString::fromStdString(shop->fayId);
    // Fay keeps the reports but loses the company's analytics for the analytics' cases.
    const bool withoutAnalytics = std::string(c.permission) == "company.analytics";
    if (withoutAnalytics)
        shop->backend.json(
            "PUT", team, Json { { "permissions", { { "company.analytics", false } } } }, shop->ann);
    const Reply reply = shop->backend.get(QString::fromUtf8(c.path), (*shop).*c.token);
    // Given back before anything is checked, so a failed expectation cannot leave Fay without it
    // for the tests that follow.
    if (withoutAnalytics)
        shop->backend.json(
            "PUT", team, Json { { "permissions", { { "company.analytics", true } } } }, shop->ann);
    EXPECT_EQ(reply.status, 403) << reply.bytes.toStdString();
    // The refusal must name the missing right; the fallback turns an absent key into a readable
    // mismatch.
    EXPECT_EQ(reply.json.value("required_permission", Json()), c.permission)
        << reply.bytes.toStdString();
}

// The cases with "reports.view" and "company.analytics" show that each report asks for two rights,
// and names the one that is missing.
INSTANTIATE_TEST_SUITE_P(Backend, ReportRights,
    testing::Values(ReportRightCase { "reportsOfASalesMember", "/analytics/reports?period=month",
                        &LisbonShop::sam, "reports.view" },
        ReportRightCase { "salesTaxOfASalesMember", "/analytics/sales-tax?period=month",
            &LisbonShop::sam, "reports.view" },
        ReportRightCase { "reportsWithoutAnalytics", "/analytics/reports?period=month",
            &LisbonShop::fay, "company.analytics" },
        ReportRightCase { "salesTaxWithoutAnalytics", "/analytics/sales-tax?period=month",
            &LisbonShop::fay, "company.analytics" },
        ReportRightCase { "commissionsOfAnInstaller", "/commissions/summary", &LisbonShop::ivo,
            "commissions.view" }),
    [](const auto &info) { return std::string(info.param.name); });

// `path` is a short word and not an address: "reports" stands for both analytics endpoints,
// anything else for the commission summary.
struct ReportQueryCase {
    const char *name;
    const char *path;
    const char *query;
    const char *field; // the key the 422 names
};

class MalformedReportQueries : public AnalyticsReportsTest,
                               public testing::WithParamInterface<ReportQueryCase> { };

// Each query must be refused with 422 and an error under the key at fault. Other keys may be named
// as well, as the check asks only that this one is there.
TEST_P(MalformedReportQueries, AreRefusedNamingTheirKey)
{
    const ReportQueryCase &c = GetParam();
    // Both analytics endpoints have to apply the same rules to a period, so each of those queries
    // is tried on the two.
    const QList<QString> paths = std::string(c.path) == "reports"
        ? QList<QString> { u"/analytics/reports"_s, u"/analytics/sales-tax"_s }
        : QList<QString> { u"/commissions/summary"_s };
    for (const QString &path : paths) {
        const Reply reply = shop->backend.get(path + u'?' + QString::fromUtf8(c.query), shop->ann);
        EXPECT_EQ(reply.status, 422) << path.toStdString() << ": " << reply.bytes.toStdString();
        EXPECT_TRUE(reply.json["errors"].contains(c.field)) << reply.bytes.toStdString();
    }
}

// A range that runs backwards is blamed on its end, and a preset refuses dates instead of ignoring
// them. The summary takes no period, so there even a valid preset is an unknown key.
INSTANTIATE_TEST_SUITE_P(Backend, MalformedReportQueries,
    testing::Values(ReportQueryCase { "noPeriod", "reports", "", "period" },
        ReportQueryCase { "unknownPeriod", "reports", "period=decade", "period" },
        ReportQueryCase { "unknownKey", "reports", "period=month&page=2", "page" },
        ReportQueryCase { "periodTwice", "reports", "period=month&period=year", "period" },
        ReportQueryCase {
            "datesWithAPreset", "reports", "period=month&start_date=2027-04-01", "start_date" },
        ReportQueryCase {
            "customWithoutEnd", "reports", "period=custom&start_date=2027-04-01", "end_date" },
        ReportQueryCase { "customBackwards", "reports",
            "period=custom&start_date=2027-04-02&end_date=2027-04-01", "end_date" },
        ReportQueryCase { "malformedDate", "reports",
            "period=custom&start_date=2027-13-01&end_date=2027-12-31", "start_date" },
        ReportQueryCase { "dateInAnotherForm", "reports",
            "period=custom&start_date=01/03/2027&end_date=2027-03-31", "start_date" },
        ReportQueryCase {
            "summaryDateWithATime", "commissions", "date_from=2027-04-01T00:00:00", "date_from" },
        ReportQueryCase { "summaryMalformedDate", "commissions", "date_to=2027-4-1", "date_to" },
        ReportQueryCase { "summaryBackwards", "commissions",
            "date_from=2027-04-02&date_to=2027-04-01", "date_to" },
        ReportQueryCase { "summaryUnknownKey", "commissions", "period=month", "period" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
