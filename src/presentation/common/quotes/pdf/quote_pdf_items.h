#pragma once

#include "core/pdf/pdf_block.h"

#include <QList>

struct Quote;
struct QuoteAreaGroup;
struct QuotePdfContext;

/// One printed element of the line items and the room it is estimated to take.
struct QuotePdfItemElement {
    pdf::BlockPtr block;
    double estimate = 13;
};

/// The payments received: payments net of refunds, else the deposit when it was paid.
double quotePdfPaid(const Quote &quote);
/// What is left to pay, never below 0.
double quotePdfBalance(const Quote &quote);
/// The general discount as stored: the lines' own discounts are not part of it, and show under
/// their lines.
double quotePdfQuoteDiscount(const Quote &quote);
/// The net of every line of the group, hidden lines included.
double quotePdfAreaSubtotal(const QuoteAreaGroup &group);

/// The headings, lines, area subtotals and option blocks of every area, in order.
QList<QuotePdfItemElement> quotePdfItemElements(const QuotePdfContext &context);
/// The items as body blocks: in one framed box when they fit 600 points, else loose so that
/// pages break between them.
QList<pdf::BlockPtr> quotePdfItems(const QuotePdfContext &context);
/// The totals box at the right edge.
pdf::BlockPtr quotePdfTotals(const QuotePdfContext &context);
