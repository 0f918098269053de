#pragma once

#include "data/models/quotes/quote.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class AppLocalizations;
class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// One entry of a quote's menu; `value` is what the choice hands on.
struct QuoteMenuEntry {
    QString value;
    QString icon;
    QString label;
    bool destructive = false;
    bool operator==(const QuoteMenuEntry &) const = default;
};

/// What a quote's menu does besides what it knows itself: open the quote's page and, for a
/// member who may edit quotes, delete the quote (empty otherwise).
struct QuoteMenuActions {
    std::function<void()> open;
    std::function<void()> remove;
};

/// The entries in menu order: open, the internal acceptance of a draft or sent quote for a
/// member who may delete, a workspace tab when tabs fit, e-mail, share link, PDF, delete.
[[nodiscard]] QList<QuoteMenuEntry> quoteMenuEntries(
    const AppLocalizations &l10n, bool tabsFit, bool mayDelete, const Quote &quote);

/// Opens the quote's menu at the pointer and carries out the choice while `context` lives.
void showQuoteMenu(QWidget *context, state::Scope &scope, const QPoint &globalPosition,
    const Quote &quote, const QuoteMenuActions &actions);

/// Carries out a menu choice. Deleting asks first; the PDF opens the export dialog; e-mail and
/// sharing happen on the quote's page, which they open.
void handleQuoteAction(QWidget *context, state::Scope &scope, const QString &value,
    const Quote &quote, const QuoteMenuActions &actions);
