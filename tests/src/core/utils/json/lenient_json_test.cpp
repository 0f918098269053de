/*
 * Checks records whose fields forgive a value they cannot read: the field takes its fallback, and
 * the raw JSON is kept in the record's unread member so that a save writes it back unchanged.
 * Reading, writing, hashing and copying all go through the one description from sampleFields().
 * The copy tests settle when an edit replaces a kept raw value, and the last test bounds how
 * deeply a kept value may be nested.
 */
#include "core/utils/json/json_failures.h"
#include "core/utils/record_fields.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

enum class Stage { Lead, Won };
constexpr std::array<jsonio::EnumName<Stage>, 2> kStageNames { {
    { Stage::Lead, "lead" },
    { Stage::Won, "won" },
} };

// A record with one field of each lenient kind.
struct Sample {
    double subtotal = 0;
    std::optional<qint64> count;
    QStringList tags;
    Stage stage = Stage::Lead;
    // Raw values of the fields that could not be read, equal to a default OpaqueJson when there
    // are none. The defaulted comparison below includes it, so two samples with the same readable
    // fields can still differ.
    OpaqueJson unread;

    bool operator==(const Sample &) const = default;
};

const auto &sampleFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Sample;
    // Built once on the first call and then shared, which is why returning a reference is sound. A
    // key that is absent or null gives the fallback and is not kept as unread.
    static const auto fields = describe("Sample",
        lenientField("subtotal", &R::subtotal, readLenientRealOrZero, numbers::records),
        lenientField("count", &R::count, readLenientWhole, numbers::records),
        lenientField("tags", &R::tags, readLenientTextList),
        lenientEnumField("stage", &R::stage, enumNames("Stage", kStageNames), Stage::Lead));
    return fields;
}

Sample read(const char *json)
{
    return recordfields::readFields(Json::parse(json), sampleFields());
}

Json written(const Sample &sample)
{
    return recordfields::writeFields(sample, sampleFields());
}

struct SaveCase {
    const char *name;
    const char *json;
    const char *writtenBack;
};

class LenientFields : public testing::TestWithParam<SaveCase> { };

TEST_P(LenientFields, ASaveWritesBackWhatCouldNotBeRead)
{
    EXPECT_EQ(written(read(GetParam().json)), Json::parse(GetParam().writtenBack));
}

