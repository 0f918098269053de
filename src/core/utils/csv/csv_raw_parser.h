#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace csvreader {
struct Record;
}

/// Turns the records the shared CSV reader reads into the rows the column mapping names, and
/// the rows into the records an import sends.
class CsvRawParser {
public:
    /// A data row: its cells by column name, in column order.
    using Row = QList<std::pair<QString, QString>>;
    /// A mapped record: cell texts by target field key, in the order first set.
    using Record = QList<std::pair<QString, QString>>;

    /// Whether a record's cells fit the header's columns: a record of fewer cells, or of more
    /// that hold anything, has its cells under the wrong columns.
    enum class Fit { Fits, FewerCells, MoreCells };

    /// A data row of a file: its row as the spreadsheet numbers it, how its cells fit, how many
    /// it has, and the cells by column name.
    struct FileRow {
        qint64 row = 0;
        Fit fit = Fit::Fits;
        qsizetype cellCount = 0;
        Row cells;
        bool operator==(const FileRow &) const = default;
    };

    /// Pairs the record's cells with `headers` by position, for as many as both have; when two
    /// columns share a name, the later cell wins.
    [[nodiscard]] static FileRow rowOf(const QStringList &headers, const csvreader::Record &record);
    /// One record for every row: the cells of the columns that `mapping` maps to a key (not
    /// empty); the columns mapped to the name are joined with a space, in their order, an empty
    /// cell left out; of another key mapped twice the later column wins.
    [[nodiscard]] static QList<Record> applyMapping(
        const QMap<QString, std::optional<QString>> &mapping, const QList<Row> &rows);
};
