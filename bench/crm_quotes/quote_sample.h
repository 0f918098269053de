#pragma once

#include <nlohmann/json.hpp>

/// A quote as the backend sends it, about 1 KB: three line items, totals, notes.
nlohmann::ordered_json sampleQuote(int number);
