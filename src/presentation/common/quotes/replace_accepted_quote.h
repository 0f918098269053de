#pragma once

#include <QList>

#include <optional>

class QWidget;
struct Quote;

/// The accepted quote of the same project that accepting `quote` would replace; none for a
/// quote that is not a draft, sent or superseded.
[[nodiscard]] std::optional<Quote> acceptedQuoteReplacedBy(
    const Quote &quote, const QList<Quote> &quotes);

/// Asks whether `quote` is to take the place of the project's accepted quote ("Replace Accepted
/// Quote", naming both by number, else by id), and on yes runs the guided accept of `quote`:
/// the backend supersedes `acceptedQuote`, carries its payment over and rebuilds the order
/// within that flow. A no, or a dismissal, opens nothing.
void replaceAcceptedQuote(QWidget *context, const Quote &acceptedQuote, const Quote &quote);
