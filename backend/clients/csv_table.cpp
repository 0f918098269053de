#include "backend/clients/csv_table.h"

#include <QHash>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

bool isBlankRecord(const QStringList &cells)
{
    for (const QString &cell : cells) {
        if (!cell.trimmed().isEmpty())
            return false;
    }
    return true;
}

QStringList namedHeaders(const QStringList &cells)
{
    QHash<QString, int> seen;
    QStringList names;
    for (const QString &cell : cells) {
        QString name = cell.trimmed();
        if (name.isEmpty())
            name = u"Column"_s;
        const int count = ++seen[name];
        names.append(count == 1 ? name : name + u" ("_s + QString::number(count) + u')');
    }
    return names;
}

} // namespace

std::vector<QStringList> splitCsvRecords(const QString &text)
{
    std::vector<QStringList> records;
    QStringList cells;
    QString cell;
    bool quoted = false;
    bool recordStarted = false;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        recordStarted = true;
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < length && text.at(i + 1) == u'"') {
                    cell.append(u'"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell.append(c);
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            cells.append(cell);
            cell.clear();
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < length && text.at(i + 1) == u'\n')
                ++i;
            cells.append(cell);
            cell.clear();
            records.push_back(cells);
            cells.clear();
            recordStarted = false;
        } else {
            cell.append(c);
        }
    }
    if (recordStarted) {
        cells.append(cell);
        records.push_back(cells);
    }
    return records;
}

CsvTable readCsvTable(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    CsvTable table;
    table.replacedBytes = decoder.hasError();
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    bool headerRead = false;
    for (QStringList &record : splitCsvRecords(text)) {
        if (isBlankRecord(record))
            continue;
        if (!headerRead) {
            table.headers = namedHeaders(record);
            headerRead = true;
        } else {
            table.rows.push_back(std::move(record));
        }
    }
    return table;
}

} // namespace backend
