#pragma once

#include "data/models/quotes/quote_requests.h"

#include <nlohmann/json_fwd.hpp>

struct QuoteEditorState;

// What the quote editor sends when it saves: the lines in shop units, the add-ons with their
// share of tax, and the quote's values for a new quote or for the one being edited.

/// Neither a project nor a client: nothing can be saved.
bool canSaveQuote(const QuoteEditorState &state);
/// The lines shown (not those the installation switch took out), in order.
nlohmann::ordered_json quoteLineItemsBody(const QuoteEditorState &state);
/// The quote's tax over its discounted subtotal, else the legacy rate (a fraction).
double optionalItemsTaxRate(const QuoteEditorState &state);
/// The add-ons with a name, in order; a list also when empty.
nlohmann::ordered_json optionalItemsBody(const QuoteEditorState &state);
QuoteDraft quoteDraftOf(const QuoteEditorState &state);
QuoteChanges quoteChangesOf(const QuoteEditorState &state);
