#pragma once

#include "data/models/quotes/order.h"

#include "ui/dialog.h"

#include <qcoro/qcorotask.h>

#include <functional>

namespace ui {
class Button;
}

/// The last question before an order is cancelled. "Yes, cancel" runs `cancel` while the dialog
/// stays open, its buttons disabled; the dialog closes accepted once the request went through
/// and stays open, its buttons back, when it failed (the failure is shown by the page's one
/// failure text).
class OrderCancelDialog : public ui::Dialog {
    Q_OBJECT
public:
    OrderCancelDialog(const QString &title, const QString &message,
        std::function<QCoro::Task<void>()> cancel, QWidget *parent);

private:
    void confirm();
    void setBusy(bool busy);

    std::function<QCoro::Task<void>()> _cancel;
    ui::Button *_no = nullptr;
    ui::Button *_yes = nullptr;
};

/// Asks as the order's payments call for: one question for an order with nothing paid on it;
/// for one with payments first the warning about refunds ("Yes, Continue"), then the final
/// confirmation. True once the order was cancelled and `page` is still there. Asked without an
/// event loop of its own: the page may be rebuilt or closed meanwhile.
QCoro::Task<bool> askAndCancelOrder(
    QWidget *page, OrderPaymentStatus status, std::function<QCoro::Task<void>()> cancel);
