/*
 * Runs a real backend process and asks it, over its HTTP routes, which subdomains a company may
 * have. The suite setup leaves two names taken, and the tables then post either a subdomain or a
 * company name to the check route through one helper and compare the answer. A subdomain that
 * cannot be had is reported with a reason and alternatives, while a company name is turned
 * straight into a free one. The last tests go past the check and show that saving and creating a
 * company enforce the same rules.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace subdomainstest {

// One stand-in for the whole table: Oak Shop holds "oak-shop" and "oak-shop-2".
class SubdomainCheck : public testing::Test {
protected:
    // The two parameterized suites inherit this, so it runs once for each suite, and the same
    // static pointers are filled anew with a fresh process.
    static void SetUpTestSuite()
    {
        backend = new BackendProcess;
        token = new QString(backend->ownerWithCompany(u"ann@example.com"_s, u"Oak Shop"_s));
        const QString id = backend->companyId(*token);
        // Sets the subdomain outright, so the tables do not depend on what the company was given
        // when it was created.
        backend->json("PUT", u"/companies/"_s + id, Json { { "subdomain", "oak-shop" } }, *token);
        backend->json("POST", u"/companies"_s,
            Json { { "name", "Oak Shop Two" }, { "subdomain", "oak-shop-2" } }, *token);
    }
    static void TearDownTestSuite()
    {
        // The pointers keep their old values until the next suite's setup assigns new ones, so
        // nothing may use them in between.
        delete token;
        delete backend;
    }

    // A status other than 200 is recorded but does not stop the test, because the fatal ASSERT
    // macros cannot be used in a function that returns a value.
    static Json check(const Json &body)
    {
        const Reply reply = backend->json("POST", u"/companies/check-subdomain"_s, body, *token);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        return reply.data();
    }

    static inline BackendProcess *backend = nullptr;
    static inline QString *token = nullptr;
};

struct SubdomainCase {
    // Becomes part of the test's name, so it must be unique in its table and made of letters and
    // digits.
    const char *name;
    const char *subdomain;
    bool available;
    const char *error; // empty when available
    std::vector<std::string> suggestions;
};

class SubdomainRules : public SubdomainCheck, public testing::WithParamInterface<SubdomainCase> { };

TEST_P(SubdomainRules, AnswersAvailabilityReasonAndAlternatives)
{
    const SubdomainCase &c = GetParam();
    const Json answer = check(Json { { "subdomain", c.subdomain } });
    EXPECT_EQ(answer["available"], c.available);
    // The text comes back as it was sent, even when invalid: "Oak-Shop" keeps its capitals here
    // and is lowered only in the suggestions.
    EXPECT_EQ(answer["subdomain"], c.subdomain);
    // An answer without an "error" member reads as the empty text, which is what the rows of
    // available subdomains hold.
    EXPECT_EQ(answer.value("error", ""), c.error);
    EXPECT_EQ(answer["suggestions"].get<std::vector<std::string>>(), c.suggestions);
}

// Suggestions are compared in order. "Oak-Shop" becomes "oak-shop", and since that and
// "oak-shop-2" are held, counting starts at 3. The long text has 51 characters, so it is cut to
// 50; a numbered alternative gives up two more letters for "-2" to stay at 50.
INSTANTIATE_TEST_SUITE_P(Rules, SubdomainRules,
    testing::Values(SubdomainCase { "free", "walnut-works", true, "", {} },
        SubdomainCase { "takenByACompany", "oak-shop", false, "taken",
            { "oak-shop-3", "oak-shop-4", "oak-shop-5" } },
        SubdomainCase {
            "reservedWord", "admin", false, "reserved", { "admin-2", "admin-3", "admin-4" } },
        SubdomainCase { "capitalsAreInvalid", "Oak-Shop", false, "invalid_format",
            { "oak-shop-3", "oak-shop-4", "oak-shop-5" } },
        SubdomainCase { "spacesAreInvalid", "maple works", false, "invalid_format",
            { "maple-works", "maple-works-2", "maple-works-3" } },
        SubdomainCase {
            "leadingHyphen", "-maple", false, "invalid_format", { "maple", "maple-2", "maple-3" } },
        SubdomainCase { "doubleHyphen", "maple--works", false, "invalid_format",
            { "maple-works", "maple-works-2", "maple-works-3" } },
        SubdomainCase {
            "tooShort", "ab", false, "invalid_format", { "ab-co", "ab-co-2", "ab-co-3" } },
        SubdomainCase { "longerThanFifty", "abcdefghij-abcdefghij-abcdefghij-abcdefghij-abcdefg",
            false, "invalid_format",
            { "abcdefghij-abcdefghij-abcdefghij-abcdefghij-abcdef",
                "abcdefghij-abcdefghij-abcdefghij-abcdefghij-abcd-2",
                "abcdefghij-abcdefghij-abcdefghij-abcdefghij-abcd-3" } },
        SubdomainCase {
            "exactlyFifty", "abcdefghij-abcdefghij-abcdefghij-abcdefghij-abcdef", true, "", {} }),
    [](const auto &info) { return std::string(info.param.name); });

struct NameCase {
    const char *name;
    const char *companyName;
    const char *subdomain;
};

class SubdomainFromName : public SubdomainCheck, public testing::WithParamInterface<NameCase> { };

TEST_P(SubdomainFromName, SuggestsAFreeSubdomain)
{
    const NameCase &c = GetParam();
    const Json answer = check(Json { { "company_name", c.companyName } });
    // Available even for the taken "Oak Shop" and the reserved "Demo", because the answer is about
    // the numbered name it proposes, not the plain one.
    EXPECT_EQ(answer["available"], true);
    EXPECT_EQ(answer["subdomain"], c.subdomain);
}

INSTANTIATE_TEST_SUITE_P(Names, SubdomainFromName,
    testing::Values(NameCase { "plainName", "Walnut Works", "walnut-works" },
        NameCase { "accentsDropped", "Marcenaria São João", "marcenaria-sao-joao" },
        NameCase { "takenNameNumbered", "Oak Shop", "oak-shop-3" },
        NameCase { "reservedNameNumbered", "Demo", "demo-2" },
        NameCase { "symbolsOnly", "&&&", "company" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SubdomainCheck, ACompanyCannotTakeASubdomainAnotherHolds)
{
    const QString bob = backend->ownerWithCompany(u"bob@example.com"_s, u"Bob's"_s);
    const Reply taken = backend->json("PUT", u"/companies/"_s + backend->companyId(bob),
        Json { { "subdomain", "oak-shop" } }, bob);
    EXPECT_EQ(taken.status, 422);
    const Reply created = backend->json(
        "POST", u"/companies"_s, Json { { "name", "Bob 2" }, { "subdomain", "admin" } }, bob);
    EXPECT_EQ(created.status, 422);
    // A company keeps its own subdomain when it saves again.
    const Reply own = backend->json("PUT", u"/companies/"_s + backend->companyId(*token),
        Json { { "subdomain", "oak-shop-2" } }, *token);
    // This needs Ann's token to stand for her second company, the one created with "oak-shop-2".
    EXPECT_EQ(own.status, 200);
}

TEST_F(SubdomainCheck, ABodyWithNeitherTextIsRefused)
{
    EXPECT_EQ(
        backend->json("POST", u"/companies/check-subdomain"_s, Json::object(), *token).status, 422);
    // A number is refused rather than read as the text "7".
    EXPECT_EQ(
        backend->json("POST", u"/companies/check-subdomain"_s, Json { { "subdomain", 7 } }, *token)
            .status,
        422);
}

} // namespace subdomainstest
