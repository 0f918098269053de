/*
 * Collects money for a project in one of two ways from the same amount and description. Charging
 * confirms the amount and client, hides the sheet and opens the charge page, whose answer decides
 * whether the sheet closes or comes back. Sending a link keeps the sheet busy and locked during
 * the request, then closes it and shows the outcome on the parent page. Both ways validate the
 * amount first, and both run as coroutines that check that the sheet still exists after each wait.
 */
#include "presentation/common/payments/request_project_payment_sheet.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/optional_text.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/project_payment_sheets.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/card_fee_notice.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/payment_link_result_dialog.h"
#include "presentation/common/payments/payment_sheet_parts.h"
#include "presentation/common/payments/payment_writes_holder.h"
#include "presentation/common/payments/project_payment_request.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <nlohmann/json.hpp>

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Building the query through QUrlQuery keeps free text such as the description from breaking the
// address: an ampersand in it is encoded instead of starting a new item.
QString chargeLocation(const QList<std::pair<QString, QString>> &items)
{
    QUrl url(locationOf(routeids::paymentCharge));
    QUrlQuery query;
    for (const auto &[key, value] : items)
        query.addQueryItem(key, value);
    url.setQuery(query);
    return url.toString();
}

} // namespace

// The member order matters: _l10n is set before the fields that take their labels from it, and
// _charge reads mayCharge from _target, since the parameter has been moved from by then. Without
// mayCharge there is no charge button, and the rest of the class has to allow for a null _charge.
RequestProjectPaymentSheet::RequestProjectPaymentSheet(
    state::Scope &scope, ProjectPaymentRequestTarget target, QWidget *parent)
    : ui::BottomSheet(parent)
    , _scope(scope)
    , _target(std::move(target))
    , _l10n(AppLocalizations::of(parent))
    , _amount(new ui::TextField(texts::paymentAmount(_l10n)))
    , _description(new ui::TextField(optionalFieldLabel(_l10n, texts::description(_l10n))))
    , _charge(_target.mayCharge
              ? paymentSheetButton(texts::chargeNow(_l10n), u"credit_card"_s, true)
              : nullptr)
    , _link(paymentSheetButton(texts::generatePaymentLink(_l10n), u"link"_s, false))
{
    setObjectName(u"requestProjectPaymentSheet"_s);
    addPaymentSheetHead(
        this, scope, texts::collectPayment(_l10n), texts::collectPaymentHelper(_l10n));
    QVBoxLayout *layout = contentLayout();
    layout->setSpacing(ui::theme().spacing.md);
    _amount->setObjectName(u"requestPaymentAmount"_s);
    setUpPaymentAmountField(
        _amount, displayCurrencyOf(_scope.read(userSettingsProvider).valueOrNull()));
    layout->addWidget(_amount);
    _description->setObjectName(u"requestPaymentDescription"_s);
    layout->addWidget(_description);
    layout->addWidget(new CardFeeNotice(scope, this));
    _link->setObjectName(u"requestPaymentLink"_s);
    connect(_link, &ui::Button::clicked, this, &RequestProjectPaymentSheet::sendPaymentLink);
    if (_charge) {
        _charge->setObjectName(u"requestPaymentCharge"_s);
        connect(_charge, &ui::Button::clicked, this, &RequestProjectPaymentSheet::chargeNow);
        layout->addWidget(_charge);
    }
    layout->addWidget(_link);
    // Focuses the amount once the event loop runs, after the sheet has been built.
    QTimer::singleShot(0, _amount->lineEdit(), qOverload<>(&QWidget::setFocus));
}

// Writes the error text on every call, so a message from an earlier try is replaced once the
// amount is valid. The text is parsed only after it passed the check.
std::optional<double> RequestProjectPaymentSheet::validAmount()
{
    const std::optional<QString> problem = paymentAmountProblem(_l10n, _amount->text());
    _amount->setErrorText(problem.value_or(QString()));
    if (problem)
        return std::nullopt;
    return CurrencyInputFormatter::parse(_amount->text());
}

// Locks or frees the buttons and dismissal together with the flag that done() looks at. Only the
// link request sets it to true, yet the charge button shows the hourglass too, as both buttons are
// blocked meanwhile.
void RequestProjectPaymentSheet::setBusy(bool busy)
{
    _busy = busy;
    setDismissible(!busy);
    _link->setEnabled(!busy);
    if (_charge) {
        _charge->setEnabled(!busy);
        _charge->setIconName(busy ? u"hourglass_top"_s : u"credit_card"_s);
    }
}

// Can be called from outside the class, so it checks for itself that no request is running and
// that charging is offered.
void RequestProjectPaymentSheet::chargeNow()
{
    if (_busy || !_charge)
        return;
    if (const std::optional<double> amount = validAmount())
        runForOwner(this, [this, amount = *amount] { return runCharge(amount); });
}

