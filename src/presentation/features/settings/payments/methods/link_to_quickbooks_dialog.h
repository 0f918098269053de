#pragma once

#include "data/models/accounting/quickbooks_tax_mappings.h"
#include "data/models/billing/payment_method.h"

#include "state/subscription.h"
#include "ui/dialog.h"

#include <QString>

#include <optional>

class AppDropdownField;
class ErrorState;
class QLabel;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
} // namespace ui

/// QuickBooks methods that a company method may be linked to: active, and linked to none yet;
/// in their list order.
QList<QuickBooksPaymentMethod> linkCandidates(const QList<QuickBooksPaymentMethod> &methods);

/// Chooses the QuickBooks payment method that one of the company's methods is linked to. Link
/// hands the choice to the page, which closes the dialog and makes the link. A failed read of the
/// QuickBooks methods is shown with a retry.
class LinkToQuickBooksDialog : public ui::Dialog {
    Q_OBJECT
public:
    LinkToQuickBooksDialog(
        state::Scope &scope, const PaymentMethod &method, QWidget *parent = nullptr);

    [[nodiscard]] AppDropdownField *choiceField() const { return _choice; }
    [[nodiscard]] ui::Button *linkButton() const { return _link; }

signals:
    void linkRequested(const QString &quickBooksPaymentMethodId);

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    void render();

    state::Scope &_scope;
    QWidget *_loader;
    QLabel *_message;
    ErrorState *_failure;
    QLabel *_prompt;
    AppDropdownField *_choice;
    std::optional<QString> _chosen;
    bool _linking = false;
    ui::Button *_link;
    state::Subscription _methods;
};
