#pragma once

// The JSON text of a record's object with some keys added or replaced, for tables of read cases.

#include <nlohmann/json.hpp>

#include <string>

// `extra` is a list of "key":value pairs, with or without a comma at its end.
inline std::string withKeys(const char *base, const char *extra)
{
    std::string pairs(extra);
    if (!pairs.empty() && pairs.back() == ',')
        pairs.pop_back();
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(base);
    json.update(nlohmann::ordered_json::parse("{" + pairs + "}"));
    return json.dump();
}
