/*
 * Shows one payment in a bottom sheet and runs the actions offered on it. The sheet keeps its own
 * copy of the payment; when a watched provider brings a changed payment or QuickBooks connection,
 * build() throws the whole body away and makes it again from the members. Buttons lead to run(),
 * which starts a dialog or a write. Those coroutines hold a QPointer to the sheet and test it
 * after each dialog, before touching a member. An action that finishes the sheet's work calls
 * accept(), and showPaymentDetailSheet, which waits for the close, then deletes the sheet.
 */
#include "presentation/common/payments/payment_detail_sheet.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/app_colors.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/json/json_io.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activity_types_back_office.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/delete_payment_dialog.h"
#include "presentation/common/payments/edit_payment_dialog.h"
#include "presentation/common/payments/payment_gateway_text.h"
#include "presentation/common/payments/payment_labels.h"
#include "presentation/common/payments/payment_link_pickers.h"
#include "presentation/common/payments/payment_sheet_actions.h"
#include "presentation/common/payments/payment_sheet_parts.h"
#include "presentation/common/payments/payment_status_look.h"
#include "presentation/common/payments/payment_writes_holder.h"
#include "presentation/common/payments/payments_provider.h"
#include "presentation/common/payments/record_manual_deposit_dialog.h"
#include "presentation/common/payments/refund_payment_flow.h"
#include "presentation/common/payments/refund_rules.h"
#include "presentation/common/quickbooks/quickbooks_address.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/rows/info_row.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <nlohmann/json.hpp>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The sheet opens at 0.55 and can be dragged between 0.30 and 0.85, so the opening share has to
// stay inside that range.
constexpr qreal kPaymentSheetShare = 0.55;
constexpr qreal kPaymentSheetSmallest = 0.30;
constexpr qreal kPaymentSheetLargest = 0.85;
const QColor kDeleteRed = argb(fixedcolors::kBrick);

// Goes to local time before formatting, because the calendar day can differ from the stored one:
// 23:30 UTC is already the next day two hours further east.
QString longDate(const AppLocalizations &l10n, const DateTime &at)
{
    return paymentDateText(l10n, u"yMMMMd"_s, at.toLocal().toQDateTime());
}

