#include "reports_bench_figures.h"

void reportReviewCardsFigures() { }
