#include "reports_bench_figures.h"

void reportOverviewFigures() { }
