// Prints, against their budgets: 500 chat messages painted in under 100 ms and merged by a poll
// in under 2 ms; 50,000 rows of 20 columns parsed in under 300 ms; 300 tickets scrolled with no
// frame over 16.7 ms.
#include "support_import_bench_figures.h"

#include "list_bench.h"

#include <QApplication>

int main(int argc, char **argv)
{
    bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    reportChatFigures();
    reportCsvFigures();
    reportTicketsFigures();
    return 0;
}
