// Prints, against their budgets: a browse page of 25 QuickBooks rows painted from the backend's
// reply and again from the page cache; a keystroke in the client pick sheet over 5,000 clients;
// a profit and loss report of 3,000 rows painted. Each is the median and 95th percentile of 20
// runs.
#include "browse_bench_figures.h"

#include "list_bench.h"

#include <QApplication>

int main(int argc, char **argv)
{
    bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    reportBrowsePageFigures();
    reportClientSheetFigures();
    reportProfitAndLossFigures();
    return 0;
}
