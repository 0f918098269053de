#pragma once

#include "presentation/common/orders/order_actions_holder.h"

#include "ui/dialog.h"

#include <QString>

#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
}

/// Asks whether to make the order's invoice and makes it while the dialog stays open: its
/// buttons are off and Generate reads "…" until the backend answers. A refusal is told and
/// the dialog stays for another try; an invoice the order already had ends it like a new one.
class GenerateOrderInvoiceDialog : public ui::Dialog {
    Q_OBJECT
public:
    GenerateOrderInvoiceDialog(state::Scope &scope, QString orderId, QWidget *parent);

    [[nodiscard]] const std::optional<OrderInvoice> &generated() const { return _generated; }
    [[nodiscard]] bool busy() const { return _busy; }

private:
    void generate();
    void setBusy(bool busy);

    state::Scope &_scope;
    QString _orderId;
    ui::Button *_cancel = nullptr;
    ui::Button *_confirm = nullptr;
    QString _confirmLabel;
    bool _busy = false;
    std::optional<OrderInvoice> _generated;
};
