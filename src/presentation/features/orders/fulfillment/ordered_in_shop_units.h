#pragma once

#include "data/models/quotes/fulfillment.h"

/// A line ordered by its unit as the shop measures: a metric shop's runs in metres ("m") and
/// areas in square metres ("sq_m"), to two decimals; every other line as it stands.
OrderedByUnit inShopUnits(const OrderedByUnit &line, bool metric);