QLabel *paymentPanelLabel(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The body is built once whether or not a watch calls back during construction: a callback that
// finds no body builds it, and the check at the end does so when none did. Both watches capture
// the sheet and are tied to it as their owner.
PaymentDetailSheet::PaymentDetailSheet(
    state::Scope &scope, Payment payment, PaymentMoney money, QWidget *parent)
    : ui::BottomSheet(parent)
    , _scope(scope)
    , _payment(std::move(payment))
    , _money(std::move(money))
{
    setObjectName(u"paymentDetailSheet"_s);
    setHeightFraction(kPaymentSheetShare);
    setDragRange(kPaymentSheetSmallest, kPaymentSheetLargest);
    _connection = state::watch(scope, quickBooksConnectionProvider, this,
        [this](const state::AsyncValue<std::optional<QuickBooksConnection>> &connection) {
            // A connection still loading without a value, or loaded as none, counts as not
            // connected.
            const bool connected = connection.hasValue() && connection.value().has_value();
            // The flag is all the sheet uses of the connection, so other changes to it need no
            // rebuild. The test of _body lets the first callback through even when the flag
            // already matches.
            if (connected == _quickBooksConnected && _body)
                return;
            _quickBooksConnected = connected;
            build();
        });
    // A payment without an invoice is not followed and stays as it was handed in.
    if (_payment.invoiceId) {
        _fresh = state::watch(scope, paymentProvider(_payment.id), this,
            [this](const state::AsyncValue<Payment> &fresh) {
                // An error keeps the last good payment on screen, even if it still carries a
                // value. An equal payment is skipped too, since a rebuild replaces every widget
                // and loses the scroll position.
                if (!fresh.hasValue() || fresh.hasError() || fresh.value() == _payment)
                    return;
                _payment = fresh.value();
                build();
            });
    }
    if (!_body)
        build();
}

PaymentDetailSheet::~PaymentDetailSheet() = default;

// Replaces the whole body rather than updating labels, so each part reads the members once and
// needs no refresh code. _payment and _quickBooksConnected must be set before the call.
void PaymentDetailSheet::build()
{
    if (_body) {
        contentLayout()->removeWidget(_body);
        // Deleted later, not at once, so that a rebuild set off from a signal of one of the old
        // widgets does not destroy the sender while its handler is still running.
        _body->deleteLater();
    }
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(
        ui::theme().spacing.lg, 0, ui::theme().spacing.lg, ui::theme().spacing.lg);
    layout->setSpacing(ui::theme().spacing.sm);
    const AppLocalizations l10n = AppLocalizations::of(this);
    const PaymentStatusLook look = paymentStatusLook(_payment.status, l10n);
    auto *header = new QHBoxLayout;
    header->addWidget(paymentStatusMark(look, 28, 12));
    auto *titles = new QVBoxLayout;
    auto *title = new QLabel(texts::paymentDetails(l10n));
    title->setObjectName(u"paymentDetailTitle"_s);
    QFont font = ui::theme().font(ui::theme().text.titleLarge);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titles->addWidget(title);
    titles->addWidget(paymentStatusPill(look, true), 0, Qt::AlignLeft);
    header->addLayout(titles, 1);
    layout->addLayout(header);
    addAmountPanel(layout);
    addInformation(layout);
    addActions(layout);
    // Takes up the spare height, so a payment with few rows stays at the top of a tall sheet.
    layout->addStretch();

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // With no sideways scrolling, content has to wrap to fit the width; the longer labels turn on
    // word wrap for this.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    _body = scroll;
    contentLayout()->addWidget(_body);
}

void PaymentDetailSheet::addAmountPanel(QVBoxLayout *layout)
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    const PaymentStatusLook look = paymentStatusLook(_payment.status, l10n);
    auto *panel = new QFrame;
    panel->setObjectName(u"paymentAmountPanel"_s);
    // The rule names the panel because QLabel is itself a QFrame: a bare QFrame selector would
    // draw the background and border around each label inside as well.
    panel->setStyleSheet(
        u"QFrame#paymentAmountPanel { background: %1; border: 1px solid %2; "
        u"border-radius: 12px; }"_s.arg(ui::withAlpha(look.color, 0.05).name(QColor::HexArgb),
            ui::withAlpha(look.color, 0.20).name(QColor::HexArgb)));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    auto *caption = paymentPanelLabel(texts::paymentAmount(l10n), u"paymentAmountCaption"_s);
    caption->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(caption);
    column->addWidget(caption);
    // Hidden amounts show as asterisks, while the surcharge line further down is left out
    // altogether, as its total would give the amount away.
    auto *amount = paymentPanelLabel(
        _money.showFinancials ? _money.format(_payment.amount) : u"***"_s, u"paymentSheetAmount"_s);
    QFont big = ui::theme().font(ui::theme().text.headlineSmall);
    big.setBold(true);
    amount->setFont(big);
    keepAccentText(amount, look.color);
    column->addWidget(amount);
    // The amount does not include the surcharge, so the total adds the two: an amount of 100 with
    // a surcharge of 3 reads 3 and then 103. A surcharge of zero gets no line.
    if (_payment.surchargeAmount > 0 && _money.showFinancials) {
        auto *surcharge = paymentPanelLabel(texts::cardSurchargeLabel(l10n) + u": "_s
                + _money.format(_payment.surchargeAmount) + u" · "_s
                + texts::totalChargedLabel(l10n) + u": "_s
                + _money.format(_payment.amount + _payment.surchargeAmount),
            u"paymentSurcharge"_s);
        surcharge->setFont(ui::theme().font(ui::theme().text.bodySmall));
        keepMutedText(surcharge);
        column->addWidget(surcharge);
    }
    layout->addWidget(panel);
}

