/*
 * Checks how a global search reply is read, written and ranked for display. Read cases pair a JSON
 * text with the expected outcome and, for successful reads, a check of the value. The ranking
 * tests build results in memory and call orderedSections, which scores each hit against the query,
 * sorts the hits within a kind and then orders the kinds by their best score. The remaining tests
 * cover amounts that are no numbers, the round trip, copying with changes and the text form.
 */
#include "data/models/clients/global_search_result.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class GlobalSearchRead : public testing::TestWithParam<ReadCase<GlobalSearchResult>> { };

TEST_P(GlobalSearchRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// A missing type and a type in the wrong letter case fail alike as Argument, while a value of the
// wrong JSON kind fails as Type. Lists may be left out, but one that is present must be an array
// of objects. A meta object must bring its counts, though single counts inside it may be absent.
INSTANTIATE_TEST_SUITE_P(Json, GlobalSearchRead,
    testing::Values(ReadCase<GlobalSearchResult> { "empty", "{}", Outcome::Value,
                        [](const GlobalSearchResult &r) {
                            EXPECT_EQ(r, GlobalSearchResult {});
                            EXPECT_TRUE(r.isEmpty());
                            EXPECT_FALSE(r.meta);
                        } },
        ReadCase<GlobalSearchResult> { "itemDefaults", R"({"clients":[{"id":"1","type":"client",
            "payment_status":"paid","is_deleted":true}]})",
            Outcome::Value,
            [](const GlobalSearchResult &r) {
                const GlobalSearchItem &item = r.clients.first();
                // A missing title reads as empty text instead of failing the item.
                EXPECT_EQ(item.title, QString());
                // The snake_case keys in this item are not recognised, so both fields keep their
                // defaults even though the reply holds values for them. The next case shows the
                // camelCase spelling that is read.
                EXPECT_FALSE(item.paymentStatus);
                EXPECT_FALSE(item.isDeleted);
            } },
        ReadCase<GlobalSearchResult> { "camelCaseKeys", R"({"invoices":[{"id":"1",
            "type":"invoice","paymentStatus":"paid","isDeleted":true}]})",
            Outcome::Value,
            [](const GlobalSearchResult &r) {
                EXPECT_EQ(r.invoices.first().paymentStatus, u"paid"_s);
                EXPECT_TRUE(r.invoices.first().isDeleted);
            } },
        ReadCase<GlobalSearchResult> {
            "typeMissing", R"({"clients":[{"id":"1"}]})", Outcome::Argument },
        ReadCase<GlobalSearchResult> {
            "typeCapitalised", R"({"clients":[{"id":"1","type":"Client"}]})", Outcome::Argument },
        ReadCase<GlobalSearchResult> {
            "idNumber", R"({"clients":[{"id":1,"type":"client"}]})", Outcome::Type },
        ReadCase<GlobalSearchResult> {
            "titleNumber", R"({"quotes":[{"id":"1","type":"quote","title":5}]})", Outcome::Type },
        ReadCase<GlobalSearchResult> { "isDeletedText",
            R"({"quotes":[{"id":"1","type":"quote","isDeleted":"yes"}]})", Outcome::Type },
        ReadCase<GlobalSearchResult> { "listNotArray", R"({"orders":{}})", Outcome::Type },
        ReadCase<GlobalSearchResult> { "elementNotObject", R"({"orders":["1"]})", Outcome::Type },
        ReadCase<GlobalSearchResult> { "metaNotObject", R"({"meta":"x"})", Outcome::Type },
        ReadCase<GlobalSearchResult> {
            "metaWithoutCounts", R"({"meta":{"query":"oak","total":0}})", Outcome::Missing },
        ReadCase<GlobalSearchResult> { "metaOnly",
            R"({"meta":{"query":"oak","total":2.7,"counts":{"quotes":2}}})", Outcome::Value,
            [](const GlobalSearchResult &r) {
                // The meta block does not count as content: a total of 2 with no hits in the lists
                // is still an empty result.
                EXPECT_TRUE(r.isEmpty());
                // 2.7 is cut to 2, and the kinds not named in counts stay at 0.
                EXPECT_EQ(r.meta->total, 2);
                EXPECT_EQ(r.meta->counts.quotes, 2);
                EXPECT_EQ(r.meta->counts.clients, 0);
            } },
        ReadCase<GlobalSearchResult> { "onlyAccounts",
            R"({"accounts":[{"id":"a","type":"account"}]})", Outcome::Value,
            [](const GlobalSearchResult &r) { EXPECT_FALSE(r.isEmpty()); } }),
    CaseName());

