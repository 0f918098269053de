/*
 * Pairs raw CSV records with their headers, then renames the cells to the field keys of a column
 * mapping. Rows and records are lists of pairs, not maps, because their order carries meaning:
 * rowOf() keeps the column order, and applyMapping() relies on it when it joins names.
 */
#include "core/utils/csv/csv_raw_parser.h"

#include "csv_reader/csv_reader.h"

#include <algorithm>

CsvRawParser::FileRow CsvRawParser::rowOf(
    const QStringList &headers, const csvreader::Record &record)
{
    FileRow row;
    row.row = record.row;
    row.cellCount = qsizetype(record.cells.size());
    if (row.cellCount < headers.size())
        row.fit = Fit::FewerCells;
    // Surplus cells matter only when they hold more than blanks: under two headers, the cells "a",
    // "b", "" fit, while "a", "b", "x" do not.
    for (qsizetype i = headers.size(); i < row.cellCount; ++i) {
        if (!QString::fromStdString(record.cells[std::size_t(i)]).trimmed().isEmpty())
            row.fit = Fit::MoreCells;
    }
    const qsizetype count = std::min(row.cellCount, headers.size());
    row.cells.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const QString &name = headers.at(i);
        QString text = QString::fromStdString(record.cells[std::size_t(i)]);
        auto same = std::find_if(row.cells.begin(), row.cells.end(),
            [&name](const auto &cell) { return cell.first == name; });
        // The text is replaced in place: headers A, B, A with cells 1, 2, 3 give A=3, B=2.
        if (same != row.cells.end())
            same->second = std::move(text);
        else
            row.cells.append({ name, std::move(text) });
    }
    return row;
}

QList<CsvRawParser::Record> CsvRawParser::applyMapping(
    const QMap<QString, std::optional<QString>> &mapping, const QList<Row> &rows)
{
    QList<Record> records;
    records.reserve(rows.size());
    // A row without a mapped column still yields an empty record, so records and rows keep the
    // same indexes.
    for (const Row &row : rows) {
        Record record;
        for (const auto &[column, text] : row) {
            const auto found = mapping.constFind(column);
            if (found == mapping.constEnd() || !found.value() || found.value()->isEmpty())
                continue;
            const QString &key = *found.value();
            // For the name, " Ana " followed by "Silva" gives "Ana Silva"; a blank first part is
            // replaced by the second.
            auto same = std::find_if(record.begin(), record.end(),
                [&key](const auto &entry) { return entry.first == key; });
            // The name in two columns ("First Name" and "Last Name") is joined in their order,
            // so that neither is lost; of any other field the later column wins.
            if (same == record.end())
                record.append({ key, text });
            else if (key != u"name" || same->second.trimmed().isEmpty())
                same->second = text;
            else if (!text.trimmed().isEmpty())
                same->second = same->second.trimmed() + u' ' + text.trimmed();
        }
        records.append(std::move(record));
    }
    return records;
}
