#pragma once

#include "data/models/quotes/quote.h"

#include <QList>
#include <QPoint>

#include <optional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The menu of a quote of the billing tree at `globalPosition`: view, edit, replace the accepted
/// quote (when there is one it could replace) and delete.
void showBillingQuoteMenu(QWidget *card, state::Scope &scope, const Quote &quote,
    const QList<Quote> &quotes, const QPoint &globalPosition);

/// Asks before deleting the quote; once confirmed deletes it and says how that went.
void confirmDeleteQuoteFromTree(QWidget *context, state::Scope &scope, const Quote &quote);
