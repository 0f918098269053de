/*
 * Pins how jsonio reads, writes and compares JSON, mostly through tables whose rows hold a JSON
 * text and what must come of it. The reader table runs its calls through outcomeOf, which turns a
 * return or a thrown failure into one Outcome, so those rows check how reading ends and not which
 * value came out. The tests after it compare the values themselves. The sameness table at the end
 * also ties content equality to RecordHash, because records that compare equal must hash alike.
 */
#include "core/utils/json/json_io.h"

#include "core/utils/json/opaque_json.h"
#include "core/utils/numbers/number_text.h"
#include "core/utils/record_hash.h"
#include "src/core/utils/json_read_outcome.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

enum class Colour { Red, DarkBlue };
// Names match with their case: "dark_blue" is read as DarkBlue, while "Dark_Blue" is an unknown
// name and ends in Argument.
constexpr std::array<jsonio::EnumName<Colour>, 2> kColourNames { {
    { Colour::Red, "red" },
    { Colour::DarkBlue, "dark_blue" },
} };

struct ReaderCase {
    const char *name;
    testsupport::CaseCall<void(const Json &)> read; // reads the key "v"
    const char *json;
    Outcome outcome;
};

class StrictReaders : public testing::TestWithParam<ReaderCase> { };

TEST_P(StrictReaders, FailWithTheAgreedKind)
{
    const ReaderCase &c = GetParam();
    const Json json = Json::parse(c.json);
    // A failure that is no JsonReadError comes back as Unexpected, which no row asks for, so it
    // fails the row instead of ending the test run.
    EXPECT_EQ(outcomeOf([&] { c.read(json); }), c.outcome);
}

// These wrappers drop the value they read, so that readers with different return types fit the one
// signature ReaderCase stores. Their shared key "v" must match the key used in the table's JSON.
const auto readString = [](const Json &j) { jsonio::readString(j, "v"); };
const auto readOptionalString = [](const Json &j) { jsonio::readOptionalString(j, "v"); };
const auto readBool = [](const Json &j) { jsonio::readBoolOr(j, "v", false); };
const auto readInt = [](const Json &j) { jsonio::readIntOr(j, "v", 0); };
const auto readStrictInt = [](const Json &j) { jsonio::readStrictIntOr(j, "v", 0); };
const auto readDate = [](const Json &j) { jsonio::readOptionalDateTime(j, "v"); };
const auto readRequiredDate = [](const Json &j) { jsonio::readDateTime(j, "v"); };
const auto readLenientDate = [](const Json &j) { jsonio::readLenientDateTime(j, "v"); };
const auto readEnum = [](const Json &j) { jsonio::readEnum(j, "v", kColourNames); };
const auto readEnumOr
    = [](const Json &j) { jsonio::readEnumOr(j, "v", kColourNames, Colour::Red); };
const auto readList = [](const Json &j) { jsonio::readStringList(j, "v"); };
const auto readObject = [](const Json &j) { jsonio::readOptionalObject(j, "v"); };
const auto readObjects = [](const Json &j) { jsonio::readObjectList(j, "v"); };

