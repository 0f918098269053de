#include "support_import_bench_figures.h"

#include <cstdio>

void reportCsvFigures()
{
    std::puts("csv: not measured yet");
}