// Understood values are written in their proper form, not as they came: "12.5" becomes 12.5, " 7 "
// becomes 7 and the tag 5 becomes "5". Refused ones come back as they were: "1,250.00" is no
// number because of its comma, "2.5" is no whole number, and 1e30 exceeds 64 bits.
INSTANTIATE_TEST_SUITE_P(Json, LenientFields,
    testing::Values(SaveCase { "understood",
                        R"({"subtotal":"12.5","count":" 7 ","tags":["a",5],"stage":"won"})",
                        R"({"subtotal":12.5,"count":7,"tags":["a","5"],"stage":"won"})" },
        SaveCase { "absentAndNull", R"({"count":null})",
            R"({"subtotal":0.0,"count":null,"tags":[],"stage":"lead"})" },
        SaveCase { "moneyWithAThousandsSeparator", R"({"subtotal":"1,250.00"})",
            R"({"subtotal":"1,250.00","count":null,"tags":[],"stage":"lead"})" },
        SaveCase { "countSpellingAFraction", R"({"count":"2.5"})",
            R"({"subtotal":0.0,"count":"2.5","tags":[],"stage":"lead"})" },
        SaveCase { "countBeyond64Bits", R"({"count":1e30})",
            R"({"subtotal":0.0,"count":1e30,"tags":[],"stage":"lead"})" },
        SaveCase { "countOfAnotherKind", R"({"count":{"n":1}})",
            R"({"subtotal":0.0,"count":{"n":1},"tags":[],"stage":"lead"})" },
        SaveCase { "tagsThatAreNoList", R"({"tags":"a,b"})",
            R"({"subtotal":0.0,"count":null,"tags":"a,b","stage":"lead"})" },
        SaveCase { "unknownStage", R"({"stage":"archived"})",
            R"({"subtotal":0.0,"count":null,"tags":[],"stage":"archived"})" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LenientFields, AnUnreadValueReadsAsTheFallbackAndCountsInEqualityAndHash)
{
    // Both samples hold a subtotal of 0 and differ in the kept raw text alone. Were it left out of
    // equality or hash, a damaged record would pass for one that really holds zero.
    const Sample damaged = read(R"({"subtotal":"1,250.00"})");
    const Sample zero = read(R"({"subtotal":0})");
    EXPECT_EQ(damaged.subtotal, 0.0);
    EXPECT_NE(damaged, zero);
    EXPECT_NE(recordfields::hashFields(damaged, 0, sampleFields()),
        recordfields::hashFields(zero, 0, sampleFields()));
    EXPECT_EQ(damaged, read(R"({"subtotal":"1,250.00"})"));
}

TEST(LenientFields, ACopyGivingTheFieldANewValueWritesTheNewValue)
{
    const Sample damaged = read(R"({"subtotal":"1,250.00","stage":"archived"})");

    // The edit moves subtotal from its fallback 0 to 1250, so the raw "1,250.00" is dropped. The
    // stage is not touched and keeps its raw "archived".
    const Sample repriced = recordfields::copyWith(
        damaged, [](Sample &s) { s.subtotal = 1250; }, sampleFields());
    EXPECT_EQ(written(repriced)["subtotal"], Json(1250.0));
    EXPECT_EQ(written(repriced)["stage"], Json("archived"));

    // Setting count, which was simply absent, must not disturb the raw values kept for other
    // fields.
    const Sample untouched = recordfields::copyWith(
        damaged, [](Sample &s) { s.count = 3; }, sampleFields());
    EXPECT_EQ(written(untouched)["subtotal"], Json("1,250.00"));
    EXPECT_EQ(untouched.count, 3);

    // Once both unreadable fields have been given values nothing is left to keep, and the copy
    // equals a record read from sound JSON.
    const Sample bothGiven = recordfields::copyWith(
        damaged,
        [](Sample &s) {
            s.subtotal = 1;
            s.stage = Stage::Won;
        },
        sampleFields());
    EXPECT_EQ(bothGiven.unread, OpaqueJson());
    EXPECT_EQ(bothGiven, read(R"({"subtotal":1,"stage":"won"})"));
}

// Every field unreadable at once. An edit that gives one field the very value it read as writes
// that value; the fields it leaves alone still write back what they could not read.
struct ReadAsCase {
    const char *name;
    testsupport::CaseCall<void(Sample &)> edit;
    const char *givenKey; // none when the edit gives no field a value
    // Parsed just for the given key, so the row without a key needs no JSON here.
    const char *written;
};

class ACopyGivingTheValueReadAs : public testing::TestWithParam<ReadAsCase> { };

TEST_P(ACopyGivingTheValueReadAs, WritesItAndKeepsTheOtherUnreadValues)
{
    const ReadAsCase &c = GetParam();
    const Json damaged
        = Json::parse(R"({"subtotal":"1,250.00","count":"2.5","tags":"a,b","stage":"archived"})");
    const Sample read = recordfields::readFields(damaged, sampleFields());
    const Json copy = written(recordfields::copyWith(read, c.edit, sampleFields()));
    for (const auto &[key, raw] : damaged.items()) {
        // The null test has to come first, since comparing a string with a null character pointer
        // is undefined.
        if (c.givenKey && key == c.givenKey)
            EXPECT_EQ(copy[key], Json::parse(c.written)) << key;
        else
            EXPECT_EQ(copy[key], raw) << key;
    }
}

// These edits assign what the fields already hold after the failed read: 0, none, an empty list
// and Lead. Comparing the field before and after shows no change, yet the real must be written as
// 0.0 and not as "1,250.00".
INSTANTIATE_TEST_SUITE_P(LenientFields, ACopyGivingTheValueReadAs,
    testing::Values(ReadAsCase { "nothingGiven", [](Sample &) {}, nullptr, "" },
        ReadAsCase { "real", [](Sample &s) { s.subtotal = 0; }, "subtotal", "0.0" },
        ReadAsCase { "optionalWhole", [](Sample &s) { s.count.reset(); }, "count", "null" },
        ReadAsCase { "textList", [](Sample &s) { s.tags.clear(); }, "tags", "[]" },
        ReadAsCase {
            "enumFallback", [](Sample &s) { s.stage = Stage::Lead; }, "stage", R"("lead")" }),
    [](const auto &info) { return std::string(info.param.name); });

// Arrays nested `levels` deep, built without recursion.
Json nestedArrays(int levels)
{
    // Two levels give "[[]]".
    return Json::parse(
        std::string(std::size_t(levels), '[') + std::string(std::size_t(levels), ']'));
}

TEST(LenientFields, AValueNestedBeyondAHundredLevelsIsAFormatFailureNotACrash)
{
    // The record's own object is the first level.
    const std::string hundredLevels = R"({"count":)" + nestedArrays(99).dump() + "}";
    // The object and 99 arrays make exactly 100 levels, the deepest value still accepted and
    // written back whole.
    EXPECT_EQ(written(read(hundredLevels.c_str()))["count"], nestedArrays(99));
    Json deep = Json::object();
    // Put into the object directly instead of through text as above, because dump() recurses once
    // per level and could exhaust the stack at this depth.
    deep["count"] = nestedArrays(100000);
    EXPECT_THROW(recordfields::readFields(deep, sampleFields()), JsonFormatError);
    deep = Json::object();
    deep["tags"] = nestedArrays(100000);
    EXPECT_THROW(recordfields::readFields(deep, sampleFields()), JsonFormatError);
    // OpaqueJson refuses the depth in its own constructor, so the limit also holds without a
    // record around the value.
    EXPECT_THROW(OpaqueJson { nestedArrays(100000) }, JsonFormatError);
}

} // namespace
