/*
 * Sends requests to a shop's backend and checks how clients are filtered, grouped into accounts
 * and moved between states. Ann and Bob belong to different companies, so Bob's records serve as
 * ones that must neither show up in Ann's answers nor change hers. Three of the tests run from
 * tables of cases. The filter tests only read and share one set of clients, while the grouping and
 * control cases write, and so make new records for each case in a shop kept between cases.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// Ann's clients: tags, statuses and sources to filter by.
class ClientFilters : public testing::Test {
protected:
    // Runs once for a suite, not for each test. The derived ClientFilter is a suite of its own to
    // GoogleTest, so this runs again for it and puts a new shop in the shared pointer before its
    // tests read it. Tests here must only read, or the order they run in would change their
    // results.
    static void SetUpTestSuite()
    {
        s = new SalesShop();
        // The spelling "Rush" against "rush", the one inactive client, the one without tags and
        // the one with a source are what the filter cases tell apart. Changing a client here
        // changes the expected lists below.
        for (const Json &client : { Json { { "name", "Ash" }, { "status", "active" },
                                        { "tags", Json::array({ "Walnut", "Rush" }) } },
                 Json { { "name", "Birch" }, { "status", "inactive" },
                     { "tags", Json::array({ "oak" }) } },
                 Json { { "name", "Cedar" }, { "status", "active" } },
                 Json { { "name", "Dogwood" }, { "status", "active" },
                     { "tags", Json::array({ "rush" }) }, { "source", "web" } } })
            s->backend.json("POST", u"/clients"_s, client, s->ann);
        // Bob's client is tagged rush as well, so it would lengthen Ann's rush lists and totals if
        // the company were left out of the search.
        s->backend.json("POST", u"/clients"_s,
            Json { { "name", "Bob's" }, { "tags", Json::array({ "rush" }) } }, s->bob);
    }
    static void TearDownTestSuite() { delete s; }
    static inline SalesShop *s = nullptr;
};

struct FilterCase {
    const char *name;
    const char *query;
    // Compared as a list, so the order matters as well as the names.
    std::vector<std::string> names;
};

class ClientFilter : public ClientFilters, public testing::WithParamInterface<FilterCase> { };

TEST_P(ClientFilter, ListsTheClientsCarryingAnyTagAskedFor)
{
    const FilterCase &c = GetParam();
    const Reply reply = s->backend.get(u"/clients"_s + QString::fromUtf8(c.query), s->ann);
    // Stops here on a refused request, because the loop below reads data that only a successful
    // reply is sure to have.
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    std::vector<std::string> names;
    for (const Json &client : reply.data())
        names.push_back(client["name"]);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(reply.json["meta"]["total"], c.names.size());
}

// Tags widen the list and the other parameters narrow it: "?tags=oak,rush&status=active" matches
// Ash, Birch and Dogwood by tag, then loses Birch as inactive. An empty tags value is no filter at
// all, so the untagged Cedar stays, whereas an unknown tag gives an empty list with status 200.
INSTANTIATE_TEST_SUITE_P(Backend, ClientFilter,
    testing::Values(FilterCase { "oneTagAnyCase", "?tags=RUSH", { "Ash", "Dogwood" } },
        FilterCase { "eitherOfTwoTags", "?tags=oak,walnut", { "Ash", "Birch" } },
        FilterCase { "tagAndStatus", "?tags=oak,rush&status=active", { "Ash", "Dogwood" } },
        FilterCase { "tagAndSource", "?tags=rush&source=web", { "Dogwood" } },
        FilterCase { "tagAndSearch", "?tags=rush&search=dog", { "Dogwood" } },
        FilterCase { "unknownTag", "?tags=teak", {} },
        FilterCase { "emptyTagsFilterNothing", "?tags=", { "Ash", "Birch", "Cedar", "Dogwood" } },
        FilterCase { "statusAlone", "?status=inactive", { "Birch" } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClientFilters, FilterOptionsOfferTheCompanysOwnTagsAndSources)
{
    // Ash's "Rush" and Dogwood's "rush" are offered once, in Ash's spelling. The order ignores
    // case, since a plain byte order would put "oak" after "Walnut".
    EXPECT_EQ(s->backend.get(u"/clients/filter-options"_s, s->ann).data(),
        (Json { { "tags", Json::array({ "oak", "Rush", "Walnut" }) },
            { "sources", Json::array({ "web" }) } }));
    // A company without any source gets an empty array, not a null or a missing member.
    EXPECT_EQ(s->backend.get(u"/clients/filter-options"_s, s->bob).data(),
        (Json { { "tags", Json::array({ "rush" }) }, { "sources", Json::array() } }));
}

TEST(AccountGrouping, SuggestsAccountsForClientsSharingABusinessDomain)
{
    // A shop of its own, because the counts below would shift with clients left behind by another
    // test.
    SalesShop s;
    const QString birch = idOf(s.backend.json("POST", u"/accounts"_s,
        Json { { "name", "Birch Ltd" }, { "email", "office@birch.io" } }, s.ann));
    const QString elm
        = idOf(s.backend.json("POST", u"/accounts"_s, Json { { "name", "Elm" } }, s.ann));
    // Ann and Bo share a domain, Cy and Di share only a public mail provider, Ed matches the
    // address of an account, Fay already has an account and Gus is alone at his domain.
    for (const Json &client : { Json { { "name", "Ann" }, { "email", "ann@oak-homes.com" } },
             Json { { "name", "Bo" }, { "email", "BO@Oak-Homes.com" } },
             Json { { "name", "Cy" }, { "email", "cy@gmail.com" } },
             Json { { "name", "Di" }, { "email", "di@gmail.com" } },
             Json { { "name", "Ed" }, { "email", "ed@birch.io" } },
             Json { { "name", "Fay" }, { "email", "fay@oak-homes.com" },
                 { "account_id", elm.toStdString() } },
             Json { { "name", "Gus" }, { "email", "gus@solo.com" } } })
        s.backend.json("POST", u"/clients"_s, client, s.ann);
    // Hal would make a pair with Gus at solo.com if clients were counted across companies.
    s.backend.json(
        "POST", u"/clients"_s, Json { { "name", "Hal" }, { "email", "hal@solo.com" } }, s.bob);

    const Json result = s.backend.get(u"/accounts/grouping-suggestions"_s, s.ann).data();
    ASSERT_EQ(result["suggestions"].size(), 2u) << result.dump();
    const Json existing = result["suggestions"][0];
    // One client is enough for a suggestion here, because Birch Ltd already has an address at
    // birch.io. Gus, also alone but with no matching account, brings no suggestion.
    EXPECT_EQ(existing["domain"], "birch.io");
    EXPECT_EQ(existing["existing_account"]["id"], birch.toStdString());
    EXPECT_EQ(existing["client_count"], 1);
    const Json fresh = result["suggestions"][1];
    EXPECT_EQ(fresh["domain"], "oak-homes.com");
    // The name is made from the domain: oak-homes.com loses its ending, the hyphen becomes a space
    // and each word gets a capital.
    EXPECT_EQ(fresh["suggested_name"], "Oak Homes");
    EXPECT_TRUE(fresh["existing_account"].is_null());
    // Ann and Bo make two, Bo in spite of the capitals in his address. Fay is at the same domain
    // but is left out, as she is linked to Elm.
    EXPECT_EQ(fresh["client_count"], 2);
    EXPECT_EQ(fresh["clients"][1]["name"], "Bo");
    // Ed, Ann and Bo are the three covered by a suggestion. The six unassigned are the seven
    // clients less Fay, so Cy, Di and Gus count there without being groupable.
    EXPECT_EQ(result["meta"]["groupable_clients"], 3);
    EXPECT_EQ(result["meta"]["unassigned_clients"], 6);
}

struct GroupCase {
    const char *name;
    Json body; // "{a}" and "{b}" stand for two of Ann's clients, "{bobs}" for Bob's,
               // "{account}" for Ann's account and "{bobsAccount}" for Bob's
    int status;
    const char *accountName; // of the clients afterwards; "" when left alone
};

class AccountGroupClients : public testing::TestWithParam<GroupCase> { };

// Returns a copy of the value with each string that equals a key of ids replaced by its id, at any
// depth. Only whole strings match, and member names are left alone, so "New Co" or a number passes
// through unchanged.
Json substitute(const Json &value, const std::map<std::string, std::string> &ids)
{
    if (value.is_string() && ids.contains(value.get<std::string>()))
        return ids.at(value.get<std::string>());
    if (value.is_array() || value.is_object()) {
        Json copy = value;
        for (auto &item : copy)
            item = substitute(item, ids);
        return copy;
    }
    return value;
}

TEST_P(AccountGroupClients, LinksTheClientsToAnAccountOrChangesNothing)
{
    const GroupCase &c = GetParam();
    // The static pointer is set up by the first case only, and later cases reuse the same shop.
    static SalesShop *s = &keptForTheRun(std::make_unique<SalesShop>());
    const auto make = [&](const char *collection, const char *name, const QString &token) {
        return idOf(s->backend.json("POST", u"/"_s + QString::fromUtf8(collection),
                        Json { { "name", name } }, token))
            .toStdString();
    };
    // Made anew for each case, so "{a}" and "{b}" start without an account even after an earlier
    // case has linked its own pair.
    const std::map<std::string, std::string> ids = { { "{a}", make("clients", "A", s->ann) },
        { "{b}", make("clients", "B", s->ann) }, { "{bobs}", make("clients", "Z", s->bob) },
        { "{account}", make("accounts", "Kept", s->ann) },
        { "{bobsAccount}", make("accounts", "Theirs", s->bob) } };
    const Reply reply
        = s->backend.json("POST", u"/accounts/group-clients"_s, substitute(c.body, ids), s->ann);
    ASSERT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    for (const char *key : { "{a}", "{b}" }) {
        const Json client
            = s->backend.get(u"/clients/"_s + QString::fromStdString(ids.at(key)), s->ann).data();
        // A non-empty name marks a case that must succeed. Both clients are then read back from
        // the backend, so the count in the reply is not taken as proof by itself.
        if (*c.accountName) {
            EXPECT_EQ(client["account_name"], c.accountName);
            EXPECT_EQ(reply.data()["linked"], 2);
        } else {
            // An unlinked client has no account_id member at all, which is stricter than having a
            // null one.
            EXPECT_FALSE(client.contains("account_id"));
        }
    }
}

// The refused cases also name Ann's own clients where they can. With "{a}", "{b}" and "{bobs}" in
// one request, the first two must stay unlinked too: the request is taken whole or not at all.
INSTANTIATE_TEST_SUITE_P(Backend, AccountGroupClients,
    testing::Values(
        GroupCase { "intoAnExistingAccount",
            Json { { "client_ids", Json::array({ "{a}", "{b}" }) }, { "account_id", "{account}" } },
            200, "Kept" },
        GroupCase { "intoANewAccount",
            Json { { "client_ids", Json::array({ "{a}", "{b}" }) }, { "name", "New Co" } }, 200,
            "New Co" },
        GroupCase { "newAccountWithoutName",
            Json { { "client_ids", Json::array({ "{a}", "{b}" }) } }, 422, "" },
        GroupCase {
            "noClients", Json { { "client_ids", Json::array() }, { "name", "X" } }, 422, "" },
        GroupCase { "withAnotherCompanysClient",
            Json { { "client_ids", Json::array({ "{a}", "{b}", "{bobs}" }) }, { "name", "X" } },
            422, "" },
        GroupCase { "intoAnotherCompanysAccount",
            Json { { "client_ids", Json::array({ "{a}", "{b}" }) },
                { "account_id", "{bobsAccount}" } },
            422, "" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

struct ControlCase {
    const char *name;
    const char *method;
    const char *action; // after /clients/{id}/
    Json body;
    int status;
    // Only the members named here are compared, and each must be present in the stored client,
    // even where null is expected.
    Json expected; // members of the stored client afterwards
};

class ClientControl : public testing::TestWithParam<ControlCase> { };

TEST_P(ClientControl, ChangesTheStoredClientOrRefuses)
{
    const ControlCase &c = GetParam();
    static SalesShop *s = &keptForTheRun(std::make_unique<SalesShop>());
    // Each case starts from a new active client with a credit limit of 900, so an earlier lock or
    // deactivation cannot leak into it.
    const QString client = idOf(s->backend.json("POST", u"/clients"_s,
        Json { { "name", "Ash" }, { "status", "active" }, { "po_required", false },
            { "credit_limit", 900 } },
        s->ann));
    const QString path = u"/clients/"_s + client;
    const Json before = s->backend.get(path, s->ann).data();
    const QString action = path + u'/' + QString::fromUtf8(c.action);
    // Bob tries first, while the client is still as it was made. The answer is 404 even for bodies
    // that Ann would get a 422 for, so the reply does not tell him that the client exists.
    EXPECT_EQ(s->backend.json(c.method, action, c.body, s->bob).status, 404);
    EXPECT_EQ(s->backend.get(path, s->ann).data(), before) << "another company changes nothing";

    const Reply reply = s->backend.json(c.method, action, c.body, s->ann);
    ASSERT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    const Json stored = s->backend.get(path, s->ann).data();
    if (c.status != 200) {
        // A refusal must leave the whole client as it was, not just the member that was sent.
        EXPECT_EQ(stored, before);
        return;
    }
    // The reply has to be the client as stored, so a caller can use it without fetching again.
    EXPECT_EQ(reply.data(), stored);
    for (const auto &[key, value] : c.expected.items())
        EXPECT_EQ(stored[key], value) << key;
}

// Unlock and reactivate are sent to a client that was never locked or inactive and still answer
// 200. Setting a limit also turns credit_limit_enabled on and stores the notes as
// credit_limit_notes; removing it leaves null and turns the flag off.
INSTANTIATE_TEST_SUITE_P(Backend, ClientControl,
    testing::Values(ControlCase { "requirePurchaseOrders", "POST", "po-required",
                        Json { { "po_required", true } }, 200, Json { { "po_required", true } } },
        ControlCase { "purchaseOrdersAsText", "POST", "po-required",
            Json { { "po_required", "yes" } }, 422, Json::object() },
        ControlCase { "setCreditLimit", "POST", "credit-limit",
            Json { { "credit_limit", 1500.5 }, { "notes", "Approved by Al" } }, 200,
            Json { { "credit_limit", 1500.5 }, { "credit_limit_notes", "Approved by Al" },
                { "credit_limit_enabled", true } } },
        ControlCase { "negativeCreditLimit", "POST", "credit-limit",
            Json { { "credit_limit", -1 } }, 422, Json::object() },
        ControlCase { "removeCreditLimit", "DELETE", "credit-limit", Json::object(), 200,
            Json { { "credit_limit", nullptr }, { "credit_limit_enabled", false } } },
        ControlCase { "lock", "POST", "lock", Json { { "reason", "Unpaid bills" } }, 200,
            Json { { "is_locked", true }, { "locked_reason", "Unpaid bills" } } },
        ControlCase { "unlock", "POST", "unlock", Json::object(), 200,
            Json { { "is_locked", false }, { "locked_at", nullptr } } },
        ControlCase { "deactivate", "POST", "deactivate", Json::object(), 200,
            Json { { "status", "inactive" }, { "is_active", false },
                { "deactivation_reason", nullptr } } },
        ControlCase { "reactivate", "POST", "reactivate", Json::object(), 200,
            Json { { "status", "active" }, { "is_active", true } } },
        ControlCase { "portalAccess", "POST", "portal-access", Json { { "enabled", true } }, 200,
            Json { { "portal_enabled", true } } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
