#include "support_import_bench_figures.h"

#include <cstdio>

void reportTicketsFigures()
{
    std::puts("tickets: not measured yet");
}
