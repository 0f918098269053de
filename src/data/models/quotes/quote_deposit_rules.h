#pragma once

#include <QString>

struct Quote;
struct QuoteSummary;

// The colour of a quote status given as text, 0xAARRGGBB; a text that names no status (letter
// case counts) gets the colour of a draft.
struct QuoteStatusX {
    static quint32 colorOf(const QString &status);
};

// The deposit in money: the fixed amount when one is set, else the percentage of the subtotal (of
// the total when there is no subtotal), rounded to cents. Whether a deposit is required plays no
// part.
double resolveDepositAmount(const Quote &quote);
// A deposit is required and comes to more than nothing.
bool hasDepositRequirement(const Quote &quote);
// The deposit asked is paid: the money paid toward it leaves nothing of it due, whichever way it
// was recorded; from a backend that does not count what is due, as the quote says.
bool isDepositPaid(const Quote &quote);
bool isDepositPaid(const QuoteSummary &quote);
// The required deposit is unpaid and the quote was not replaced by another.
bool isAwaitingDepositPayment(const Quote &quote);
// Imported from the accounting service and tied to no project.
bool isQuickBooksOnly(const Quote &quote);
