/*
 * Damages the JSON seed of each record reader at random and checks that reading ends in a value or
 * an agreed failure. expectRobustReaders draws the damaged values from one JsonFuzzer, reads each
 * through outcomeOf and then has expectReadsBackEqual compare the record with its own written
 * form. The undamaged seed goes through the same steps at the end.
 */
#include "src/data/models/record_fuzzing.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using Json = nlohmann::ordered_json;

namespace {

// Numerals, enumeration words, possible and impossible dates, and byte runs that are not valid
// UTF-8. They serve as values and, in randomValue, as object keys too.
const char *const kTexts[] = { "", "abc", " 7 ", "12.5", "0x1F", "1e999", "NaN", "-Infinity",
    "null", "true", "owner", "facility_manager", "external", "widget_chat", "text", "open",
    "in_progress", "tool_result", "approved", "2024-01-01", "2024-02-30",
    "2024-01-01T10:00:00.1234567+05:30", "9999-12-31T23:59:59Z", "0001-01-01T00:00:00Z", "2024-11",
    "\xff\xfe\xc3", "caf\xc3\xa9", "\xed\xa0\x80" };

class JsonFuzzer {
public:
    explicit JsonFuzzer(unsigned seed)
        : _random(seed)
    { }

    // One time in ten the whole document is replaced; otherwise a copy of the seed gets one to
    // four changes, which may hit the same place twice.
    Json damaged(const Json &seed)
    {
        if (chance(10))
            return randomValue(3);
        Json json = seed;
        const int changes = int(pick(4)) + 1;
        for (int i = 0; i < changes; ++i)
            damage(json, 0);
        return json;
    }

private:
    bool chance(unsigned percent) { return pick(100) < percent; }
    // `bound` must be above zero because it is the divisor. The engine's sequence is fixed by the
    // C++ standard, so a seed gives the same draws again.
    unsigned pick(unsigned bound) { return unsigned(_random() % bound); }

    void damage(Json &json, int depth)
    {
        // Also keeps pick from being called with a size of zero below.
        if (!json.is_object() || json.empty()) {
            json = randomValue(2);
            return;
        }
        auto entry = std::next(json.begin(), std::ptrdiff_t(pick(unsigned(json.size()))));
        if (entry->is_object() && depth < 3 && chance(40))
            return damage(*entry, depth + 1);
        // Only the first element of a list of objects is ever entered; the others change only when
        // the whole list is replaced or erased.
        if (entry->is_array() && !entry->empty() && (*entry)[0].is_object() && chance(40))
            return damage((*entry)[0], depth + 1);
        if (chance(20))
            json.erase(entry.key());
        else
            *entry = randomValue(2);
    }

    Json randomValue(int depth)
    {
        // At depth zero only cases 0 to 6 can be drawn. Cases 7 and 8 call randomValue again, so
        // this is what ends the recursion.
        switch (pick(depth > 0 ? 9 : 7)) {
        case 0:
            return nullptr;
        case 1:
            return chance(50);
        case 2: {
            static const Json kWholes[] = { 0, 1, -1, 42, std::numeric_limits<std::int64_t>::max(),
                std::numeric_limits<std::int64_t>::min(),
                std::numeric_limits<std::uint64_t>::max() };
            return kWholes[pick(std::size(kWholes))];
        }
        case 3: {
            // JSON text has no NaN or infinity and dump writes them as null, so these reach a
            // reader only through the value itself, not through the text used for the read-back
            // check.
            static const double kReals[] = { 2.5, -2.5, 1e308, -1e308, 4.9e-324, -0.0, std::nan(""),
                std::numeric_limits<double>::infinity() };
            return kReals[pick(std::size(kReals))];
        }
        case 4:
        case 5:
            return kTexts[pick(std::size(kTexts))];
        case 6:
            return deeplyNested(int(pick(400)));
        case 7: {
            Json array = Json::array();
            for (unsigned i = pick(4); i > 0; --i)
                array.push_back(randomValue(depth - 1));
            return array;
        }
        default: {
            Json object = Json::object();
            for (unsigned i = pick(4); i > 0; --i)
                object[kTexts[pick(std::size(kTexts))]] = randomValue(depth - 1);
            return object;
        }
        }
    }

    // Builds up to 399 levels in a loop, moving the cursor into the single child of each new
    // container. Depth zero gives just the text "bottom".
    Json deeplyNested(int depth)
    {
        Json root;
        Json *cursor = &root;
        for (int i = 0; i < depth; ++i) {
            if (chance(50)) {
                *cursor = Json::array({ nullptr });
                cursor = &(*cursor)[0];
            } else {
                *cursor = Json::object();
                cursor = &(*cursor)["id"];
            }
        }
        *cursor = "bottom";
        return root;
    }

    std::mt19937 _random;
};

} // namespace

namespace {

std::string textOf(const Json &json)
{
    // The default handler throws on invalid UTF-8, which kTexts contains, so bad bytes are
    // replaced instead.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A JSON text that reads as a record must read back equal from the record's own JSON.
void expectReadsBackEqual(const RecordReader &record, const Json &json)
{
    if (!record.readsBackEqual)
        return;
    const std::string text = textOf(json);
    // The text can differ from the value it came from, so it is read afresh; a text that fails to
    // read has no record to compare.
    if (outcomeOf([&] { record.read(Json::parse(text)); }) != Outcome::Value)
        return;
    bool equal = false;
    const Outcome outcome = outcomeOf([&] { equal = record.readsBackEqual(text); });
    EXPECT_TRUE(outcome == Outcome::Value && equal)
        << record.name << " does not read back equal from its own JSON, read from " << text;
}

} // namespace

void expectRobustReaders(const std::vector<RecordReader> &readers, unsigned seed)
{
    // All readers share this sequence, so adding or moving one changes the damage that later
    // readers get.
    JsonFuzzer fuzzer(seed);
    for (const RecordReader &record : readers) {
        int values = 0;
        for (int i = 0; i < 400; ++i) {
            const Json json = fuzzer.damaged(record.seed);
            const Outcome outcome = outcomeOf([&] { record.read(json); });
            // A failed ASSERT leaves the function, so the readers after this one are not run
            // either.
            ASSERT_NE(outcome, Outcome::Unexpected)
                << record.name << " threw an unexpected exception for " << textOf(json);
            values += outcome == Outcome::Value;
            expectReadsBackEqual(record, json);
        }
        // The seeds themselves are readable, so damage must not hide every path.
        EXPECT_EQ(outcomeOf([&] { record.read(record.seed); }), Outcome::Value) << record.name;
        expectReadsBackEqual(record, record.seed);
        EXPECT_GT(values, 0) << record.name;
    }
}
