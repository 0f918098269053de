#include "browse_bench_figures.h"

void reportClientSheetFigures() { }
