#pragma once

// How a reader ended, for tables of read cases.

#include "core/utils/json/json_failures.h"
#include "core/utils/json/json_io.h"

#include "support/case_call.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

enum class Outcome { Value, Type, Missing, Format, Argument, Unexpected };

inline std::ostream &operator<<(std::ostream &out, Outcome outcome)
{
    static const char *const names[]
        = { "Value", "Type", "Missing", "Format", "Argument", "Unexpected" };
    return out << names[int(outcome)];
}

template <typename Read> Outcome outcomeOf(Read &&read)
{
    try {
        read();
        return Outcome::Value;
    } catch (const JsonReadError &error) {
        switch (error.kind()) {
        case JsonFailureKind::Type:
            return Outcome::Type;
        case JsonFailureKind::Missing:
            return Outcome::Missing;
        case JsonFailureKind::Format:
            return Outcome::Format;
        case JsonFailureKind::Argument:
            return Outcome::Argument;
        }
    } catch (...) {
        return Outcome::Unexpected; // any other failure is not one of the agreed kinds
    }
    return Outcome::Unexpected;
}

// One row of a read table: the JSON, how reading must end and, for a value, what it must hold.
template <typename Record> struct ReadCase {
    const char *name;
    const char *json;
    Outcome outcome;
    testsupport::CaseCall<void(const Record &)> check = {};
};

template <typename Record> void runReadCase(const ReadCase<Record> &c)
{
    const auto json = nlohmann::ordered_json::parse(c.json);
    ASSERT_EQ(outcomeOf([&] { Record::fromJson(json); }), c.outcome);
    if (c.outcome == Outcome::Value && c.check)
        c.check(Record::fromJson(json));
}

// Reading the written form back after encoding gives an equal record with the same keys.
template <typename Record> void expectRoundTrip(const char *text)
{
    const auto json = nlohmann::ordered_json::parse(text);
    const Record record = Record::fromJson(json);
    const auto written = nlohmann::ordered_json::parse(record.toJson().dump());
    EXPECT_EQ(Record::fromJson(written), record);
    EXPECT_EQ(Record::fromJson(written).toJson().dump(), written.dump());
}

struct CaseName {
    template <typename Info> std::string operator()(const Info &info) const
    {
        return info.param.name;
    }
};
