#include "support_import_bench_figures.h"

#include "bench_timing.h"

#include "core/utils/csv/csv_raw_parser.h"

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
            switch (c % 4) {
            case 0:
                text += QStringLiteral("José Peña %1").arg(r);
                break;
            case 1:
                text += QStringLiteral("\"Rua das Flores, %1\"").arg(r);
                break;
            case 2:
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

} // namespace

void reportCsvFigures()
{
    const QString text = clientListCsv();
    qsizetype rows = 0;
    const bench::Figures figures
        = bench::timed(kRuns, [&](int) { rows = CsvRawParser::parseRaw(text).rows.size(); });
    if (rows != kRows)
        std::printf("csv: read %lld rows of %d\n", static_cast<long long>(rows), kRows);
    bench::report("csv: 50,000 rows of 20 columns parsed", figures, 300);
}