// Null counts as missing for a required text but is a plain Value for an optional one. A date such
// as 2024-02-30 has the right type but names no real day, so it is Format, and the lenient date
// reader forgives just that, not a number. Enums report Argument even for a number or a missing
// key without default. The whole number reader accepts 1e300, while the strict one refuses even
// 2.0 because it is written as a real.
INSTANTIATE_TEST_SUITE_P(Json, StrictReaders,
    testing::Values(ReaderCase { "textPresent", readString, R"({"v":"a"})", Outcome::Value },
        ReaderCase { "textMissing", readString, R"({})", Outcome::Missing },
        ReaderCase { "textNull", readString, R"({"v":null})", Outcome::Missing },
        ReaderCase { "textGivenANumber", readString, R"({"v":1})", Outcome::Type },
        ReaderCase { "optionalTextGivenAList", readOptionalString, R"({"v":[]})", Outcome::Type },
        ReaderCase { "optionalTextNull", readOptionalString, R"({"v":null})", Outcome::Value },
        ReaderCase { "flagGivenText", readBool, R"({"v":"true"})", Outcome::Type },
        ReaderCase { "wholeGivenText", readInt, R"({"v":"3"})", Outcome::Type },
        ReaderCase { "wholeGivenHugeReal", readInt, R"({"v":1e300})", Outcome::Value },
        ReaderCase { "strictWholeGivenReal", readStrictInt, R"({"v":2.0})", Outcome::Type },
        ReaderCase { "dateMalformed", readDate, R"({"v":"2024-02-30"})", Outcome::Format },
        ReaderCase { "dateGivenNumber", readDate, R"({"v":20240101})", Outcome::Type },
        ReaderCase { "requiredDateMissing", readRequiredDate, R"({})", Outcome::Missing },
        ReaderCase { "lenientDateMalformed", readLenientDate, R"({"v":"soon"})", Outcome::Value },
        ReaderCase { "lenientDateGivenNumber", readLenientDate, R"({"v":1})", Outcome::Type },
        ReaderCase { "enumKnown", readEnum, R"({"v":"dark_blue"})", Outcome::Value },
        ReaderCase { "enumUnknown", readEnum, R"({"v":"Dark_Blue"})", Outcome::Argument },
        ReaderCase { "enumMissingWithoutDefault", readEnum, R"({})", Outcome::Argument },
        ReaderCase { "enumGivenNumber", readEnumOr, R"({"v":1})", Outcome::Argument },
        ReaderCase { "enumMissingWithDefault", readEnumOr, R"({})", Outcome::Value },
        ReaderCase { "listWithANumber", readList, R"({"v":["a",1]})", Outcome::Type },
        ReaderCase { "listGivenObject", readList, R"({"v":{}})", Outcome::Type },
        ReaderCase { "objectGivenList", readObject, R"({"v":[]})", Outcome::Type },
        ReaderCase { "objectListWithText", readObjects, R"({"v":[{},"x"]})", Outcome::Type },
        ReaderCase { "recordNotAnObject", readString, R"([1])", Outcome::Type }),
    CaseName());

struct TextFormCase {
    const char *name;
    const char *json;
    const char *text;
};

class JsonTextForm : public testing::TestWithParam<TextFormCase> { };

TEST_P(JsonTextForm, TurnsAnyValueIntoTheConvertersText)
{
    EXPECT_EQ(jsonio::textForm(Json::parse(GetParam().json)), QString::fromUtf8(GetParam().text));
}

// A real stays recognisable as one: 42 gives "42" but 42.0 gives "42.0". The exponent form starts
// between 1.5e20, still written out with ".0", and 1e21, and at the small end between 0.000001 and
// 1e-7. Texts lose their quotes, also inside a list, so [1,"a"] becomes "[1, a]" and the result is
// not JSON to be parsed again.
INSTANTIATE_TEST_SUITE_P(Json, JsonTextForm,
    testing::Values(TextFormCase { "text", R"("7")", "7" }, TextFormCase { "whole", "42", "42" },
        TextFormCase { "negative", "-3", "-3" }, TextFormCase { "realWhole", "42.0", "42.0" },
        TextFormCase { "real", "41.5", "41.5" }, TextFormCase { "largeReal", "1e21", "1e+21" },
        TextFormCase { "smallReal", "1e-7", "1e-7" },
        TextFormCase { "smallPlainReal", "0.000001", "0.000001" },
        TextFormCase { "bigWholeReal", "1.5e20", "150000000000000000000.0" },
        TextFormCase { "null", "null", "null" }, TextFormCase { "flag", "true", "true" },
        TextFormCase { "list", R"([1,"a"])", "[1, a]" },
        TextFormCase { "object", R"({"a":1})", "{a: 1}" }),
    CaseName());

