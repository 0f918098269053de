/*
 * Keeps one process-wide flag, metric or not, false until first set.
 */
#include "l10n/catalogue_units.h"

namespace catalogue {

namespace {
bool metricShop = false;
} // namespace

bool isMetricShop()
{
    return metricShop;
}

void setMetricShop(bool metric)
{
    metricShop = metric;
}

} // namespace catalogue
