#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

// The tax rules of a line of an order or quote as the backend sends it, when it becomes a line of a
// new invoice.

// The line's tax category in lower case: its own, normalised, or one guessed from its description.
QString resolveInvoiceLineItemCategory(const nlohmann::ordered_json &line);
// Taxable unless its category is one that is never taxed; a flag the line carries may only clear
// it, but on a discount, which is taxed as the line it is taken off.
bool resolveInvoiceLineItemIsTaxable(const nlohmann::ordered_json &line);

// A taxable flag as the backend sends it: a flag, a number other than 0, or the text "true" or "1"
// in any case. Anything else is false.
bool taxableFlag(const nlohmann::ordered_json &value);
