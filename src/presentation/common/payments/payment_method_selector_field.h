#pragma once

#include "data/models/billing/payment_method.h"
#include "l10n/app_localizations.h"

#include "state/async_value.h"
#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class PaymentMethodFieldBox;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class BottomSheet;
}

/// The form field with which payment forms pick one of the company's active payment methods.
/// The owner keeps the choice: a pick reaches `onChanged` and the owner sets the new value.
/// While the owner has none, the field picks the first method of the list itself.
class PaymentMethodSelectorField : public QWidget {
    Q_OBJECT
public:
    using OnChanged = std::function<void(const PaymentMethod &)>;

    explicit PaymentMethodSelectorField(state::Scope &scope, QWidget *parent = nullptr);
    ~PaymentMethodSelectorField() override;

    void setValue(const std::optional<PaymentMethod> &value);
    [[nodiscard]] const std::optional<PaymentMethod> &value() const { return _value; }
    void setOnChanged(OnChanged onChanged) { _onChanged = std::move(onChanged); }
    /// With an action, a settings button stands beside the field.
    void setOnManage(std::function<void()> onManage);
    /// Shows "Please select a payment method" while none is chosen; only once the list is
    /// loaded (a failed list takes no part in the form's validation).
    bool validate();

    /// Opens the searchable sheet of the loaded methods; nothing while they are not loaded.
    void openPicker();
    /// The open sheet; none while it is closed. Out of line: a pointer of a type declared only.
    [[nodiscard]] ui::BottomSheet *picker() const;
    [[nodiscard]] PaymentMethodFieldBox *box() const { return _box; }

private:
    void render(const state::AsyncValue<QList<PaymentMethod>> &methods);
    void showValue();
    void scheduleFirstChoice();
    void choose(const PaymentMethod &method);

    AppLocalizations _l10n;
    PaymentMethodFieldBox *_box;
    QWidget *_manage = nullptr;
    state::AsyncValue<QList<PaymentMethod>> _methods
        = state::AsyncValue<QList<PaymentMethod>>::loading();
    std::optional<PaymentMethod> _value;
    OnChanged _onChanged;
    QPointer<ui::BottomSheet> _picker;
    state::Subscription _subscription;
};
