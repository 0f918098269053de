/*
 * Shows one payment and runs the actions staff take on it. The constructor builds the bar once,
 * watches four providers and renders; a change in one of them renders again, and pageView then
 * builds a new tree from the payment's current value. The buttons of that tree hold a copy of the
 * payment and lead to handlers for dialogs, links and writes. The flags _exporting, _linking and
 * _checkingRefund live on the screen because the cards are rebuilt: a handler sets its flag,
 * renders to disable the button, and clears the flag on success and failure alike.
 */
#include "presentation/features/billing/payment_detail/payment_detail_screen.h"

#include "core/navigation/pop_or_go.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/app_colors.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/open_outside.h"
#include "presentation/common/payments/delete_payment_dialog.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/payments/payment_gateway_text.h"
#include "presentation/common/payments/payment_link_pickers.h"
#include "presentation/common/payments/payment_sheet_parts.h"
#include "presentation/common/payments/payment_writes_holder.h"
#include "presentation/common/payments/payments_provider.h"
#include "presentation/common/payments/record_manual_deposit_dialog.h"
#include "presentation/common/payments/refund_payment_flow.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/quickbooks/quickbooks_address.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/billing/payment_detail/correct_amount_dialog.h"
#include "presentation/features/billing/payment_detail/payment_detail_cards.h"
#include "presentation/features/billing/payment_detail/payment_detail_rules.h"
#include "presentation/features/billing/payment_detail/payment_quickbooks_card.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <nlohmann/json.hpp>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace paymentdetailscreen {
namespace {

constexpr int kButtonHeight = 44;

// Gives none while the settings have no value, which leaves the fallback to the caller; pageView
// then takes the clock from the language alone.
std::optional<UserSettings> settingsOf(state::Scope &scope)
{
    const auto settings = scope.read(userSettingsProvider);
    if (!settings.hasValue())
        return std::nullopt;
    return settings.value();
}

ui::Button *actionButton(const QString &text, const QString &icon, const QString &name,
    ui::Button::Variant variant = ui::Button::Variant::Outlined, QColor colour = {})
{
    auto *button = new ui::Button(text, variant);
    button->setObjectName(name);
    button->setIconName(icon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(kButtonHeight);
    // The default QColor is invalid and leaves the button's own content colour. A given colour is
    // fitted to the theme's brightness at this moment, so it is worked out anew only when the
    // button is rebuilt.
    if (colour.isValid())
        button->setContentColor(AppColors::accentOn(colour, ui::theme().brightness()));
    return button;
}

} // namespace
} // namespace paymentdetailscreen

// The order matters: titleBar sets _export and _delete, and _area is made next, because render
// uses all three without testing them for null.
PaymentDetailScreen::PaymentDetailScreen(state::Scope &scope, QString paymentId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _paymentId(std::move(paymentId))
{
    setObjectName(u"paymentDetailScreen"_s);
    auto *layout = ui::column(this, 0, { titleBar() });
    _area = new HolderArea(u"paymentDetail"_s);
    layout->addWidget(_area, 1);
    // The providers deliver values of different types, so the lambda is generic and ignores its
    // argument; render reads what it needs from the scope itself.
    const auto again = [this](const auto &) { render(); };
    _watches.push_back(state::watch(scope, paymentProvider(_paymentId), this, again));
    _watches.push_back(state::watch(scope, userSettingsProvider, this, again));
    _watches.push_back(state::watch(scope, financialVisibilityProvider, this, again));
    _watches.push_back(state::watch(scope, quickBooksConnectionProvider, this, again));
    // Draws the state the providers have now, whether or not they change later.
    render();
}

// Called once, from the constructor. It leaves both buttons for renderBar to show or hide, since
// no payment is known here.
QWidget *PaymentDetailScreen::titleBar()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *bar = new QWidget;
    bar->setObjectName(u"paymentDetailBar"_s);
    QHBoxLayout *row = ui::row(bar, theme.spacing.xs, {},
        QMargins(theme.spacing.lg, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm));
    auto *title = new QLabel(texts::paymentDetails(l10n));
    title->setObjectName(u"paymentDetailTitle"_s);
    title->setFont(theme.font(theme.text.titleLarge));
    row->addWidget(title, 1);
    _export = new ui::IconButton(u"cloud_upload"_s);
    _export->setObjectName(u"paymentDetailExport"_s);
    _export->setToolTip(texts::exportToQuickBooks(l10n));
    // The bar outlives the renders, so the payment is read at the click. A copy taken here would
    // go stale, unlike the copies in the page's buttons, which are rebuilt with the page.
    connect(_export, &ui::IconButton::clicked, this, [this] {
        const auto payment = _scope.read(paymentProvider(_paymentId));
        if (payment.hasValue())
            exportToQuickBooks(payment.value());
    });
    row->addWidget(_export);
    _delete = new ui::IconButton(u"delete"_s);
    _delete->setObjectName(u"paymentDetailDelete"_s);
    _delete->setToolTip(texts::delete_(l10n));
    connect(_delete, &ui::IconButton::clicked, this, [this] {
        const auto payment = _scope.read(paymentProvider(_paymentId));
        if (payment.hasValue())
            remove(payment.value());
    });
    row->addWidget(_delete);
    return bar;
}

