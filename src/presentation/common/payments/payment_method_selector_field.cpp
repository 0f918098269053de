/*
 * A form field that follows the list of active payment methods and shows it as loading, failed or
 * ready with the current value. List states come in through render and the value through setValue;
 * the two meet in showValue. A pick in the sheet, or the automatic first choice, goes out through
 * `_onChanged` and leaves `_value` alone, so the field changes only when the owner calls setValue
 * in return.
 */
#include "presentation/common/payments/payment_method_selector_field.h"

#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/payments/methods/payment_methods_notifier.h"
#include "presentation/common/payments/payment_method_field_box.h"
#include "presentation/common/payments/payment_method_picker_sheet.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"

#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kSheetShare = 0.65;

} // namespace

PaymentMethodSelectorField::PaymentMethodSelectorField(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _l10n(pageTexts(parent))
    , _box(new PaymentMethodFieldBox(texts::paymentMethod(_l10n), this))
{
    setObjectName(u"paymentMethodSelector"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    layout->addWidget(_box, 1, Qt::AlignTop);
    connect(_box, &PaymentMethodFieldBox::tapped, this, &PaymentMethodSelectorField::openPicker);
    // Comes after `_box` is made, because render writes to it.
    _subscription = state::watch(scope, activePaymentMethodsProvider, this,
        [this](const state::AsyncValue<QList<PaymentMethod>> &methods) { render(methods); });
}

PaymentMethodSelectorField::~PaymentMethodSelectorField()
{
    // The sheet is built on the window, not on this field, and its callbacks hold `this`, so it
    // must go with the field.
    if (_picker)
        _picker->deleteLater();
}

void PaymentMethodSelectorField::setValue(const std::optional<PaymentMethod> &value)
{
    _value = value;
    // While the list is loading or has failed, the value is just stored; render shows it once the
    // list arrives.
    if (_methods.hasValue() && !_methods.hasError())
        showValue();
}

void PaymentMethodSelectorField::setOnManage(std::function<void()> onManage)
{
    // Removing the old button first lets a second call replace it, and an empty function simply
    // take it away.
    delete _manage;
    _manage = nullptr;
    if (!onManage)
        return;
    auto *button = new ui::IconButton(u"settings"_s, ui::IconButton::Variant::Standard, this);
    button->setObjectName(u"managePaymentMethods"_s);
    button->setToolTip(texts::managePaymentMethods(_l10n));
    connect(button, &ui::IconButton::clicked, this, std::move(onManage));
    layout()->addWidget(button);
    static_cast<QHBoxLayout *>(layout())->setAlignment(button, Qt::AlignTop);
    _manage = button;
}

bool PaymentMethodSelectorField::validate()
{
    if (!_methods.hasValue() || _methods.hasError())
        return true;
    // An empty text clears the error of an earlier attempt.
    _box->setErrorText(_value ? QString() : texts::pleaseSelectPaymentMethod(_l10n));
    return _value.has_value();
}

void PaymentMethodSelectorField::render(const state::AsyncValue<QList<PaymentMethod>> &methods)
{
    // Stored before anything is shown, because showValue leads to scheduleFirstChoice, which reads
    // `_methods`.
    _methods = methods;
    if (methods.hasValue() && !methods.hasError()) {
        showValue();
        return;
    }
    // An error wins even when the state still carries a list.
    if (methods.hasError())
        _box->showFailure(texts::errorLoadingPaymentMethods(_l10n));
    else
        _box->showLoading();
}

void PaymentMethodSelectorField::showValue()
{
    _box->showChoice(_value, texts::pleaseSelectPaymentMethod(_l10n));
    if (!_value)
        scheduleFirstChoice();
}

void PaymentMethodSelectorField::scheduleFirstChoice()
{
    if (!_methods.hasValue() || _methods.value().isEmpty())
        return;
    // After this turn, so that the owner is not changed while it builds the field.
    QTimer::singleShot(0, this, [this] {
        // Tested again because the owner may have set a value, or the list may have changed, since
        // the call was queued. If two calls are queued, the second does nothing once the first has
        // led to a value.
        if (!_value && _methods.hasValue() && !_methods.value().isEmpty() && _onChanged)
            _onChanged(_methods.value().first());
    });
}

ui::BottomSheet *PaymentMethodSelectorField::picker() const
{
    return _picker;
}

void PaymentMethodSelectorField::openPicker()
{
    // An existing sheet blocks a second one; the QPointer turns null when the sheet is destroyed.
    if (!_methods.hasValue() || _methods.hasError() || _picker)
        return;
    auto *content = new PaymentMethodPickerSheet(
        _l10n, _methods.value(), _value, [this](const PaymentMethod &method) { choose(method); },
        [this] {
            // The content is made before its sheet, so the callback looks `_picker` up when it
            // runs.
            if (_picker)
                _picker->reject();
        });
    _picker = AppBottomSheet::build(window(), content, kSheetShare);
    _picker->open();
}

void PaymentMethodSelectorField::choose(const PaymentMethod &method)
{
    // The owner hears of the pick before the sheet is accepted.
    if (_onChanged)
        _onChanged(method);
    if (_picker)
        _picker->accept();
}
