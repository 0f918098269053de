#include "core/utils/numbers/lenient_number.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <type_traits>

using jsonio::Json;
using jsonio::NumberPolicy;

namespace {

// The columns of the tables.
const std::array<NumberPolicy, 6> kPolicies { jsonio::numbers::records, jsonio::numbers::keptAsZero,
    jsonio::numbers::calendar, jsonio::numbers::calendarCounts, jsonio::numbers::coordinates,
    jsonio::numbers::clientFigures };
const std::array<const char *, 6> kPolicyNames { "records", "keptAsZero", "calendar",
    "calendarCounts", "coordinates", "clientFigures" };

// A cell: the number read, "none" for nothing understood, "kept" or "kept N" for a value kept as
// it arrived that reads as nothing or as N, "type" or "format" for a failure of that kind.
using Cells = std::array<const char *, 6>;

struct Row {
    const char *name;
    Json input;
    Cells cells;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

Json parsed(const char *json)
{
    return Json::parse(json);
}

std::string spelled(double number)
{
    if (std::isnan(number))
        return "nan";
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", number);
    return text;
}

std::string spelled(qint64 number)
{
    return std::to_string(number);
}

// The cell as the reading below spells it, numbers in one form.
template <typename T> std::string expected(const std::string &cell)
{
    if (cell == "none" || cell == "kept" || cell == "type" || cell == "format")
        return cell;
    const bool kept = cell.starts_with("kept ");
    const std::string number = kept ? cell.substr(5) : cell;
    if constexpr (std::is_same_v<T, double>)
        return (kept ? "kept " : "") + spelled(std::strtod(number.c_str(), nullptr));
    else
        return (kept ? "kept " : "") + spelled(qint64(std::stoll(number)));
}

template <typename Read> std::string reading(Read &&read)
{
    std::string cell;
    const Outcome outcome = outcomeOf([&] {
        const auto result = read();
        const std::string value = result.value ? spelled(*result.value) : std::string();
        if (result.understood)
            cell = result.value ? value : "none";
        else
            cell = result.value ? "kept " + value : "kept";
    });
    if (outcome == Outcome::Type)
        return "type";
    if (outcome == Outcome::Format)
        return "format";
    return outcome == Outcome::Value ? cell : "unexpected failure";
}

const double kNaNNumber = std::numeric_limits<double>::quiet_NaN();
const double kInfiniteNumber = std::numeric_limits<double>::infinity();

// Rows that read alike as a real and as a whole number.
const Cells kFlagLike { "kept", "kept 0", "type", "type", "kept", "type" };
const Cells kGarbage { "kept", "kept 0", "kept", "kept", "kept", "kept" };
const Cells kSpelledNonFinite { "kept", "kept 0", "kept", "format", "kept", "kept" };
const Cells kNoneCells { "none", "none", "none", "none", "none", "none" };

class AsReal : public testing::TestWithParam<Row> { };

TEST_P(AsReal, EachPolicyReadsTheValueAsItsFamilyAgreed)
{
    for (std::size_t column = 0; column < kPolicies.size(); ++column) {
        SCOPED_TRACE(kPolicyNames[column]);
        EXPECT_EQ(
            reading([&] { return jsonio::lenientReal(GetParam().input, "v", kPolicies[column]); }),
            expected<double>(GetParam().cells[column]));
    }
}

INSTANTIATE_TEST_SUITE_P(LenientNumber, AsReal,
    testing::Values(Row { "whole", parsed("12"), { "12", "12", "12", "12", "12", "12" } },
        Row { "wholeValuedReal", parsed("12.0"), { "12", "12", "12", "12", "12", "12" } },
        Row { "fraction", parsed("12.7"), { "12.7", "12.7", "12.7", "12.7", "12.7", "12.7" } },
        Row { "negative", parsed("-2.5"), { "-2.5", "-2.5", "-2.5", "-2.5", "-2.5", "-2.5" } },
        Row { "textDecimal", parsed(R"("12.5")"),
            { "12.5", "12.5", "12.5", "12.5", "12.5", "12.5" } },
        Row { "textWithBlanks", parsed(R"(" 12.50 ")"),
            { "12.5", "12.5", "12.5", "12.5", "12.5", "12.5" } },
        Row { "textExponent", parsed(R"("1e3")"),
            { "1000", "1000", "1000", "1000", "1000", "1000" } },
        Row { "textHexadecimal", parsed(R"("0x1F")"),
            { "kept", "kept 0", "31", "31", "kept", "kept" } },
        Row { "textNegativeHexadecimal", parsed(R"(" -0x2 ")"),
            { "kept", "kept 0", "-2", "-2", "kept", "kept" } },
        Row { "textGarbage", parsed(R"("1,250.00")"), kGarbage },
        Row { "textEmpty", parsed(R"("")"), kGarbage }, Row { "true", parsed("true"), kFlagLike },
        Row { "false", parsed("false"), kFlagLike }, Row { "null", parsed("null"), kNoneCells },
        Row { "list", parsed("[1]"), kFlagLike }, Row { "object", parsed(R"({"n":1})"), kFlagLike },
        Row { "twoTo63", parsed("9223372036854775808"),
            { "9223372036854775808", "9223372036854775808", "9223372036854775808",
                "9223372036854775808", "9223372036854775808", "9223372036854775808" } },
        Row { "twoTo64", parsed("18446744073709551616"),
            { "18446744073709551616", "18446744073709551616", "18446744073709551616",
                "18446744073709551616", "18446744073709551616", "18446744073709551616" } },
        Row { "textTwoTo63", parsed(R"("9223372036854775808")"),
            { "9223372036854775808", "9223372036854775808", "9223372036854775808",
                "9223372036854775808", "9223372036854775808", "9223372036854775808" } },
        Row { "textHexadecimalBeyond64Bits", parsed(R"("0x8000000000000000")"), kGarbage },
        Row { "nan", Json(kNaNNumber), { "kept", "kept 0", "nan", "nan", "nan", "kept" } },
        Row {
            "infinity", Json(kInfiniteNumber), { "kept", "kept 0", "inf", "inf", "inf", "kept" } },
        Row { "negativeInfinity", Json(-kInfiniteNumber),
            { "kept", "kept 0", "-inf", "-inf", "-inf", "kept" } },
        Row { "textNaN", parsed(R"("NaN")"), kSpelledNonFinite },
        Row { "textInfinity", parsed(R"(" Infinity ")"), kSpelledNonFinite },
        Row { "textNegativeInfinity", parsed(R"("-Infinity")"), kSpelledNonFinite },
        Row { "textInfinityInOtherWords", parsed(R"("inf")"), kGarbage },
        Row { "textOverflowingAReal", parsed(R"("1e400")"), kGarbage }),
    [](const auto &info) { return std::string(info.param.name); });

class AsWhole : public testing::TestWithParam<Row> { };

TEST_P(AsWhole, EachPolicyReadsTheValueAsItsFamilyAgreed)
{
    for (std::size_t column = 0; column < kPolicies.size(); ++column) {
        SCOPED_TRACE(kPolicyNames[column]);
        EXPECT_EQ(
            reading([&] { return jsonio::lenientWhole(GetParam().input, "v", kPolicies[column]); }),
            expected<qint64>(GetParam().cells[column]));
    }
}

INSTANTIATE_TEST_SUITE_P(LenientNumber, AsWhole,
    testing::Values(Row { "whole", parsed("12"), { "12", "12", "12", "12", "12", "12" } },
        Row { "wholeValuedReal", parsed("12.0"), { "12", "12", "12", "12", "12", "12" } },
        Row { "fraction", parsed("12.7"), { "12", "12", "12", "12", "12", "12" } },
        Row { "negativeFraction", parsed("-2.9"), { "-2", "-2", "-2", "-2", "-2", "-2" } },
        Row { "textWhole", parsed(R"(" +12 ")"), { "12", "12", "12", "12", "12", "12" } },
        Row {
            "textFraction", parsed(R"(" 12.7 ")"), { "kept", "kept 0", "12", "12", "kept", "12" } },
        Row { "textNegativeFraction", parsed(R"("-2.9")"),
            { "kept", "kept 0", "-2", "-2", "kept", "-2" } },
        Row { "textExponent", parsed(R"("1e3")"),
            { "kept", "kept 0", "1000", "1000", "kept", "1000" } },
        Row { "textHexadecimal", parsed(R"("0x1F")"), { "31", "31", "31", "31", "kept", "kept" } },
        Row { "textNegativeHexadecimal", parsed(R"(" -0X2 ")"),
            { "-2", "-2", "-2", "-2", "kept", "kept" } },
        Row { "textGarbage", parsed(R"("12 pieces")"), kGarbage },
        Row { "textEmpty", parsed(R"("")"), kGarbage },
        Row { "textSignAlone", parsed(R"("-")"), kGarbage },
        Row { "true", parsed("true"), kFlagLike }, Row { "false", parsed("false"), kFlagLike },
        Row { "null", parsed("null"), kNoneCells }, Row { "list", parsed("[1]"), kFlagLike },
        Row { "object", parsed(R"({"n":1})"), kFlagLike },
        Row { "largest", parsed("9223372036854775807"),
            { "9223372036854775807", "9223372036854775807", "9223372036854775807",
                "9223372036854775807", "9223372036854775807", "9223372036854775807" } },
        Row { "smallest", parsed("-9223372036854775808"),
            { "-9223372036854775808", "-9223372036854775808", "-9223372036854775808",
                "-9223372036854775808", "-9223372036854775808", "-9223372036854775808" } },
        Row { "twoTo63", parsed("9223372036854775808"), kGarbage },
        Row { "twoTo64", parsed("18446744073709551616"), kGarbage },
        Row { "smallestAsAReal", Json(-9223372036854775808.0), kGarbage },
        Row { "belowTheSmallest", parsed("-9223372036854775809"), kGarbage },
        Row { "hugeReal", parsed("1e30"), kGarbage },
        Row { "textLargest", parsed(R"("9223372036854775807")"),
            { "9223372036854775807", "9223372036854775807", "9223372036854775807",
                "9223372036854775807", "9223372036854775807", "9223372036854775807" } },
        Row { "textSmallest", parsed(R"("-9223372036854775808")"),
            { "-9223372036854775808", "-9223372036854775808", "-9223372036854775808",
                "-9223372036854775808", "-9223372036854775808", "-9223372036854775808" } },
        Row { "textTwoTo63", parsed(R"("9223372036854775808")"), kGarbage },
        Row { "textBelowTheSmallest", parsed(R"("-9223372036854775809")"), kGarbage },
        Row { "textHugeReal", parsed(R"("1e30")"), kGarbage },
        Row { "textHexadecimalLargest", parsed(R"("0x7fffffffffffffff")"),
            { "9223372036854775807", "9223372036854775807", "9223372036854775807",
                "9223372036854775807", "kept", "kept" } },
        Row { "textHexadecimalBeyond64Bits", parsed(R"("0x8000000000000000")"), kGarbage },
        Row { "nan", Json(kNaNNumber), kGarbage },
        Row { "infinity", Json(kInfiniteNumber), kGarbage },
        Row { "textNaN", parsed(R"(" NaN ")"), kSpelledNonFinite },
        Row { "textNegativeInfinity", parsed(R"("-Infinity")"), kSpelledNonFinite },
        Row { "textInfinityInOtherWords", parsed(R"("infinity")"), kGarbage }),
    [](const auto &info) { return std::string(info.param.name); });

// The value under a key: absent and null read as the field's fallback and are understood; a value
// kept reads as the fallback too, except where the policy makes it zero.
struct FallbackCase {
    const char *name;
    const char *json;
    NumberPolicy policy;
    double value;
    bool understood;
};

void PrintTo(const FallbackCase &row, std::ostream *out)
{
    *out << row.name;
}

class UnderAKey : public testing::TestWithParam<FallbackCase> { };

TEST_P(UnderAKey, AbsentReadsAsTheFallback)
{
    const auto read
        = jsonio::readLenientRealOr(parsed(GetParam().json), "v", GetParam().policy, 25.0);
    EXPECT_EQ(read.value, GetParam().value);
    EXPECT_EQ(read.understood, GetParam().understood);
}

INSTANTIATE_TEST_SUITE_P(LenientNumber, UnderAKey,
    testing::Values(FallbackCase { "absent", "{}", jsonio::numbers::records, 25.0, true },
        FallbackCase { "null", R"({"v":null})", jsonio::numbers::keptAsZero, 25.0, true },
        FallbackCase { "given", R"({"v":"2.5"})", jsonio::numbers::keptAsZero, 2.5, true },
        FallbackCase {
            "keptAsTheFallback", R"({"v":"wide"})", jsonio::numbers::calendar, 25.0, false },
        FallbackCase { "keptAsZero", R"({"v":"wide"})", jsonio::numbers::keptAsZero, 0.0, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LenientNumber, OptionalAndZeroShapesTellAbsentFromKept)
{
    const Json json = parsed(R"({"kept":"n/a","null":null})");
    const auto absent = jsonio::readLenientReal(json, "absent", jsonio::numbers::keptAsZero);
    EXPECT_EQ(absent.value, std::nullopt);
    EXPECT_TRUE(absent.understood);
    const auto kept = jsonio::readLenientWholeOrZero(json, "kept", jsonio::numbers::records);
    EXPECT_EQ(kept.value, 0);
    EXPECT_FALSE(kept.understood);
    const auto null = jsonio::readLenientRealOrZero(json, "null", jsonio::numbers::coordinates);
    EXPECT_EQ(null.value, 0.0);
    EXPECT_TRUE(null.understood);
}

} // namespace