// A null payment means there is none to act on, and both buttons are hidden. The pointer is only
// used during the call.
void PaymentDetailScreen::renderBar(const Payment *payment)
{
    const auto connection = _scope.read(quickBooksConnectionProvider);
    // Two levels are tested: the provider has a value, and that value holds a connection. While
    // the first is missing the page counts as not connected.
    const bool connected = connection.hasValue() && connection.value().has_value();
    // Export is offered only for a completed payment without a QuickBooks id. Once a render sees
    // that id the button goes, so the same payment is not offered for export twice.
    _export->setVisible(payment && !payment->quickbooksPaymentId
        && payment->status == PaymentStatus::Completed && connected
        && signedInMay(_scope, u"payments.create"_s));
    _export->setEnabled(!_exporting);
    _delete->setVisible(payment && payment->status != PaymentStatus::Refunded
        && signedInMay(_scope, u"payments.create"_s));
}

// The one way the page is redrawn: the watches call it, and so do the handlers after they change a
// flag. The flags must be set before the call, because the new widgets take their enabled state
// from them.
void PaymentDetailScreen::render()
{
    const auto value = _scope.read(paymentProvider(_paymentId));
    // A value that comes together with an error counts as not shown, so the bar offers no action
    // on it.
    const bool shown = value.hasValue() && !value.hasError();
    renderBar(shown ? &value.value() : nullptr);
    // The position is taken before show, which can replace the content. Content that is missing or
    // is no scroll area gives 0.
    auto *scroll = qobject_cast<QScrollArea *>(_area->content());
    const int scrolled = scroll ? scroll->verticalScrollBar()->value() : 0;
    _area->show<Payment>(
        value, [this] { reload(); }, [this](const Payment &payment) { return pageView(payment); });
    // Looked up again because the earlier pointer may belong to content that show has replaced.
    if (auto *now = qobject_cast<QScrollArea *>(_area->content()))
        now->verticalScrollBar()->setValue(scrolled);
}

// Does not render itself; a newly loaded payment reaches the page through the paymentProvider
// watch set up in the constructor.
void PaymentDetailScreen::reload()
{
    _scope.invalidate(paymentProvider(_paymentId));
}

DisplayCurrency PaymentDetailScreen::currency(const Payment &payment) const
{
    return displayCurrencyOf(
        paymentdetailscreen::settingsOf(_scope), payment.currency.value_or(QString()));
}

QString PaymentDetailScreen::money(const Payment &payment, double amount) const
{
    return currency(payment).format(amount);
}

