#pragma once

#include "document_figures/document_figures.h"

struct Quote;
struct QuoteLineItem;

/// A stored line as the figures rule reads it.
[[nodiscard]] documentfigures::Line quoteFigureLine(const QuoteLineItem &line);

/// What a stored line adds to its document after its own discount: its stored total (a credit's
/// is below 0), else its total by the figures rule.
[[nodiscard]] double quoteLineTotalOf(const QuoteLineItem &line);

/// The figures rule's inputs for a quote as stored: its lines, its discount and whether it
/// reaches the tax, the tax as stored when no line carries a rate, the deposit as the user set
/// it (the stored amount, else its percentage of the total), the instalments and the payments.
[[nodiscard]] documentfigures::Inputs quoteFigureInputs(const Quote &quote);

/// The quote's money as saved, and on it, by the one rule the stand-in stores it with, the
/// deposit, the instalments, what was paid and the balance.
[[nodiscard]] documentfigures::Figures quoteFiguresOf(const Quote &quote);
