/*
 * Asks for confirmation before an accepted quote is replaced and collects what happens to the
 * money already paid on it. When the payment has both amounts, askSupersede shows a summary and,
 * if refunds are allowed, two radio buttons whose handler writes into a shared SupersedeAnswer. It
 * touches one field per case: refundDifference when overpaid, paymentAction otherwise. The answer
 * starts with its defaults, which match the first choice and are returned unchanged if the user
 * confirms without switching.
 */
#include "presentation/features/quotes/quote_page/decisions/quote_supersede_dialog.h"

#include "core/utils/numbers/currency_formatter.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/features/quotes/quote_page/decisions/quote_supersede_terms.h"

#include "ui/buttons/button.h"
#include "ui/buttons/radio_button.h"
#include "ui/dialog.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kSupersedeAmber = 0xFFFB8C00;

// Without a currency code the amount is a bare number with two decimals, so 1234.5 becomes
// "1234.50".
QString supersedeMoney(const AppLocalizations &l10n, const SupersedePayment &payment, double amount)
{
    if (!payment.currency)
        return QString::number(amount, 'f', 2);
    return CurrencyFormatter::formatWithCode(
        *payment.currency, { l10n.languageCode(), l10n.countryCode() }, amount);
}

/// Two exclusive choices under the dialog's text; `first` starts chosen. Without `offerSecond`
/// the first is what happens, said as a line.
void addChoices(QVBoxLayout *column, const QString &first, const QString &second, bool offerSecond,
    const std::function<void(bool firstChosen)> &chosen)
{
    if (!offerSecond) {
        auto *only = new QLabel(first);
        only->setObjectName(u"supersedeOnlyChoice"_s);
        only->setWordWrap(true);
        column->addWidget(only);
        return;
    }
    auto *one = new ui::RadioButton(first);
    one->setObjectName(u"supersedeChoiceFirst"_s);
    one->setAutoExclusive(true);
    // Checked before toggled is connected, so the starting choice is not reported; the caller's
    // answer must already stand for it.
    one->setChecked(true);
    auto *two = new ui::RadioButton(second);
    two->setObjectName(u"supersedeChoiceSecond"_s);
    two->setAutoExclusive(true);
    // One connection covers both buttons: picking the second unchecks the first through
    // auto-exclusivity, which reports false, and going back reports true.
    QObject::connect(one, &ui::RadioButton::toggled, one, chosen);
    column->addWidget(one);
    column->addWidget(two);
}

} // namespace

QCoro::Task<std::optional<SupersedeAnswer>> askSupersede(
    QWidget *page, const SupersedePayment &payment, bool mayRefund)
{
    const AppLocalizations l10n = pageTexts(page);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::replaceAcceptedQuote(l10n), page->window());
    dialog->setObjectName(u"supersedeQuoteDialog"_s);
    dialog->setIconName(u"warning_amber"_s, QColor::fromRgba(kSupersedeAmber));
    dialog->setMessage(texts::markAcceptedSupersedeBody(l10n));
    // Shared because the radio handlers write to it while this coroutine is suspended, and both
    // sides need the same answer.
    auto answer = std::make_shared<SupersedeAnswer>();
    if (payment.hasAmounts()) {
        QVBoxLayout *column = dialog->contentLayout();
        column->addWidget(new ui::Divider);
        auto *heading = new QLabel(texts::supersedePaymentTitle(l10n));
        heading->setFont(ui::theme().font(ui::theme().text.titleSmall.withWeight(600)));
        column->addWidget(heading);
        auto *summary = new QLabel;
        summary->setObjectName(u"supersedePaymentSummary"_s);
        summary->setWordWrap(true);
        column->addWidget(summary);
        // Paid 1200 against a new total of 1000 takes this branch with 200 over. Equal amounts go
        // to the other one, with 0 remaining.
        if (payment.overpaid()) {
            summary->setText(texts::supersedeOverpay(
                l10n, supersedeMoney(l10n, payment, payment.overpayment())));
            addChoices(column, texts::supersedeActionKeepCredit(l10n),
                texts::supersedeActionRefundDifference(l10n), mayRefund,
                [answer](bool keep) { answer->refundDifference = !keep; });
        } else {
            // hasAmounts() above guarantees that both optionals hold a value here.
            summary->setText(texts::supersedePaymentCarryover(l10n,
                supersedeMoney(l10n, payment, *payment.netPaid),
                supersedeMoney(l10n, payment, *payment.newTotal),
                supersedeMoney(l10n, payment, payment.remaining())));
            addChoices(column, texts::supersedeActionCarryCredit(l10n),
                texts::supersedeActionRefund(l10n), mayRefund, [answer](bool carry) {
                    answer->paymentAction = carry ? u"carry_over"_s : u"refund"_s;
                });
        }
    }
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"supersedeCancel"_s);
    dialog->addAction(texts::confirm(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"supersedeConfirm"_s);
    // A close that does not count as accepted drops the answer, even if a radio button had changed
    // it.
    auto answering = answerOf<bool>(dialog.data(), finishedAccepted);
    if (!co_await std::move(answering))
        co_return std::nullopt;
    co_return *answer;
}
