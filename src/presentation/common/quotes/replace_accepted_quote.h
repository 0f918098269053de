#pragma once

class QWidget;
struct Quote;

/// Asks whether `quote` is to take the place of the project's accepted quote and, once
/// confirmed, goes on with `quote`.
void replaceAcceptedQuote(QWidget *context, const Quote &acceptedQuote, const Quote &quote);
