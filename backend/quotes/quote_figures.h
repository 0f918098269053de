#pragma once

#include "backend/server/http_types.h"
#include "document_figures/document_figures.h"

namespace backend {

/// How the stand-in takes a quote's deposit when it works out the figures.
enum class DepositTaking {
    /// The `deposit_amount` the quote carries is what the user set: kept as it stands.
    AsStored,
    /// The deposit follows its percentage of the total, the default one stored with it when it
    /// has none; a paid one is kept.
    FromPercentage,
};

/// A quote's or an order's line as the figures read it: `qty` (else `quantity`), `unit_price`
/// (else `price`), its own discount, whether it takes the general one, its tax.
documentfigures::Line quoteLineOf(const Json &line);

/// The quote with the figures its lines give by the one rule every client uses
/// (`documentfigures::figuresOf`): each line's total and tax, the general discount, the subtotal,
/// the tax (the lines' taxes when a line carries a rate, else the tax as stored), the total and
/// the deposit, amounts in cents. A quote without lines is left as it stands.
Json withQuoteFigures(Json quote, DepositTaking deposit);

/// The figures of a quote as stored, by the one rule: the lines' totals and their sum before the
/// general discount, the discount, the subtotal after it, the tax and the total, as the quote
/// page shows them.
documentfigures::Figures storedQuoteFigures(const Json &quote);

/// Refuses (422) a write whose `subtotal`, `tax`, `total` or `discount_amount` differs by a cent
/// or more from what `figured`, the quote as it would be stored, gives; and a deposit below 0 or
/// above the total. The stand-in stores the rule's figures and never rewrites a sent one.
void requireFiguresFollow(const Json &sent, const Json &figured);

/// Whether a change touches what the deposit is worked out from, so that an unpaid deposit
/// taken by its percentage follows it.
bool changesDepositBasis(const Json &changes);

/// Whether the quote's unpaid deposit is taken by its percentage of its total: it has no amount
/// yet, or the amount is that percentage's share. An amount stored without a percentage is one
/// the user typed, which stays as typed whatever changes after.
bool depositTakenByPercentage(const Json &quote);

} // namespace backend
