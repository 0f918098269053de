#pragma once

class QWidget;
struct Quote;

/// Asks whether `quote` is to take the place of the project's accepted quote ("Replace Accepted
/// Quote", naming both by number, else by id), and on yes runs the guided accept of `quote`:
/// the backend supersedes `acceptedQuote`, carries its payment over and rebuilds the order
/// within that flow. A no, or a dismissal, opens nothing.
void replaceAcceptedQuote(QWidget *context, const Quote &acceptedQuote, const Quote &quote);
