#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace backend {

/// An uploaded CSV file as the shared reader reads it (`csvreader::TableStream`): its encoding
/// and separator told from its start, its records as spreadsheets write them, records of blanks
/// alone passed over.
struct CsvTable {
    /// The first record's cells as column names: trimmed, an empty one "Column", and a name met
    /// again followed by " (2)", " (3)"...
    QStringList headers;
    /// The other records, each cell as it stands.
    std::vector<QStringList> rows;
    /// The row of the file each record is, as a spreadsheet numbers it.
    std::vector<std::int64_t> lines;
};

/// Throws ApiError (422, on `file`) naming what cannot be read and where.
CsvTable readCsvTable(const QByteArray &bytes);

} // namespace backend