// How an amount reads, and what a save writes for it.
struct AmountCase {
    const char *name;
    const char *input;
    // Empty when the input cannot be read as a number.
    std::optional<double> reads;
    const char *writes;
};

class SearchItemAmount : public testing::TestWithParam<AmountCase> { };

// An amount that cannot be read is remembered in its original form, so saving the item does not
// wipe what the backend had stored.
TEST_P(SearchItemAmount, ReadsLenientlyAndWritesBackWhatItCouldNotRead)
{
    Json json = Json::parse(R"({"id":"1","type":"quote"})");
    // The input is parsed as JSON by itself, so a text case must carry its own quotes inside the
    // raw string.
    json["amount"] = Json::parse(GetParam().input);
    const GlobalSearchItem item = GlobalSearchItem::fromJson(json);
    EXPECT_EQ(item.amount, GetParam().reads);
    EXPECT_EQ(item.toJson()["amount"], Json::parse(GetParam().writes));
}

// Text is trimmed before it is read, so " 12.50 " becomes 12.5 and is saved as a number. A
// thousands separator is not understood: "1,250.00" gives no amount and is written back unchanged,
// as are booleans.
INSTANTIATE_TEST_SUITE_P(Json, SearchItemAmount,
    testing::Values(AmountCase { "number", "12", 12.0, "12.0" },
        AmountCase { "text", R"(" 12.50 ")", 12.5, "12.5" },
        AmountCase { "letters", R"("abc")", std::nullopt, R"("abc")" },
        AmountCase { "separator", R"("1,250.00")", std::nullopt, R"("1,250.00")" },
        AmountCase { "boolean", "true", std::nullopt, "true" },
        AmountCase { "null", "null", std::nullopt, "null" }),
    CaseName());

struct ScoreCase {
    const char *name;
    const char16_t *query;
    const char16_t *title;
    // Null when the hit has no subtitle.
    const char16_t *subtitle;
    double score;
};

class SearchScore : public testing::TestWithParam<ScoreCase> { };

TEST_P(SearchScore, ScoresAHitAgainstTheQuery)
{
    const ScoreCase &c = GetParam();
    GlobalSearchItem item { .id = u"1"_s, .title = QString::fromUtf16(c.title) };
    if (c.subtitle)
        item.subtitle = QString::fromUtf16(c.subtitle);
    // With a single hit there is one section, and its score is the score of that hit.
    const GlobalSearchResult result { .quotes = { item } };
    EXPECT_EQ(result.orderedSections(QString::fromUtf16(c.query)).first().score, c.score);
}

