#pragma once

// Feeds record readers thousands of damaged versions of their JSON: each must end in a record or
// in one of the agreed read failures, never a crash and never another kind of exception.

#include <nlohmann/json.hpp>

#include <functional>
#include <vector>

struct RecordReader {
    const char *name;
    nlohmann::ordered_json seed;
    std::function<void(const nlohmann::ordered_json &)> read;
};

// Reads the record, then writes it and takes its text form and hash where it has them.
template <typename Record> RecordReader reader(const char *name, nlohmann::ordered_json seed)
{
    return { name, std::move(seed), [](const nlohmann::ordered_json &json) {
                const Record record = Record::fromJson(json);
                if constexpr (requires { record.toJson(); })
                    (void)record.toJson();
                if constexpr (requires { record.toText(); })
                    (void)record.toText();
                if constexpr (requires { qHash(record); })
                    (void)qHash(record);
            } };
}

// Damages each reader's seed 400 times, with a fixed seed for the damage.
void expectRobustReaders(const std::vector<RecordReader> &readers, unsigned seed);
