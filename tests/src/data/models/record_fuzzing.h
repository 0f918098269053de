#pragma once

// Feeds record readers thousands of damaged versions of their JSON: each must end in a record or
// in one of the agreed read failures, never a crash and never another kind of exception; and each
// record read must equal itself after a round trip through its own JSON.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

struct RecordReader {
    const char *name;
    nlohmann::ordered_json seed;
    void (*read)(const nlohmann::ordered_json &);
    // Whether the record read from a JSON text reads back equal from the text of its own JSON,
    // as after a save or a cache round trip; empty for a record that is not compared or written.
    bool (*readsBackEqual)(const std::string &) = nullptr;
};

// A record read by its own reader of a JSON value alone.
template <typename Record> struct ReadsFromJson {
    static Record read(const nlohmann::ordered_json &json) { return Record::fromJson(json); }
};

// Reads the record (through `Read::read`), then writes it and takes its text form and hash where
// it has them.
template <typename Record, typename Read = ReadsFromJson<Record>>
RecordReader reader(const char *name, nlohmann::ordered_json seed)
{
    RecordReader made { name, std::move(seed), [](const nlohmann::ordered_json &json) {
                           const Record record = Read::read(json);
                           if constexpr (requires { record.toJson(); })
                               (void)record.toJson();
                           if constexpr (requires { record.toText(); })
                               (void)record.toText();
                           if constexpr (requires { qHash(record); })
                               (void)qHash(record);
                       } };
    if constexpr (requires(const Record &record) {
                      record.toJson();
                      record == record;
                  }) {
        made.readsBackEqual = [](const std::string &text) {
            const Record record = Read::read(nlohmann::ordered_json::parse(text));
            const std::string written = record.toJson().dump(
                -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
            return Read::read(nlohmann::ordered_json::parse(written)) == record;
        };
    }
    return made;
}

// A reader whose record is not checked for reading back equal from its own JSON, for the reason
// given where it is used.
inline RecordReader notReadBack(RecordReader reader)
{
    reader.readsBackEqual = nullptr;
    return reader;
}

// Damages each reader's seed 400 times, with a fixed seed for the damage.
void expectRobustReaders(const std::vector<RecordReader> &readers, unsigned seed);
