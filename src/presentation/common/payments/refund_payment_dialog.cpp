/*
 * Asks for a refund amount and closes accepted only with one that fits what is left of the
 * payment. The constructor works out the ceiling once, in cents, and proposes it in the field; the
 * refund button and the return key both lead to confirm, which checks the typed text against that
 * same ceiling. The amount is stored just before closing, for the caller to read. Nothing is
 * refunded here.
 */
#include "presentation/common/payments/refund_payment_dialog.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/readable_color.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/refund_rules.h"
#include "presentation/common/widgets/colors/alert_colors.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Colours the record-only notice; the refund button takes its colour from AlertColors instead.
const QColor kRefundWarning = argb(fixedcolors::kUmber);

// The refund moves money back, so its button takes the theme's warning colour.
void keepWarningFill(ui::Button *button)
{
    // Runs once now and again on each theme change, since the colours set are fixed values that
    // would otherwise stay those of the old theme. The button is the connection's context object,
    // so the connection ends with it.
    const auto apply = [button] {
        const QColor fill
            = AlertColors::resolve(ui::theme().colors.brightness, AlertTone::warning).foreground;
        button->setContainerColor(fill);
        button->setContentColor(ReadableColor::foreground(fill));
    };
    apply();
    QObject::connect(
        &ui::ThemeController::instance(), &ui::ThemeController::themeChanged, button, apply);
}

} // namespace

RefundPaymentDialog::RefundPaymentDialog(
    const Payment &payment, const DisplayCurrency &currency, QWidget *parent)
    : ui::Dialog(texts::refund(AppLocalizations::of(parent)), parent)
    , _ceilingCents(refundCeilingCents(payment))
    , _field(new ui::TextField(texts::refundAmount(AppLocalizations::of(parent))))
    , _refund(nullptr)
{
    const AppLocalizations l10n = AppLocalizations::of(parent);
    setObjectName(u"refundPaymentDialog"_s);
    // The label shows the whole payment without its sign, the field only what is left: for a
    // payment of -120.00 with 20.00 refunded already, the label says 120.00 and the field proposes
    // 100.00.
    const double fullAmount = std::fabs(payment.amount);
    const double leftToRefund = double(_ceilingCents) / 100;

    auto *paymentLine
        = new QLabel(texts::paymentAmount(l10n) + u": "_s + currency.format(fullAmount), this);
    paymentLine->setObjectName(u"refundPaymentAmount"_s);
    contentLayout()->addWidget(paymentLine);

    _field->setObjectName(u"refundAmountField"_s);
    _field->setPrefixText(currency.symbol + u' ');
    _field->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    InputFormatterBinding::bind(
        _field->lineEdit(), { std::make_shared<CurrencyInputFormatter>(currency.code, false) })
        ->setTextAsIs(CurrencyInputFormatter::format(currency.code, leftToRefund));
    contentLayout()->addWidget(_field);

    if (refundRouteOf(payment) == RefundRoute::recordOnly) {
        auto *notice = new QLabel(texts::refundMerchantAccountNotice(l10n), this);
        notice->setObjectName(u"refundMerchantNotice"_s);
        notice->setWordWrap(true);
        QFont font = notice->font();
        font.setPixelSize(13);
        notice->setFont(font);
        keepAccentText(notice, kRefundWarning);
        contentLayout()->addWidget(notice);
    }

    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"refundCancel"_s);
    // Unlike cancel, this action is given no dialog result: confirm decides whether the dialog may
    // close.
    _refund = addAction(texts::refund(l10n), ActionRole::Primary);
    _refund->setObjectName(u"refundConfirm"_s);
    keepWarningFill(_refund);
    connect(_refund, &ui::Button::clicked, this, &RefundPaymentDialog::confirm);
    connect(_field, &ui::TextField::returnPressed, this, &RefundPaymentDialog::confirm);
    // Waits for the event loop, so the focus is set after construction has finished. Selecting the
    // text lets typing replace the proposed amount at once.
    QTimer::singleShot(0, _field->lineEdit(), [edit = _field->lineEdit()] {
        edit->setFocus();
        edit->selectAll();
    });
}

// An amount that cannot be used shows an error and leaves the dialog open with its text. A usable
// one is stored before done, because whoever waits for the dialog reads it once it has closed.
void RefundPaymentDialog::confirm()
{
    const auto amount = refundAmountFromText(_field->text(), _ceilingCents);
    if (!amount) {
        SnackBarHelper::showError(this, texts::enterValidAmount(AppLocalizations::of(this)));
        return;
    }
    _amount = amount;
    done(QDialog::Accepted);
}
