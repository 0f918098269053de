/*
 * Drives a test backend through its JSON routes and checks what becomes of clients, their
 * addresses and the accounts that group them. Ann does most of the work, and Bob, from another
 * company, is there to show that neither side sees or changes the other's records. Changes are
 * usually read back with a second request, so the tests judge what was stored and not just the
 * first reply. Tests that compare whole lists or totals start from a shop of their own, while
 * table tests share one shop across their cases and find their records by id.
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
    // GoogleTest calls this once per suite, not once per test. The parameterised ClientFilter
    // suite inherits it, so the shop is built once for that suite and once more for the plain
    // ClientFilters tests. The tests of both suites only read, which is what lets them share the
    // data in any order.
    static void SetUpTestSuite()
    {
        s = new SalesShop();
        // The four clients differ just enough to tell the filters apart. "Rush" and "rush" show
        // whether case matters, Cedar has no tags at all, Birch alone is inactive and Dogwood
        // alone has a source.
        for (const Json &client : { Json { { "name", "Ash" }, { "status", "active" },
                                        { "tags", Json::array({ "Walnut", "Rush" }) } },
                 Json { { "name", "Birch" }, { "status", "inactive" },
                     { "tags", Json::array({ "oak" }) } },
                 Json { { "name", "Cedar" }, { "status", "active" } },
                 Json { { "name", "Dogwood" }, { "status", "active" },
                     { "tags", Json::array({ "rush" }) }, { "source", "web" } } })
            s->backend.json("POST", u"/clients"_s, client, s->ann);
        // Bob's client carries "rush" too, so it would turn up in Ann's results if a tag filter
        // forgot the company.
        s->backend.json("POST", u"/clients"_s,
            Json { { "name", "Bob's" }, { "tags", Json::array({ "rush" }) } }, s->bob);
    }
    // Ends the suite's shop before the next suite's set-up stores a new one in the same static
    // pointer.
    static void TearDownTestSuite() { delete s; }
    static inline SalesShop *s = nullptr;
};

// The query is appended to "/clients" as it stands, so it has to bring its own "?" and any
// escaping.
struct FilterCase {
    const char *name;
    const char *query;
    std::vector<std::string> names;
};

class ClientFilter : public ClientFilters, public testing::WithParamInterface<FilterCase> { };

TEST_P(ClientFilter, ListsTheClientsCarryingAnyTagAskedFor)
{
    const FilterCase &c = GetParam();
    const Reply reply = s->backend.get(u"/clients"_s + QString::fromUtf8(c.query), s->ann);
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    std::vector<std::string> names;
    // The names are gathered in the order of the reply and compared as a vector, so a case fixes
    // the order of the list as well as its content.
    for (const Json &client : reply.data())
        names.push_back(client["name"]);
    EXPECT_EQ(names, c.names);
    // The total must count the clients left after filtering, not all of Ann's: for "?tags=teak" it
    // is 0, not 4. It can equal the number of names because every case fits on one page.
    EXPECT_EQ(reply.json["meta"]["total"], c.names.size());
}

// Tags are alternatives, while other filters narrow the result further. For
// "?tags=oak,rush&status=active" the tags match Ash, Birch and Dogwood, then the status drops
// Birch, leaving Ash and Dogwood. An empty "tags=" must count as no filter, or Cedar, which has no
// tags, would be missing from that list.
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
    // case as well: sorted by bytes, "oak" would come after "Rush" and "Walnut".
    EXPECT_EQ(s->backend.get(u"/clients/filter-options"_s, s->ann).data(),
        (Json { { "tags", Json::array({ "oak", "Rush", "Walnut" }) },
            { "sources", Json::array({ "web" }) } }));
    // Bob has one tag and no source, and the sources must then be an empty list, not a missing
    // member.
    EXPECT_EQ(s->backend.get(u"/clients/filter-options"_s, s->bob).data(),
        (Json { { "tags", Json::array({ "rush" }) }, { "sources", Json::array() } }));
}

TEST(ClientEmails, AnotherClientsEmailIsRefusedNamingThatClient)
{
    SalesShop s;
    // The id stays a Json value so that it can be compared directly with existing_client_id in the
    // refusals below.
    const Json ash = s.backend
                         .json("POST", u"/clients"_s,
                             Json { { "name", "Ash" }, { "email", "ash@oak.io" } }, s.ann)
                         .data()["id"];
    const Json birch
        = s.backend.json("POST", u"/clients"_s, Json { { "name", "Birch" } }, s.ann).data()["id"];
    // dump() writes a string id with its quotes, which must go before the id can form part of a
    // path. This would work for a numeric id too.
    const QString birchPath = u"/clients/"_s + QString::fromStdString(birch.dump()).remove(u'"');
    const QString ashPath = u"/clients/"_s + QString::fromStdString(ash.dump()).remove(u'"');

    for (const auto &[method, path] :
        { std::pair { "POST", u"/clients"_s }, std::pair { "PUT", birchPath } }) {
        const Reply taken = s.backend.json(
            method, path, Json { { "name", "Twin" }, { "email", " ASH@oak.io " } }, s.ann);
        EXPECT_EQ(taken.status, 422) << method;
        EXPECT_EQ(taken.json["error_code"], "CLIENT_EMAIL_EXISTS");
        // The refusal has to identify the client that holds the address, not the one being
        // changed, which in the PUT round is Birch.
        EXPECT_EQ(taken.json["existing_client_id"], ash);
    }
    // Letter case beyond ASCII is ignored too; an address inside another is not that address.
    const Json elise = s.backend
                           .json("POST", u"/clients"_s,
                               Json { { "name", "Elise" }, { "email", "ÉLISE@oak.io" } }, s.ann)
                           .data()["id"];
    const Reply accented = s.backend.json(
        "POST", u"/clients"_s, Json { { "name", "Twin" }, { "email", "élise@oak.io" } }, s.ann);
    EXPECT_EQ(accented.status, 422);
    EXPECT_EQ(accented.json["existing_client_id"], elise);
    const QString elisePath = u"/clients/"_s + QString::fromStdString(elise.get<std::string>());
    EXPECT_EQ(s.backend
                  .json("PUT", elisePath, Json { { "name", "Elise" }, { "email", "élise@oak.io" } },
                      s.ann)
                  .status,
        200);
    EXPECT_EQ(
        s.backend
            .json("POST", u"/clients"_s, Json { { "name", "Sh" }, { "email", "sh@oak.io" } }, s.ann)
            .status,
        201);
    // A client keeps its own e-mail, and another company's clients are no concern.
    EXPECT_EQ(
        s.backend.json("PUT", ashPath, Json { { "name", "Ash" }, { "email", "ash@oak.io" } }, s.ann)
            .status,
        200);
    EXPECT_EQ(s.backend
                  .json("POST", u"/clients"_s,
                      Json { { "name", "Ash" }, { "email", "ash@oak.io" } }, s.bob)
                  .status,
        201);
}

TEST(ClientAddresses, EachClientHasOnePrimaryAndOneBillingAddress)
{
    SalesShop s;
    const Json ash
        = s.backend.json("POST", u"/clients"_s, Json { { "name", "Ash" } }, s.ann).data()["id"];
    const QString ashAddresses
        = u"/clients/"_s + QString::fromStdString(ash.dump()).remove(u'"') + u"/addresses"_s;
    // Creates an address for Ash and returns its path, ready for the later requests. EXPECT_EQ is
    // used because an ASSERT macro can't stand in a lambda that returns a value.
    const auto add = [&](const char *street, bool primary) {
        const Reply added = s.backend.json("POST", u"/addresses"_s,
            Json { { "addressable_type", "client" }, { "addressable_id", ash },
                { "address_line_1", street }, { "city", "Porto" }, { "is_primary", primary } },
            s.ann);
        EXPECT_EQ(added.status, 201) << added.bytes.toStdString();
        return u"/addresses/"_s + idOf(added);
    };
    // Both addresses ask to be primary, so the second must take the mark from the first. Billing
    // is then given to the second and afterwards to the first, so it has to move back. The end
    // state is 1 Main St with billing only and 2 Side St with primary only.
    const QString first = add("1 Main St", true);
    const QString second = add("2 Side St", true);
    EXPECT_EQ(
        s.backend.json("POST", second + u"/set-billing"_s, Json::object(), s.ann).status, 200);
    EXPECT_EQ(s.backend.json("POST", first + u"/set-billing"_s, Json::object(), s.ann).status, 200);
    // This update sends a label and neither flag. It must leave both flags alone: treating a
    // missing flag as false would cost 2 Side St its primary mark and fail the comparison below.
    EXPECT_EQ(s.backend.json("PUT", second, Json { { "label", "Site" } }, s.ann).status, 200);

    // Keyed by street, so the comparison doesn't depend on the order in which the addresses are
    // listed. A flag missing from a reply reads as false.
    std::map<std::string, std::pair<bool, bool>> flags;
    const Json listed = s.backend.get(ashAddresses, s.ann).data()["addresses"];
    for (const Json &address : listed)
        flags[address["address_line_1"]]
            = { address.value("is_primary", false), address.value("is_billing", false) };
    EXPECT_EQ(flags,
        (std::map<std::string, std::pair<bool, bool>> {
            { "1 Main St", { false, true } }, { "2 Side St", { true, false } } }));

    // Another company reaches neither the addresses nor the client.
    EXPECT_EQ(s.backend.send("DELETE", first, {}, s.bob).status, 404);
    // Ann's client is named in the body here and not in the path, so the answer is a refusal of
    // the body, 422, where the delete by path gave 404.
    EXPECT_EQ(s.backend
                  .json("POST", u"/addresses"_s,
                      Json { { "client_id", ash }, { "address_line_1", "3 Far Rd" } }, s.bob)
                  .status,
        422);
    // Bob's attempt came first, so this success also shows that his request left the address in
    // place.
    EXPECT_EQ(s.backend.send("DELETE", first, {}, s.ann).status, 200);
    EXPECT_EQ(s.backend.get(ashAddresses, s.ann).data().size(), 1u);
}

// A client's counts and money read the same in the list, the list by tag and on its page.
TEST(ClientFigures, ReadTheSameWhereverTheClientIsListed)
{
    SalesShop s;
    const auto created = [&](const char *name) {
        return s.backend
            .json("POST", u"/clients"_s,
                Json { { "name", name }, { "tags", Json::array({ "rush" }) } }, s.ann)
            .data()["id"]
            .get<std::string>();
    };
    const std::string ash = created("Ash");
    const std::string birch = created("Birch");
    // One active and one completed project give Ash a projects_count of 2 but an
    // active_projects_count of 1.
    for (const char *status : { "active", "completed" })
        s.backend.json("POST", u"/projects"_s,
            Json { { "title", "Kitchen" }, { "client_id", ash }, { "status", status } }, s.ann);
    s.order(Json { { "client_id", ash }, { "total", 1000 } });
    // The second order is cancelled just below, to show which figures a cancelled order still
    // enters.
    const QString cancelled = s.order(Json { { "client_id", ash }, { "total", 300 } });
    ASSERT_EQ(s.backend
                  .json("POST", u"/orders/"_s + cancelled + u"/cancel"_s,
                      Json { { "reason", "Changed plans" } }, s.ann)
                  .status,
        200);

    // Ash's cancelled order of 300 stays in orders_count, which is 2, but drops out of the money,
    // so the pending amount and revenue are 1000 and not 1300. Birch has nothing, and its figures
    // must be present as zeros, not missing or null.
    const Json expected[] = {
        Json { { "id", ash }, { "projects_count", 2 }, { "active_projects_count", 1 },
            { "quotes_count", 2 }, { "orders_count", 2 }, { "pending_amount", 1000.0 },
            { "total_revenue", 1000.0 } },
        Json { { "id", birch }, { "projects_count", 0 }, { "active_projects_count", 0 },
            { "quotes_count", 0 }, { "orders_count", 0 }, { "pending_amount", 0.0 },
            { "total_revenue", 0.0 } },
    };
    // Indexes a listing by client id, so the comparison below doesn't rest on the order of either
    // list.
    const auto listedAs = [&](const QString &path) {
        std::map<std::string, Json> byId;
        for (const Json &client : s.backend.get(path, s.ann).data())
            byId[client["id"].get<std::string>()] = client;
        return byId;
    };
    // The page size is set high so that both clients are sure to be on the first page.
    const std::map<std::string, Json> listed = listedAs(u"/clients?per_page=100"_s);
    const std::map<std::string, Json> tagged = listedAs(u"/clients?tags=rush"_s);
    // Each figure is compared in three places: the plain list, the list by tag and the client's
    // own page. The at() calls throw if a client is absent from a list, which fails the test as
    // well.
    for (const Json &figures : expected) {
        const std::string id = figures["id"];
        const Json page = s.backend.get(u"/clients/"_s + QString::fromStdString(id), s.ann).data();
        for (const auto &[key, value] : figures.items()) {
            EXPECT_EQ(listed.at(id)[key], value) << id << " " << key;
            EXPECT_EQ(tagged.at(id)[key], value) << id << " " << key;
            EXPECT_EQ(page[key], value) << id << " " << key;
        }
    }
}

TEST(ClientLifecycle, ALockedClientGetsNothingNewAndDeletingChoosesForItsProjects)
{
    SalesShop s;
    // Builds a client's path from its Json id by stripping the quotes that dump() adds.
    const auto clientPath = [](const Json &id) {
        return u"/clients/"_s + QString::fromStdString(id.dump()).remove(u'"');
    };
    const Json ash
        = s.backend.json("POST", u"/clients"_s, Json { { "name", "Ash" } }, s.ann).data()["id"];
    const Json kitchen = s.backend
                             .json("POST", u"/projects"_s,
                                 Json { { "title", "Kitchen" }, { "client_id", ash } }, s.ann)
                             .data()["id"];
    // Confirms that the project is linked before the lock, as the last checks of this test depend
    // on that link.
    EXPECT_EQ(s.backend.get(clientPath(ash), s.ann).data()["projects_count"], 1);

    ASSERT_EQ(
        s.backend.json("POST", clientPath(ash) + u"/lock"_s, Json::object(), s.ann).status, 200);
    // The lock must hold for projects and quotes alike. Both refusals carry the same error code,
    // so a caller can tell a locked client from an ordinary fault in the body, which is also
    // answered with 422.
    for (const char *collection : { "/projects", "/quotes" }) {
        const Reply refused = s.backend.json("POST", QString::fromLatin1(collection),
            Json { { "title", "More" }, { "client_id", ash } }, s.ann);
        EXPECT_EQ(refused.status, 422) << collection;
        EXPECT_EQ(refused.json["error_code"], "client_locked");
    }

    // A second, unlocked client is needed because the lock on Ash now stops new projects.
    const Json birch
        = s.backend.json("POST", u"/clients"_s, Json { { "name", "Birch" } }, s.ann).data()["id"];
    const Json bath = s.backend
                          .json("POST", u"/projects"_s,
                              Json { { "title", "Bath" }, { "client_id", birch } }, s.ann)
                          .data()["id"];
    // With detach_projects=1 the project outlives its client: it can still be read and its
    // client_id becomes null.
    EXPECT_EQ(
        s.backend.send("DELETE", clientPath(birch) + u"?detach_projects=1"_s, {}, s.ann).status,
        200);
    const Reply kept
        = s.backend.get(u"/projects/"_s + QString::fromStdString(bath.dump()).remove(u'"'), s.ann);
    EXPECT_EQ(kept.status, 200);
    EXPECT_TRUE(kept.data()["client_id"].is_null());

    // Without the parameter the client's projects go with it, so the kitchen project must answer
    // 404. Ash is still locked at this point, which shows that a lock doesn't prevent deletion.
    EXPECT_EQ(s.backend.send("DELETE", clientPath(ash), {}, s.ann).status, 200);
    EXPECT_EQ(
        s.backend.get(u"/projects/"_s + QString::fromStdString(kitchen.dump()).remove(u'"'), s.ann)
            .status,
        404);
    EXPECT_EQ(s.backend.get(clientPath(ash), s.ann).status, 404);
}

TEST(AccountDeletion, AnAccountWithClientsIsKeptUntilTheyMoveAndCountsThemOnEveryRead)
{
    SalesShop s;
    const QString oak
        = idOf(s.backend.json("POST", u"/accounts"_s, Json { { "name", "Oak" } }, s.ann));
    const QString ash = idOf(s.backend.json("POST", u"/clients"_s,
        Json { { "name", "Ash" }, { "account_id", oak.toStdString() } }, s.ann));
    // Bo belongs to no account. Oak's count must therefore be 1, where a count of all Ann's
    // clients would give 2.
    s.backend.json("POST", u"/clients"_s, Json { { "name", "Bo" } }, s.ann);
    EXPECT_EQ(s.backend.get(u"/accounts/"_s + oak, s.ann).data()["clients_count"], 1);
    // The list computes the count as the single read does. Index 0 relies on Oak being the first
    // account listed.
    EXPECT_EQ(s.backend.get(u"/accounts?all=true"_s, s.ann).data()[0]["clients_count"], 1);

    // The refusal must leave the account readable, which the next GET checks.
    const Reply refused = s.backend.send("DELETE", u"/accounts/"_s + oak, {}, s.ann);
    EXPECT_EQ(refused.status, 422);
    EXPECT_EQ(refused.json["error_code"], "account_has_clients");
    EXPECT_EQ(s.backend.get(u"/accounts/"_s + oak, s.ann).status, 200);
    // Bob gets 404 and not 422, so the answer doesn't reveal that the account exists or has
    // clients.
    EXPECT_EQ(s.backend.send("DELETE", u"/accounts/"_s + oak, {}, s.bob).status, 404);

    // An explicit null unlinks the client. Once the count has fallen to 0 the same delete that was
    // refused above goes through.
    s.backend.json("PUT", u"/clients/"_s + ash, Json { { "account_id", nullptr } }, s.ann);
    EXPECT_EQ(s.backend.get(u"/accounts/"_s + oak, s.ann).data()["clients_count"], 0);
    EXPECT_EQ(s.backend.send("DELETE", u"/accounts/"_s + oak, {}, s.ann).status, 200);
    EXPECT_EQ(s.backend.get(u"/accounts/"_s + oak, s.ann).status, 404);
}

// The client form's "create an account too" and the account form's "create a client too".
TEST(AccountTwins, ANewClientOrAccountAskingForItsTwinGetsOneLinkedWithItsDetails)
{
    SalesShop s;
    // The account name differs from the client's name, so the checks below can tell that the new
    // account took account_name and not "Ash Kitchens".
    const Reply ash = s.backend.json("POST", u"/clients"_s,
        Json { { "name", "Ash Kitchens" }, { "email", "ana@ash.test" },
            { "phone", "+351 912 345 678" }, { "city", "Porto" }, { "account_name", "Ash Group" },
            { "create_account", true } },
        s.ann);
    ASSERT_EQ(ash.status, 201) << ash.bytes.toStdString();
    // Asserted to be non-null before it is used, since the account's path is built from it.
    const Json ashAccount = ash.data()["account_id"];
    ASSERT_FALSE(ashAccount.is_null());
    EXPECT_EQ(ash.data()["account_name"], "Ash Group");
    const QString accountPath
        = u"/accounts/"_s + QString::fromStdString(ashAccount.dump()).remove(u'"');
    const Json account = s.backend.get(accountPath, s.ann).data();
    EXPECT_EQ(account["name"], "Ash Group");
    EXPECT_EQ(account["email"], "ana@ash.test");
    EXPECT_EQ(account["city"], "Porto");
    EXPECT_EQ(account["clients_count"], 1);
    EXPECT_EQ(s.backend.get(accountPath, s.bob).status, 404);

    // Without the ask, or with an account already chosen, no account is made.
    const auto accounts
        = [&] { return s.backend.get(u"/accounts?all=true"_s, s.ann).data().size(); };
    // Birch and Cedar are both created between the two counts, so an unchanged number covers both:
    // the client that didn't ask and the one whose account_id takes precedence over
    // create_account.
    const std::size_t before = accounts();
    s.backend.json("POST", u"/clients"_s, Json { { "name", "Birch" } }, s.ann);
    const Reply cedar = s.backend.json("POST", u"/clients"_s,
        Json { { "name", "Cedar" }, { "account_id", ashAccount }, { "create_account", true } },
        s.ann);
    EXPECT_EQ(cedar.data()["account_id"], ashAccount);
    EXPECT_EQ(accounts(), before);

    // The other direction: creating an account also creates a client. The reply is the account, so
    // the client has to be found by searching for the shared name.
    const Reply oak = s.backend.json("POST", u"/accounts"_s,
        Json {
            { "name", "Oak Builders" }, { "email", "desk@oak.test" }, { "create_client", true } },
        s.ann);
    ASSERT_EQ(oak.status, 201) << oak.bytes.toStdString();
    const Json oakClients = s.backend.get(u"/clients?search=Oak%20Builders"_s, s.ann).data();
    ASSERT_EQ(oakClients.size(), 1u) << oakClients.dump();
    // The client must point back at the new account and carry its e-mail, and a single hit shows
    // that just one was made.
    EXPECT_EQ(oakClients[0]["account_id"], oak.data()["id"]);
    EXPECT_EQ(oakClients[0]["email"], "desk@oak.test");
    EXPECT_EQ(s.backend.get(u"/clients?search=Oak%20Builders"_s, s.bob).data().size(), 0u);
}

TEST(AccountGrouping, SuggestsAccountsForClientsSharingABusinessDomain)
{
    SalesShop s;
    // This account's e-mail gives it the domain birch.io, which is how Ed can be matched to it
    // later. Elm has no e-mail, so it offers no domain of its own.
    const QString birch = idOf(s.backend.json("POST", u"/accounts"_s,
        Json { { "name", "Birch Ltd" }, { "email", "office@birch.io" } }, s.ann));
    const QString elm
        = idOf(s.backend.json("POST", u"/accounts"_s, Json { { "name", "Elm" } }, s.ann));
    // Ann and Bo share oak-homes.com once case is ignored. Cy and Di share gmail.com, a public
    // mail service, which mustn't count as a business. Ed matches the Birch account, Fay already
    // has an account, and Gus is the only one of Ann's clients at solo.com.
    for (const Json &client : { Json { { "name", "Ann" }, { "email", "ann@oak-homes.com" } },
             Json { { "name", "Bo" }, { "email", "BO@Oak-Homes.com" } },
             Json { { "name", "Cy" }, { "email", "cy@gmail.com" } },
             Json { { "name", "Di" }, { "email", "di@gmail.com" } },
             Json { { "name", "Ed" }, { "email", "ed@birch.io" } },
             Json { { "name", "Fay" }, { "email", "fay@oak-homes.com" },
                 { "account_id", elm.toStdString() } },
             Json { { "name", "Gus" }, { "email", "gus@solo.com" } } })
        s.backend.json("POST", u"/clients"_s, client, s.ann);
    // Hal shares Gus's domain but belongs to Bob. If companies were mixed, solo.com would have two
    // clients and become a third suggestion.
    s.backend.json(
        "POST", u"/clients"_s, Json { { "name", "Hal" }, { "email", "hal@solo.com" } }, s.bob);

    const Json result = s.backend.get(u"/accounts/grouping-suggestions"_s, s.ann).data();
    ASSERT_EQ(result["suggestions"].size(), 2u) << result.dump();
    // The match with an existing account comes first. One client is enough here, because there is
    // already an account to join.
    const Json existing = result["suggestions"][0];
    EXPECT_EQ(existing["domain"], "birch.io");
    EXPECT_EQ(existing["existing_account"]["id"], birch.toStdString());
    EXPECT_EQ(existing["client_count"], 1);
    // A domain with no account behind it needs several clients to be suggested. The proposed name
    // is made from the domain: "oak-homes.com" loses its ending, the hyphen becomes a space and
    // each word gets a capital. Fay isn't counted, so the number is 2 and not 3.
    const Json fresh = result["suggestions"][1];
    EXPECT_EQ(fresh["domain"], "oak-homes.com");
    EXPECT_EQ(fresh["suggested_name"], "Oak Homes");
    EXPECT_TRUE(fresh["existing_account"].is_null());
    EXPECT_EQ(fresh["client_count"], 2);
    EXPECT_EQ(fresh["clients"][1]["name"], "Bo");
    // Three clients are covered by the suggestions: Ed, Ann and Bo. Six have no account, namely
    // those three with Cy, Di and Gus; Fay is left out because of Elm, and Hal because he is
    // Bob's.
    EXPECT_EQ(result["meta"]["groupable_clients"], 3);
    EXPECT_EQ(result["meta"]["unassigned_clients"], 6);
}

// The ids don't exist when the table is written, so a body holds placeholders that the test fills
// in at run time.
struct GroupCase {
    const char *name;
    Json body; // "{a}" and "{b}" stand for two of Ann's clients, "{bobs}" for Bob's,
               // "{account}" for Ann's account and "{bobsAccount}" for Bob's
    int status;
    const char *accountName; // of the clients afterwards; "" when left alone
};

class AccountGroupClients : public testing::TestWithParam<GroupCase> { };

// Returns a copy of the value with placeholders replaced, working down through lists and objects,
// so "{a}" inside client_ids is reached. A string is replaced only when the whole of it is a key
// of the map. Member names, other strings and other types come back unchanged, and the table's own
// body is never altered.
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
    // Built when the first case runs and then shared by the rest, so accounts and clients from
    // earlier cases are still in it.
    static SalesShop *s = &keptForTheRun(std::make_unique<SalesShop>());
    const auto make = [&](const char *collection, const char *name, const QString &token) {
        return idOf(s->backend.json("POST", u"/"_s + QString::fromUtf8(collection),
                        Json { { "name", name } }, token))
            .toStdString();
    };
    // Every case gets new clients and accounts. Reusing them would let a client linked by an
    // earlier case break the check that a refused request links nothing.
    const std::map<std::string, std::string> ids = { { "{a}", make("clients", "A", s->ann) },
        { "{b}", make("clients", "B", s->ann) }, { "{bobs}", make("clients", "Z", s->bob) },
        { "{account}", make("accounts", "Kept", s->ann) },
        { "{bobsAccount}", make("accounts", "Theirs", s->bob) } };
    const Reply reply
        = s->backend.json("POST", u"/accounts/group-clients"_s, substitute(c.body, ids), s->ann);
    ASSERT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    // Both clients are checked after refusals too. With "{bobs}" in the list, "{a}" and "{b}" are
    // valid by themselves, yet they must stay unlinked: the request is carried out whole or not at
    // all.
    for (const char *key : { "{a}", "{b}" }) {
        const Json client
            = s->backend.get(u"/clients/"_s + QString::fromStdString(ids.at(key)), s->ann).data();
        // An empty accountName marks a refused case. There the client must have no account_id
        // member at all, as a client without an account is sent without it.
        if (*c.accountName) {
            EXPECT_EQ(client["account_name"], c.accountName);
            EXPECT_EQ(reply.data()["linked"], 2);
        } else {
            EXPECT_FALSE(client.contains("account_id"));
        }
    }
}

// An account is either chosen by account_id or created from a name, and with neither the request
// is refused. Clients and accounts of another company are refused with 422, like any other faulty
// body.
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

// One action on a fresh client. For a refused case the expected members stay empty, because the
// test then compares the whole client with its earlier state.
struct ControlCase {
    const char *name;
    const char *method;
    const char *action; // after /clients/{id}/
    Json body;
    int status;
    Json expected; // members of the stored client afterwards
};

class ClientControl : public testing::TestWithParam<ControlCase> { };

TEST_P(ClientControl, ChangesTheStoredClientOrRefuses)
{
    const ControlCase &c = GetParam();
    static SalesShop *s = &keptForTheRun(std::make_unique<SalesShop>());
    // The client starts out active, without required purchase orders and with a limit of 900, so
    // that requiring orders, deactivating and removing the limit each have something to change.
    const QString client = idOf(s->backend.json("POST", u"/clients"_s,
        Json { { "name", "Ash" }, { "status", "active" }, { "po_required", false },
            { "credit_limit", 900 } },
        s->ann));
    const QString path = u"/clients/"_s + client;
    // Kept as the reference for both Bob's attempt and any refusal. It has to be read before
    // either request is sent.
    const Json before = s->backend.get(path, s->ann).data();
    const QString action = path + u'/' + QString::fromUtf8(c.action);
    // A body of the wrong shape is refused before any client is looked for, another company's
    // too: its refusal tells nothing of the client.
    EXPECT_EQ(
        s->backend.json(c.method, action, c.body, s->bob).status, c.status == 422 ? 422 : 404);
    // Bob's request goes first on purpose. Had it changed the client, this comparison would fail
    // before Ann's own request could hide the change.
    EXPECT_EQ(s->backend.get(path, s->ann).data(), before) << "another company changes nothing";

    const Reply reply = s->backend.json(c.method, action, c.body, s->ann);
    ASSERT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    const Json stored = s->backend.get(path, s->ann).data();
    // A refused action must leave every member as it was, not just the one it was aimed at.
    if (c.status != 200) {
        EXPECT_EQ(stored, before);
        return;
    }
    // The action's reply must be the whole client as a later read gives it, so a page can show the
    // reply without fetching again.
    EXPECT_EQ(reply.data(), stored);
    for (const auto &[key, value] : c.expected.items())
        EXPECT_EQ(stored[key], value) << key;
}

// Some actions change more than the member sent. Setting a limit of 1500.5 also switches
// credit_limit_enabled on and stores notes as credit_limit_notes, and removing the limit clears
// the 900 and switches it off. Unlock and reactivate run on a client that is already unlocked and
// active, and must still succeed.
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

namespace {

// A new account is active unless it is made inactive: one made without a status, as the client
// form's sheet made it, was listed "Inactive" from the start.
TEST(NewAccounts, AreActiveUnlessMadeInactive)
{
    static SalesShop *s = &keptForTheRun(std::make_unique<SalesShop>());
    // Covers the three ways a status can arrive: left out, sent as null and given. The first two
    // must both end as "active".
    const struct {
        Json body;
        const char *status;
    } cases[] = { { Json { { "name", "Lee Builders" } }, "active" },
        { Json { { "name", "Elm Homes" }, { "status", nullptr } }, "active" },
        { Json { { "name", "Old Oak" }, { "status", "inactive" } }, "inactive" } };
    for (const auto &c : cases) {
        const QString account = idOf(s->backend.json("POST", u"/accounts"_s, c.body, s->ann));
        // The status is read back from the account's own page, and a failure prints the body that
        // led to it.
        EXPECT_EQ(s->backend.get(u"/accounts/"_s + account, s->ann).data()["status"], c.status)
            << c.body.dump();
    }
}

// The streets are what the client's address list must hold at the end, in order. An empty vector
// means that no record may have been made.
struct FormAddressCase {
    const char *name;
    Json created;
    Json changed; // an update of the client afterwards; null for none
    std::vector<std::string> streets; // the client's address records afterwards
};

class FormAddress : public testing::TestWithParam<FormAddressCase> { };

// The address typed in the client's form is the client's first address record, as the client
// page lists them: it stayed on the client alone and the page said "No addresses yet".
TEST_P(FormAddress, IsTheClientsFirstAddressRecord)
{
    static SalesShop *s = &keptForTheRun(std::make_unique<SalesShop>());
    const FormAddressCase &c = GetParam();
    const QString client = idOf(s->backend.json("POST", u"/clients"_s, c.created, s->ann));
    const QString path = u"/clients/"_s + client;
    // A null here means that the case ends with the creation. The update must succeed before the
    // addresses are read, or the check would judge the wrong state.
    if (!c.changed.is_null())
        ASSERT_EQ(s->backend.json("PUT", path, c.changed, s->ann).status, 200);
    const Json addresses = s->backend.get(path + u"/addresses"_s, s->ann).data()["addresses"];
    std::vector<std::string> streets;
    for (const Json &address : addresses)
        streets.push_back(address.value("address_line_1", std::string()));
    EXPECT_EQ(streets, c.streets) << addresses.dump();
    // An empty list has already been compared with the expected streets, and there is no first
    // record to examine.
    if (addresses.empty())
        return;
    const Json &first = addresses[0];
    EXPECT_EQ(first["type"], "primary");
    EXPECT_EQ(first["is_primary"], true);
    EXPECT_EQ(first["addressable_id"], client.toStdString());
    // The record must match the body that first held an address. In "editedAfterwards" both bodies
    // have one and the first counts, so the city must still be "Ames" and not "Austin".
    const Json typed = c.created.contains("address") ? c.created : c.changed;
    // A member missing on either side reads as null, so what wasn't typed must not be filled in.
    // The later edit sends no country, for example, and the record may not show one.
    for (const char *key : { "city", "state", "zip_code", "country", "latitude", "longitude" })
        EXPECT_EQ(first.value(key, Json()), typed.value(key, Json())) << key;
    // Another company reads none of it.
    EXPECT_EQ(s->backend.get(path + u"/addresses"_s, s->bob).status, 404);
}

// The street has spaces around it, while the cases expect "120 Main Street", so it must be trimmed
// when the record is made.
const Json kAmes { { "name", "Ann Lee" }, { "address", " 120 Main Street " }, { "city", "Ames" },
    { "state", "IA" }, { "zip_code", "50010" }, { "country", "United States" },
    { "latitude", 42.0254 }, { "longitude", -93.615 } };

// The street decides whether a record is made: a city alone gives none, and neither does a street
// of two spaces. A client created without an address gets its record from the first edit that
// brings one.
INSTANTIATE_TEST_SUITE_P(Backend, FormAddress,
    testing::Values(FormAddressCase { "typedOnCreate", kAmes, nullptr, { "120 Main Street" } },
        FormAddressCase {
            "noneTyped", Json { { "name", "Bo Hill" }, { "city", "Ames" } }, nullptr, {} },
        FormAddressCase {
            "blankStreet", Json { { "name", "Bo Hill" }, { "address", "  " } }, nullptr, {} },
        FormAddressCase { "typedOnALaterEdit", Json { { "name", "Bo Hill" } },
            Json { { "name", "Bo Hill" }, { "address", "12 Oak Avenue" }, { "city", "Austin" },
                { "state", "TX" }, { "zip_code", "78701" } },
            { "12 Oak Avenue" } },
        // The client's address records are its own from then on: an edit of the form's address
        // adds none.
        FormAddressCase { "editedAfterwards", kAmes,
            Json { { "name", "Ann Lee" }, { "address", "12 Oak Avenue" }, { "city", "Austin" } },
            { "120 Main Street" } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
