#include "admin_lists_bench_figures.h"

void reportTrashTabFigures() { }
