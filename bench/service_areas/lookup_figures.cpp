#include "service_areas_bench_figures.h"

void reportLookupFigures() { }
