/*
 * Converts a client's storage figures, including a breakdown by file type, to and from JSON, text
 * and hash. The records with fixed keys run on shared field tables, while FileTypeStatsMap is
 * handled by hand because its keys are data. That map keeps its entries in reading order for
 * output, but equality and hashing ignore the order and have to stay in step with each other.
 */
#include "data/models/files/client_storage.h"

#include "core/utils/record_fields.h"
#include "data/models/clients/client_read.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

const auto &fileTypeStatsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = FileTypeStats;
    static const auto fields = describe("FileTypeStats", field("count", &R::count, readIntOr, 0),
        field("bytes", &R::bytes, readIntOr, 0));
    return fields;
}

// Has the object-and-key form that the field table expects of a reader. A missing key gives an
// empty map, so files_by_type needs no optional.
FileTypeStatsMap readFilesByType(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    return value ? FileTypeStatsMap::fromJson(*value) : FileTypeStatsMap {};
}

const auto &clientStorageFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ClientStorage;
    static const auto fields
        = describe("ClientStorage", field("total_bytes", &R::totalBytes, readIntOr, 0),
            field("total_files", &R::totalFiles, readIntOr, 0),
            field("human_size", &R::humanSize, readStringOr, u"0 B"_s),
            field("projects_with_files", &R::projectsWithFiles, readIntOr, 0),
            field("files_by_type", &R::filesByType, readFilesByType));
    return fields;
}

} // namespace

FileTypeStats FileTypeStats::fromJson(const Json &json)
{
    jsonio::requireObject(json, "file type");
    return clientread::readNamed(json, fileTypeStatsFields());
}

Json FileTypeStats::toJson() const
{
    return recordfields::writeFields(*this, fileTypeStatsFields());
}

QString FileTypeStats::toText() const
{
    return recordfields::textFields(*this, fileTypeStatsFields());
}

std::size_t qHash(const FileTypeStats &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, fileTypeStatsFields());
}

std::optional<FileTypeStats> FileTypeStatsMap::value(const QString &type) const
{
    for (const auto &[key, stats] : entries) {
        if (key == type)
            return stats;
    }
    return std::nullopt;
}

FileTypeStatsMap FileTypeStatsMap::fromJson(const Json &json)
{
    // Anything but an object, such as [], counts as an empty breakdown. This leniency covers the
    // outer value only: an entry like "pdf": 5 is a failure below.
    if (!json.is_object())
        return {};
    // The reading is passed as a callable because there is no field table for free keys; the type
    // name goes along with it.
    return clientread::readNamed("FileTypeStatsMap", json, [&json] {
        FileTypeStatsMap map;
        for (const auto &[key, stats] : json.items()) {
            if (!stats.is_object())
                jsonio::failType(key, "an object");
            map.entries.append({ QString::fromStdString(key), FileTypeStats::fromJson(stats) });
        }
        return map;
    });
}

Json FileTypeStatsMap::toJson() const
{
    // Keeps an empty map as {} instead of null.
    Json json = Json::object();
    for (const auto &[key, stats] : entries)
        json[key.toStdString()] = stats.toJson();
    return json;
}

QString FileTypeStatsMap::toText() const
{
    QStringList parts;
    for (const auto &[key, stats] : entries)
        parts.append(key + u": "_s + stats.toText());
    // Gives "{pdf: ..., png: ...}", or "{}" when empty. Entries keep their stored order, so two
    // equal maps can have different texts.
    return u'{' + parts.join(u", "_s) + u'}';
}

bool FileTypeStatsMap::operator==(const FileTypeStatsMap &other) const
{
    // Only this map's keys are looked up below, so extra entries in the other map would go
    // unnoticed without this check.
    if (entries.size() != other.entries.size())
        return false;
    for (const auto &[key, stats] : entries) {
        // A missing key gives nullopt, which differs from any stats, even from a count and size of
        // zero.
        if (other.value(key) != stats)
            return false;
    }
    return true;
}

std::size_t qHash(const FileTypeStatsMap &value, std::size_t seed)
{
    // Summed, so that the order of the entries does not count.
    std::size_t sum = 0;
    // Equal maps may hold their entries in different orders and must still hash alike, which a sum
    // ensures. Combining each key with its stats before adding keeps the pairing in the result,
    // and unsigned overflow simply wraps.
    for (const auto &[key, stats] : value.entries)
        sum += RecordHash::combine(qHash(key), qHash(stats));
    return RecordHash::combine(seed, sum);
}

ClientStorage ClientStorage::fromJson(const Json &json)
{
    jsonio::requireObject(json, "storage");
    return clientread::readNamed(json, clientStorageFields());
}

Json ClientStorage::toJson() const
{
    return recordfields::writeFields(*this, clientStorageFields());
}

QString ClientStorage::toText() const
{
    return recordfields::textFields(*this, clientStorageFields());
}

std::size_t qHash(const ClientStorage &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, clientStorageFields());
}
