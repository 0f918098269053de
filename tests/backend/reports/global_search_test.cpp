/*
 * Fills one shop with records of two users, then checks what the global search returns to each of
 * them. The shop is built once for each suite through the backend's own requests, and the tests
 * only read it, so they can run in any order. The parameterised test compares counts, total and
 * list length for one query at a time; the last test repeats a query as the other user. The
 * expected numbers depend on the exact names created in the setup, so a new record containing
 * "oak", "ash" or "ki" changes them.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// Ann's records to find, and one of Bob's that Ann must never find.
class GlobalSearchTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s = new SalesShop();
        s->backend.json("POST", u"/clients"_s,
            Json { { "name", "Oak Homes" }, { "email", "office@oakhomes.com" } }, s->ann);
        s->backend.json(
            "POST", u"/clients"_s, Json { { "name", "Ash" }, { "phone", "555-0199" } }, s->ann);
        s->backend.json("POST", u"/clients"_s, Json { { "name", "Oakwood" } }, s->ann);
        s->backend.json("POST", u"/accounts"_s, Json { { "name", "Oakley Builders" } }, s->ann);
        // The quote below needs this project's id, so the project is created first.
        const QString project = idOf(
            s->backend.json("POST", u"/projects"_s, Json { { "title", "Oak kitchen" } }, s->ann));
        s->quote(Json { { "project_id", project.toStdString() }, { "name", "Kitchen in oak" } });
        s->invoice(Json { { "client_name", "Ash" } });
        // Matches "oak" as well, so a search that mixed the two users' records would give Ann 3
        // clients instead of 2.
        s->backend.json("POST", u"/clients"_s, Json { { "name", "Oak Rivals" } }, s->bob);
    }
    static void TearDownTestSuite() { delete s; }
    static inline SalesShop *s = nullptr;
};

struct SearchCase {
    const char *name;
    const char *query;
    Json counts; // of the kinds found; the others are 0
    // Needs a Json that keeps insertion order: sorted by key, acrossKinds would compare the single
    // account with 2.
    std::size_t shown; // items shown of the first kind in `counts`
};

class GlobalSearchQuery : public GlobalSearchTest,
                          public testing::WithParamInterface<SearchCase> { };

TEST_P(GlobalSearchQuery, FindsEachKindAndCountsIt)
{
    const SearchCase &c = GetParam();
    const Reply reply = s->backend.get(u"/global-search"_s + QString::fromUtf8(c.query), s->ann);
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    const Json result = reply.data();
    int total = 0;
    for (const char *kind : { "clients", "projects", "quotes", "activities", "orders", "invoices",
             "facilities", "accounts" }) {
        // A kind the case leaves out must count 0, and its list must then be empty too.
        const int expected = c.counts.value(kind, 0);
        total += expected;
        EXPECT_EQ(result["meta"]["counts"][kind], expected) << kind;
        EXPECT_LE(result[kind].size(), std::size_t(expected)) << kind;
    }
    EXPECT_EQ(result["meta"]["total"], total);
    // With no expected kinds there is no first key to look up.
    if (!c.counts.empty()) {
        EXPECT_EQ(result[c.counts.begin().key()].size(), c.shown);
    }
}

// The query "oak" finds 2 clients, 1 project, 1 quote and 1 account, so the total is 5. With
// limit=1 the counts stay the same and only the client list shrinks to 1.
INSTANTIATE_TEST_SUITE_P(Backend, GlobalSearchQuery,
    testing::Values(
        SearchCase { "acrossKinds", "?q=oak&limit=5",
            Json { { "clients", 2 }, { "projects", 1 }, { "quotes", 1 }, { "accounts", 1 } }, 2 },
        SearchCase { "byPhone", "?q=0199&limit=5", Json { { "clients", 1 } }, 1 },
        SearchCase { "byQuoteNumber", "?q=Q-2&limit=5", Json { { "quotes", 1 } }, 1 },
        SearchCase { "invoiceByClientName", "?q=ash&limit=5",
            Json { { "clients", 1 }, { "invoices", 1 } }, 1 },
        SearchCase { "limitCutsTheListNotTheCount", "?q=oak&limit=1",
            Json { { "clients", 2 }, { "projects", 1 }, { "quotes", 1 }, { "accounts", 1 } }, 1 },
        SearchCase { "projectAndQuoteNames", "?q=KI&limit=5",
            Json { { "projects", 1 }, { "quotes", 1 } }, 1 },
        SearchCase { "nothing", "?q=zebra&limit=5", Json::object(), 0 },
        SearchCase { "tooShort", "?q=a&limit=5", Json::object(), 0 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GlobalSearchTest, AnotherCompanyFindsNothingOfTheCompanys)
{
    const Json result = s->backend.get(u"/global-search?q=oak&limit=5"_s, s->bob).data();
    // Stops the test before the first element is read from an empty list.
    ASSERT_EQ(result["clients"].size(), 1u);
    EXPECT_EQ(result["clients"][0]["title"], "Oak Rivals");
    EXPECT_EQ(result["meta"]["total"], 1);
    EXPECT_EQ(result["meta"]["query"], "oak");
}

} // namespace
