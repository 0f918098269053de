#include "http/json_reader.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace jsonreadertest {

using Json = nlohmann::ordered_json;

// The value with every distinction the readers must agree on: the kind of number (signed,
// unsigned, double to the bit), key order and the bytes of every string.
std::string describe(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::object: {
        std::string text = "{";
        for (const auto &[key, member] : value.items())
            text += Json(key).dump() + ":" + describe(member) + ",";
        return text + "}";
    }
    case Json::value_t::array: {
        std::string text = "[";
        for (const auto &item : value)
            text += describe(item) + ",";
        return text + "]";
    }
    case Json::value_t::number_integer:
        return "i" + value.dump();
    case Json::value_t::number_unsigned:
        return "u" + value.dump();
    case Json::value_t::number_float:
        return "d" + value.dump() + "#"
            + std::to_string(std::bit_cast<std::uint64_t>(value.get<double>()));
    default:
        return value.dump();
    }
}

std::optional<Json> readByNlohmann(const std::string &text)
{
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

std::string describeRead(const std::optional<Json> &value)
{
    return value ? describe(*value) : "(refused)";
}

// Both readers refuse the text, or both give the same value.
void expectSameAsNlohmann(const std::string &text)
{
    EXPECT_EQ(describeRead(http::readJson(text)), describeRead(readByNlohmann(text)))
        << "text: " << text;
}

struct DocumentCase {
    const char *name;
    std::string text;
    bool valid;
};

class JsonReaderDocumentTest : public ::testing::TestWithParam<DocumentCase> { };

TEST_P(JsonReaderDocumentTest, readsAsNlohmannDoes)
{
    const DocumentCase &c = GetParam();
    EXPECT_EQ(http::readJson(c.text).has_value(), c.valid);
    expectSameAsNlohmann(c.text);
}

std::string nested(int depth, const std::string &open, const std::string &close)
{
    std::string text;
    for (int level = 0; level < depth; ++level)
        text += open;
    text += "1";
    for (int level = 0; level < depth; ++level)
        text += close;
    return text;
}

std::string wideObject(int keys, const std::string &tail)
{
    std::string text = "{";
    for (int key = 0; key < keys; ++key)
        text += "\"k" + std::to_string(key) + "\":" + std::to_string(key) + ",";
    return text + tail + "}";
}

using namespace std::string_literals;

const DocumentCase kDocuments[] = {
    // Empty input, whitespace and what may surround a value.
    { "empty", "", false },
    { "onlyWhitespace", " \t\r\n", false },
    { "surroundingWhitespace", " \t\r\n{ \"a\" :\n[ 1 , 2 ]\t}\r\n ", true },
    { "formFeedIsNoWhitespace", "\f1", false },
    { "byteOrderMark", "\xEF\xBB\xBF{\"a\":1}", true },
    { "brokenByteOrderMark", "\xEF\xBB{}", false },
    { "byteOrderMarkTwice", "\xEF\xBB\xBF\xEF\xBB\xBF{}", false },
    { "trailingGarbage", "{\"a\":1} x", false },
    { "twoValues", "1 2", false },
    { "scalarAtTop", "\"text\"", true },
    { "literals", "[true,false,null]", true },
    { "cutLiteral", "[tru]", false },
    { "literalInCapitals", "True", false },
    // Structure.
    { "emptyContainers", "[{},[],{\"\":[]}]", true },
    { "trailingCommaInArray", "[1,]", false },
    { "trailingCommaInObject", "{\"a\":1,}", false },
    { "missingColon", "{\"a\" 1}", false },
    { "unquotedKey", "{a:1}", false },
    { "numberKey", "{1:1}", false },
    { "unclosedArray", "[1,2", false },
    { "unclosedObject", "{\"a\":{}", false },
    { "closedByOtherBracket", "[1}", false },
    { "comment", "[1 /* no */]", false },
    // Duplicate keys: the last value, at the first key's place.
    { "duplicateKey", "{\"a\":1,\"b\":2,\"a\":3}", true },
    { "duplicateKeyReplacesContainer", "{\"a\":{\"x\":1},\"b\":0,\"a\":[2]}", true },
    { "duplicateKeyThreeTimes", "{\"a\":1,\"a\":\"two\",\"b\":null,\"a\":3.5}", true },
    { "duplicateInNestedObject", "[{\"x\":1,\"y\":2,\"x\":3},{\"x\":4}]", true },
    { "duplicateInWideObject", wideObject(300, "\"k7\":\"late\",\"k299\":true"), true },
    { "wideObjectWithoutDuplicates", wideObject(300, "\"end\":0"), true },
    // Numbers.
    { "zero", "0", true },
    { "negativeZero", "-0", true },
    { "negativeZeroDouble", "[-0.0,-0e0,0.0]", true },
    { "leadingZero", "01", false },
    { "negativeLeadingZero", "-01", false },
    { "plusSign", "+1", false },
    { "loneMinus", "-", false },
    { "pointWithoutDigits", "[1.]", false },
    { "pointFirst", "[.5]", false },
    { "exponentWithoutDigits", "[1e]", false },
    { "exponentSignWithoutDigits", "[1e+]", false },
    { "exponents", "[1e2,1E2,1e+2,1e-2,0e0,-1.5E-3]", true },
    { "hexadecimal", "0x10", false },
    { "infinityWord", "Infinity", false },
    { "nanWord", "NaN", false },
    { "largestUnsigned", "18446744073709551615", true },
    { "pastUnsignedBecomesDouble", "18446744073709551616", true },
    { "smallestSigned", "-9223372036854775808", true },
    { "pastSignedBecomesDouble", "-9223372036854775809", true },
    { "longInteger", "123456789012345678901234567890123456789", true },
    { "overflowingExponent", "1e400", false },
    { "overflowingNegative", "-1e400", false },
    { "overflowingInteger", std::string(400, '9'), false },
    { "largestDouble", "1.7976931348623157e308", true },
    { "largestDoubleRoundedDown", "1.7976931348623158e308", true },
    { "pastLargestDouble", "1.7976931348623159e308", false },
    { "underflowToZero", "[1e-400,-1e-400]", true },
    { "smallestSubnormal", "4.9406564584124654e-324", true },
    { "halfSubnormalRoundsUp", "2.4703282292062328e-324", true },
    { "belowHalfSubnormal", "2.4703282292062327e-324", true },
    { "smallestNormal", "2.2250738585072014e-308", true },
    { "roundingHalfwayCases", "[9007199254740993.0,0.1,0.30000000000000004,1e23,8.5e-1]", true },
    { "manyDigits",
        "0.1000000000000000055511151231257827021181583404541015625000000000000000000001", true },
    // Strings: escapes.
    { "simpleEscapes", R"(["\" \\ \/ \b \f \n \r \t"])", true },
    { "unknownEscape", R"(["\x"])", false },
    { "escapedApostrophe", R"(["\'"])", false },
    { "unicodeEscapes", R"(["\u00e9\u6F22\u0041\u0000"])", true },
    { "shortUnicodeEscape", R"(["\u12"])", false },
    { "nonHexUnicodeEscape", R"(["\u12g4"])", false },
    { "surrogatePair", R"(["\ud83d\ude00 \uD834\uDD1E"])", true },
    { "loneHighSurrogate", R"(["\ud83d"])", false },
    { "highSurrogateBeforeText", R"(["\ud83dx"])", false },
    { "highSurrogateThenOtherEscape", R"(["\ud83d\n"])", false },
    { "twoHighSurrogates", R"(["\ud83d\ud83d"])", false },
    { "loneLowSurrogate", R"(["\ude00"])", false },
    { "escapeAtEnd", "[\"\\", false },
    { "unclosedString", "[\"abc", false },
    // Strings: raw bytes.
    { "rawControlCharacter", "[\"a\tb\"]", false },
    { "rawNewline", "[\"a\nb\"]", false },
    { "rawDelete", "[\"\x7F\"]", true },
    { "wellFormedUtf8",
        "[\"\xC3\xA9 \xE6\xBC\xA2 \xF0\x9F\x98\x80 \xEF\xBF\xBF \xF4\x8F\xBF\xBF\"]", true },
    { "strayContinuationByte", "[\"\x80\"]", false },
    { "overlongTwoBytes", "[\"\xC0\xAF\"]", false },
    { "overlongThreeBytes", "[\"\xE0\x80\xAF\"]", false },
    { "overlongFourBytes", "[\"\xF0\x80\x80\xAF\"]", false },
    { "encodedSurrogate", "[\"\xED\xA0\x80\"]", false },
    { "pastLastCodePoint", "[\"\xF4\x90\x80\x80\"]", false },
    { "leadByteF5", "[\"\xF5\x80\x80\x80\"]", false },
    { "cutSequence", "[\"\xE6\xBC\"]", false },
    { "cutSequenceAtEnd", "[\"\xF0\x9F\x98", false },
    { "utf8OutsideString", "[\xC3\xA9]", false },
    { "utf8InKey", "{\"\xC3\xA9\":1,\"\xC3\":2}", false },
    // Nesting up to the limit, and one past it.
    { "deepestArrays", nested(http::kJsonMaxDepth, "[", "]"), true },
    { "deepestObjects", nested(http::kJsonMaxDepth, "{\"a\":", "}"), true },
};

INSTANTIATE_TEST_SUITE_P(Documents, JsonReaderDocumentTest, ::testing::ValuesIn(kDocuments),
    [](const auto &info) { return std::string(info.param.name); });

struct RefusedCase {
    const char *name;
    std::string text;
};

class JsonReaderStricterTest : public ::testing::TestWithParam<RefusedCase> { };

// nlohmann reads these: nesting without end (the reader would recurse without end) and a NUL
// byte, which nlohmann takes for the end of the text and so ignores whatever follows.
TEST_P(JsonReaderStricterTest, refusesWhatNlohmannReads)
{
    EXPECT_FALSE(http::readJson(GetParam().text).has_value());
}

INSTANTIATE_TEST_SUITE_P(Refused, JsonReaderStricterTest,
    ::testing::Values(
        RefusedCase { "arraysOnePastLimit", nested(http::kJsonMaxDepth + 1, "[", "]") },
        RefusedCase { "objectsOnePastLimit", nested(http::kJsonMaxDepth + 1, "{\"a\":", "}") },
        RefusedCase {
            "mixedOnePastLimit", nested((http::kJsonMaxDepth + 1) / 2 + 1, "[{\"a\":", "}]") },
        RefusedCase { "millionOpenBrackets", std::string(1'000'000, '[') },
        RefusedCase { "millionClosedArrays", nested(1'000'000, "[", "]") },
        RefusedCase { "nulAfterValue", "{}\0"s }, RefusedCase { "nulThenGarbage", "[1]\0{oops"s },
        RefusedCase { "nulAfterNumber", "12\0"s }),
    [](const auto &info) { return std::string(info.param.name); });

// Writes random JSON texts with the forms the table pins one by one: every escape, raw UTF-8,
// numbers of all sizes and spellings, repeated keys, nesting and stray whitespace.
class RandomDocuments {
public:
    explicit RandomDocuments(unsigned seed)
        : _random(seed)
    { }

    std::string document() { return value(0); }

    std::size_t below(std::size_t bound)
    {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(_random);
    }

private:
    std::string value(int depth)
    {
        switch (below(depth < 4 ? 7 : 5)) {
        case 0:
            return space() + number() + space();
        case 1:
            return space() + string() + space();
        case 2:
            return space() + pick({ "true", "false", "null" }) + space();
        case 3:
        case 4:
            return space() + number();
        case 5:
            return array(depth);
        default:
            return object(depth);
        }
    }

    std::string array(int depth)
    {
        std::string text = "[" + space();
        const std::size_t count = below(5);
        for (std::size_t item = 0; item < count; ++item)
            text += (item ? "," : "") + value(depth + 1);
        return text + "]" + space();
    }

    std::string object(int depth)
    {
        std::string text = "{" + space();
        const std::size_t count = below(6);
        for (std::size_t member = 0; member < count; ++member) {
            // A small pool of keys, so that some repeat.
            const std::string key
                = below(3) ? pick({ "\"a\"", "\"b\"", "\"\\u0061\"", "\"id\"" }) : string();
            text += (member ? "," : "") + space() + key + space() + ":" + value(depth + 1);
        }
        return text + "}" + space();
    }

    std::string space() { return below(3) ? "" : pick({ " ", "\n", "\t ", "\r\n  " }); }

    std::string digits(std::size_t most)
    {
        std::string text;
        const std::size_t count = 1 + below(most);
        for (std::size_t digit = 0; digit < count; ++digit)
            text += static_cast<char>('0' + below(10));
        return text;
    }

    std::string number()
    {
        std::string text = below(3) ? "" : "-";
        const std::string whole = digits(below(4) ? 4 : 24);
        const std::size_t firstNonZero = whole.find_first_not_of('0');
        text += firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
        if (below(2))
            text += "." + digits(below(3) ? 6 : 30);
        if (below(3) == 0)
            text += pick({ "e", "E", "e+", "e-", "E-" }) + digits(3);
        return text;
    }

    std::string string()
    {
        std::string text = "\"";
        const std::size_t pieces = below(8);
        for (std::size_t piece = 0; piece < pieces; ++piece) {
            text += pick({ "a", "Quote 12", " ", "\\\"", "\\\\", "\\/", "\\b", "\\f", "\\n", "\\r",
                "\\t", "\\u00e9", "\\u0000", "\\uFFFF", "\\ud83d\\ude00", "\xC3\xA9",
                "\xE6\xBC\xA2", "\xF0\x9F\x98\x80", "\x7F" });
        }
        return text + "\"";
    }

    std::string pick(std::initializer_list<const char *> choices)
    {
        return *(choices.begin() + below(choices.size()));
    }

    std::mt19937 _random;
};

TEST(JsonReaderRandomTest, readsGeneratedDocumentsAsNlohmannDoes)
{
    RandomDocuments documents(20261218);
    for (int run = 0; run < 3000; ++run)
        expectSameAsNlohmann(documents.document());
}

std::string utf8Of(char32_t code)
{
    if (code < 0x80)
        return std::string(1, static_cast<char>(code));
    std::string bytes;
    const int continuations = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    const unsigned lead[] = { 0, 0xC0, 0xE0, 0xF0 };
    bytes += static_cast<char>(lead[continuations] | (code >> (6 * continuations)));
    for (int index = continuations - 1; index >= 0; --index)
        bytes += static_cast<char>(0x80 | ((code >> (6 * index)) & 0x3F));
    return bytes;
}

// A random value as nlohmann holds a read one: integers from zero up unsigned, negative ones
// signed, any finite double, strings of any code points, keys that may repeat.
Json randomValue(std::mt19937_64 &random, int depth)
{
    const auto below = [&](std::uint64_t bound) { return random() % bound; };
    switch (below(depth < 4 ? 8 : 6)) {
    case 0:
        return Json(random() >> below(64));
    case 1:
        return Json(-static_cast<std::int64_t>(random() >> (1 + below(63))) - 1);
    case 2: {
        double number = 0;
        do
            number = std::bit_cast<double>(random());
        while (!std::isfinite(number));
        return Json(number);
    }
    case 3: {
        std::string text;
        for (std::uint64_t piece = below(12); piece > 0; --piece) {
            char32_t code = static_cast<char32_t>(below(0x110000));
            if (code >= 0xD800 && code <= 0xDFFF)
                code = below(0x80);
            text += utf8Of(code);
        }
        return Json(text);
    }
    case 4:
        return Json(below(3) == 0 ? Json(nullptr) : Json(below(2) == 0));
    case 5:
        return Json(-0.0);
    case 6: {
        Json array = Json::array();
        for (std::uint64_t item = below(5); item > 0; --item)
            array.push_back(randomValue(random, depth + 1));
        return array;
    }
    default: {
        Json object = Json::object();
        for (std::uint64_t member = below(6); member > 0; --member)
            object["k" + std::to_string(below(8))] = randomValue(random, depth + 1);
        return object;
    }
    }
}

// A value written out, compact or indented, reads back as the very same value.
TEST(JsonReaderRandomTest, readsWrittenValuesBackUnchanged)
{
    std::mt19937_64 random(20261218);
    for (int run = 0; run < 3000; ++run) {
        const Json value = randomValue(random, 0);
        const std::string text = value.dump(run % 2 ? -1 : 2);
        EXPECT_EQ(describeRead(http::readJson(text)), describe(value)) << text;
    }
}

// A byte changed, dropped or doubled somewhere: both readers still refuse or read alike.
TEST(JsonReaderRandomTest, readsDamagedDocumentsAsNlohmannDoes)
{
    RandomDocuments documents(99);
    const std::string bytes = "\"\\:,[]{}0-.eE+u\x80\xC3\xED\xF0 \n\x01";
    for (int run = 0; run < 6000; ++run) {
        std::string text = documents.document();
        const std::size_t at = documents.below(text.size() + 1);
        switch (documents.below(3)) {
        case 0:
            if (at < text.size())
                text[at] = bytes[documents.below(bytes.size())];
            break;
        case 1:
            if (at < text.size())
                text.erase(at, 1);
            break;
        default:
            text.insert(at, 1, bytes[documents.below(bytes.size())]);
            break;
        }
        expectSameAsNlohmann(text);
    }
}

} // namespace jsonreadertest
