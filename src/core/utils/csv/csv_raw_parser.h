#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

/// Reads a CSV file's text into its header and rows, the way the column mapping names them.
/// Records end at LF or CR LF outside quotes; a quoted cell may hold commas, doubled quotes
/// and line breaks. Each record is trimmed as a whole (Unicode white space and the byte-order
/// mark), and a blank one is skipped. Header names are trimmed; an empty one is "Column", and
/// a name met again is followed by " (2)", " (3)"...
class CsvRawParser {
public:
    /// A data row: its cells by column name, in column order.
    using Row = QList<std::pair<QString, QString>>;
    /// A mapped record: cell texts by target field key, in the order first set.
    using Record = QList<std::pair<QString, QString>>;

    struct Parsed {
        QStringList headers;
        QList<Row> rows;
    };

    [[nodiscard]] static Parsed parseRaw(const QString &text);
    /// One record for every row: the cells of the columns that `mapping` maps to a key (not
    /// empty); a later column mapped to the same key wins.
    [[nodiscard]] static QList<Record> applyMapping(
        const QMap<QString, std::optional<QString>> &mapping, const QList<Row> &rows);

private:
    [[nodiscard]] static QStringList parseCsvLine(QStringView line);
};