// The highest rule that applies wins. "42" against "Order 4242" earns 750 as the start of a word,
// not 700 as an ending of the digits. "Q-0042" has no word starting with 42, but its digits are
// equal once leading zeros are dropped, hence 960. For "q42" the digits alone are compared with
// those of "Quote 42", giving 980. A subtitle match earns 200, a hit that matches nowhere still
// gets 50, and a blank query scores 0.
INSTANTIATE_TEST_SUITE_P(Ranking, SearchScore,
    testing::Values(ScoreCase { "equal", u"42", u"42", nullptr, 1000 },
        ScoreCase { "trimmedAndLowerCased", u"  OAK ", u"Oak", nullptr, 1000 },
        ScoreCase { "startsWith", u"oak", u"Oak pantry", nullptr, 850 },
        ScoreCase { "wordStartsWith", u"oak", u"Dark oak island", nullptr, 750 },
        ScoreCase { "wordAfterHyphen", u"oak", u"Smoked-oak", nullptr, 750 },
        ScoreCase { "contains", u"ak", u"Oak", nullptr, 650 },
        ScoreCase { "digitsEqual", u"q42", u"Quote 42", nullptr, 980 },
        ScoreCase { "leadingZeros", u"42", u"Quote Q-0042", nullptr, 960 },
        ScoreCase { "leadingZerosOfQuery", u"007", u"Order 7", nullptr, 960 },
        ScoreCase { "allZeros", u"0", u"Q-000", nullptr, 960 },
        ScoreCase { "digitsEndWith", u"42", u"Invoice 2042", nullptr, 700 },
        ScoreCase { "wordBeatsDigitEnding", u"42", u"Order 4242", nullptr, 750 },
        ScoreCase { "digitsContain", u"#24", u"Job 1245", nullptr, 600 },
        ScoreCase { "subtitleOnly", u"42", u"Lakeside kitchen", u"Unit 42", 200 },
        ScoreCase { "nothingMatches", u"zzz", u"Oak", u"Pantry", 50 },
        ScoreCase { "blankQuery", u"   ", u"Oak", nullptr, 0 }),
    CaseName());

GlobalSearchItem hit(const char16_t *title)
{
    // Id and title are the same text, so hits with different titles also differ when whole items
    // are compared.
    return { .id = QString::fromUtf16(title), .title = QString::fromUtf16(title) };
}

QList<GlobalSearchResultType> sectionTypes(const QList<GlobalSearchSection> &sections)
{
    QList<GlobalSearchResultType> types;
    for (const GlobalSearchSection &section : sections)
        types.append(section.type);
    return types;
}

TEST(SearchSections, ABlankQueryOrdersTheKindsByPriorityAndKeepsTheReplysOrder)
{
    using T = GlobalSearchResultType;
    // The lists are filled in a different order from the one expected below, so the result cannot
    // simply follow the order of the fields.
    const GlobalSearchResult result { .clients = { hit(u"b"), hit(u"a") },
        .projects = { hit(u"p") },
        .quotes = { hit(u"q") },
        .activities = { hit(u"t") },
        .orders = { hit(u"o") },
        .invoices = { hit(u"i") },
        .facilities = { hit(u"f") },
        .accounts = { hit(u"c") } };
    // A query of blanks scores 0 for all hits, which leaves the fixed priority of the kinds to
    // decide.
    const auto sections = result.orderedSections(u" "_s);
    EXPECT_EQ(sectionTypes(sections),
        (QList<T> { T::Project, T::Client, T::Quote, T::Order, T::Invoice, T::Activity, T::Facility,
            T::Account }));
    // The clients stay b before a, as received; a blank query must not sort them by title.
    EXPECT_EQ(sections.at(1).items, (QList<GlobalSearchItem> { hit(u"b"), hit(u"a") }));
}

struct SectionOrderCase {
    const char *name;
    GlobalSearchResult result;
    QList<GlobalSearchResultType> expected;
};

class SearchSectionOrder : public testing::TestWithParam<SectionOrderCase> { };

// The query is fixed to "oak" here, so the titles in the cases have to be chosen against that
// word.
TEST_P(SearchSectionOrder, PutsTheClosestMatchFirst)
{
    EXPECT_EQ(sectionTypes(GetParam().result.orderedSections(u"oak"_s)), GetParam().expected);
}