// Builds the whole page anew and returns it inside a QScrollArea. The outer type matters: render
// casts the content to QScrollArea to carry the scroll position over, and a wrapper around it
// would lose that.
QWidget *PaymentDetailScreen::pageView(const Payment &payment)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const std::optional<UserSettings> settings = paymentdetailscreen::settingsOf(_scope);
    // The page's language, with the clock the user chose.
    const LocaleCode language { l10n.languageCode(), l10n.countryCode() };
    const DateFormatContext dates = settings ? DateFormatContext(language, settings->timeFormat)
                                             : DateFormatContext::fromLocale(language);
    // The money callable owns a copy of the payment, so it does not depend on the reference passed
    // to this method. It does use the screen, and must not outlive it.
    const PaymentPageFormats formats { .money
        = [this, payment](double amount) { return money(payment, amount); },
        .when = paymentWhenLabel(payment.paymentDate.toQDateTime(), u"yMMMd"_s, dates),
        .showAmounts = _scope.read(financialVisibilityProvider) };
    auto *content = new QWidget;
    content->setObjectName(u"paymentDetailContent"_s);
    QVBoxLayout *column = ui::column(content, theme.spacing.md, {}, theme.spacing.page);
    column->addWidget(paymentHeaderCard(_scope, payment, formats, l10n));
    if (hasPaymentDetails(payment))
        column->addWidget(paymentDetailsCard(payment, l10n));
    // The records must be present, be a JSON object and hold at least one entry; an empty object
    // would give a card without content.
    if (payment.related && payment.related->isObject() && !payment.related->json().empty()) {
        column->addWidget(relatedRecordsCard(
            payment, l10n, [this](const QString &location) { pushLocation(this, location); }));
    }
    // A payment without a gateway answer yields a JSON null here, so hasGatewayDetails gets a
    // value to judge in both cases.
    const nlohmann::ordered_json response
        = payment.gatewayResponse ? payment.gatewayResponse->json() : nlohmann::ordered_json();
    if (payment.gateway && hasGatewayDetails(response))
        column->addWidget(gatewayDetailsCard(payment, l10n));
    // Both section builders return null when they have nothing to offer, and a null widget must
    // not be added to the column.
    if (QWidget *quickBooks = quickBooksSection(payment))
        column->addWidget(quickBooks);
    if (QWidget *actions = actionsSection(payment))
        column->addWidget(actions);
    // The scroll area stretches the content to its own height, and this takes up the spare room so
    // that the cards stay together at the top.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"paymentDetailScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

// Turns the screen's flags, the connection and the user's right into the plain state the card
// draws, then ties the card's signals to the handlers. The card starts nothing on its own. Returns
// null when there is no card for this payment.
QWidget *PaymentDetailScreen::quickBooksSection(const Payment &payment)
{
    const auto connection = _scope.read(quickBooksConnectionProvider);
    PaymentQuickBooksState state { .connected
        = connection.hasValue() && connection.value().has_value(),
        .exporting = _exporting,
        .linking = _linking,
        .checkingRefund = _checkingRefund,
        .mayChange = signedInMay(_scope, u"payments.create"_s) };
    // Stays unset without a sync time; the card tests the same field before it shows the line.
    if (payment.quickbooksSyncedAt)
        state.syncedAt = paymentMomentText(
            paymentClockOf(_scope, pageTexts(this)), *payment.quickbooksSyncedAt, u"yMMMd"_s);
    auto *card = paymentQuickBooksCard(payment, state, pageTexts(this));
    if (!card)
        return nullptr;
    connect(card, &PaymentQuickBooksCard::exportAsked, this,
        [this, payment] { exportToQuickBooks(payment); });
    // The lambda only starts the coroutine and returns its task; the payment is copied into the
    // coroutine's parameter, so it lasts through the wait for the picker.
    connect(card, &PaymentQuickBooksCard::linkAsked, this, [this, payment] {
        runForOwner(this, [this, payment] { return linkToQuickBooks(payment); });
    });
    connect(card, &PaymentQuickBooksCard::viewAsked, this, [this, payment] {
        if (payment.quickbooksPaymentId)
            openInQuickBooks(this, _scope, u"recvpayment?txnId="_s + *payment.quickbooksPaymentId);
    });
    connect(card, &PaymentQuickBooksCard::refundCheckAsked, this,
        [this, payment] { checkRefundStatus(payment); });
    return card;
}