// Date, method and creation time are shown for every payment; the optional texts get a row only
// when present and not empty. The order of the calls is the order on screen.
void PaymentDetailSheet::addInformation(QVBoxLayout *layout)
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    const auto add = [layout](const QString &label, const QString &value, const QString &icon) {
        layout->addWidget(new InfoRow({ .label = label, .value = value, .icon = icon }));
    };
    const auto addWhenSet
        = [&add](const QString &label, const std::optional<QString> &value, const QString &icon) {
              if (value && !value->isEmpty())
                  add(label, *value, icon);
          };
    add(texts::paymentDate(l10n), longDate(l10n, _payment.paymentDate), u"calendar_today"_s);
    add(texts::paymentMethod(l10n), paymentMethodLabel(_payment.paymentMethod, l10n),
        u"credit_card"_s);
    addWhenSet(texts::referenceNumber(l10n), _payment.referenceNumber, u"tag"_s);
    addWhenSet(texts::transactionId(l10n), _payment.transactionId, u"receipt_long"_s);
    addWhenSet(texts::description(l10n), _payment.description, u"short_text"_s);
    addWhenSet(texts::notes(l10n), _payment.notes, u"sticky_note_2"_s);
    if (_payment.gateway)
        addTransactionDetails(layout);
    const PaymentClock clock = paymentClockOf(_scope, l10n);
    const auto stamp
        = [&clock](const DateTime &at) { return paymentMomentText(clock, at, u"yMMMd"_s); };
    add(texts::createdAt(l10n), stamp(_payment.createdAt), u"schedule"_s);
    // A payment never changed since its creation carries two equal stamps, and a second row would
    // only repeat the first.
    if (_payment.updatedAt != _payment.createdAt)
        add(texts::updated(l10n), stamp(_payment.updatedAt), u"update"_s);
}

// What the gateway answered when the payment was charged, under the gateway's name as stored.
void PaymentDetailSheet::addTransactionDetails(QVBoxLayout *layout)
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    auto *heading = new QHBoxLayout;
    auto *title = new QLabel(texts::transactionDetails(l10n));
    QFont font = ui::theme().font(ui::theme().text.titleSmall);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    heading->addWidget(title);
    auto *gateway = new QLabel(*_payment.gateway);
    gateway->setObjectName(u"paymentSheetGateway"_s);
    gateway->setTextFormat(Qt::PlainText);
    keepMutedText(gateway);
    heading->addWidget(gateway);
    heading->addStretch(1);
    layout->addLayout(heading);
    // Without a stored answer this is a null JSON value. The heading with the gateway's name is
    // already in the layout by then, so it shows even when no rows follow.
    const nlohmann::ordered_json response
        = _payment.gatewayResponse ? _payment.gatewayResponse->json() : nlohmann::ordered_json();
    for (const GatewayDetailRow &row : gatewayDetailRows(response, l10n)) {
        // The sheet keeps the answer short: its status, code, card type and ending.
        if (row.key == u"avsStreet"_s || row.key == u"cardSecurityCodeMatch"_s)
            continue;
        QString value = row.value;
        // The status is shown as the gateway worded it, not as the row has it. at() throws when
        // the key is missing, so this relies on a status row being made only from an answer that
        // has a status.
        if (row.key == u"status"_s)
            value = jsonio::textForm(response.at("status"));
        layout->addWidget(new InfoRow({ .label = row.label, .value = value, .icon = row.icon }));
    }
}

