#pragma once

#include "data/models/accounting/quickbooks_tax_mappings.h"
#include "data/models/billing/payment_method.h"

#include "state/subscription.h"

#include <QWidget>

#include <optional>

class FloatingPageButton;
class HolderArea;
class ListPageHeader;
class PaymentMethodFormDialog;
struct PaymentMethodFormValues;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class IconButton;
} // namespace ui

/// The company's payment methods in the company's order, under the payment notifications card:
/// adding, editing, switching, deleting and dragging them into another order, putting back the
/// default set, and their links with QuickBooks while the company is connected.
class PaymentMethodsScreen : public QWidget {
    Q_OBJECT
public:
    explicit PaymentMethodsScreen(state::Scope &scope, QWidget *parent = nullptr);

    void showMethodDialog(const std::optional<PaymentMethod> &method);

private:
    void render();
    QWidget *buildList(const QList<PaymentMethod> &methods);
    [[nodiscard]] bool quickBooksConnected() const;
    void store(const std::optional<PaymentMethod> &method, const PaymentMethodFormValues &values,
        PaymentMethodFormDialog *dialog);
    void toggleActive(const PaymentMethod &method);
    void confirmDelete(const PaymentMethod &method);
    void reorder(const QList<PaymentMethod> &methods, int oldIndex, int newIndex);
    void openMenu();
    void resetToDefaults();
    void confirmImport();
    void showLinkDialog(const PaymentMethod &method);
    void confirmUnlink(const QuickBooksPaymentMethodMapping &mapping);

    state::Scope &_scope;
    ListPageHeader *_header = nullptr;
    HolderArea *_body = nullptr;
    FloatingPageButton *_add = nullptr;
    ui::IconButton *_import = nullptr;
    ui::IconButton *_menu = nullptr;
    state::Subscription _methods;
    state::Subscription _connection;
    state::Subscription _mappings;
};
