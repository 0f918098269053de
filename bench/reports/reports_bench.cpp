// Prints, against their budgets, for a report set of 5,000 invoices and 2,000 projects: the
// overview with its chart painted under 100 ms from the reply, a tab switch under 50 ms, the CSV
// under 50 ms and the PDF under 1 s; and 1,000 review cards scrolled with no frame over 16.7 ms.
#include "reports_bench_figures.h"

#include "list_bench.h"

#include <QApplication>

int main(int argc, char **argv)
{
    bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    reportOverviewFigures();
    reportExportFigures();
    reportReviewCardsFigures();
    return 0;
}
