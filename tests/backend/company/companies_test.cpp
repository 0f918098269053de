/*
 * Exercises the company endpoints from outside: the tests register users, set up companies and
 * read what was stored back through other endpoints. Who is acting is decided by the token passed
 * last to each request, so most tests hold one token per person and compare what each may see or
 * change. ASSERT is used where later lines depend on the result, EXPECT where the remaining checks
 * still tell something. The fixtures hold their backend as a member, and GoogleTest builds a new
 * fixture object for each test and each parameter, so nothing made in one test is counted on in
 * another.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace companiestest {

class Companies : public testing::Test {
protected:
    BackendProcess backend;
};

TEST_F(Companies, SetUpMakesTheUserItsOwnerAndSeedsIt)
{
    const QString token = backend.registerUser(u"ann@example.com"_s);
    // A user just registered belongs to no company, and a list that lives in a company answers
    // with an error code rather than an empty list.
    EXPECT_EQ(backend.get(u"/clients"_s, token).json["error_code"], "no_company");

    const Reply created = backend.json(
        "POST", u"/companies"_s, Json { { "name", "Oak Shop" }, { "country", "PT" } }, token);
    ASSERT_EQ(created.status, 201);
    // Ids travel as JSON strings and are compared as text throughout; taking one into a
    // std::string would throw if the API began to send numbers.
    const std::string companyId = created.data()["id"];

    // The token is the one from before the company existed, so setting a company up makes it the
    // user's current one without a new login.
    const Json company = backend.get(u"/auth/user"_s, token).data()["user"]["company"];
    EXPECT_EQ(company["id"], companyId);
    EXPECT_EQ(company["name"], "Oak Shop");
    EXPECT_EQ(company["user_role"], "owner");
    EXPECT_EQ(company["user_permissions"]["company.delete"], true);
    // An owner's permissions are not simply all true: this one has to be there and be false.
    EXPECT_EQ(company["user_permissions"]["visibility.assigned_only"], false);

    const Json stages = backend.get(u"/kanban-stages?all=true"_s, token).data();
    // The size is asserted first because indexing a const Json array past its end is undefined.
    ASSERT_EQ(stages.size(), 12u);
    EXPECT_EQ(stages[0]["slug"], "lead");
    EXPECT_EQ(stages[0]["is_default"], true);
    EXPECT_EQ(stages[0]["company_id"], companyId);

    const Json roles
        = backend
              .get(u"/companies/"_s + QString::fromStdString(companyId) + u"/roles?all=true"_s,
                  token)
              .data();
    // The order is part of the expectation: accountant has to be the last of the eight. Its map
    // spells out what the role lacks, so pieces.view must be an explicit false; a missing entry
    // would not compare equal to it.
    ASSERT_EQ(roles.size(), 8u);
    EXPECT_EQ(roles[7]["key"], "accountant");
    EXPECT_EQ(roles[7]["permissions_map"]["accounting.view"], true);
    EXPECT_EQ(roles[7]["permissions_map"]["pieces.view"], false);
}

TEST_F(Companies, AUserSwitchesAmongItsOwnCompaniesOnly)
{
    const QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"First"_s);
    const std::string first = backend.get(u"/auth/user"_s, ann).data()["user"]["company"]["id"];
    // Made with the same token, this second company becomes the current one, which the list below
    // shows at index 1.
    backend.json("POST", u"/companies"_s, Json { { "name", "Second" } }, ann);
    const QString bob = backend.ownerWithCompany(u"bob@example.com"_s, u"Bob's"_s);
    const std::string bobs = backend.get(u"/auth/user"_s, bob).data()["user"]["company"]["id"];

    const Json companies = backend.get(u"/user/companies"_s, ann).data()["companies"];
    ASSERT_EQ(companies.size(), 2u);
    EXPECT_EQ(companies[1]["is_current"], true);
    EXPECT_EQ(companies[0]["role"], "owner");

    // Switching back goes by id and keeps the token: the next read with it already answers for
    // First.
    EXPECT_EQ(
        backend.json("POST", u"/user/current-company"_s, Json { { "company_id", first } }, ann)
            .status,
        200);
    EXPECT_EQ(backend.get(u"/auth/user"_s, ann).data()["user"]["company"]["name"], "First");
    // Bob's company exists, but Ann gets 404 and not 403, both when switching to it and when
    // reading it, so the answer does not admit that it is there.
    EXPECT_EQ(backend.json("POST", u"/user/current-company"_s, Json { { "company_id", bobs } }, ann)
                  .status,
        404);
    EXPECT_EQ(backend.get(u"/companies/"_s + QString::fromStdString(bobs), ann).status, 404);
}

TEST_F(Companies, OnlyAnEditorChangesTheCompany)
{
    const QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    const QString id
        = QString::fromStdString(backend.get(u"/auth/user"_s, ann).data()["user"]["company"]["id"]);
    // The id is no member that a body may set. Sending it is refused under its own name in errors
    // instead of being passed over, even beside a phone that is taken when sent alone.
    const Reply renumbered = backend.json(
        "PUT", u"/companies/"_s + id, Json { { "phone", "555" }, { "id", "999" } }, ann);
    EXPECT_EQ(renumbered.status, 422);
    EXPECT_TRUE(renumbered.json["errors"].contains("id")) << renumbered.bytes.toStdString();
    const Reply changed
        = backend.json("PUT", u"/companies/"_s + id, Json { { "phone", "555" } }, ann);
    ASSERT_EQ(changed.status, 200);
    EXPECT_EQ(changed.data()["phone"], "555");
    // A PUT changes the members it names and leaves the others: with only phone sent, the id and
    // the name Oak stay.
    EXPECT_EQ(changed.data()["id"], id.toStdString());
    EXPECT_EQ(changed.data()["name"], "Oak");
}

// Two companies side by side: nothing of one is reachable with the other's token.
// Until a shop saves its PDF settings, its documents print on the paper of its country, stored
// by its code or, as companies set up earlier hold it, by its name.
TEST_F(Companies, APdfIsOnTheCountrysPaperUntilTheShopChoosesOne)
{
    // A null paper stands for a country that gives no default. The spelled-out names show how
    // loosely a country is matched: " united states of america " is taken despite its spaces and
    // lower case, and "Estados Unidos" and "Canadá" count as well as the English names and the
    // codes.
    const struct {
        const char *country;
        Json paper;
    } cases[] = { { "US", "letter" }, { "CA", "letter" }, { "PT", nullptr }, { "BR", nullptr },
        { "United States", "letter" }, { " united states of america ", "letter" },
        { "Estados Unidos", "letter" }, { "Canadá", "letter" }, { "Portugal", nullptr } };
    // One backend serves all the cases of the loop, so each needs an address of its own: owner-1,
    // owner-2 and so on.
    int owner = 0;
    for (const auto &c : cases) {
        const QString token
            = backend.registerUser(u"owner-%1@example.com"_s.arg(QString::number(++owner)));
        ASSERT_EQ(backend
                      .json("POST", u"/companies"_s,
                          Json { { "name", "Shop" }, { "country", c.country } }, token)
                      .status,
            201);
        const QString settings
            = u"/companies/"_s + backend.companyId(token) + u"/settings/quote-pdf"_s;
        const Reply read = backend.get(settings, token);
        // Without a default there is nothing to read before the first save, so the answer for "PT"
        // is 404, not settings with an empty format.
        if (c.paper.is_null()) {
            EXPECT_EQ(read.status, 404) << c.country;
            continue;
        }
        ASSERT_EQ(read.status, 200) << c.country;
        EXPECT_EQ(read.data()["page_format"], c.paper) << c.country;
        // What the shop saves stands.
        backend.json("PUT", settings, Json { { "page_format", "a4" } }, token);
        // For "US" the first read gave letter; after a4 is saved the country no longer has a say.
        EXPECT_EQ(backend.get(settings, token).data()["page_format"], "a4") << c.country;
    }
}

// The company names the language its mails and documents are written in, which the program
// writes its documents in too: the one it stored, else its founder's, else its country's.
TEST_F(Companies, SaysTheLanguageItWritesIn)
{
    // Each row takes away the source that won in the row before: es-ES is stored and beats the
    // founder's pt-BR, then the founder's pt-BR beats the country US, then BR alone gives pt-BR,
    // and US alone gives none.
    const struct {
        const char *stored; // or none
        const char *founder; // or none
        const char *country;
        Json locale;
    } cases[] = { { "es-ES", "pt-BR", "BR", "es-ES" }, { nullptr, "pt-BR", "US", "pt-BR" },
        { nullptr, nullptr, "BR", "pt-BR" }, { nullptr, nullptr, "US", nullptr } };
    int owner = 0;
    for (const auto &c : cases) {
        const QString token
            = backend.registerUser(u"speaker-%1@example.com"_s.arg(QString::number(++owner)));
        // A null leaves the request out altogether, so the founder has made no choice, which is
        // not the same as having sent null.
        if (c.founder)
            backend.json("PUT", u"/auth/settings"_s, Json { { "locale", c.founder } }, token);
        Json fields { { "name", "Shop" }, { "country", c.country } };
        if (c.stored)
            fields["locale"] = c.stored;
        ASSERT_EQ(backend.json("POST", u"/companies"_s, fields, token).status, 201);
        const Json company = backend.get(u"/companies/"_s + backend.companyId(token), token).data();
        // value() gives null for an absent member, so a company that names no language passes
        // whether locale is left out or sent as null.
        EXPECT_EQ(company.value("locale", Json()), c.locale) << c.country;
    }
}

// What a company prices in and counts its days in, as it was set up, and what its founder and its
// members start in: the founder's own choices stand, and new documents are in the company's
// currency.
struct CurrencyCase {
    // This becomes the end of the test's name, where GoogleTest takes only letters, digits and
    // underscores, and it must be unique in the suite.
    const char *name;
    Json setUp; // what the set-up sends beside the name
    Json foundersOwn; // the founder's settings chosen before, null for none
    Json currency; // the company's, null for none
    Json zone;
    const char *foundersCurrency; // what the founder's settings then name
    const char *membersCurrency; // and a member's who joins
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// CurrencyCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const CurrencyCase &c, std::ostream *out)
{
    *out << c.name;
}

// A Json string cannot be made from a null pointer, so a null text becomes JSON null, which equals
// what value() gives for an absent member.
Json textOrNull(const char *text)
{
    return text ? Json(text) : Json();
}

// Companies already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CompanyCurrency : public Companies, public testing::WithParamInterface<CurrencyCase> { };

TEST_P(CompanyCurrency, IsKeptWhenTheCompanyIsMadeAndFollowedByItsDocumentsAndPeople)
{
    const CurrencyCase &c = GetParam();
    const QString founder = backend.registerUser(u"founder@example.com"_s);
    // The founder chooses before the company is made, so the set-up has the chance to overwrite
    // that choice. In theFoundersOwnStands the founder has USD and the company EUR: the founder
    // must still read USD, while a member who joins reads EUR.
    if (!c.foundersOwn.is_null())
        ASSERT_EQ(backend.json("PUT", u"/auth/settings"_s, c.foundersOwn, founder).status, 200);
    Json body = c.setUp;
    body["name"] = "Shop";
    ASSERT_EQ(backend.json("POST", u"/companies"_s, body, founder).status, 201);
    const QString company = backend.companyId(founder);

    const Json stored = backend.get(u"/companies/"_s + company, founder).data();
    // Read with [] and not value(), so the company has to send its currency even when it is null.
    // The time zone may be left out.
    EXPECT_EQ(stored["currency"], c.currency) << stored.dump();
    EXPECT_EQ(stored.value("timezone", Json()), c.zone);
    // The pricing settings must show the same currency as the company, though the set-up sent it
    // to the company only.
    const Json pricing
        = backend.get(u"/companies/"_s + company + u"/pricing/settings"_s, founder).data();
    EXPECT_EQ(pricing.value("currency", Json()), c.currency) << pricing.dump();
    const Json founders = backend.get(u"/auth/settings"_s, founder).data()["settings"];
    EXPECT_EQ(founders.value("currency", Json()), textOrNull(c.foundersCurrency))
        << founders.dump();

    // A quote, its order and its invoice given no currency are in the company's.
    const Json project
        = backend.json("POST", u"/projects"_s, Json { { "title", "Kitchen" } }, founder).data();
    // The body has no currency member, and neither has the order's below, so what they come back
    // with can only have been filled in by the backend.
    const Json quote = backend
                           .json("POST", u"/quotes"_s,
                               Json { { "project_id", project["id"] }, { "name", "Kitchen" },
                                   { "line_items",
                                       Json::array({ Json { { "name", "Base 60" }, { "qty", 3 },
                                           { "unit_price", 412.35 } } }) } },
                               founder)
                           .data();
    EXPECT_EQ(quote.value("currency", Json()), c.currency);
    const QString quoteId = QString::fromStdString(quote["id"].get<std::string>());
    ASSERT_EQ(
        backend.json("POST", u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object(), founder)
            .status,
        200);
    const Reply order = backend.json("POST", u"/orders/from-quote/"_s + quoteId,
        Json { { "payment_terms", "net_30" }, { "deposit_required", false } }, founder);
    ASSERT_EQ(order.status, 201) << order.bytes.toStdString();
    EXPECT_EQ(order.data().value("currency", Json()), c.currency);
    // An invoice is always in a currency: US dollars for a company that names none.
    for (const Json &invoice : backend.get(u"/invoices"_s, founder).data())
        EXPECT_EQ(invoice["currency"], c.currency.is_null() ? Json("USD") : c.currency)
            << invoice.dump();

    // The member joins after the company has its currency and zone, and has chosen nothing, so the
    // settings read here are what the company hands on.
    const QString member = backend.memberOf(founder, u"dan@example.com"_s, u"sales"_s);
    const Json members = backend.get(u"/auth/settings"_s, member).data()["settings"];
    EXPECT_EQ(members.value("currency", Json()), textOrNull(c.membersCurrency)) << members.dump();
    EXPECT_EQ(members.value("timezone", Json()), c.zone) << members.dump();
}

// The values stand in the order of the struct: name, setUp, foundersOwn, currency, zone,
// foundersCurrency, membersCurrency. Two Json() side by side therefore mean different things. In
// itsCountrysWhenNoneChosen the first is a founder without a choice and the one after "MXN" is a
// company without a zone.
INSTANTIATE_TEST_SUITE_P(Backend, CompanyCurrency,
    testing::Values(CurrencyCase { "chosenAtSetUp",
                        Json { { "country", "BR" }, { "currency", "BRL" },
                            { "timezone", "America/Sao_Paulo" } },
                        Json(), "BRL", "America/Sao_Paulo", "BRL", "BRL" },
        // A company made without naming its currency prices in its country's.
        CurrencyCase { "itsCountrysWhenNoneChosen", Json { { "country", "MX" } }, Json(), "MXN",
            Json(), "MXN", "MXN" },
        CurrencyCase { "theFoundersOwnStands",
            Json { { "country", "PT" }, { "currency", "EUR" }, { "timezone", "Europe/Lisbon" } },
            Json { { "currency", "USD" } }, "EUR", "Europe/Lisbon", "USD", "EUR" },
        CurrencyCase { "noneWithoutCountryOrChoice", Json::object(), Json(), Json(), Json(),
            nullptr, nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

// A shop that priced in euros through its pricing settings before the currency was kept with
// the company goes on in euros; the company's page changes it, for whoever may change the
// pricing settings.
TEST_F(Companies, TheCurrencyOfThePricingSettingsIsTheCompanysAndChangesWithTheRightToThem)
{
    const QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    const QString company = u"/companies/"_s + backend.companyId(ann);
    // The currency is set through the pricing settings and read back from the company, which shows
    // that both endpoints speak of one value.
    ASSERT_EQ(
        backend.json("PUT", company + u"/pricing/settings"_s, Json { { "currency", "EUR" } }, ann)
            .status,
        200);
    EXPECT_EQ(backend.get(company, ann).data()["currency"], "EUR");

    const QString dan = backend.memberOf(ann, u"dan@example.com"_s, u"member"_s);
    const QString danId = backend.userId(dan);
    // Dan gets the right to edit the company but not the one to manage pricing settings, so the
    // two can be told apart in one request.
    ASSERT_EQ(backend
                  .json("PUT", company + u"/team/"_s + danId,
                      Json { { "permissions", Json { { "company.edit", true } } } }, ann)
                  .status,
        200);
    // The body mixes a phone Dan may change with a currency he may not. It is refused as a whole,
    // naming the right he lacks, and the phone must not have been stored on the way.
    const Reply refused
        = backend.json("PUT", company, Json { { "currency", "BRL" }, { "phone", "555" } }, dan);
    EXPECT_EQ(refused.status, 403) << refused.bytes.toStdString();
    EXPECT_EQ(refused.json["required_permission"], "pricing.manage_settings");
    EXPECT_NE(backend.get(company, ann).data()["phone"], "555");
    // The same phone without the currency goes through, so it was the currency that caused the
    // refusal.
    ASSERT_EQ(backend.json("PUT", company, Json { { "phone", "555" } }, dan).status, 200);

    const Reply changed = backend.json(
        "PUT", company, Json { { "currency", "BRL" }, { "timezone", "America/Recife" } }, ann);
    ASSERT_EQ(changed.status, 200) << changed.bytes.toStdString();
    EXPECT_EQ(changed.data()["currency"], "BRL");
    EXPECT_EQ(backend.get(company + u"/pricing/settings"_s, ann).data()["currency"], "BRL");
    EXPECT_EQ(backend.get(company, ann).data()["timezone"], "America/Recife");
}

TEST_F(Companies, ACurrencyOrZoneThatNamesNoneIsRefused)
{
    const QString ann = backend.registerUser(u"ann@example.com"_s);
    // Each body has one bad member, and the error must be filed under exactly that one.
    for (const Json &body : { Json { { "name", "Oak" }, { "currency", "reais" } },
             Json { { "name", "Oak" }, { "timezone", "Mars/Olympus_Mons" } } }) {
        const Reply refused = backend.json("POST", u"/companies"_s, body, ann);
        EXPECT_EQ(refused.status, 422) << body.dump();
        EXPECT_TRUE(
            refused.json["errors"].contains(body.contains("currency") ? "currency" : "timezone"))
            << refused.bytes.toStdString();
    }
    // Neither refusal may leave a company behind, as would happen if it were stored before its
    // currency or zone was checked.
    EXPECT_EQ(backend.get(u"/user/companies"_s, ann).data()["companies"].size(), 0u);
}

// Two owners with a company each. The records are all Ann's, so whatever Bob reaches through their
// ids would have crossed from one company to the other.
class Scoping : public testing::Test {
protected:
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Ann's"_s);
        bob = backend.ownerWithCompany(u"bob@example.com"_s, u"Bob's"_s);
        annsClient = QString::fromStdString(
            backend.json("POST", u"/clients"_s, Json { { "name", "Secret client" } }, ann)
                .data()["id"]);
        annsProject = QString::fromStdString(
            backend.json("POST", u"/projects"_s, Json { { "title", "Secret kitchen" } }, ann)
                .data()["id"]);
    }

    BackendProcess backend;
    // These hold the tokens of the two owners, not their names; the ids below are QStrings because
    // they are put into paths.
    QString ann;
    QString bob;
    QString annsClient;
    QString annsProject;
};

// Reading, changing, deleting, uploading and moving a stage are tried one by one, because a check
// of the company in one of them says nothing about the others.
TEST_F(Scoping, AnotherCompanysRecordsAreNotFound)
{
    const QString client = u"/clients/"_s + annsClient;
    EXPECT_EQ(backend.get(client, bob).status, 404);
    EXPECT_EQ(backend.json("PUT", client, Json { { "name", "Taken" } }, bob).status, 404);
    EXPECT_EQ(backend.json("PATCH", client, Json { { "name", "Taken" } }, bob).status, 404);
    EXPECT_EQ(backend.send("DELETE", client, {}, bob).status, 404);
    EXPECT_EQ(backend.get(u"/projects/"_s + annsProject + u"/files"_s, bob).status, 404);
    EXPECT_EQ(backend
                  .form(u"/projects/"_s + annsProject + u"/files"_s, {},
                      { { u"files[]"_s, u"x.pdf"_s, "application/pdf", "%PDF-1.4 x" } }, bob)
                  .status,
        404);
    EXPECT_EQ(backend
                  .json("PATCH", u"/projects/"_s + annsProject + u"/stage"_s,
                      Json { { "stage", "design" } }, bob)
                  .status,
        404);

    // A 404 alone would not show that nothing happened, so Ann reads her client again: it is
    // neither deleted nor renamed to Taken.
    const Reply stillThere = backend.get(client, ann);
    EXPECT_EQ(stillThere.status, 200);
    EXPECT_EQ(stillThere.data()["name"], "Secret client");
}

TEST_F(Scoping, ListsHoldOnlyTheCompanysOwnRecords)
{
    backend.json("POST", u"/clients"_s, Json { { "name", "Bob's client" } }, bob);
    // The search term fits both "Secret client" and "Bob's client", so only the bounds of the
    // company keep the list at one.
    const Reply list = backend.get(u"/clients?search=client"_s, bob);
    ASSERT_EQ(list.data().size(), 1u);
    EXPECT_EQ(list.data()[0]["name"], "Bob's client");
    // The total is checked too, as a count over all companies would give away how many records
    // others have.
    EXPECT_EQ(list.json["meta"]["total"], 1);
}

} // namespace companiestest
