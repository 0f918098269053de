#include "core/utils/csv/csv_raw_parser.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isTrimmed(QChar c)
{
    return c.isSpace() || c == QChar(0xFEFF) || c == QChar(0x1680) || c == QChar(0x180E);
}

QStringView trimmedRecord(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text.at(begin)))
        ++begin;
    while (end > begin && isTrimmed(text.at(end - 1)))
        --end;
    return text.sliced(begin, end - begin);
}

/// The records of the text: a line feed ends one unless it stands inside quotes. The carriage
/// return of a CR LF stays at the record's end, where the trimming takes it.
QList<QStringView> splitRecords(QStringView text)
{
    QList<QStringView> records;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"')
            quoted = !quoted;
        else if (c == u'\n' && !quoted) {
            records.append(text.sliced(start, i - start));
            start = i + 1;
        }
    }
    if (start < text.size())
        records.append(text.sliced(start));
    return records;
}

QStringList columnNames(const QStringList &cells)
{
    QHash<QString, int> counts;
    QStringList names;
    names.reserve(cells.size());
    for (const QString &cell : cells) {
        QString name = cell.trimmed();
        if (name.isEmpty())
            name = u"Column"_s;
        const int count = ++counts[name];
        names.append(count == 1 ? name : name + u" ("_s + QString::number(count) + u')');
    }
    return names;
}

} // namespace

CsvRawParser::Parsed CsvRawParser::parseRaw(const QString &text)
{
    Parsed parsed;
    bool headerRead = false;
    // Only a header literally named like a generated one ("Email (2)") can share a name.
    bool namesUnique = true;
    for (const QStringView record : splitRecords(text)) {
        const QStringView line = trimmedRecord(record);
        if (line.isEmpty())
            continue;
        const QStringList cells = parseCsvLine(line);
        if (!headerRead) {
            parsed.headers = columnNames(cells);
            namesUnique = QSet<QString>(parsed.headers.begin(), parsed.headers.end()).size()
                == parsed.headers.size();
            headerRead = true;
            continue;
        }
        Row row;
        const qsizetype count = std::min(cells.size(), parsed.headers.size());
        row.reserve(count);
        for (qsizetype i = 0; i < count; ++i) {
            const QString &name = parsed.headers.at(i);
            if (namesUnique) {
                row.append({ name, cells.at(i) });
                continue;
            }
            auto same = std::find_if(
                row.begin(), row.end(), [&name](const auto &cell) { return cell.first == name; });
            if (same != row.end())
                same->second = cells.at(i);
            else
                row.append({ name, cells.at(i) });
        }
        parsed.rows.append(std::move(row));
    }
    return parsed;
}

QStringList CsvRawParser::parseCsvLine(QStringView line)
{
    QStringList cells;
    QString cell;
    bool quoted = false;
    const qsizetype length = line.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < length && line.at(i + 1) == u'"') {
                    cell.append(u'"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else if (c == u'\r' && i + 1 < length && line.at(i + 1) == u'\n') {
                // A line break kept inside a quoted cell reads as a line feed alone.
                continue;
            } else {
                cell.append(c);
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            cells.append(cell);
            cell.clear();
        } else {
            cell.append(c);
        }
    }
    cells.append(cell);
    return cells;
}

QList<CsvRawParser::Record> CsvRawParser::applyMapping(
    const QMap<QString, std::optional<QString>> &mapping, const QList<Row> &rows)
{
    QList<Record> records;
    records.reserve(rows.size());
    for (const Row &row : rows) {
        Record record;
        for (const auto &[column, text] : row) {
            const auto found = mapping.constFind(column);
            if (found == mapping.constEnd() || !found.value() || found.value()->isEmpty())
                continue;
            const QString &key = *found.value();
            auto same = std::find_if(record.begin(), record.end(),
                [&key](const auto &entry) { return entry.first == key; });
            if (same != record.end())
                same->second = text;
            else
                record.append({ key, text });
        }
        records.append(std::move(record));
    }
    return records;
}
