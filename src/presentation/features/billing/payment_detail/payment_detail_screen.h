#pragma once

#include "data/models/billing/payment.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <vector>

class HolderArea;
class QVBoxLayout;
struct DisplayCurrency;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class IconButton;
}

/// One payment of the company: what was paid, how, when and in which state, the records it
/// belongs to, the gateway's answer and its QuickBooks state, and the corrections staff make on
/// a recorded payment (the deposit marked paid, the amount corrected, the deposit flag, the
/// refund and the deletion).
class PaymentDetailScreen : public QWidget {
    Q_OBJECT
public:
    PaymentDetailScreen(state::Scope &scope, QString paymentId, QWidget *parent = nullptr);

private:
    QWidget *titleBar();
    void render();
    void renderBar(const Payment *payment);
    QWidget *pageView(const Payment &payment);
    QWidget *actionsSection(const Payment &payment);
    QWidget *quickBooksSection(const Payment &payment);
    /// The payment's own currency, as the user's language writes it.
    [[nodiscard]] DisplayCurrency currency(const Payment &payment) const;
    [[nodiscard]] QString money(const Payment &payment, double amount) const;
    void reload();

    QCoro::Task<void> recordDeposit(Payment payment);
    void openDepositLink(const Payment &payment);
    void correctAmount(const Payment &payment);
    void toggleDeposit(const Payment &payment);
    QCoro::Task<void> refund(Payment payment);
    void remove(const Payment &payment);
    void sendDelete(const Payment &payment, bool alsoInQuickBooks);
    void exportToQuickBooks(const Payment &payment);
    QCoro::Task<void> linkToQuickBooks(Payment payment);
    void checkRefundStatus(const Payment &payment);

    state::Scope &_scope;
    QString _paymentId;
    HolderArea *_area = nullptr;
    ui::IconButton *_export = nullptr;
    ui::IconButton *_delete = nullptr;
    std::vector<state::Subscription> _watches;
    bool _exporting = false;
    bool _linking = false;
    bool _checkingRefund = false;
};
