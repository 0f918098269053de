/*
 * Searches the clients and projects of a backend process and checks which records come back and
 * how many the list counts. One shop is filled once per suite and shared by its tests, so a test
 * that adds a client must take it out again. Searches of clients go through `found`, which encodes
 * the typed text, asks for one page of 50 and returns the sorted names with the total. The table
 * of cases reuses the same fixture for single texts, and the last tests cover trash, restore and
 * projects found by their client.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

#include <QUrl>

#include <algorithm>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace clientsearchtest {

// A shop of more clients than a page, most of them of one family, searched through the clients
// list: what a search finds and counts through the index of the records' texts, short searches
// the index cannot find, the characters LIKE would take for wildcards, and texts of one client
// never joined into one.
class ClientSearch : public testing::Test {
protected:
    // Five more than the 50 `found` asks for per page, so the second page holds exactly five
    // names. Below 100, two digits are enough for each number in the names, e-mails and phones.
    static constexpr int kFamily = 55;

    static void SetUpTestSuite()
    {
        shop = new BackendProcess();
        ann = shop->ownerWithCompany(u"ann@example.com"_s, u"Marcenaria Aurora"_s);
        rival = shop->ownerWithCompany(u"rui@example.com"_s, u"Rival"_s);
        for (int i = 1; i <= kFamily; ++i) {
            const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
            shop->json("POST", u"/clients"_s,
                Json { { "name", "Cliente Gonçalves " + number },
                    { "email", "obra." + number + "@cozinhas.example" },
                    { "phone", "(11) 3000-00" + number } },
                ann);
        }
        const Json others = Json::array({
            { { "name", "Ana Peña" }, { "email", "ana@cocinas.example" },
                { "phone", "+34 91 555 0199" }, { "city", "Bogotá" } },
            { { "name", "Jo_Ann Lee" }, { "city", "Austin" } },
            { { "name", "Müller Küchen" }, { "notes", "Desconto de 5% à vista" } },
        });
        for (const Json &client : others)
            shop->json("POST", u"/clients"_s, client, ann);
        // Another company's client with the family's name and e-mail pattern: a search that
        // crossed companies would count 56 instead of 55.
        shop->json("POST", u"/clients"_s,
            Json { { "name", "Cliente Gonçalves 99" }, { "email", "obra.99@cozinhas.example" } },
            rival);
    }
    // TypedSearch is a suite of its own and inherits this pair, so a shop is built and deleted for
    // it too; the next set-up gives the static pointer its new value.
    static void TearDownTestSuite() { delete shop; }

    // Reserved characters must not reach the query bare: 5% is sent as 5%25 and +3 as %2B3, while
    // ñ goes as its UTF-8 bytes %C3%B1.
    static std::string percentEncoded(const char *typed)
    {
        return QUrl::toPercentEncoding(QString::fromUtf8(typed)).toStdString();
    }

    // The names on a page of Ann's clients found by `typed` in the list's order `sort` (none
    // for the default), and the total the list counts.
    static std::pair<std::vector<std::string>, int> found(
        const char *typed, int page = 1, const char *sort = "")
    {
        // The search is joined on after the arg calls, since an encoded %1F inside the template
        // would be read as a place marker.
        const Reply reply = shop->get(
            u"/clients?per_page=50&page=%1&sort=%2&search="_s.arg(page).arg(QString::fromUtf8(sort))
                + QString::fromStdString(percentEncoded(typed)),
            ann);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        std::vector<std::string> names;
        for (const Json &client : reply.data())
            names.push_back(client.value("name", std::string()));
        // Sorted by bytes, so a comparison tells which names fell on the page and not their order
        // within it.
        std::sort(names.begin(), names.end());
        return { names, reply.json["meta"].value("total", -1) };
    }

    static inline BackendProcess *shop = nullptr;
    static inline QString ann;
    static inline QString rival;
};

TEST_F(ClientSearch, CountsAndPagesWhatTheIndexFindsInTheCompanyAlone)
{
    const auto [first, total] = found("Gonçalves");
    EXPECT_EQ(total, kFamily);
    EXPECT_EQ(first.size(), 50u);
    const auto [second, again] = found("Gonçalves", 2);
    EXPECT_EQ(again, kFamily);
    EXPECT_EQ(second,
        (std::vector<std::string> { "Cliente Gonçalves 51", "Cliente Gonçalves 52",
            "Cliente Gonçalves 53", "Cliente Gonçalves 54", "Cliente Gonçalves 55" }));
}

// The family's second page, oldest and newest first, found through the index alone (plain
// ASCII), through the index then compared (an accented letter) and by comparing every client's
// texts (two letters): each counts the family and pages it in the order of creation.
TEST_F(ClientSearch, PagesTheFamilyInEitherOrderHoweverItIsFound)
{
    const std::vector<std::string> last { "Cliente Gonçalves 51", "Cliente Gonçalves 52",
        "Cliente Gonçalves 53", "Cliente Gonçalves 54", "Cliente Gonçalves 55" };
    const std::vector<std::string> first { "Cliente Gonçalves 01", "Cliente Gonçalves 02",
        "Cliente Gonçalves 03", "Cliente Gonçalves 04", "Cliente Gonçalves 05" };
    // obra. stands only in the e-mails, and lV matches the lv of Gonçalves in the other case.
    // Newest first, page one takes 55 down to 06 and leaves 05 to 01 for page two.
    for (const char *typed : { "obra.", "Gonçalves", "lV" }) {
        EXPECT_EQ(found(typed, 2), std::make_pair(last, kFamily)) << typed;
        EXPECT_EQ(found(typed, 2, "created_at"), std::make_pair(last, kFamily)) << typed;
        EXPECT_EQ(found(typed, 2, "-created_at"), std::make_pair(first, kFamily)) << typed;
    }
}

// `name` becomes part of the test's name, so it is unique and made of letters only; `found` is
// listed in sorted order because it is compared with sorted names.
struct SearchCase {
    const char *name;
    const char *typed;
    std::vector<std::string> found;
};

class TypedSearch : public ClientSearch, public testing::WithParamInterface<SearchCase> { };

TEST_P(TypedSearch, FindsTheClientsWithATextHoldingIt)
{
    const SearchCase &c = GetParam();
    const auto [names, total] = found(c.typed);
    EXPECT_EQ(names, c.found);
    EXPECT_EQ(total, int(c.found.size()));
}

// Two-letter searches ignore the case of plain letters but take an accented one as typed: üL finds
// Müller and Ül does not. The phone search 3000-005 fits 3000-0050 to 3000-0055, while client 05
// has 3000-0005. As a wildcard, o_ would also match the on of Gonçalves. Literals with \x1f are
// split because a hex escape takes in every hex digit that follows, and a or C would be one.
INSTANTIATE_TEST_SUITE_P(Cases, TypedSearch,
    testing::Values(SearchCase { "APartOfAnEmail", "obra.07@", { "Cliente Gonçalves 07" } },
        SearchCase { "APartOfAPhone", "3000-005",
            { "Cliente Gonçalves 50", "Cliente Gonçalves 51", "Cliente Gonçalves 52",
                "Cliente Gonçalves 53", "Cliente Gonçalves 54", "Cliente Gonçalves 55" } },
        SearchCase { "AnyCaseOfPlainLetters", "ANA@COCINAS", { "Ana Peña" } },
        SearchCase { "AnAccentedCity", "ogotá", { "Ana Peña" } },
        SearchCase { "TwoLetters", "eñ", { "Ana Peña" } },
        SearchCase { "OneLetterInAnyCase", "k", { "Müller Küchen" } },
        SearchCase { "TwoLettersTheAccentedOneAsTyped", "üL", { "Müller Küchen" } },
        SearchCase { "TwoLettersTheAccentedOneInAnotherCase", "Ül", {} },
        SearchCase { "TwoLettersOfAnEmail", "A@", { "Ana Peña" } },
        SearchCase { "TwoLettersOfAPhone", "+3", { "Ana Peña" } },
        SearchCase { "TwoLettersWithAPercent", "5%", { "Müller Küchen" } },
        SearchCase { "AnUnderscoreIsNoWildcard", "o_", { "Jo_Ann Lee" } },
        SearchCase { "APercentIsNoWildcard", "%", { "Müller Küchen" } },
        SearchCase { "APercentAndMore", "5% à", { "Müller Küchen" } },
        SearchCase { "TheNameThenTheEmail",
            "07\x1f"
            "obra",
            {} },
        SearchCase { "TheEmailThenTheName",
            "example\x1f"
            "Cliente",
            {} },
        SearchCase { "TheSeparatorAlone", "\x1f", {} },
        SearchCase { "TheNameEndThenTheSeparator", "a\x1f", {} },
        SearchCase { "TheNameEndThenTheEmailStart",
            "a\x1f"
            "a",
            {} },
        SearchCase { "NothingHoldsIt", "Carvalho", {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClientSearch, FindsAClientAgainOnceRestored)
{
    const std::string id
        = shop->json("POST", u"/clients"_s,
                  Json { { "name", "Helena Brandão" }, { "phone", "555-0142" } }, ann)
              .data()["id"]
              .get<std::string>();
    const QString path = u"/clients/"_s + QString::fromStdString(id);
    ASSERT_EQ(shop->send("DELETE", path, {}, ann).status, 200);
    EXPECT_EQ(found("Brandão").second, 0);
    EXPECT_EQ(found("ão").second, 0);
    ASSERT_EQ(shop->send("POST", u"/trash"_s + path + u"/restore"_s, {}, ann).status, 200);
    EXPECT_EQ(found("Brandão").first, std::vector<std::string> { "Helena Brandão" });
    EXPECT_EQ(found("ão").first, std::vector<std::string> { "Helena Brandão" });
    // The shop is shared, so the client goes back to the trash and later tests find the list as it
    // was set up.
    ASSERT_EQ(shop->send("DELETE", path, {}, ann).status, 200);
}

// A project is found by its client's texts, by a search the index finds and by one it cannot.
TEST_F(ClientSearch, FindsAProjectByItsClientsTexts)
{
    const Json pena = shop->get(u"/clients?search=Pe%C3%B1a"_s, ann).data()[0];
    shop->json("POST", u"/projects"_s,
        Json { { "title", "Cocina integral" }, { "client_id", pena["id"] } }, ann);
    // None of these stands in the project's own title, so a hit can only come through the client.
    for (const char *typed : { "Peña", "eñ", "cocinas.example" }) {
        const Reply reply = shop->get(
            u"/projects?search="_s + QString::fromStdString(percentEncoded(typed)), ann);
        ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
        ASSERT_EQ(reply.data().size(), 1u) << typed;
        EXPECT_EQ(reply.data()[0]["title"], "Cocina integral") << typed;
    }
    // The name's end, the separator and the e-mail's start: Peña, %1F, ana. A match would mean
    // that the two texts were searched as one.
    EXPECT_TRUE(shop->get(u"/projects?search=Pe%C3%B1a%1Fana"_s, ann).data().empty());
}

} // namespace clientsearchtest
