// Prints, against their budgets: 100 polygons of 50 vertices and 100 circles panned and zoomed
// with no frame over 16.7 ms; 10,000 activities coloured, marked and named through the activity
// type lookup in under 5 ms; the calendar settings page painted from the reply in under 100 ms.
#include "service_areas_bench_figures.h"

#include "list_bench.h"

#include <QApplication>

int main(int argc, char **argv)
{
    bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    reportMapFigures();
    reportLookupFigures();
    reportCalendarSettingsFigures();
    return 0;
}
