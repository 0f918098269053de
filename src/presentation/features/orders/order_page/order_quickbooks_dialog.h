#pragma once

#include "data/models/quotes/order.h"
#include "presentation/features/orders/order_page/order_quickbooks_rules.h"

#include "ui/dialog.h"

#include <qcoro/qcorotask.h>

#include <functional>

class QLabel;

namespace ui {
class Button;
}

/// The order's export to QuickBooks, or its retry after a failed one: the order and its total
/// in its own currency, and for a first export the choice not to export it at all. The request
/// runs while the dialog stays open; a failure is shown in it for another try.
class OrderQuickBooksDialog : public ui::Dialog {
    Q_OBJECT
public:
    struct Work {
        std::function<QCoro::Task<void>()> exportOrder; // the export or its retry
        std::function<QCoro::Task<void>()> disable;
    };
    /// How the dialog ended: nothing, exported, or switched off.
    enum class Outcome { None, Exported, Disabled };

    OrderQuickBooksDialog(const Order &order, QuickBooksDialogMode mode, QString totalText,
        Work work, QWidget *parent);

    [[nodiscard]] Outcome outcome() const { return _outcome; }

private:
    void run(Outcome outcome, const std::function<QCoro::Task<void>()> &work);
    void setBusy(bool busy);

    Work _work;
    Outcome _outcome = Outcome::None;
    QLabel *_error = nullptr;
    ui::Button *_cancel = nullptr;
    ui::Button *_confirm = nullptr;
    ui::Button *_disable = nullptr;
};