// Draws the list from paymentPageActions in its order, one button per action, and returns null
// when the section would not apply.
QWidget *PaymentDetailScreen::actionsSection(const Payment &payment)
{
    using Action = PaymentPageAction;
    using paymentdetailscreen::actionButton;
    // Tested apart from the list, which can hold entries for a closed payment. A refunded one with
    // the right to record still yields toggleDeposit, but none of these tests passes, so no
    // section appears.
    const bool offered = canRefund(payment) || isPendingDeposit(payment)
        || payment.status == PaymentStatus::Pending || payment.status == PaymentStatus::Completed;
    const QList<Action> actions = paymentPageActions(payment,
        { .mayRecord = signedInMay(_scope, u"payments.create"_s),
            .mayRefund = signedInMay(_scope, u"payments.refund"_s) });
    if (!offered || actions.isEmpty())
        return nullptr;
    const AppLocalizations l10n = pageTexts(this);
    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, ui::theme().spacing.sm, {});
    for (const Action action : actions) {
        ui::Button *button = nullptr;
        // Each action sets the button in its own case. A new enumerator needs a case here too, or
        // a null button reaches addWidget.
        switch (action) {
        case Action::markAsPaid:
            button = actionButton(texts::markAsPaid(l10n), u"check_circle"_s,
                u"paymentMarkAsPaid"_s, ui::Button::Variant::Filled);
            connect(button, &ui::Button::clicked, this, [this, payment] {
                runForOwner(this, [this, payment] { return recordDeposit(payment); });
            });
            break;
        case Action::copyPaymentLink:
            button = actionButton(
                texts::copyPaymentLink(l10n), u"content_copy"_s, u"paymentCopyLink"_s);
            connect(button, &ui::Button::clicked, this, [this, payment] {
                // Read at the click, so the notice is in the language the page has then. The name
                // hides the texts namespace only for plain use; texts:: still finds the namespace.
                const AppLocalizations texts = pageTexts(this);
                ClipboardHelper::copy(this, texts, payment.depositPaymentUrl.value_or(QString()),
                    { .message = texts::linkCopied(texts) });
            });
            break;
        case Action::openLink:
            button = actionButton(texts::openLink(l10n), u"open_in_new"_s, u"paymentOpenLink"_s);
            connect(
                button, &ui::Button::clicked, this, [this, payment] { openDepositLink(payment); });
            break;
        case Action::correctAmount:
            button = actionButton(
                texts::correctPaymentAmount(l10n), u"edit"_s, u"paymentCorrectAmount"_s);
            connect(
                button, &ui::Button::clicked, this, [this, payment] { correctAmount(payment); });
            break;
        case Action::toggleDeposit:
            button = actionButton(
                payment.isDeposit ? texts::unmarkAsDeposit(l10n) : texts::markAsDeposit(l10n),
                u"bookmark"_s, u"paymentToggleDeposit"_s);
            connect(
                button, &ui::Button::clicked, this, [this, payment] { toggleDeposit(payment); });
            break;
        case Action::refund:
            // Text and colour differ, while the object name and the handler below are the same for
            // both.
            button = refundsInQuickBooks(payment)
                ? actionButton(texts::refundInQuickBooks(l10n), u"undo"_s, u"paymentRefund"_s,
                    ui::Button::Variant::Outlined, argb(fixedcolors::kUmber))
                : actionButton(texts::refund(l10n), u"undo"_s, u"paymentRefund"_s);
            connect(button, &ui::Button::clicked, this, [this, payment] {
                runForOwner(this, [this, payment] { return refund(payment); });
            });
            break;
        case Action::remove:
            button = actionButton(texts::delete_(l10n), u"delete"_s, u"paymentDelete"_s,
                ui::Button::Variant::Outlined, argb(fixedcolors::kBrick));
            connect(button, &ui::Button::clicked, this, [this, payment] { remove(payment); });
            break;
        }
        column->addWidget(button);
    }
    auto *section = new SectionCard({ .child = body, .title = texts::actions(l10n) });
    section->setObjectName(u"paymentPageActions"_s);
    return section;
}