using SearchKind = GlobalSearchResultType;
// "Oak" scores 1000 and beats "Oak pantry" with 850, although clients come before quotes by
// priority. "Dark oak" and "Red oak" both score 750, so priority puts the project first. In the
// last case "Oakland" gets 850 and "Lakeside" 50; the weak hit keeps its section, while kinds
// without hits get none.
INSTANTIATE_TEST_SUITE_P(Ranking, SearchSectionOrder,
    testing::Values(SectionOrderCase { "bestHitWins",
                        { .clients = { hit(u"Oak pantry") }, .quotes = { hit(u"Oak") } },
                        { SearchKind::Quote, SearchKind::Client } },
        SectionOrderCase { "tieGoesToPriority",
            { .clients = { hit(u"Dark oak") }, .projects = { hit(u"Red oak") } },
            { SearchKind::Project, SearchKind::Client } },
        SectionOrderCase { "emptyKindsLeftOut",
            { .facilities = { hit(u"Lakeside") }, .accounts = { hit(u"Oakland") } },
            { SearchKind::Account, SearchKind::Facility } }),
    CaseName());

TEST(SearchSections, HitsOfOneKindAreSortedBestFirstKeepingTiesInOrder)
{
    const GlobalSearchResult result { .clients
        = { hit(u"Dark oak"), hit(u"Pine"), hit(u"Oak pantry"), hit(u"Red oak") } };
    const GlobalSearchSection section = result.orderedSections(u"oak"_s).first();
    // The scores are 850, 750, 750 and 50. The sort has to be stable, because "Dark oak" and "Red
    // oak" tie and must stay in the order received.
    EXPECT_EQ(section.items,
        (QList<GlobalSearchItem> {
            hit(u"Oak pantry"), hit(u"Dark oak"), hit(u"Red oak"), hit(u"Pine") }));
    // A section carries the score of its best hit, not a sum or an average.
    EXPECT_EQ(section.score, 850);
}

TEST(GlobalSearchResult, WritesEveryKeyAndReadsBackEqual)
{
    // The amount "n/a" is no number on purpose, so the round trip also covers an amount kept in
    // its original form.
    constexpr const char *kResult = R"({"clients":[],"projects":[{"id":"p","type":"project",
        "title":"Oak","subtitle":null,"extra":"x","amount":"n/a","currency":"USD",
        "date":"2024-01-01","time":"10:00","deadline":null,"paymentStatus":null,
        "isDeleted":false,"sku":null,"location":null,"address":"a","phone":null,
        "email":null}],"quotes":[],"activities":[],"orders":[],"invoices":[],"facilities":[],
        "accounts":[],"meta":{"query":"oak","total":1,"counts":{"clients":0,"projects":1,
        "quotes":0,"activities":0,"orders":0,"invoices":0,"facilities":0,"accounts":0}}})";
    expectRoundTrip<GlobalSearchResult>(kResult);
    const Json written = GlobalSearchResult::fromJson(Json::parse(kResult)).toJson();
    // Comparing the dumped texts is stricter than comparing values: a count written as 1.0 instead
    // of 1 would differ here but compare equal as JSON numbers.
    EXPECT_EQ(written.dump(), Json::parse(kResult).dump());
    EXPECT_TRUE(GlobalSearchResult::fromJson(Json::object()).toJson()["meta"].is_null());
}

TEST(GlobalSearchResult, CopyWithReplacesOnlyTheGivenFields)
{
    const GlobalSearchResult result { .clients = { hit(u"a") },
        .meta = GlobalSearchMeta { .query = u"a"_s } };
    // The callback edits a copy, which makes it possible to clear an optional field as well as to
    // set one. Fields it does not touch keep the values of the source.
    const GlobalSearchResult copy = result.copyWith([](GlobalSearchResult &r) {
        r.quotes = QList { hit(u"q") };
        r.meta.reset();
    });
    EXPECT_EQ(copy.clients, result.clients);
    EXPECT_EQ(copy.quotes, QList { hit(u"q") });
    EXPECT_FALSE(copy.meta);
}

TEST(GlobalSearchMeta, TextFormNamesEachField)
{
    const GlobalSearchMeta meta { .query = u"oak"_s, .total = 2 };
    EXPECT_TRUE(meta.toText().startsWith(u"GlobalSearchMeta(query: oak, total: 2, counts: "
                                         u"GlobalSearchCounts(clients: 0"_s))
        << meta.toText().toStdString();
}

} // namespace
