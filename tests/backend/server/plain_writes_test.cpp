/*
 * Sends plain creates, updates and reads to the sales shop's backend as Ann and checks the status
 * she gets back. Each write case builds its own records, swaps the placeholders in its path and
 * body for their ids, reads the watched record, sends the write and reads the record again to
 * compare one field. The read cases only ask for a path and compare the status. The cases are
 * tables of parameters, and each of the two suites keeps one shop that its cases share, so a case
 * must not count on the shop being empty.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// Ann's records that the cases write to, made anew for each case, and one of Bob's.
struct Records {
    // Ids are kept as text because they are pasted into paths and JSON bodies in place of
    // placeholders.
    QString quote;
    QString client;
    QString lockedClient;
    QString project;
    QString bobsProject;
    QString commission;
    // Used only inside bodies, for the {bob} placeholder; a path holding {bob} would be sent as it
    // stands.
    std::string bobId;
};

// The order matters: the project needs the client's id, and the two client rules are set by their
// own actions after the client exists, since the table expects a plain update of those fields to
// be refused.
Records makeRecords(SalesShop &s)
{
    Records r;
    r.quote = s.quote();
    r.client = idOf(s.backend.json("POST", u"/clients"_s, Json { { "name", "Ash" } }, s.ann));
    // Starts the rule as true, so that dropping it is a real change and sending true again is
    // none; the table expects 422 for the first and 200 for the second.
    s.backend.json("POST", u"/clients/"_s + r.client + u"/po-required"_s,
        Json { { "po_required", true } }, s.ann);
    r.lockedClient = idOf(s.backend.json("POST", u"/clients"_s, Json { { "name", "Elm" } }, s.ann));
    // The lock gives one case something to undo and another a client that a project may not be
    // moved onto.
    s.backend.json(
        "POST", u"/clients/"_s + r.lockedClient + u"/lock"_s, Json { { "reason", "debt" } }, s.ann);
    // The project starts on the client that is not locked, so a move that went through would show
    // as a changed client_id.
    r.project = idOf(s.backend.json("POST", u"/projects"_s,
        Json { { "title", "Kitchen" }, { "client_id", r.client.toStdString() } }, s.ann));
    r.bobsProject = s.project(s.bob);
    r.bobId = s.backend.userId(s.bob).toStdString();
    r.commission = idOf(s.backend.json("POST", u"/commissions"_s,
        Json { { "recipient_type", "team_member" },
            { "recipient_id", s.backend.userId(s.sam).toStdString() },
            { "commission_type", "inclusive" }, { "commission_rate_type", "percentage" },
            { "base_amount", 1000 }, { "commission_percentage", 10 } },
        s.ann));
    return r;
}

// Takes the path by value because QString::replace edits in place. With a quote id of 7,
// "/quotes/{quote}" becomes "/quotes/7"; a path without placeholders comes back unchanged.
QString filled(QString path, const Records &r)
{
    return path.replace(u"{quote}"_s, r.quote)
        .replace(u"{client}"_s, r.client)
        .replace(u"{locked}"_s, r.lockedClient)
        .replace(u"{project}"_s, r.project)
        .replace(u"{bobs project}"_s, r.bobsProject)
        .replace(u"{commission}"_s, r.commission);
}

// Replaces within the dumped text, which reaches placeholders at any depth, arrays included. The
// quotes around a placeholder stay, so {"client_id":"{locked}"} with id 7 becomes
// {"client_id":"7"}, a string and not a number. Only the three placeholders below are known here;
// another one would be sent literally.
Json filled(Json body, const Records &r)
{
    const std::string text = body.dump();
    QString replaced = QString::fromStdString(text);
    replaced.replace(u"{locked}"_s, r.lockedClient)
        .replace(u"{bobs project}"_s, r.bobsProject)
        .replace(u"{bob}"_s, QString::fromStdString(r.bobId));
    return Json::parse(replaced.toStdString());
}

// One row of the table. `record` and `field` are both null when there is nothing to read back, as
// for a create; a row that sets `record` must set `field` too, because it is used as a JSON key.
struct WriteCase {
    const char *name;
    QByteArray method;
    const char *path;
    Json body;
    // The exact status expected, which is not always a refusal: one row expects 200.
    int status;
    const char *record; // read back after the write: its `field` has not changed
    const char *field;
};

class PlainWrites : public testing::TestWithParam<WriteCase> {
protected:
    // Built on the first call and handed to keptForTheRun, which gives back the reference that
    // later cases reuse. Records left by one case are still there for the next, which is why each
    // case makes its own.
    static SalesShop &shop()
    {
        static SalesShop *shared = &salestest::keptForTheRun(std::make_unique<SalesShop>());
        return *shared;
    }
};

// A plain create or update leaves what an action owns, and names only the company's people and
// records.
TEST_P(PlainWrites, AreRefusedAndChangeNothing)
{
    const WriteCase &c = GetParam();
    SalesShop &s = shop();
    const Records r = makeRecords(s);
    const QString record = c.record ? filled(QString::fromUtf8(c.record), r) : QString();
    // Must be read before the write, or the comparison below would compare the record with itself.
    const Json before = record.isEmpty() ? Json() : s.backend.get(record, s.ann).data();

    const Reply reply
        = s.backend.json(c.method, filled(QString::fromUtf8(c.path), r), filled(c.body, r), s.ann);

    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    // A field missing from the record reads as null on both sides, so a write that adds it is
    // caught as well as one that alters it.
    if (!record.isEmpty())
        EXPECT_EQ(s.backend.get(record, s.ann).data().value(c.field, Json()),
            before.value(c.field, Json()));
}

// In the ProjectMovedOntoALockedClient row, the body's {locked} becomes the locked client's id,
// the answer must be 422, and the project read back must still hold the first client's id. The
// last argument names each test after its row, so names must be unique and made of letters, digits
// and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Cases, PlainWrites,
    testing::Values(
        WriteCase { "QuoteApprovedByAnUpdate", "PUT", "/quotes/{quote}",
            { { "approval_status", "approved" } }, 422, "/quotes/{quote}", "approval_status" },
        WriteCase { "QuoteAcceptedByAnUpdate", "PUT", "/quotes/{quote}",
            { { "status", "accepted" } }, 422, "/quotes/{quote}", "status" },
        WriteCase { "QuoteAcceptedByAPatch", "PATCH", "/quotes/{quote}",
            { { "status", "accepted" } }, 422, "/quotes/{quote}", "status" },
        WriteCase { "QuoteDepositPaidByAnUpdate", "PUT", "/quotes/{quote}",
            { { "deposit_paid", true } }, 422, "/quotes/{quote}", "deposit_paid" },
        WriteCase { "QuoteMadeAccepted", "POST", "/quotes",
            { { "status", "accepted" }, { "total", 100 } }, 422, nullptr, nullptr },
        WriteCase { "ClientUnlockedByAnUpdate", "PUT", "/clients/{locked}",
            { { "is_locked", false } }, 422, "/clients/{locked}", "is_locked" },
        WriteCase { "ClientCreditLimitByAnUpdate", "PUT", "/clients/{client}",
            { { "credit_limit", 5000 } }, 422, "/clients/{client}", "credit_limit" },
        WriteCase { "ClientPurchaseOrderRuleDroppedByAPatch", "PATCH", "/clients/{client}",
            { { "po_required", false } }, 422, "/clients/{client}", "po_required" },
        WriteCase { "ClientPurchaseOrderRuleSentUnchanged", "PUT", "/clients/{client}",
            { { "po_required", true }, { "notes", "x" } }, 200, "/clients/{client}",
            "po_required" },
        WriteCase { "ProjectMovedOntoALockedClient", "PUT", "/projects/{project}",
            { { "client_id", "{locked}" } }, 422, "/projects/{project}", "client_id" },
        WriteCase { "LayoutShareRevivedThroughTheCollection", "PATCH", "/layout-shares/1",
            { { "revoked", false } }, 405, nullptr, nullptr },
        WriteCase { "CommissionPaidByAnUpdate", "PUT", "/commissions/{commission}",
            { { "status", "paid" }, { "amount_paid", 100 } }, 422, "/commissions/{commission}",
            "status" },
        WriteCase { "ActivityForAnotherCompanysUser", "POST", "/activities",
            { { "type", "install" }, { "scheduled_date", "2026-05-04" },
                { "assigned_to", "{bob}" } },
            422, nullptr, nullptr },
        WriteCase { "ActivityWithAnotherCompanysParticipant", "POST", "/activities",
            { { "type", "install" }, { "scheduled_date", "2026-05-04" },
                { "participant_ids", Json::array({ "{bob}" }) } },
            422, nullptr, nullptr },
        WriteCase { "ActivityOnAnotherCompanysProject", "POST", "/activities",
            { { "type", "install" }, { "scheduled_date", "2026-05-04" },
                { "project_id", "{bobs project}" } },
            422, nullptr, nullptr },
        WriteCase { "RouteForAnotherCompanysUser", "POST", "/daily-routes",
            { { "route_date", "2026-05-04" }, { "assigned_to", "{bob}" } }, 422, nullptr, nullptr },
        WriteCase { "RouteWithAnotherCompanysCrew", "POST", "/daily-routes",
            { { "route_date", "2026-05-04" }, { "crew_user_ids", Json::array({ "{bob}" }) } }, 422,
            nullptr, nullptr },
        WriteCase { "QuoteOnAProjectThatIsNoId", "POST", "/quotes", { { "project_id", "abc" } },
            422, nullptr, nullptr },
        WriteCase { "QuoteOnAnotherCompanysProject", "POST", "/quotes",
            { { "project_id", "{bobs project}" } }, 422, nullptr, nullptr },
        WriteCase { "QuoteMovedOntoAnotherCompanysProject", "PUT", "/quotes/{quote}",
            { { "project_id", "{bobs project}" } }, 422, "/quotes/{quote}", "project_id" }),
    [](const auto &info) { return std::string(info.param.name); });

// A read changes nothing, so a row needs only the path and the status.
struct ReadCase {
    const char *name;
    const char *path;
    int status;
};

class OtherReads : public testing::TestWithParam<ReadCase> {
protected:
    static SalesShop &shop()
    {
        // A separate shop from that of PlainWrites: a static local belongs to its own function, so
        // the two suites share no records.
        static SalesShop *shared = &salestest::keptForTheRun(std::make_unique<SalesShop>());
        return *shared;
    }
};

// Another company's project, and a record segment that is no id, are not found.
TEST_P(OtherReads, AreNotFound)
{
    SalesShop &s = shop();
    // The argument is evaluated for every row, so s.project(s.bob) runs even for "/suppliers/abc",
    // which has no placeholder to replace.
    const QString path
        = QString::fromUtf8(GetParam().path).replace(u"{bobs project}"_s, s.project(s.bob));
    // Asked as Ann about Bob's project: the id is a real one, so the 404 comes from whose it is
    // and not from a made-up number.
    const Reply reply = s.backend.get(path, s.ann);
    EXPECT_EQ(reply.status, GetParam().status) << reply.bytes.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, OtherReads,
    testing::Values(ReadCase { "ReconciliationOfAnotherCompanysProject",
                        "/projects/{bobs project}/quickbooks/reconciliation", 404 },
        ReadCase { "CustomerDocumentsOfAnotherCompanysProject",
            "/projects/{bobs project}/quickbooks/customer-documents", 404 },
        ReadCase { "ARecordSegmentThatIsNoId", "/suppliers/abc", 404 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
