/*
 * Checks the draft of a catalogue quote as a plain value: the edits return a new draft, so the
 * cases chain calls from one shared empty draft and compare what comes out. Two tables of cases
 * cover when an added box joins an existing line and when remembered modification prices are
 * filled in. The remaining tests cover quantities, the JSON request and moving boxes to other
 * catalogue items.
 */
#include "presentation/features/catalog_quote/draft/draft_moves.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace catalogquotedrafttest {

const layout::CatalogItem kB24 { .id = u"1"_s, .sku = u"B24"_s, .description = u"Base 24"_s };
const layout::CatalogItem kW3030 { .id = u"2"_s, .sku = u"W3030"_s };

// The price comes first, then the name. A price of 0 counts as not priced yet, which the
// remembered-price cases rely on.
const layout::DraftMod kEndLeft { 0, u"Finished end left"_s };

struct SameLineCase {
    const char *name;
    layout::CatalogQuoteDraft draft;
    qsizetype lines;
    int firstQty;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const SameLineCase &c, std::ostream *out)
{
    *out << c.name;
}

class SameLine : public testing::TestWithParam<SameLineCase> { };

// Two boxes are one line only when item, hinge, wall, area and modifications all agree.
TEST_P(SameLine, AddingJoinsOnlyTheSameLine)
{
    EXPECT_EQ(GetParam().draft.items().size(), GetParam().lines);
    EXPECT_EQ(GetParam().draft.items().first().qty, GetParam().firstQty);
}

// The start of every chain. It is const, so an edit has to return a new draft and no case can
// leave boxes behind for the next.
const layout::CatalogQuoteDraft kEmpty;

