/*
 * Turns the bytes of an uploaded file into Qt strings by way of the shared CSV reader, and the
 * reader's refusals into a validation error on `file` that tells the user what to fix.
 */
#include "backend/clients/csv_table.h"

#include "backend/server/http_types.h"

#include "csv_reader/csv_reader.h"

namespace backend {

namespace {

std::string refusalText(const csvreader::Unreadable &refused)
{
    switch (refused.reason()) {
    case csvreader::Refusal::NotText:
        // Row numbers start at 1, so 0 means the refusal names no row and the general sentence is
        // used.
        if (refused.row() > 0)
            return "Row " + std::to_string(refused.row())
                + " of the file holds bytes that are no text: fix it in the spreadsheet and save "
                  "the file again as CSV.";
        return "The file holds bytes that are no text: save it from the spreadsheet as CSV.";
    case csvreader::Refusal::OtherEncoding:
        return "The file's text is in " + refused.detail()
            + ", which cannot be read: save it as CSV UTF-8.";
    case csvreader::Refusal::UnclosedQuote:
        // Leaves the switch so that the function ends in a return whatever the reason.
        break;
    }
    return "The quoted cell of row " + std::to_string(refused.row())
        + " is never closed: every line after it would be one cell.";
}

} // namespace

CsvTable readCsvTable(const QByteArray &bytes)
{
    try {
        const csvreader::Table read
            = csvreader::readTable(std::string_view(bytes.constData(), bytes.size()));
        CsvTable table;
        for (const std::string &header : read.headers)
            table.headers.append(QString::fromStdString(header));
        table.rows.reserve(read.rows.size());
        table.lines.reserve(read.rows.size());
        for (const csvreader::Record &record : read.rows) {
            QStringList cells;
            cells.reserve(qsizetype(record.cells.size()));
            for (const std::string &cell : record.cells)
                cells.append(QString::fromStdString(cell));
            // Cells and row number are added together, so `lines[i]` belongs to `rows[i]`. With
            // headers in row 1 and a blank row 3, row 4 becomes `rows[1]` with `lines[1]` 4.
            table.rows.push_back(std::move(cells));
            table.lines.push_back(record.row);
        }
        return table;
    } catch (const csvreader::Unreadable &refused) {
        throw ApiError::validation({ { "file", refusalText(refused) } });
    }
}

} // namespace backend
