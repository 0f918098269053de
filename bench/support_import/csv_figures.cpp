/*
 * Builds a large client list as CSV text in memory, then times how long it takes to parse the
 * bytes and match each record with the header's columns. The text is made once, before the timing,
 * and the number of fitting rows is checked against the number written, so that a fast but wrong
 * parse shows up in the output.
 */
#include "support_import_bench_figures.h"

#include "bench_timing.h"

#include "core/utils/csv/csv_raw_parser.h"
#include "csv_reader/csv_reader.h"

#include <QString>

#include <cstdio>

namespace {

constexpr int kRows = 50000;
constexpr int kColumns = 20;

// A shop's client list: names with accents, quoted cells with commas, prices, notes.
QString clientListCsv()
{
    QString text;
    for (int c = 0; c < kColumns; ++c)
        text += (c ? QStringLiteral(",") : QString()) + QStringLiteral("Coluna %1").arg(c);
    text += QStringLiteral("\r\n");
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (c)
                text += QLatin1Char(',');
            // Each row holds five cells of each kind.
            switch (c % 4) {
            case 0:
                text += QStringLiteral("José Peña %1").arg(r);
                break;
            case 1:
                // The comma inside the quotes belongs to the cell: splitting at every comma would
                // give 25 cells a row, not 20.
                text += QStringLiteral("\"Rua das Flores, %1\"").arg(r);
                break;
            case 2:
                // Row 3, column 2 gives 3 * 1.25 + 2, written as 5.75.
                text += QString::number(r * 1.25 + c, 'f', 2);
                break;
            default:
                text += QStringLiteral("cliente%1@loja.test").arg(r);
            }
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

// The file read as the import reads it: the shared reader's records, each paired with the header's
// columns.
qsizetype readRows(const std::string &bytes)
{
    const csvreader::Table table = csvreader::readTable(bytes);
    QStringList headers;
    for (const std::string &header : table.headers)
        headers.append(QString::fromStdString(header));
    qsizetype rows = 0;
    // Only records that fit the header count, so a badly split row lowers the total.
    for (const csvreader::Record &record : table.rows)
        rows += CsvRawParser::rowOf(headers, record).fit == CsvRawParser::Fit::Fits ? 1 : 0;
    return rows;
}

} // namespace

void reportCsvFigures()
{
    const std::string bytes = clientListCsv().toStdString();
    qsizetype rows = 0;
    const bench::Figures figures = bench::timed(kRuns, [&](int) { rows = readRows(bytes); });
    // The count is that of the last run; a mismatch is printed, and the figures still follow.
    if (rows != kRows)
        std::printf("csv: read %lld rows of %d\n", static_cast<long long>(rows), kRows);
    bench::report("csv: 50,000 rows of 20 columns parsed", figures, 300);
}
