#include "support_import_bench_figures.h"

#include <cstdio>

void reportChatFigures()
{
    std::puts("chat: not measured yet");
}
