#pragma once

#include "presentation/features/quotes/quote_page/quote_action_cards.h"

#include <QString>
#include <QWidget>

#include <functional>

struct Quote;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What the panel runs of its page.
struct QuoteActionPanelCallbacks {
    std::function<void()> onDelete;
    std::function<void()> onExportPdf;
    std::function<void()> onShareLink;
    std::function<void()> onSendEmail;
    std::function<void()> onSendToClient;
    std::function<void()> onMarkAccepted;
    std::function<void()> onCancelAcceptance;
    std::function<void()> onSubmitForApproval;
    std::function<void()> onApprove;
    std::function<void()> onReject;
    std::function<void()> onCreateOrder;
};

/// The quote page's actions as a column of cards, for the quote's status, its approval flags,
/// the member's rights and the company's deposit rule.
class QuoteActionPanel : public QWidget {
    Q_OBJECT
public:
    QuoteActionPanel(state::Scope &scope, const Quote &quote, QuoteActionPanelCallbacks callbacks,
        QWidget *parent = nullptr);

private:
    [[nodiscard]] QuoteActionRights rights(const Quote &quote) const;
    /// `depositDue`: the deposit rule holds an order back (`QuoteActionRights`).
    QWidget *card(QuoteAction action, const Quote &quote, bool depositDue);
    [[nodiscard]] std::function<void()> runner(QuoteAction action);
    void submitForApproval();
    void approve();
    void reject();
    void showShareSheet();
    void settle(
        const QString &success, const std::exception_ptr &failure, const QString &failurePrefix);

    state::Scope &_scope;
    QuoteActionPanelCallbacks _callbacks;
};