QCoro::Task<void> RequestProjectPaymentSheet::runCharge(double amount)
{
    // The sheet can be destroyed during any of the waits below, so self is tested after each one
    // before a member is touched.
    QPointer<RequestProjectPaymentSheet> self(this);
    // The charge page takes whatever its address says, so the amount and the client are
    // confirmed here before a card is asked for.
    const DisplayCurrency currency
        = displayCurrencyOf(_scope.read(userSettingsProvider).valueOrNull());
    const QString client
        = _target.clientName.isEmpty() ? texts::chargeWithoutClient(_l10n) : _target.clientName;
    ConfirmationDialogOptions options { .confirmLabel = texts::chargeNow(_l10n),
        .iconName = u"credit_card"_s };
    auto asking = ConfirmationDialog::ask(this, texts::chargeNow(_l10n),
        texts::chargeCardQuestion(_l10n, currency.format(amount), client), options);
    const std::optional<bool> confirmed = co_await std::move(asking);
    // Going on takes an explicit yes: a refusal and a dialog closed without an answer both leave
    // the sheet open as it was.
    if (!self || confirmed != true)
        co_return;
    // Looked up before the sheet is hidden, so that without a router it stays visible.
    router::Router *router = routerOf(this);
    if (!router)
        co_return;
    const QString location = chargeLocation(
        chargeQuery(amount, _target.clientId, _target.projectId, _description->text()));
    // The charge page shows in place of the sheet, which comes back unless the card was charged.
    hide();
    // Waits until the charge page is left. An answer that is empty or false means no charge was
    // made, so the sheet is shown again with its input intact.
    const QVariant charged = co_await router->push(location);
    if (!self)
        co_return;
    if (!charged.toBool()) {
        show();
        co_return;
    }
    // Fetched before closing, because the message has to appear on the page and outlive the sheet.
    QWidget *page = parentWidget();
    done(QDialog::Accepted);
    SnackBarHelper::showSuccess(page, texts::paymentRecordedSuccessfully(pageTexts(page)));
}

void RequestProjectPaymentSheet::sendPaymentLink()
{
    if (_busy)
        return;
    const std::optional<double> amount = validAmount();
    if (!amount)
        return;
    // Set before the request starts, so a second click cannot send another one. A failure frees
    // the sheet with its input kept for a new try; on success runPaymentLink frees it.
    setBusy(true);
    runAction(this, [this, amount = *amount] { return runPaymentLink(amount); },
        { .failed = [this](std::exception_ptr) { setBusy(false); } });
}

QCoro::Task<void> RequestProjectPaymentSheet::runPaymentLink(double amount)
{
    QPointer<RequestProjectPaymentSheet> self(this);
    const auto writes = _scope.notifier(paymentWritesProvider);
    const std::optional<QString> description = trimmedOrNone(_description->text());
    const QString projectId = _target.projectId;
    auto sending = writes->sendPaymentLink(description, projectId, amount);
    const nlohmann::ordered_json reply = co_await std::move(sending);
    if (!self)
        co_return;
    // Both values are checked for presence and type before they are read, since get would throw on
    // the wrong type. A pay_link of null therefore counts as no link, and a missing email_sent as
    // false.
    const auto linkValue = reply.find("pay_link");
    const QString link = linkValue != reply.end() && linkValue->is_string()
        ? QString::fromStdString(linkValue->get<std::string>())
        : QString();
    const auto sentValue = reply.find("email_sent");
    const bool emailSent
        = sentValue != reply.end() && sentValue->is_boolean() && sentValue->get<bool>();
    // Copies what the outcome needs, so that nothing after done() depends on the sheet's members.
    QWidget *page = parentWidget();
    const AppLocalizations l10n = _l10n;
    state::Scope &scope = _scope;
    const QString clientName = _target.clientName;
    // Has to come before done(), which ignores the call while the sheet is busy and would leave it
    // open.
    setBusy(false);
    done(QDialog::Accepted);
    // A link takes precedence and is shown in its own dialog, which also learns whether the email
    // went out. With only the email sent a message names the client; with neither, it just says
    // that the invoice was created.
    if (!link.isEmpty()) {
        auto *dialog = new PaymentLinkResultDialog(scope, { clientName, emailSent, link }, page);
        // No pointer to the dialog is kept, so it deletes itself on closing.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    } else if (emailSent) {
        SnackBarHelper::showSuccess(page, texts::paymentLinkSent(l10n, clientName));
    } else {
        SnackBarHelper::showSuccess(page, texts::invoiceCreated(l10n));
    }
}

// Accepting and rejecting a dialog both end in done(), so refusing here keeps the sheet open until
// the request has answered.
void RequestProjectPaymentSheet::done(int result)
{
    if (_busy)
        return;
    ui::BottomSheet::done(result);
}

QCoro::Task<void> showRequestProjectPaymentSheet(
    QWidget *context, state::Scope &scope, ProjectPaymentRequestTarget target)
{
    if (!context)
        co_return;
    // The parent may destroy the sheet while this waits, hence the guarded pointer. Otherwise the
    // sheet is deleted here, as it would stay a hidden child of the context after closing.
    QPointer<RequestProjectPaymentSheet> sheet
        = new RequestProjectPaymentSheet(scope, std::move(target), context);
    sheet->open();
    auto pending = DialogClosed(sheet.data());
    co_await std::move(pending);
    if (sheet)
        sheet->deleteLater();
}
