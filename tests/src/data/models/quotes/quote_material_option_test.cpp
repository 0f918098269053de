/*
 * Covers quote material options: reading and writing their JSON, and the rules that sort them and
 * their lines by area. The read table goes through runReadCase, as one row per input, while the
 * area tests build options directly and call the free functions. Area names are trimmed
 * throughout, but letter case counts only when options are grouped, not when sameQuoteArea
 * compares two names or when lines are picked for an area.
 */
#include "data/models/quotes/quote_material_option.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

class QuoteMaterialOptionRead : public testing::TestWithParam<ReadCase<QuoteMaterialOption>> { };

TEST_P(QuoteMaterialOptionRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// An option is read as a whole: one line whose label is a number, or one area name that is not
// text, fails it with Outcome::Type. Prices and layout keys are more forgiving and never fail in
// these rows.
INSTANTIATE_TEST_SUITE_P(Json, QuoteMaterialOptionRead,
    testing::Values(ReadCase<QuoteMaterialOption> { "emptyObject", "{}", Outcome::Value,
                        [](const QuoteMaterialOption &option) {
                            EXPECT_EQ(option, QuoteMaterialOption {});
                            // An empty option still writes its full set of keys. Unset single
                            // values such as "area_name" and "price_per_sqft" become null, while
                            // lists, layout keys and sums are written empty or as zero.
                            EXPECT_EQ(option.toJson(),
                                Json::parse(
                                    R"({"name":"","area_name":null,"area_id":null,"area_names":[],
                        "area_ids":[],"material_layout_keys":{},"subtotal":0.0,"tax":0.0,
                        "total":0.0,"price_per_sqft":null,"lines":[]})"));
                        } },
        ReadCase<QuoteMaterialOption> { "pricesAsTextsThatAreNoNumbers",
            R"({"price_per_sqft":"n/a","subtotal":"n/a"})", Outcome::Value,
            [](const QuoteMaterialOption &option) {
                // The same unreadable text "n/a" has two results: the optional price becomes
                // unset, and the subtotal, which cannot be unset, becomes 0.
                EXPECT_EQ(option.pricePerSqft, std::nullopt);
                EXPECT_EQ(option.subtotal, 0.0);
            } },
        ReadCase<QuoteMaterialOption> { "layoutKeysTakeTheirTextForms",
            R"({"material_layout_keys":{"slab":7,"grain":true,"edge":null,"name":"Ogee"}})",
            Outcome::Value,
            [](const QuoteMaterialOption &option) {
                // Values that are not text are turned into it, so 7 becomes "7" and null becomes
                // the four letters "null" instead of being dropped.
                EXPECT_EQ(option.materialLayoutKeys.json(),
                    Json::parse(R"({"slab":"7","grain":"true","edge":"null","name":"Ogee"})"));
            } },
        ReadCase<QuoteMaterialOption> { "layoutKeysAsList", R"({"material_layout_keys":[1]})",
            Outcome::Value,
            [](const QuoteMaterialOption &option) {
                // A list in place of the object is let through without an error, so code that uses
                // the layout keys has to ask isObject first.
                EXPECT_FALSE(option.materialLayoutKeys.isObject());
            } },
        ReadCase<QuoteMaterialOption> {
            "areaNamesHoldingANumber", R"({"area_names":["Kitchen",1]})", Outcome::Type },
        ReadCase<QuoteMaterialOption> { "lineNotAnObject", R"({"lines":[1]})", Outcome::Type },
        ReadCase<QuoteMaterialOption> {
            "badLineFailsTheOption", R"({"lines":[{"label":3}]})", Outcome::Type },
        ReadCase<QuoteMaterialOption> { "nameNumber", R"({"name":1})", Outcome::Type }),
    CaseName());

TEST(QuoteMaterialOption, WritesEveryKeyAndReadsBackEqual)
{
    expectRoundTrip<QuoteMaterialOption>(R"({"name":"Calacatta","area_name":"Kitchen",
        "area_id":"a1","area_names":["Kitchen","Bar"],"area_ids":["a1","a2"],
        "material_layout_keys":{"k":"v"},"subtotal":1000,"tax":80,"total":1080,
        "price_per_sqft":55.5,"lines":[{"label":"Slab","qty":2,"unit":"slab","unit_price":500,
        "total":1000,"area_name":"Kitchen"},{"label":"Cut","qty":null,"unit":null,
        "unit_price":null,"total":0,"area_name":null}]})");
}

// Keeps an option that names no area apart from one whose area is an empty or blank text; fromUtf8
// alone would turn nullptr into a QString and lose that difference.
std::optional<QString> optionArea(const char *name)
{
    return name ? std::optional(QString::fromUtf8(name)) : std::nullopt;
}

