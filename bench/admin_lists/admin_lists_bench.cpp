// Prints, against their budgets: a live-feed poll of 100 events merged and painted under 5 ms;
// 10,000 audit entries scrolled with no frame over 16.7 ms; a trash tab switch under 50 ms.
#include "admin_lists_bench_figures.h"

#include "list_bench.h"

#include <QApplication>

int main(int argc, char **argv)
{
    bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    reportFeedPollFigures();
    reportAuditScrollFigures();
    reportTrashTabFigures();
    return 0;
}