// In sameModificationsJoin 1 and 2 boxes with equal modifications give one line of 3. In
// otherWallSplits the area is Kitchen both times and only w1 against w2 keeps the boxes apart.
// Positions 1 and 4 still give one line of 2. The case names become part of the test names, so
// they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(CatalogQuoteDraft, SameLine,
    testing::Values(SameLineCase { "sameHingeJoins", kEmpty.addItem(kB24).addItem(kB24), 1, 2 },
        SameLineCase {
            "otherHingeSplits", kEmpty.addItem(kB24, 1, u"L"_s).addItem(kB24, 1, u"R"_s), 2, 1 },
        SameLineCase {
            "modificationsSplit", kEmpty.addItem(kB24, 1, {}, { kEndLeft }).addItem(kB24), 2, 1 },
        SameLineCase { "sameModificationsJoin",
            kEmpty.addItem(kB24, 1, {}, { kEndLeft }).addItem(kB24, 2, {}, { kEndLeft }), 1, 3 },
        SameLineCase { "otherWallSplits",
            kEmpty.addItem(kB24, 1, {}, {}, u"Kitchen"_s, u"w1"_s, 1)
                .addItem(kB24, 1, {}, {}, u"Kitchen"_s, u"w2"_s, 1),
            2, 1 },
        SameLineCase { "positionDoesNotSplit",
            kEmpty.addItem(kB24, 1, {}, {}, {}, {}, 1).addItem(kB24, 1, {}, {}, {}, {}, 4), 1, 2 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CatalogQuoteDraft, QuantitiesAddUpInPlaceAndZeroTakesTheBoxOut)
{
    // The second B24 has a W3030 between it and the first, so a join that looked only at the last
    // line would give three lines here. Joined, the quantity is 2 + 3 = 5.
    const layout::CatalogQuoteDraft draft
        = kEmpty.addItem(kB24, 2).addItem(kW3030).addItem(kB24, 3);
    ASSERT_EQ(draft.items().size(), 2);
    EXPECT_EQ(draft.items()[0].sku, u"B24"_s) << "the joined line keeps its place";
    EXPECT_EQ(draft.items()[0].qty, 5);
    EXPECT_EQ(draft.items()[0].label, u"B24 Base 24"_s);
    EXPECT_EQ(draft.items()[1].label, u"W3030"_s) << "no description, no trailing space";
    // The arguments are the index of the line and its new quantity. Zero removes the line, so the
    // W3030 moves from index 1 to 0.
    const layout::CatalogQuoteDraft fewer = draft.setItemQty(0, 0);
    ASSERT_EQ(fewer.items().size(), 1);
    EXPECT_EQ(fewer.items()[0].sku, u"W3030"_s);
}

TEST(CatalogQuoteDraft, TheRequestWritesQuantitiesOfLabourAndExtrasAsReals)
{
    const auto request = kEmpty.addItem(kB24)
                             .setLabor(u"r1"_s, u"Install"_s, 2)
                             .addCustom({ .name = u"Top"_s, .qty = 1, .unitPrice = 900 })
                             .toRequest();
    // The dumps are compared as text, so key order and number form count too: a box quantity goes
    // out as the integer 1, a labour quantity as 2.0. A hinge or modifications that were not set
    // leave no key.
    EXPECT_EQ(request["items"][0].dump(), R"({"catalog_item_id":"1","qty":1})");
    EXPECT_EQ(request["labor"][0].dump(), R"({"labor_rate_id":"r1","qty":2.0})");
    EXPECT_EQ(request["custom"][0].dump(),
        R"({"name":"Top","qty":1.0,"unit_price":900.0,"is_taxable":true})");
    EXPECT_EQ(kEmpty.toRequest().dump(), R"({"items":[],"labor":[],"custom":[]})");
    EXPECT_FALSE(
        kEmpty.withDiscount(u"percentage"_s, std::nullopt).toRequest().contains("discount"))
        << "a type without a value sends no discount";
}

struct RememberedCase {
    const char *name;
    QList<layout::DraftMod> mods;
    // Each entry gives the index of a box in the draft, the remembered price and the name of the
    // modification.
    QList<RememberedMod> remembered;
    QList<layout::DraftMod> expected;
};

void PrintTo(const RememberedCase &c, std::ostream *out)
{
    *out << c.name;
}

class Remembered : public testing::TestWithParam<RememberedCase> { };

// The third box of three carries the modifications; the remembered prices fill only zeros.
TEST_P(Remembered, FillsOnlyModificationsStillWithoutAPrice)
{
    // The left hinge keeps this B24 off the line of the first one, so it stands at index 2, where
    // most of the cases point.
    const layout::CatalogQuoteDraft draft
        = kEmpty.addItem(kB24).addItem(kW3030).addItem(kB24, 1, u"L"_s, GetParam().mods);
    const layout::CatalogQuoteDraft filled = withRememberedMods(draft, GetParam().remembered);
    EXPECT_EQ(filled.items()[2].mods, GetParam().expected);
    EXPECT_EQ(filled.items()[0].mods, draft.items()[0].mods);
}

// Index 5 lies past the three lines and is skipped. The typed 12.5 stays although 40 is
// remembered, and one remembered 30 fills both unpriced modifications of the same name.
INSTANTIATE_TEST_SUITE_P(CatalogQuoteDraft, Remembered,
    testing::Values(RememberedCase { "pastTheLastBox", { kEndLeft },
                        { { 5, 30, u"Finished end left"_s } }, { kEndLeft } },
        RememberedCase { "typedPriceKept", { { 12.5, u"Deep"_s } }, { { 2, 40, u"Deep"_s } },
            { { 12.5, u"Deep"_s } } },
        RememberedCase { "bothZeroModsOfTheName", { kEndLeft, kEndLeft },
            { { 2, 30, u"Finished end left"_s } },
            { { 30, u"Finished end left"_s }, { 30, u"Finished end left"_s } } },
        RememberedCase {
            "otherNameUntouched", { kEndLeft }, { { 2, 30, u"Deep"_s } }, { kEndLeft } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CatalogQuoteDraft, MovingRepointsBoxesWithoutJoiningThem)
{
    const layout::CatalogQuoteDraft draft = kEmpty.addItem(kB24, 2, u"L"_s)
                                                .addItem(kW3030)
                                                .addItem({ .id = u"3"_s, .sku = u"B24X"_s });
    EXPECT_EQ(moveItems(draft, {}).toRequest(), draft.toRequest());
    const layout::CatalogItem ready { .id = u"9"_s, .sku = u"RB24"_s, .description = u"Ready"_s };
    // The moves go from an old catalogue item id to the new item. Ids 1 and 3 both lead to 9,
    // while id 2 has no entry and keeps its item.
    const layout::CatalogQuoteDraft moved
        = moveItems(draft, { { u"1"_s, ready }, { u"3"_s, ready } });
    ASSERT_EQ(moved.items().size(), 3) << "boxes now on one item stay separate lines";
    EXPECT_EQ(moved.items()[0].catalogItemId, u"9"_s);
    EXPECT_EQ(moved.items()[0].label, u"RB24 Ready"_s);
    EXPECT_EQ(moved.items()[0].qty, 2);
    EXPECT_EQ(moved.items()[0].hinge, u"L"_s);
    EXPECT_EQ(moved.items()[1].catalogItemId, u"2"_s);
    EXPECT_EQ(moved.items()[2].catalogItemId, u"9"_s);
}

} // namespace catalogquotedrafttest