TEST(IdText, MissingOrNullBecomesTheTextNull)
{
    // The key "a" is left out on purpose and "b" is null: readIdText gives the four letters null
    // for both, so a caller cannot tell them from an id spelled that way. The optional reader
    // returns none for the null instead.
    const Json json = Json::parse(R"({"b":null,"c":15})");
    EXPECT_EQ(jsonio::readIdText(json, "a"), u"null"_s);
    EXPECT_EQ(jsonio::readIdText(json, "b"), u"null"_s);
    EXPECT_EQ(jsonio::readIdText(json, "c"), u"15"_s);
    EXPECT_FALSE(jsonio::readOptionalIdText(json, "b"));
}

// Short texts are converted once per slot of a small cache: texts that share a slot, one after
// another, still come back as they were sent.
TEST(TextReaders, ShortTextsThatShareACacheSlotStayApart)
{
    const Json json = Json::parse(R"({"v":["axyb","azyb","axyb","\u00e9","","sent","sent"]})");
    EXPECT_EQ(jsonio::readStringList(json, "v"),
        (QStringList {
            u"axyb"_s, u"azyb"_s, u"axyb"_s, u"\u00e9"_s, QString(), u"sent"_s, u"sent"_s }));
}

// The two readers judge the same value independently, and std::nullopt means that the reader
// refuses it.
struct NumberCase {
    const char *name;
    const char *json;
    std::optional<double> real;
    std::optional<qint64> whole;
};

class LenientNumbers : public testing::TestWithParam<NumberCase> { };

TEST_P(LenientNumbers, ReadNumbersAndTheTextsThatSpellThem)
{
    const Json value = Json::parse(GetParam().json);
    EXPECT_EQ(numbertext::lenientReal(value), GetParam().real);
    EXPECT_EQ(numbertext::lenientWhole(value), GetParam().whole);
}

// A JSON number is cut toward zero to become whole, so 12.7 gives 12 and -2.5 gives -2, not -3.
// Texts are held to more: " 12.50 " is a real but no whole number, and "0x1F" is whole, 1 * 16 +
// 15 = 31, but no real. 9223372036854775808 is 2^63, one more than qint64 can hold, so just the
// real reader takes it.
INSTANTIATE_TEST_SUITE_P(Json, LenientNumbers,
    testing::Values(NumberCase { "number", "12.7", 12.7, 12 },
        NumberCase { "negativeReal", "-2.5", -2.5, -2 },
        NumberCase { "textWithBlanks", R"(" 12.50 ")", 12.5, std::nullopt },
        NumberCase { "wholeText", R"("12")", 12.0, 12 },
        NumberCase { "hexText", R"("0x1F")", std::nullopt, 31 },
        NumberCase { "exponentText", R"("1e3")", 1000.0, std::nullopt },
        NumberCase { "pointFirst", R"(".5")", 0.5, std::nullopt },
        NumberCase { "letters", R"("abc")", std::nullopt, std::nullopt },
        NumberCase { "empty", R"("")", std::nullopt, std::nullopt },
        NumberCase { "infinityIsRefused", R"("Infinity")", std::nullopt, std::nullopt },
        NumberCase { "nanIsRefused", R"("NaN")", std::nullopt, std::nullopt },
        NumberCase {
            "wholeBeyond64Bits", R"("9223372036854775808")", 9223372036854775808.0, std::nullopt },
        NumberCase { "flag", "true", std::nullopt, std::nullopt },
        NumberCase { "null", "null", std::nullopt, std::nullopt }),
    CaseName());

TEST(Writers, WriteNullForNoneAndDatesAsIsoText)
{
    EXPECT_TRUE(jsonio::write(std::optional<QString>()).is_null());
    // The fraction is padded to three digits, so .5 seconds are written as .500.
    EXPECT_EQ(jsonio::write(*DateTime::parse(u"2024-01-02T03:04:05.5Z")),
        Json("2024-01-02T03:04:05.500Z"));
    EXPECT_EQ(jsonio::write(QStringList { u"a"_s }), Json::parse(R"(["a"])"));
}

