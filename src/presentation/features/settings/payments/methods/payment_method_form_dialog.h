#pragma once

#include "data/models/billing/payment_method.h"

#include "state/subscription.h"
#include "ui/dialog.h"

#include <QList>
#include <QString>

#include <optional>

class AppDropdownField;
class ErrorState;
class QAbstractButton;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class TextField;
} // namespace ui

/// What the method form saves: the name, the chosen icon and the chosen gateway (none: none).
struct PaymentMethodFormValues {
    QString name;
    std::optional<QString> icon;
    std::optional<QString> paymentGatewayId;

    bool operator==(const PaymentMethodFormValues &) const = default;
};

/// Adds or edits one payment method: its name, a gateway it is tied to, and its icon. Save hands
/// the values to the page, which writes them; the dialog stays as it is, Save disabled, until the
/// page closes it, or gives the form back with what was typed when the write is refused. A failed
/// read of the gateways is shown in place of the gateway choice, with a retry.
class PaymentMethodFormDialog : public ui::Dialog {
    Q_OBJECT
public:
    PaymentMethodFormDialog(
        state::Scope &scope, std::optional<PaymentMethod> method, QWidget *parent = nullptr);

    [[nodiscard]] ui::TextField *nameField() const { return _name; }
    [[nodiscard]] AppDropdownField *gatewayField() const { return _gateway; }
    [[nodiscard]] const QList<QAbstractButton *> &iconTiles() const { return _tiles; }
    [[nodiscard]] const std::optional<QString> &chosenIcon() const { return _icon; }
    void save();
    /// The page's write was refused: the form takes edits and Save again.
    void saveFailed();

signals:
    void saveRequested(const PaymentMethodFormValues &values);

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    QWidget *buildIconGrid();
    void chooseIcon(const QString &name);
    void showGateways();
    void setSaving(bool saving);

    state::Scope &_scope;
    ui::TextField *_name;
    AppDropdownField *_gateway;
    ErrorState *_gatewayFailure;
    std::optional<QString> _icon;
    std::optional<QString> _gatewayId;
    QList<QAbstractButton *> _tiles;
    ui::Button *_cancel;
    ui::Button *_save;
    bool _saving = false;
    state::Subscription _gateways;
};
