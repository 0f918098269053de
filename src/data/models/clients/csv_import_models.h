#pragma once

#include "core/utils/json/opaque_json.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

/// The kind of data a CSV file holds. Clients, customers and contacts are all client data.
enum class CsvType { clients, customers, contacts, quotes, projects, unknown };

namespace csvtype {
/// The kind as the backend names it, in lower case ("clients").
[[nodiscard]] QString value(CsvType type);
/// A display name; the label of `unknown` is shown when the backend names a kind none matches.
[[nodiscard]] QString label(CsvType type);
/// "CsvType.quotes".
[[nodiscard]] QString text(CsvType type);
/// The kind a text names in any case; customers and contacts are clients; anything else unknown.
[[nodiscard]] CsvType fromString(const QString &text);
[[nodiscard]] bool isClientData(CsvType type);
} // namespace csvtype

/// One column of a mapping and the target field it fills; no key: the column is ignored.
struct CsvMappingEntry {
    QString column;
    std::optional<QString> key;

    [[nodiscard]] QString toText() const;
    bool operator==(const CsvMappingEntry &) const = default;
};

std::size_t qHash(const CsvMappingEntry &value, std::size_t seed = 0);

/// A column mapping in the order of its columns.
using CsvMapping = QList<CsvMappingEntry>;

namespace csvmapping {
/// A JSON object of column names to field keys or null; any other member fails.
[[nodiscard]] CsvMapping fromJson(const nlohmann::ordered_json &object, const char *what);
[[nodiscard]] nlohmann::ordered_json toJson(const CsvMapping &mapping);
/// The key the column is mapped to; none when absent or ignored.
[[nodiscard]] std::optional<QString> keyOf(const CsvMapping &mapping, const QString &column);
/// A copy with the column's entry set to `key` (added at the end when the column had none).
[[nodiscard]] CsvMapping with(
    CsvMapping mapping, const QString &column, std::optional<QString> key);
/// Each of `columns` that fills a field an earlier one of them fills already, with that earlier
/// column: the import refuses such a mapping, which would keep one of the two alone. The parts
/// of the name are joined, and never clash.
[[nodiscard]] QMap<QString, QString> clashes(const CsvMapping &mapping, const QStringList &columns);
} // namespace csvmapping

/// A field of the system that a column can be mapped to.
struct TargetField {
    QString key;
    QString label;
    bool required = false;

    static TargetField fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const TargetField &) const = default;
};

std::size_t qHash(const TargetField &value, std::size_t seed = 0);

/// The backend's reading of an uploaded CSV file.
struct CsvPreviewResult {
    qint64 totalRows = 0;
    /// The first rows, each an object of column name to value.
    QList<OpaqueJson> preview;
    /// The column names as the backend normalised them.
    QStringList headers;
    QString type;
    /// The column names as they stand in the file.
    QStringList originalHeaders;
    CsvMapping suggestedMapping;
    QList<TargetField> targetFields;

    /// The columns a mapping names: the file's own when the backend gave them, else the
    /// normalised ones.
    [[nodiscard]] const QStringList &sourceColumns() const
    {
        return originalHeaders.isEmpty() ? headers : originalHeaders;
    }

    static CsvPreviewResult fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CsvPreviewResult &) const = default;
};

std::size_t qHash(const CsvPreviewResult &value, std::size_t seed = 0);

/// A column-mapping template the company saved.
struct ImportMapping {
    QString id;
    QString type;
    QString name;
    CsvMapping mapping;
    std::optional<QString> dedupeStrategy;

    static ImportMapping fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ImportMapping &) const = default;
};

std::size_t qHash(const ImportMapping &value, std::size_t seed = 0);

/// What an import, or a series of its batches, achieved.
struct CsvImportResult {
    qint64 imported = 0;
    qint64 updated = 0;
    qint64 skipped = 0;
    QStringList errors;
    std::optional<QString> type;
    /// Rows imported as new clients that share a name with a client already there, one line
    /// each as "Row 5: Maria Silva".
    QStringList possibleDuplicates;

    static CsvImportResult fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CsvImportResult &) const = default;
};

std::size_t qHash(const CsvImportResult &value, std::size_t seed = 0);

/// One line per problem of an import reply's `errors`: texts as they are, objects as
/// "Row 3: message" (or the message alone without a row); anything else gives nothing.
[[nodiscard]] QStringList errorsFromJson(const nlohmann::ordered_json &errors);

/// The sums of two results, the errors and the possible duplicates of both in order, the first's
/// type or else the second's.
[[nodiscard]] CsvImportResult mergeCsvImportResults(
    const CsvImportResult &first, const CsvImportResult &second);