TEST(OpaqueJson, EqualByContentWhateverTheKeyOrder)
{
    EXPECT_EQ(OpaqueJson(Json::parse(R"({"a":1,"b":[1,{"c":2,"d":3}]})")),
        OpaqueJson(Json::parse(R"({"b":[1,{"d":3,"c":2}],"a":1})")));
    // Just the order of members is ignored. Positions in an array count, and an empty object
    // differs from an empty list although neither holds anything.
    EXPECT_NE(OpaqueJson(Json::parse(R"([1,2])")), OpaqueJson(Json::parse(R"([2,1])")));
    EXPECT_NE(OpaqueJson(Json::parse(R"({})")), OpaqueJson(Json::parse(R"([])")));
}

// Exact sameness is the narrower of the two: a row with sameExactly set must have sameContent set
// as well.
struct SamenessCase {
    const char *name;
    const char *a;
    const char *b;
    bool sameContent;
    bool sameExactly;
};

// Content sameness is what records compare and hash by; exact sameness is what lets two objects
// share one record that writes back either unchanged.
TEST(SameJson, ContentIgnoresMemberOrderAndNumberFormExactDoesNot)
{
    const std::array cases {
        SamenessCase { "a whole number and a real", "1", "1.0", true, false },
        SamenessCase { "two reals alike", "2.5", "2.5", true, true },
        SamenessCase { "zero and negative zero", "0.0", "-0.0", true, false },
        SamenessCase {
            "members in another order", R"({"a":1,"b":"x"})", R"({"b":"x","a":1})", true, false },
        SamenessCase { "members alike", R"({"a":1,"b":"x"})", R"({"a":1,"b":"x"})", true, true },
        SamenessCase { "another member", R"({"a":1})", R"({"b":1})", false, false },
        SamenessCase { "nested arrays alike", "[[1,2],[3,[4]]]", "[[1,2],[3,[4]]]", true, true },
        SamenessCase {
            "nested array in another order", "[[1,2],[3]]", "[[2,1],[3]]", false, false },
        SamenessCase {
            "a real deep inside", R"({"w":[1,{"x":1}]})", R"({"w":[1,{"x":1.0}]})", true, false },
        SamenessCase { "members reordered inside an array", R"([{"a":1,"b":2}])",
            R"([{"b":2,"a":1}])", true, false },
        SamenessCase { "a null member and a missing one", R"({"a":null})", "{}", false, false },
        SamenessCase { "null and null", "null", "null", true, true },
        SamenessCase { "a text and a number", R"("1")", "1", false, false },
        SamenessCase { "a flag and a number", "true", "1", false, false },
        SamenessCase { "an empty object and an empty list", "{}", "[]", false, false },
    };
    for (const SamenessCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Json a = Json::parse(c.a);
        const Json b = Json::parse(c.b);
        // Each pair is compared in both directions, because sameness must not depend on which side
        // comes first. A comparison that walked just the left side's members would find nothing
        // wrong with {} against {"a":null}, but would with the sides swapped. The pairs hold
        // pointers so that the JSON is not copied.
        for (const auto &[left, right] : { std::pair { &a, &b }, std::pair { &b, &a } }) {
            EXPECT_EQ(
                jsonio::sameJson(*left, *right, jsonio::JsonSameness::Content), c.sameContent);
            EXPECT_EQ(jsonio::sameJson(*left, *right, jsonio::JsonSameness::Exact), c.sameExactly);
        }
        // The rule runs one way: the same content must give the same hash, so 1 and 1.0, or 0.0
        // and -0.0, may not be hashed by their differing form. Different contents may collide, so
        // nothing is asked of them.
        if (c.sameContent)
            EXPECT_EQ(RecordHash::of(OpaqueJson(a)), RecordHash::of(OpaqueJson(b)));
    }
}

} // namespace