// Whether the payment is in QuickBooks as the backend has it now, with the way there or to
// put it there.
void PaymentDetailSheet::addQuickBooksBox(QVBoxLayout *layout)
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    // The stored QuickBooks id alone decides the look, the text and what the button does. The
    // connection plays no part in this box.
    const bool synced = _payment.quickbooksPaymentId.has_value();
    auto *box = new QFrame;
    box->setObjectName(u"paymentSheetQuickBooks"_s);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md, ui::theme().spacing.md,
        ui::theme().spacing.md);
    const QColor green = argb(fixedcolors::kForest);
    auto *mark = new QLabel;
    const QColor markColour = synced ? green : ui::theme().colors.onSurfaceVariant;
    mark->setPixmap(
        ui::icon(synced ? u"cloud_done"_s : u"cloud_off"_s, markColour, 20).pixmap(20, 20));
    row->addWidget(mark);
    auto *lines = new QVBoxLayout;
    auto *state
        = new QLabel(synced ? texts::qbSyncSuccess(l10n) : texts::notSyncedToQuickBooks(l10n));
    state->setObjectName(u"paymentSheetQuickBooksState"_s);
    QFont semi = ui::theme().font(ui::theme().text.bodyMedium);
    semi.setWeight(QFont::DemiBold);
    state->setFont(semi);
    state->setWordWrap(true);
    if (synced)
        keepAccentText(state, green);
    lines->addWidget(state);
    // The time has its own optional, so a synced payment without one shows just the state.
    if (synced && _payment.quickbooksSyncedAt) {
        auto *when = new QLabel(texts::syncedToQuickBooksAt(l10n,
            paymentMomentText(
                paymentClockOf(_scope, l10n), *_payment.quickbooksSyncedAt, u"yMMMd"_s)));
        when->setObjectName(u"paymentSheetQuickBooksSyncedAt"_s);
        when->setFont(ui::theme().font(ui::theme().text.bodySmall));
        keepMutedText(when);
        lines->addWidget(when);
    }
    row->addLayout(lines, 1);
    // Under the state, so that a narrow sheet wraps rather than scrolls sideways.
    auto *action
        = new ui::Button(synced ? texts::viewInQuickBooks(l10n) : texts::syncToQuickBooks(l10n),
            ui::Button::Variant::Text);
    action->setObjectName(synced ? u"paymentSheetViewInQuickBooks"_s : u"paymentSheetSync"_s);
    action->setIconName(synced ? u"open_in_new"_s : u"sync"_s);
    // The flag is fixed at build time while the id is read at the click. The two agree because
    // whatever replaces _payment rebuilds this box straight away; changing _payment without
    // build() could dereference an empty id.
    connect(action, &ui::Button::clicked, this, [this, synced] {
        if (synced)
            openInQuickBooks(this, _scope, u"recvpayment?txnId="_s + *_payment.quickbooksPaymentId);
        else
            syncToQuickBooks();
    });
    lines->addWidget(action, 0, Qt::AlignLeft);
    // Opening a synced payment is offered to everyone, but sending one to QuickBooks needs the
    // right to create payments.
    action->setVisible(synced || signedInMay(_scope, u"payments.create"_s));
    box->setStyleSheet(synced
            ? u"QFrame#paymentSheetQuickBooks { background: %1; border: 1px solid %2; "
              u"border-radius: 12px; }"_s.arg(ui::withAlpha(green, 0.08).name(QColor::HexArgb),
                  ui::withAlpha(green, 0.30).name(QColor::HexArgb))
            : u"QFrame#paymentSheetQuickBooks { border: 1px solid %1; border-radius: 12px; }"_s.arg(
                ui::theme().colors.outlineVariant.name(QColor::HexArgb)));
    layout->addWidget(box);
}

// The id and the notifier are copied into the action, so the export reads nothing from the sheet.
// The box is not changed here: it turns to synced when the watched payment comes back with a
// QuickBooks id.
void PaymentDetailSheet::syncToQuickBooks()
{
    const auto writes = _scope.notifier(paymentWritesProvider);
    runAction(this, [writes, id = _payment.id] { return writes->exportToQuickBooks(id); },
        { .done = [this] {
            SnackBarHelper::showSuccess(this, texts::qbSyncSuccess(AppLocalizations::of(this)));
        } });
}

