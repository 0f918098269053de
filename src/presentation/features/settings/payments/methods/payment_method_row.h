#pragma once

#include "data/models/accounting/quickbooks_tax_mappings.h"
#include "data/models/billing/payment_method.h"

#include "ui/card.h"

#include <optional>

class AppLocalizations;
class QLabel;

namespace ui {
class IconButton;
class Switch;
} // namespace ui

/// One payment method in the company's list: its icon, name, state, gateway and QuickBooks
/// link, its switch, its actions and the handle it is dragged by. It changes nothing itself: the
/// page hears each request.
class PaymentMethodRow : public ui::Card {
    Q_OBJECT
public:
    /// `quickBooksConnected` offers the QuickBooks menu: linking an unlinked method, unlinking a
    /// linked one.
    PaymentMethodRow(const AppLocalizations &l10n, PaymentMethod method,
        std::optional<QuickBooksPaymentMethodMapping> mapping, bool quickBooksConnected,
        QWidget *parent = nullptr);

    [[nodiscard]] const PaymentMethod &method() const { return _method; }
    [[nodiscard]] QWidget *dragHandle() const { return _handle; }
    [[nodiscard]] ui::Switch *activeSwitch() const { return _active; }

signals:
    void activeToggled();
    void editRequested();
    void deleteRequested();
    void linkRequested();
    void unlinkRequested(const QuickBooksPaymentMethodMapping &mapping);

private:
    QWidget *buildSubtitle(const AppLocalizations &l10n);
    void openQuickBooksMenu(ui::IconButton *anchor);

    PaymentMethod _method;
    std::optional<QuickBooksPaymentMethodMapping> _mapping;
    ui::Switch *_active;
    QWidget *_handle;
};
