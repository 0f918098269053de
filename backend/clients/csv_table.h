#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace backend {

/// A CSV file read as RFC 4180 has it: cells split at commas, a quoted cell may hold commas,
/// doubled quotes and line breaks, and CR LF or LF ends a record. A byte-order mark is dropped,
/// bytes that are no UTF-8 read as U+FFFD, and records of blanks alone are passed over.
struct CsvTable {
    /// The first record's cells, trimmed: an empty one is "Column", and a name met again is
    /// followed by " (2)", " (3)"... so that every column can be told apart.
    QStringList headers;
    /// The other records, each cell as it stands.
    std::vector<QStringList> rows;
    /// Whether some bytes were no UTF-8.
    bool replacedBytes = false;
};

CsvTable readCsvTable(const QByteArray &bytes);

/// The records of a text, each a list of its cells, before any header is told apart.
std::vector<QStringList> splitCsvRecords(const QString &text);

} // namespace backend
