#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace layout {

using CsvRow = QStringList;

// A cell quoted when it holds a double quote, a comma, a line feed or a carriage return.
QString csvCell(const QString &cell);
// A text cell (a label, a SKU, a note): one that a spreadsheet would read as a formula gets a
// leading apostrophe (`csvSafeText`).
QString csvText(const QString &text);
// Rows joined by CR LF, one more after the last.
QString csvFile(const QList<CsvRow> &rows);

} // namespace layout
