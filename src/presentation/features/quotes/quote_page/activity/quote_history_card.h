#pragma once

#include "data/models/quotes/quote_approval_history.h"

#include "state/subscription.h"

#include "ui/card.h"

#include <QColor>
#include <QString>

class AppLocalizations;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How a step of a quote's history is drawn.
struct QuoteHistoryLook {
    QString label;
    QColor color;
    QString icon;
};

/// The step's catalogue label, colour and icon.
[[nodiscard]] QuoteHistoryLook quoteHistoryLook(
    const AppLocalizations &l10n, ApprovalAction action);

/// One step of the timeline: its badge, label and time, who acted, to whom it was sent, which
/// follow-up it was, and the comment.
[[nodiscard]] QWidget *quoteHistoryEntry(
    const QuoteApprovalHistory &entry, const AppLocalizations &l10n);

/// The timeline of what happened to one quote, as the backend logged it, reloaded whenever the
/// history is invalidated.
class QuoteHistoryCard : public ui::Card {
    Q_OBJECT
public:
    QuoteHistoryCard(state::Scope &scope, QString quoteId, QWidget *parent = nullptr);

private:
    void render();

    state::Scope &_scope;
    QString _quoteId;
    QVBoxLayout *_entries = nullptr;
    state::Subscription _history;
};
