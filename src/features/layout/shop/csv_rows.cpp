/*
 * Writes rows as CSV, with csvFile passing each cell through csvCell; callers apply csvText
 * themselves while filling the rows.
 */
#include "features/layout/shop/csv_rows.h"

#include "core/utils/csv_text.h"

using namespace Qt::StringLiterals;

namespace layout {

QString csvCell(const QString &cell)
{
    const bool quoted = cell.contains(u'"') || cell.contains(u',') || cell.contains(u'\n')
        || cell.contains(u'\r');
    if (!quoted)
        return cell;
    // Inner quotes are doubled before the outer pair goes on: 5" pull, left becomes "5"" pull,
    // left".
    QString doubled = cell;
    doubled.replace(u"\""_s, u"\"\""_s);
    return u'"' + doubled + u'"';
}

QString csvText(const QString &text)
{
    return csvSafeText(text);
}

QString csvFile(const QList<CsvRow> &rows)
{
    QString text;
    // No rows give an empty text.
    for (const CsvRow &row : rows) {
        QStringList cells;
        for (const QString &cell : row)
            cells.append(csvCell(cell));
        text += cells.join(u',') + u"\r\n"_s;
    }
    return text;
}

} // namespace layout