// Takes the payment by value because a coroutine can outlive its caller's reference; the frame
// keeps this copy until the dialog is done.
QCoro::Task<void> PaymentDetailScreen::recordDeposit(Payment payment)
{
    const ManualDepositRequest request { .quoteId = payment.quoteId.value_or(QString()),
        .requestedAmount = payment.amount,
        .currency = payment.currency.value_or(QString()) };
    auto recording = showRecordManualDepositDialog(this, _scope, request);
    co_await std::move(recording);
}

void PaymentDetailScreen::openDepositLink(const Payment &payment)
{
    openOutside(_scope, payment.depositPaymentUrl.value_or(QString()));
}

// Asks for the new amount and sends it only if amountCorrection accepts it. With 250 stored,
// typing 205 sends an amount of 205; typing 250 again, or giving no amount, ends here without a
// write or a message.
void PaymentDetailScreen::correctAmount(const Payment &payment)
{
    const std::optional<double> typed = askCorrectedAmount(this, currency(payment), payment.amount);
    const std::optional<nlohmann::ordered_json> body = amountCorrection(payment.amount, typed);
    if (!body)
        return;
    const auto writes = _scope.notifier(paymentWritesProvider);
    // The task holds the writes object, the id and the body by value and does not touch the
    // screen; only the success notice does.
    runAction(this,
        [writes, id = payment.id, body = *body]() -> QCoro::Task<void> {
            auto updating = writes->updatePayment(id, body);
            co_await std::move(updating);
        },
        { .done = [this] {
            SnackBarHelper::showSuccess(this, texts::paymentAmountUpdated(pageTexts(this)));
        } });
}

void PaymentDetailScreen::toggleDeposit(const Payment &payment)
{
    const auto writes = _scope.notifier(paymentWritesProvider);
    // Kept from before the write, so the body and the notice speak of the same change. A payment
    // flagged as deposit sends is_deposit false and reports that it was unmarked.
    const bool wasDeposit = payment.isDeposit;
    runAction(this,
        [writes, id = payment.id, wasDeposit]() -> QCoro::Task<void> {
            auto updating = writes->updatePayment(id, { { "is_deposit", !wasDeposit } });
            co_await std::move(updating);
        },
        { .done = [this, wasDeposit] {
            const AppLocalizations l10n = pageTexts(this);
            SnackBarHelper::showSuccess(
                this, wasDeposit ? texts::unmarkedAsDeposit(l10n) : texts::markedAsDeposit(l10n));
        } });
}

QCoro::Task<void> PaymentDetailScreen::refund(Payment payment)
{
    auto refunding = showRefundPaymentDialog(this, _scope, std::move(payment));
    co_await std::move(refunding);
}

// Asks first and deletes after. The answer has three states: unset sends nothing, false deletes
// the payment here only, and true asks for the deletion in QuickBooks as well.
void PaymentDetailScreen::remove(const Payment &payment)
{
    // This lambda is itself a coroutine and reads its captured payment after the wait. Captures
    // live in the closure, not in the coroutine's frame, so the closure has to last until the task
    // ends.
    runForOwner(this, [this, payment]() -> QCoro::Task<> {
        const QPointer<PaymentDetailScreen> self(this);
        auto asking = showDeletePaymentDialog(
            this, money(payment, payment.amount), payment.quickbooksPaymentId);
        const std::optional<bool> alsoInQuickBooks = co_await std::move(asking);
        // The screen may be destroyed while the dialog is open, so the pointer is tested before a
        // member is called.
        if (self && alsoInQuickBooks)
            sendDelete(payment, *alsoInQuickBooks);
    });
}