void PaymentDetailSheet::addActions(QVBoxLayout *layout)
{
    using Action = PaymentSheetAction;
    const AppLocalizations l10n = AppLocalizations::of(this);
    layout->addSpacing(ui::theme().spacing.xl);
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);
    layout->addSpacing(ui::theme().spacing.lg);
    // The same condition as for following the payment in the constructor, so a box that is shown
    // also gets updates.
    if (_payment.invoiceId)
        addQuickBooksBox(layout);
    const PaymentRights rights { .mayRecord = signedInMay(_scope, u"payments.create"_s),
        .mayRefund = signedInMay(_scope, u"payments.refund"_s) };
    // paymentSheetActions decides which actions appear and in what order; the switch only gives
    // each its text, icon and object name.
    for (const Action action : paymentSheetActions(_payment, _quickBooksConnected, rights)) {
        // Every case must assign the button, because it is connected and added right after the
        // switch. A new action needs a case here and another in run().
        ui::Button *button = nullptr;
        switch (action) {
        case Action::markAsPaid:
            button = paymentSheetButton(texts::markAsPaid(l10n), u"check_circle"_s, true);
            button->setObjectName(u"paymentMarkAsPaid"_s);
            break;
        case Action::copyPaymentLink:
            button = paymentSheetButton(texts::copyPaymentLink(l10n), u"link"_s, false);
            button->setObjectName(u"paymentCopyLink"_s);
            break;
        case Action::refund:
            // The label follows the refund's route, so the user sees before the click that a
            // QuickBooks charge is refunded there.
            button = paymentSheetButton(refundRouteOf(_payment) == RefundRoute::quickBooksCharge
                    ? texts::refundInQuickBooks(l10n)
                    : texts::refund(l10n),
                u"undo"_s, false);
            button->setObjectName(u"paymentRefund"_s);
            button->setContentColor(
                AppColors::accentOn(argb(fixedcolors::kUmber), ui::theme().brightness()));
            break;
        case Action::linkToQuickBooks:
            button = paymentSheetButton(
                texts::linkToExistingQuickbooksPayment(l10n), u"link"_s, false);
            button->setObjectName(u"paymentLinkQuickBooks"_s);
            break;
        case Action::viewInvoice:
            button = paymentSheetButton(texts::viewInvoice(l10n), u"receipt_long"_s, false);
            button->setObjectName(u"paymentViewInvoice"_s);
            break;
        case Action::edit:
            button = paymentSheetButton(texts::edit(l10n), u"edit"_s, false);
            button->setObjectName(u"paymentEdit"_s);
            break;
        case Action::remove:
            button = paymentSheetButton(texts::deletePayment(l10n), u"delete"_s, false);
            button->setObjectName(u"paymentDelete"_s);
            button->setContentColor(AppColors::accentOn(kDeleteRed, ui::theme().brightness()));
            break;
        }
        connect(button, &ui::Button::clicked, this, [this, action] { run(action); });
        layout->addWidget(button);
    }
}

// Actions that await a dialog are coroutines and go through runForOwner with the sheet as owner.
// Copying the link and opening the invoice finish at once and are called directly.
void PaymentDetailSheet::run(PaymentSheetAction action)
{
    using Action = PaymentSheetAction;
    switch (action) {
    case Action::markAsPaid:
        runForOwner(this, [this] { return recordDeposit(); });
        return;
    case Action::copyPaymentLink:
        copyPaymentLink();
        return;
    case Action::refund:
        runForOwner(this, [this] { return refund(); });
        return;
    case Action::linkToQuickBooks:
        runForOwner(this, [this] { return linkToQuickBooks(); });
        return;
    case Action::viewInvoice:
        viewInvoice();
        return;
    case Action::edit:
        runForOwner(this, [this] { return edit(); });
        return;
    case Action::remove:
        runForOwner(this, [this] { return remove(); });
        return;
    }
}

// Closes the sheet only after a deposit was recorded; a dismissed dialog leaves it open. The sheet
// can be destroyed while the dialog is up, so self is tested before accept().
QCoro::Task<void> PaymentDetailSheet::recordDeposit()
{
    QPointer<PaymentDetailSheet> self(this);
    // A missing quote id or currency goes to the dialog as an empty string.
    const ManualDepositRequest request { .quoteId = _payment.quoteId.value_or(QString()),
        .requestedAmount = _payment.amount,
        .currency = _payment.currency.value_or(QString()) };
    auto recording = showRecordManualDepositDialog(this, _scope, request);
    const bool recorded = co_await std::move(recording);
    if (!self || !recorded)
        co_return;
    accept();
}

void PaymentDetailSheet::copyPaymentLink()
{
    // A payment without a link, or with an empty one, leaves the clipboard untouched and shows no
    // message.
    const QString link = _payment.depositPaymentUrl.value_or(QString());
    if (link.isEmpty())
        return;
    const AppLocalizations l10n = AppLocalizations::of(this);
    ClipboardHelper::copy(this, l10n, link, { .message = texts::linkCopied(l10n) });
}