struct OptionGroupCase {
    const char *name;
    std::vector<const char *> areaNames; // nullptr: the option names no area
    // Each group: its key and the positions of its options in the list.
    std::vector<std::pair<const char *, std::vector<int>>> groups;
};

class QuoteMaterialOptionGrouping : public testing::TestWithParam<OptionGroupCase> { };

TEST_P(QuoteMaterialOptionGrouping, GroupsByTrimmedAreaNameInOrderOfFirstAppearance)
{
    // Each option is named after its index, so two options with the same area still differ and the
    // comparison notices a swapped or wrong member.
    QList<QuoteMaterialOption> options;
    for (std::size_t i = 0; i < GetParam().areaNames.size(); ++i)
        options.append(
            { .name = QString::number(i), .areaName = optionArea(GetParam().areaNames[i]) });

    // Builds the expected groups from positions in the list above, which keeps the table short and
    // compares complete options.
    QList<QuoteMaterialOptionGroup> expected;
    for (const auto &[key, positions] : GetParam().groups) {
        QuoteMaterialOptionGroup group { QString::fromUtf8(key), {} };
        for (int position : positions)
            group.options.append(options.at(position));
        expected.append(group);
    }
    EXPECT_EQ(groupQuoteMaterialOptionsByArea(options), expected);
}

// In the mixed row "  Kitchen " and "Kitchen" share a group with positions 0 and 2, the missing
// and the blank area share the empty key with 1 and 4, and "KITCHEN" stays apart with 3. Groups
// follow their first member, hence 0, 1, 3. The literal before "Bar" is split because B and a are
// hex digits and would otherwise be swallowed by the last escape.
INSTANTIATE_TEST_SUITE_P(Areas, QuoteMaterialOptionGrouping,
    testing::Values(OptionGroupCase { "none", {}, {} },
        OptionGroupCase { "spacesNoneAndLetterCase",
            { "  Kitchen ", nullptr, "Kitchen", "KITCHEN", "   " },
            { { "Kitchen", { 0, 2 } }, { "", { 1, 4 } }, { "KITCHEN", { 3 } } } },
        OptionGroupCase { "byteOrderMarkAndTabsTrimmed",
            { "\xEF\xBB\xBF"
              "Bar\t",
                "Bar" },
            { { "Bar", { 0, 1 } } } }),
    CaseName());

struct OptionAreasCase {
    const char *name;
    QStringList areaNames;
    std::optional<QString> areaName;
    QStringList expected;
};

class QuoteMaterialOptionAreas : public testing::TestWithParam<OptionAreasCase> { };

TEST_P(QuoteMaterialOptionAreas, NamesTheTrimmedAreasNeverNone)
{
    const QuoteMaterialOption option { .areaName = GetParam().areaName,
        .areaNames = GetParam().areaNames };
    EXPECT_EQ(quoteMaterialOptionAreas(option), GetParam().expected);
}

// Blank entries are dropped and duplicates kept, so " Bar ", "" and "Bar" give "Bar" twice, and
// the single area "Island" is ignored because the list named something. Only a list with nothing
// but blanks falls back to that single area. With neither, the result is one empty name, not an
// empty list, so a loop over the areas still runs once.
INSTANTIATE_TEST_SUITE_P(Areas, QuoteMaterialOptionAreas,
    testing::Values(OptionAreasCase { "listTrimmedDuplicatesKept", { u" Bar "_s, u""_s, u"Bar"_s },
                        u"Island"_s, { u"Bar"_s, u"Bar"_s } },
        OptionAreasCase { "blankListAndNoArea", { u"  "_s }, std::nullopt, { QString() } },
        OptionAreasCase {
            "blankListFallsBackToTheArea", { u"  "_s }, u" Island "_s, { u"Island"_s } }),
    CaseName());

TEST(QuoteMaterialOption, LinesOfAnAreaKeepThoseWithoutAreaAndDropOtherAreas)
{
    // The second line names no area and so belongs to whichever area is asked for.
    const QuoteMaterialOption option { .lines = {
                                           { .label = u"kitchen"_s, .areaName = u"Kitchen"_s },
                                           { .label = u"every"_s },
                                           { .label = u"bar"_s, .areaName = u"Bar"_s },
                                       } };
    QStringList labels;
    for (const auto &line : quoteMaterialOptionLinesForArea(option, u"  kITCHEN "_s))
        labels.append(line.label);
    EXPECT_EQ(labels, (QStringList { u"kitchen"_s, u"every"_s }));
    // Case is ignored beyond ASCII as well, and the trailing space does not count.
    EXPECT_TRUE(sameQuoteArea(u"\u00C9tage "_s, u"\u00E9TAGE"_s));
    // The whole name must match; a shared beginning is not enough.
    EXPECT_FALSE(sameQuoteArea(u"Kitchen"_s, u"Kitchen 2"_s));
}

} // namespace
