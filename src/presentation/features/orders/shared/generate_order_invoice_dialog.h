#pragma once

#include "presentation/common/orders/order_actions_holder.h"

#include "ui/dialog.h"

#include <QString>

#include <optional>

class AppLoader;
class AppLocalizations;
class QLabel;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
class RadioButton;
} // namespace ui

/// Whether the user may choose to invoice the deposit first: a single-invoice order with no
/// active invoice, a required deposit of some amount or share, not yet paid on its quote.
[[nodiscard]] bool offersDepositFirst(const Order &order);

/// The question asked before an invoice is made: on multi-invoice billing it names how many
/// instalments follow (1 to 99).
[[nodiscard]] QString generateInvoiceQuestion(const Order &order, const AppLocalizations &l10n);

/// Asks whether to make the order's invoice (and, where offered, whether the deposit comes
/// first) and makes it while the dialog stays open: its buttons are off and Generate shows a
/// loader until the backend answers. A refusal is told and the dialog stays for another try; an
/// invoice the order already had ends it like a new one.
class GenerateOrderInvoiceDialog : public ui::Dialog {
    Q_OBJECT
public:
    GenerateOrderInvoiceDialog(state::Scope &scope, const Order &order, QWidget *parent);

    [[nodiscard]] const std::optional<OrderInvoice> &generated() const { return _generated; }
    [[nodiscard]] bool busy() const { return _busy; }
    [[nodiscard]] bool depositFirst() const;

private:
    void addModeChoice(const AppLocalizations &l10n);
    void generate();
    void setBusy(bool busy);

    state::Scope &_scope;
    QString _orderId;
    ui::Button *_cancel = nullptr;
    ui::Button *_confirm = nullptr;
    ui::RadioButton *_single = nullptr;
    ui::RadioButton *_depositFirst = nullptr;
    QLabel *_hint = nullptr;
    AppLoader *_generating = nullptr;
    QString _confirmLabel;
    bool _busy = false;
    std::optional<OrderInvoice> _generated;
};
