/*
 * Checks the backend's trash over HTTP: the counts, the lists with their filters and sort orders,
 * the people who deleted, and what restoring or purging a record does. A test makes records
 * through the ordinary routes, deletes them as Ann, her member Cleo or Bob of another company,
 * then reads the trash back. The plain tests build a SalesShop of their own, so they can compare
 * whole lists and counts. The parameterised ones keep a shop in a static that their cases share,
 * so a case there must allow for records left by the cases before it.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using salestest::BackendProcess;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// Only the owner's role may delete clients: `token`'s member is given the right.
void mayDeleteClients(BackendProcess &backend, const QString &owner, const QString &token)
{
    const std::string company = backend.get(u"/auth/user"_s, owner).data()["user"]["company"]["id"];
    backend.json("PUT",
        u"/companies/"_s + QString::fromStdString(company) + u"/team/"_s + backend.userId(token),
        Json { { "permissions", { { "crm.delete_clients", true } } } }, owner);
}

// An answer without data gives an empty list instead of an exception, because indexing a null Json
// by key yields null and a loop over null runs zero times. The order of the reply is kept, which
// the sort checks rely on.
std::vector<std::string> titles(const Reply &reply)
{
    std::vector<std::string> found;
    const Json items = reply.data()["data"];
    for (const Json &item : items)
        found.push_back(item["title"]);
    return found;
}

TEST(Trash, CountsListsAndSortsEachKindOfDeletedRecord)
{
    SalesShop s;
    // The letter case and the order of deletion make the three sorts give three different lists.
    // By name, ash comes before Birch only if case is ignored; a byte-wise sort would put ash
    // last. Kept stays live and must show up in no count or list.
    for (const char *name : { "Birch", "ash", "Cedar", "Kept" }) {
        const QString id
            = idOf(s.backend.json("POST", u"/clients"_s, Json { { "name", name } }, s.ann));
        if (std::string(name) != "Kept")
            s.backend.send("DELETE", u"/clients/"_s + id, {}, s.ann);
    }
    s.backend.send("DELETE", u"/projects/"_s + s.project(), {}, s.ann);
    s.backend.send("DELETE", u"/projects/"_s + s.project(s.bob), {}, s.bob);

    const Json summary = s.backend.get(u"/trash/summary"_s, s.ann).data();
    EXPECT_EQ(summary["clients"], 3);
    EXPECT_EQ(summary["projects"], 1);
    EXPECT_EQ(summary["invoices"], 0);
    EXPECT_EQ(s.backend.get(u"/trash/summary"_s, s.bob).data()["clients"], 0);

    const QString list = u"/trash/clients?page=1&per_page=20&sort="_s;
    EXPECT_EQ(titles(s.backend.get(list + u"recent"_s, s.ann)),
        (std::vector<std::string> { "Cedar", "ash", "Birch" }));
    EXPECT_EQ(titles(s.backend.get(list + u"oldest"_s, s.ann)),
        (std::vector<std::string> { "Birch", "ash", "Cedar" }));
    EXPECT_EQ(titles(s.backend.get(list + u"name"_s, s.ann)),
        (std::vector<std::string> { "ash", "Birch", "Cedar" }));
    EXPECT_EQ(titles(s.backend.get(list + u"name&q=CED"_s, s.ann)),
        (std::vector<std::string> { "Cedar" }));
    EXPECT_EQ(titles(s.backend.get(list + u"name&period=today"_s, s.ann)).size(), 3u);
    // Three names at two to a page: ash and Birch fill page 1, Cedar is left for page 2, and
    // last_page is 2.
    const Reply page = s.backend.get(u"/trash/clients?page=2&per_page=2&sort=name"_s, s.ann);
    EXPECT_EQ(titles(page), (std::vector<std::string> { "Cedar" }));
    EXPECT_EQ(page.data()["meta"]["last_page"], 2);
    EXPECT_EQ(page.data()["data"][0]["type"], "clients");
    EXPECT_FALSE(page.data()["data"][0]["deleted_at"].is_null());
}

// One action on one client and the state expected afterwards, as Ann sees it. A refused action
// must leave things as they were: a live record stays out of the trash (true, false), another
// company's deleted record stays in it (false, true). A purge that works gives false for both.
struct TrashActionCase {
    const char *name;
    const char *action; // "restore" or "purge"
    bool ownRecord; // false: Bob acts on Ann's deleted client
    bool deletedFirst; // false: the record is live
    int status;
    bool liveAfter;
    bool inTrashAfter;
};

class TrashAction : public testing::TestWithParam<TrashActionCase> { };

TEST_P(TrashAction, RestoresOrPurgesOnlyTheCompanysDeletedRecords)
{
    const TrashActionCase &c = GetParam();
    // Made at the first case and shared by the later ones in the same run. The clients they leave
    // behind are named Ash too, so the record is followed by its id.
    static SalesShop *s = &keptForTheRun(std::make_unique<SalesShop>());
    const QString client
        = idOf(s->backend.json("POST", u"/clients"_s, Json { { "name", "Ash" } }, s->ann));
    // The contact hangs on the client, so finding it again at the end shows that deleting and
    // restoring the client kept what belongs to it.
    const QString file = idOf(s->backend.json(
        "POST", u"/clients/"_s + client + u"/contacts"_s, Json { { "first_name", "Al" } }, s->ann));
    if (c.deletedFirst)
        s->backend.send("DELETE", u"/clients/"_s + client, {}, s->ann);
    const QString token = c.ownRecord ? s->ann : s->bob;
    const Reply reply = std::string(c.action) == "restore"
        ? s->backend.send("POST", u"/trash/clients/"_s + client + u"/restore"_s, {}, token)
        : s->backend.send("DELETE", u"/trash/clients/"_s + client, {}, token);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    // A deleted and a purged client both answer 404 here, so the trash list below is needed to
    // tell them apart.
    EXPECT_EQ(s->backend.get(u"/clients/"_s + client, s->ann).status, c.liveAfter ? 200 : 404);
    bool inTrash = false;
    // Asks for 100 a page, as 101 is refused (see pageSizeAboveTheLargest), so that records of
    // earlier cases do not push this one onto a second page.
    const Json trash = s->backend.get(u"/trash/clients?per_page=100"_s, s->ann).data()["data"];
    for (const Json &item : trash)
        inTrash = inTrash || item["id"] == client.toStdString();
    EXPECT_EQ(inTrash, c.inTrashAfter);
    if (c.liveAfter) {
        EXPECT_EQ(
            s->backend.get(u"/clients/"_s + client + u"/contacts/"_s + file, s->ann).status, 200);
    }
}

// The first field becomes the last part of the test's name. GoogleTest wants these names unique
// and made of letters, digits and underscores, hence names such as restoreALiveRecord.
INSTANTIATE_TEST_SUITE_P(Backend, TrashAction,
    testing::Values(TrashActionCase { "restore", "restore", true, true, 200, true, false },
        TrashActionCase { "purge", "purge", true, true, 200, false, false },
        TrashActionCase { "restoreALiveRecord", "restore", true, false, 404, true, false },
        TrashActionCase { "purgeALiveRecord", "purge", true, false, 404, true, false },
        TrashActionCase { "restoreAnotherCompanys", "restore", false, true, 404, false, true },
        TrashActionCase { "purgeAnotherCompanys", "purge", false, true, 404, false, true }),
    [](const auto &info) { return std::string(info.param.name); });

// The paid sum must follow the payment through the trash: 400 of 1000 is paid, 0 after the
// deletion, 400 after the restore, and 0 again once the payment is deleted and purged.
TEST(TrashOfPayments, RestoringOrDeletingAPaymentSettlesItsInvoiceAgain)
{
    SalesShop s;
    const QString invoice = s.invoice(Json { { "total", 1000 } });
    const QString payment = idOf(s.pay(invoice, 400));
    s.backend.send("DELETE", u"/payments/"_s + payment, {}, s.ann);
    EXPECT_EQ(s.invoiceRecord(invoice)["total_paid"], 0.0);
    ASSERT_EQ(
        s.backend.send("POST", u"/trash/payments/"_s + payment + u"/restore"_s, {}, s.ann).status,
        200);
    EXPECT_EQ(s.invoiceRecord(invoice)["total_paid"], 400.0);
    EXPECT_EQ(s.invoiceRecord(invoice)["status"], "partially_paid");

    s.backend.send("DELETE", u"/payments/"_s + payment, {}, s.ann);
    ASSERT_EQ(s.backend.send("DELETE", u"/trash/payments/"_s + payment, {}, s.ann).status, 200);
    EXPECT_EQ(
        s.backend.send("POST", u"/trash/payments/"_s + payment + u"/restore"_s, {}, s.ann).status,
        404);
    EXPECT_EQ(s.invoiceRecord(invoice)["total_paid"], 0.0);
}

struct DeletedByCase {
    const char *name;
    const char *deleter; // "ann", "cleo" (Ann's member) or "bob" (another company)
    std::vector<std::string> titles; // Ann's trash filtered by that deleter
};

class TrashDeletedBy : public testing::TestWithParam<DeletedByCase> { };

// Ann deletes Ash, her member Cleo deletes Birch and deletes and restores Dune; Bob deletes
// Elm in his own company.
TEST_P(TrashDeletedBy, FiltersTheCompanysTrashByWhoDeleted)
{
    const DeletedByCase &c = GetParam();
    // This must come before cleo: the function that fills cleo uses s without capturing it, which
    // a static local allows.
    static SalesShop *s = &keptForTheRun(std::make_unique<SalesShop>());
    // Runs once for all cases, as the initialiser of a static. Running it per case would delete a
    // second Ash and Birch and break the exact lists. The value kept is Cleo's token.
    static const QString cleo = [] {
        const QString token = s->backend.memberOf(s->ann, u"cleo@example.com"_s, u"admin"_s);
        mayDeleteClients(s->backend, s->ann, token);
        // registerUser() names its users Tester, so both get names of their own here; otherwise
        // the name in deleted_by could not tell Ann from Cleo.
        s->backend.json("PUT", u"/auth/profile"_s,
            Json { { "name", "Cleo" }, { "email", "cleo@example.com" } }, token);
        s->backend.json("PUT", u"/auth/profile"_s,
            Json { { "name", "Ann" }, { "email", "ann@example.com" } }, s->ann);
        auto deleteClient = [](const char *name, const QString &token) {
            const QString id
                = idOf(s->backend.json("POST", u"/clients"_s, Json { { "name", name } }, token));
            s->backend.send("DELETE", u"/clients/"_s + id, {}, token);
            return id;
        };
        deleteClient("Ash", s->ann);
        deleteClient("Birch", token);
        // Dune is deleted by Cleo but restored by Ann, so it has left the trash and must be
        // missing from Cleo's list.
        const QString dune = deleteClient("Dune", token);
        s->backend.send("POST", u"/trash/clients/"_s + dune + u"/restore"_s, {}, s->ann);
        deleteClient("Elm", s->bob);
        return token;
    }();
    const std::map<std::string, QString> tokens { { "ann", s->ann }, { "cleo", cleo },
        { "bob", s->bob } };
    const QString deleter = s->backend.userId(tokens.at(c.deleter));

    // Asked with Ann's token in each case. For Bob the list must be empty although he deleted Elm,
    // because Elm lies in his own company's trash.
    const Reply reply
        = s->backend.get(u"/trash/clients?per_page=20&sort=name&deleted_by="_s + deleter, s->ann);
    EXPECT_EQ(titles(reply), c.titles);
    for (const Json &item : reply.data()["data"]) {
        EXPECT_EQ(item["deleted_by"]["id"], deleter.toStdString());
        EXPECT_EQ(item["deleted_by"]["name"], c.deleter == std::string("ann") ? "Ann" : "Cleo");
    }
}

INSTANTIATE_TEST_SUITE_P(Backend, TrashDeletedBy,
    testing::Values(DeletedByCase { "owner", "ann", { "Ash" } },
        DeletedByCase { "member", "cleo", { "Birch" } },
        DeletedByCase { "anotherCompanysUser", "bob", {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TrashDeleters, ListsWhoDeletedTheKindsRecordsInTheCompanyOnly)
{
    SalesShop s;
    const QString cleo = s.backend.memberOf(s.ann, u"cleo@example.com"_s, u"admin"_s);
    mayDeleteClients(s.backend, s.ann, cleo);
    const std::string annId = s.backend.userId(s.ann).toStdString();
    const std::string cleoId = s.backend.userId(cleo).toStdString();
    s.backend.send("DELETE", u"/projects/"_s + s.project(), {}, s.ann);
    // Cleo's role may not delete projects: a refused deletion names no deleter.
    EXPECT_EQ(s.backend.send("DELETE", u"/projects/"_s + s.project(), {}, cleo).status, 403);
    const QString client
        = idOf(s.backend.json("POST", u"/clients"_s, Json { { "name", "Ash" } }, cleo));
    s.backend.send("DELETE", u"/clients/"_s + client, {}, cleo);
    s.backend.send("DELETE", u"/payments/"_s + idOf(s.pay(s.invoice(), 10)), {}, cleo);
    s.backend.send("DELETE", u"/projects/"_s + s.project(s.bob), {}, s.bob);

    // Gives the ids in the reply's order. The people stand directly in data, unlike the paged
    // record lists, where the items sit one level deeper.
    auto deleterIds = [&s](const char *kind, const QString &token) {
        std::vector<std::string> ids;
        const Reply reply
            = s.backend.get(u"/trash/"_s + QString::fromUtf8(kind) + u"/deleters"_s, token);
        for (const Json &person : reply.data())
            ids.push_back(person["id"]);
        return ids;
    };
    EXPECT_EQ(deleterIds("projects", s.ann), (std::vector<std::string> { annId }));
    EXPECT_EQ(deleterIds("clients", s.ann), (std::vector<std::string> { cleoId }));
    EXPECT_EQ(deleterIds("payments", s.ann), (std::vector<std::string> { cleoId }));
    EXPECT_EQ(deleterIds("quotes", s.ann), std::vector<std::string> {});
    EXPECT_EQ(deleterIds("projects", s.bob),
        (std::vector<std::string> { s.backend.userId(s.bob).toStdString() }));

    // A restored record no longer counts its deleter.
    s.backend.send("POST", u"/trash/clients/"_s + client + u"/restore"_s, {}, s.ann);
    EXPECT_EQ(deleterIds("clients", s.ann), std::vector<std::string> {});
}

struct ListQueryCase {
    const char *name;
    const char *query;
    int status;
    const char *refused; // the key the refusal names
};

class TrashListQuery : public testing::TestWithParam<ListQueryCase> { };

// The list reads only the keys the trash page sends, in the forms it sends them.
TEST_P(TrashListQuery, RefusesWhatTheListDoesNotRead)
{
    const ListQueryCase &c = GetParam();
    static SalesShop *s = &keptForTheRun(std::make_unique<SalesShop>());
    const Reply reply = s->backend.get(u"/trash/clients?"_s + QString::fromUtf8(c.query), s->ann);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    // Tests the first character: a row with an empty key is an accepted query and has its status
    // checked alone.
    if (*c.refused)
        EXPECT_TRUE(reply.json["errors"].contains(c.refused)) << reply.bytes.toStdString();
}

// The refused rows include a page below 1, a page size of 101, a word where an id belongs, and a
// key sent twice although name and oldest are both valid sorts. The accepted rows mark the other
// side: six keys at once, with a percent-encoded search among them, and no key.
INSTANTIATE_TEST_SUITE_P(Backend, TrashListQuery,
    testing::Values(ListQueryCase { "everyFilter",
                        "page=2&per_page=20&q=S%C3%A3o&period=7d&deleted_by=4&sort=name", 200, "" },
        ListQueryCase { "none", "", 200, "" },
        ListQueryCase { "unknownKey", "page=1&status=deleted", 422, "status" },
        ListQueryCase { "unknownPeriod", "period=yesterday", 422, "period" },
        ListQueryCase { "unknownSort", "sort=price", 422, "sort" },
        ListQueryCase { "sortTwice", "sort=name&sort=oldest", 422, "sort" },
        ListQueryCase { "pageZero", "page=0", 422, "page" },
        ListQueryCase { "pageNotANumber", "page=two", 422, "page" },
        ListQueryCase { "pageSizeAboveTheLargest", "per_page=101", 422, "per_page" },
        ListQueryCase { "deleterNotAnId", "deleted_by=ann", 422, "deleted_by" },
        ListQueryCase { "searchTooLong",
            "q="
            "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
            "aa"
            "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
            "aa"
            "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
            422, "q" }),
    [](const auto &info) { return std::string(info.param.name); });

struct RestoreRightCase {
    const char *kind;
    const char *right; // the member lacks it first, then is given it
};

class TrashRestoreRight : public testing::TestWithParam<RestoreRightCase> { };

// Ann deletes a record of each kind; her member Cleo restores it only with the kind's right to
// edit such records, and a refusal leaves it in the trash.
TEST_P(TrashRestoreRight, RestoringTakesTheKindsEditRight)
{
    const RestoreRightCase &c = GetParam();
    static SalesShop *s = &keptForTheRun(std::make_unique<SalesShop>());
    // Cleo is one member for all cases, so a right given in one case lasts into the next. Each
    // kind has a right of its own, and the case takes it away before it starts.
    static const QString cleo = s->backend.memberOf(s->ann, u"cleo@example.com"_s, u"member"_s);
    const std::string kind = c.kind;
    // A kind that matches none of the named branches falls through to the payment, so a new kind
    // needs a branch here.
    QString id;
    if (kind == "clients")
        id = idOf(s->backend.json("POST", u"/clients"_s, Json { { "name", "Élodie" } }, s->ann));
    else if (kind == "projects")
        id = s->project();
    else if (kind == "quotes")
        id = s->quote();
    else if (kind == "invoices")
        id = s->invoice();
    else
        id = idOf(s->pay(s->invoice(Json { { "total", 800 } }), 120.5));
    const QString kindPath = QString::fromStdString(kind);
    ASSERT_EQ(s->backend.send("DELETE", u"/"_s + kindPath + u"/"_s + id, {}, s->ann).status, 200);
    const std::string company
        = s->backend.get(u"/auth/user"_s, s->ann).data()["user"]["company"]["id"];
    // Returns nothing, as ASSERT_EQ requires. A failed assertion inside it leaves the lambda, not
    // the test around it.
    const auto grant = [&](bool given) {
        const Reply changed = s->backend.json("PUT",
            u"/companies/"_s + QString::fromStdString(company) + u"/team/"_s
                + s->backend.userId(cleo),
            Json { { "permissions", { { c.right, given } } } }, s->ann);
        ASSERT_EQ(changed.status, 200) << changed.bytes.toStdString();
    };
    const QString restore = u"/trash/"_s + kindPath + u"/"_s + id + u"/restore"_s;
    // Taking the right away first gives a known start, whatever the member role holds by default.
    grant(false);
    const Reply refused = s->backend.send("POST", restore, {}, cleo);
    EXPECT_EQ(refused.status, 403) << refused.bytes.toStdString();
    // value() with a default makes a missing key a failed comparison instead of an exception.
    EXPECT_EQ(refused.json.value("required_permission", std::string()), c.right);
    EXPECT_EQ(s->backend.get(u"/"_s + kindPath + u"/"_s + id, s->ann).status, 404);
    grant(true);
    const Reply restored = s->backend.send("POST", restore, {}, cleo);
    EXPECT_EQ(restored.status, 200) << restored.bytes.toStdString();
    EXPECT_EQ(s->backend.get(u"/"_s + kindPath + u"/"_s + id, s->ann).status, 200);
}

// Payments are tied to payments.create, the other four kinds to an edit right. The kind is also
// the test's name, so a kind can appear once.
INSTANTIATE_TEST_SUITE_P(Backend, TrashRestoreRight,
    testing::Values(RestoreRightCase { "clients", "crm.edit_clients" },
        RestoreRightCase { "projects", "projects.edit" },
        RestoreRightCase { "quotes", "crm.edit_quotes" },
        RestoreRightCase { "invoices", "invoices.edit" },
        RestoreRightCase { "payments", "payments.create" }),
    [](const auto &info) { return std::string(info.param.kind); });

} // namespace