QCoro::Task<void> PaymentDetailSheet::refund()
{
    QPointer<PaymentDetailSheet> self(this);
    auto refunding = showRefundPaymentDialog(this, _scope, _payment);
    const std::optional<bool> refunded = co_await std::move(refunding);
    // Comparing the optional with true treats none and false alike: both leave the sheet open.
    if (self && refunded == true)
        accept();
}

QCoro::Task<void> PaymentDetailSheet::linkToQuickBooks()
{
    QPointer<PaymentDetailSheet> self(this);
    auto linking = showLinkQbPaymentPicker(this, _scope, _payment.id);
    const bool linked = co_await std::move(linking);
    if (self && linked)
        accept();
}

void PaymentDetailSheet::viewInvoice()
{
    if (!_payment.invoiceId)
        return;
    // The router and the location are taken before accept(), while the sheet is still open in its
    // place in the widget tree. Nothing after the close reads a member. Without a router the sheet
    // just closes.
    router::Router *router = routerOf(this);
    const QString location
        = locationOf(routeids::invoiceDetail, { { u"id", *_payment.invoiceId } });
    accept();
    if (router)
        pushPage(*router, location);
}

// Works in two steps: the dialog only collects the changes, and the write starts once it has
// returned a body. None means the user gave up, and nothing is sent.
QCoro::Task<void> PaymentDetailSheet::edit()
{
    QPointer<PaymentDetailSheet> self(this);
    auto asking = askPaymentChanges(this, _scope, _payment);
    const std::optional<nlohmann::ordered_json> body = co_await std::move(asking);
    if (!self || !body)
        co_return;
    const auto writes = _scope.notifier(paymentWritesProvider);
    runAction(this,
        [writes, paymentId = _payment.id, body = *body]() -> QCoro::Task<void> {
            auto updating = writes->updatePayment(paymentId, body);
            co_await std::move(updating);
        },
        { .done = [this] {
            // Shown on the parent because the sheet closes on the next line and would take the
            // message with it. The text is looked up while the sheet is still there.
            SnackBarHelper::showSuccess(
                parentWidget(), texts::paymentUpdated(AppLocalizations::of(this)));
            accept();
        } });
}

QCoro::Task<void> PaymentDetailSheet::remove()
{
    QPointer<PaymentDetailSheet> self(this);
    auto asking = showDeletePaymentDialog(
        this, _money.format(_payment.amount), _payment.quickbooksPaymentId);
    const std::optional<bool> alsoInQuickBooks = co_await std::move(asking);
    // Tests whether there is an answer, not what it is. None cancels, while false still deletes
    // the payment and only leaves the QuickBooks copy alone.
    if (!self || !alsoInQuickBooks)
        co_return;
    const auto writes = _scope.notifier(paymentWritesProvider);
    runAction(this,
        [writes, paymentId = _payment.id, alsoInQuickBooks = *alsoInQuickBooks] {
            return writes->deletePayment(paymentId, alsoInQuickBooks);
        },
        { .done = [this] {
            SnackBarHelper::showSuccess(
                parentWidget(), texts::paymentDeleted(AppLocalizations::of(this)));
            accept();
        } });
}

// Finishes when the sheet has closed, so a caller can await it. The payment and money are taken by
// value and moved into the sheet; without a context nothing is opened.
QCoro::Task<void> showPaymentDetailSheet(
    QWidget *context, state::Scope &scope, Payment payment, PaymentMoney money)
{
    if (!context)
        co_return;
    // The sheet is a child of the context and may be destroyed with it during the await. The
    // QPointer is then null, and the deleteLater below is skipped.
    QPointer<PaymentDetailSheet> sheet
        = new PaymentDetailSheet(scope, std::move(payment), std::move(money), context);
    sheet->open();
    auto pending = DialogClosed(sheet.data());
    co_await std::move(pending);
    if (sheet)
        sheet->deleteLater();
}
