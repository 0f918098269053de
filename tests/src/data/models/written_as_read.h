#pragma once

// The written form of a record read from a complete JSON form: the same keys, in the same order,
// with the same values; and it reads back to an equal record.

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

template <typename Record> void expectWrittenAsRead(const char *text)
{
    const auto json = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(Record::fromJson(json).toJson(), json);
    expectRoundTrip<Record>(text);
}
