#pragma once

#include "data/models/billing/payment.h"

#include "state/subscription.h"
#include "ui/bottom_sheet.h"

#include <qcoro/qcorotask.h>

#include <functional>

class QVBoxLayout;
enum class PaymentSheetAction;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How amounts read where a payment shows: formatted money, or "***" when money is hidden.
struct PaymentMoney {
    std::function<QString(double)> format;
    bool showFinancials = true;
};

/// One payment: its status, amount and card surcharge, its dates, method, references and notes,
/// and the actions its status allows. A change closes the sheet; the readers of payments reload
/// from the write's change notice.
class PaymentDetailSheet : public ui::BottomSheet {
    Q_OBJECT
public:
    PaymentDetailSheet(state::Scope &scope, Payment payment, PaymentMoney money, QWidget *parent);
    ~PaymentDetailSheet() override;

private:
    void build();
    void addAmountPanel(QVBoxLayout *layout);
    void addInformation(QVBoxLayout *layout);
    void addTransactionDetails(QVBoxLayout *layout);
    void addQuickBooksBox(QVBoxLayout *layout);
    void addActions(QVBoxLayout *layout);
    void syncToQuickBooks();
    void run(PaymentSheetAction action);
    QCoro::Task<void> recordDeposit();
    void copyPaymentLink();
    QCoro::Task<void> refund();
    QCoro::Task<void> linkToQuickBooks();
    void viewInvoice();
    QCoro::Task<void> edit();
    QCoro::Task<void> remove();

    state::Scope &_scope;
    Payment _payment;
    PaymentMoney _money;
    QWidget *_body = nullptr;
    bool _quickBooksConnected = false;
    state::Subscription _connection;
    state::Subscription _fresh;
};

/// Opens the sheet over `context` and waits until it closes.
QCoro::Task<void> showPaymentDetailSheet(
    QWidget *context, state::Scope &scope, Payment payment, PaymentMoney money);
