/*
 * Declares a widget that presents one quote's deposit, with its content chosen through an
 * `Options` value handed over at construction. The card keeps its own copy of those options next
 * to the scope it works in, and offers no setter to change them later.
 */
#pragma once

#include "state/subscription.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
}

/// The "deposit pending" block of a quote or order: what is owed and how to collect it.
class QuoteDepositPendingCard : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString quoteId;
        double depositAmount = 0;
        QString currency;
        QString quoteNumber;
        std::optional<QString> depositPaymentUrl;
        std::optional<QString> orderId;
        std::optional<QString> depositPaymentId;
        std::optional<QString> description;
        bool showAmount = false;
        bool showHeader = true;
        bool showPaymentLink = true;
        bool asCard = false;
        std::function<void()> onSendEmail;
    };

    QuoteDepositPendingCard(state::Scope &scope, Options options, QWidget *parent = nullptr);

    // Can give null, since the pointer starts that way; check it before use.
    [[nodiscard]] ui::Button *quickBooksButton() const { return _quickBooks; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void addHeader();
    void addPaymentLink();
    void recordManualDeposit();
    void linkQbPayment();

    // Held by reference, not owned: the scope must outlive the card.
    state::Scope &_scope;
    Options _options;
    ui::Button *_quickBooks = nullptr;
    state::Subscription _connection;
};