void PaymentDetailScreen::sendDelete(const Payment &payment, bool alsoInQuickBooks)
{
    const auto writes = _scope.notifier(paymentWritesProvider);
    runAction(this,
        [writes, id = payment.id, alsoInQuickBooks] {
            return writes->deletePayment(id, alsoInQuickBooks);
        },
        { .done = [this] {
            // The notice comes before the navigation: it needs this screen for its language and
            // its place, and popOrGo leaves the page.
            SnackBarHelper::showSuccess(this, texts::paymentDeleted(pageTexts(this)));
            popOrGo(this, locationOf(routeids::payments));
        } });
}

// Reached from the bar and from the QuickBooks card. Both share _exporting, so a second request is
// dropped while one is running, whichever button it came from.
void PaymentDetailScreen::exportToQuickBooks(const Payment &payment)
{
    if (_exporting)
        return;
    _exporting = true;
    // Shows the running export at once: the bar's button is disabled, and the card changes its
    // label and disables its buttons.
    render();
    const auto writes = _scope.notifier(paymentWritesProvider);
    runAction(this, [writes, id = payment.id] { return writes->exportToQuickBooks(id); },
        { .done =
                [this] {
                    // Cleared before render, which reads it. The failure path does the same;
                    // without that, the export would stay blocked for as long as this screen
                    // lives.
                    _exporting = false;
                    SnackBarHelper::showSuccess(
                        this, texts::paymentExportedToQuickBooks(pageTexts(this)));
                    render();
                },
            .failed =
                [this](std::exception_ptr) {
                    _exporting = false;
                    render();
                } });
}

// Lets the user pick an existing QuickBooks payment and reloads if a link was made. While it runs,
// _linking disables the card's export and link buttons.
QCoro::Task<void> PaymentDetailScreen::linkToQuickBooks(Payment payment)
{
    QPointer<PaymentDetailScreen> self(this);
    _linking = true;
    render();
    bool linked = false;
    // A failure is held back rather than left to escape, so that the flag is cleared and the page
    // redrawn first.
    std::exception_ptr failure;
    try {
        auto linking = showLinkQbPaymentPicker(this, _scope, payment.id);
        linked = co_await std::move(linking);
    } catch (...) {
        failure = std::current_exception();
    }
    // Nothing of the screen may be touched once it is gone. A held failure is dropped in that
    // case, as there is no page left to show it on.
    if (!self)
        co_return;
    _linking = false;
    // Kept: the link is written through the QuickBooks mappings, whose notice names no payment.
    if (linked)
        reload();
    // Needed even when no link was made: it enables the buttons again after a cancelled or failed
    // choice.
    render();
    // Handed on to runForOwner last, when the page is already back in its idle state.
    if (failure)
        std::rethrow_exception(failure);
}

// Asks the gateway for the payment's state and reports whether a refund was found. _checkingRefund
// turns away a second request and disables the card's button meanwhile.
void PaymentDetailScreen::checkRefundStatus(const Payment &payment)
{
    if (_checkingRefund)
        return;
    _checkingRefund = true;
    render();
    const auto writes = _scope.notifier(paymentWritesProvider);
    // The task yields a bool, so the result goes to the first callback and an exception to the
    // second. Finding no refund is a normal answer, shown as information and not as a failure.
    runAction<bool>(
        this,
        [writes, id = payment.id]() -> QCoro::Task<bool> {
            auto syncing = writes->syncGatewayStatus(id);
            co_return co_await std::move(syncing);
        },
        [this](bool refundDetected) {
            _checkingRefund = false;
            const AppLocalizations l10n = pageTexts(this);
            if (refundDetected)
                SnackBarHelper::showSuccess(this, texts::refundDetectedAndRecorded(l10n));
            else
                SnackBarHelper::showInfo(this, texts::noRefundFoundInQuickBooks(l10n));
            render();
        },
        [this](std::exception_ptr) {
            // Without this the check button would stay disabled after a failed request.
            _checkingRefund = false;
            render();
        });
}
