/*
 * Builds one order's page and runs the actions started from it. Notices from four watched
 * providers and a width that crosses a layout border lead to render(), which compares a snapshot
 * of the page's inputs with the one last built and makes the cards anew only when they differ. The
 * cards, the title bar, the menu and the payment button call back into the action methods, which
 * take the order as it stood and send their writes through notifiers. The page asks for newer data
 * by invalidating the order's provider, on a timer and after certain actions; the answer comes
 * back through the watch and render().
 */
#include "presentation/features/orders/order_page/order_detail_screen.h"

#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/placeholder_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/numbers/typed_amount.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/clock_timer.h"
#include "data/models/quotes/quote_deposit_rules.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "l10n/texts/order_records.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/navigation/embedded_navigation.h"
#include "presentation/common/orders/manufacturer_order_card.h"
#include "presentation/common/orders/order_actions_holder.h"
#include "presentation/common/orders/orders_provider.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/payments/payment_plan_actions_holder.h"
#include "presentation/common/payments/payment_writes_holder.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/quotes/quote_deposit_pending_card.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/orders/order_page/order_cancel_dialog.h"
#include "presentation/features/orders/order_page/order_deposit_request_holder.h"
#include "presentation/features/orders/order_page/order_notes_card.h"
#include "presentation/features/orders/order_page/order_page_cards.h"
#include "presentation/features/orders/order_page/order_page_formats.h"
#include "presentation/features/orders/order_page/order_pdf_export.h"
#include "presentation/features/orders/order_page/order_plan_card.h"
#include "presentation/features/orders/order_page/order_plan_dialog.h"
#include "presentation/features/orders/order_page/order_quickbooks_dialog.h"
#include "presentation/features/orders/order_page/order_quickbooks_rules.h"
#include "presentation/features/orders/order_page/order_share_link_dialog.h"
#include "presentation/features/orders/shared/generate_order_invoice_dialog.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/page_scroll.h"
#include "ui/pickers/date_picker.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The wait between two readings of the order. It is counted from the last timeout, not from the
// arrival of the answer.
constexpr std::chrono::seconds kRefreshEvery { 30 };

// Stacks the cards from top to bottom and passes over null ones, so a caller can list the cards in
// a fixed order and leave out those the order has no use for. The column comes without a parent:
// the caller must put it into a layout or a scroll area, which then owns it.
QWidget *orderCardColumn(const QList<QWidget *> &cards)
{
    auto *column = new QWidget;
    QVBoxLayout *layout = ui::column(column, ui::theme().spacing.lg);
    for (QWidget *card : cards) {
        if (card)
            layout->addWidget(card);
    }
    // Takes up the spare height, so that the cards stay together at the top instead of being
    // pulled apart.
    layout->addStretch(1);
    return column;
}

// The scroll area takes ownership of `content` and is itself handed on without a parent. render()
// finds the page by casting the area's content to QScrollArea, so the page must go on being
// returned as one, or the scroll position is lost at a rebuild.
QScrollArea *pageScroll(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"orderDetailScroll"_s);
    // Lets the content follow the width of the viewport; without it the cards would keep the size
    // of their own hint.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

// The keys are the ones orderMenuValues() yields and runMenuEntry() acts on, so a new entry needs
// its key in all three places. "divider" has no text here, as openMenu() handles it before asking.
QString orderMenuText(const QString &value, const AppLocalizations &l10n)
{
    if (value == u"send_email")
        return texts::sendEmail(l10n);
    if (value == u"share_link")
        return texts::shareLink(l10n);
    if (value == u"export_pdf")
        return texts::exportPdf(l10n);
    if (value == u"generate_invoice")
        return texts::generateInvoice(l10n);
    if (value == u"view_invoice")
        return texts::viewInvoice(l10n);
    if (value == u"export_qb")
        return texts::exportToQuickBooks(l10n);
    if (value == u"cancel")
        return texts::cancelOrder(l10n);
    if (value == u"cancel_delete")
        return texts::cancelAndDeleteOrder(l10n);
    if (value == u"delete")
        return texts::deleteOrder(l10n);
    // An unknown key gives an empty text, on which openMenu() leaves the entry out.
    return {};
}

} // namespace

// The widgets are made before the watches, because a notice runs render(), which uses the bar's
// buttons, the payment button and the area without testing them for null.
OrderDetailScreen::OrderDetailScreen(state::Scope &scope, OrderDetailArgs args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _args(std::move(args))
    , _refresh(new ClockTimer(scope.read(appClockProvider), this))
{
    setObjectName(u"orderDetailScreen"_s);
    auto *layout = ui::column(this, 0, { titleBar() });
    _area = new HolderArea(u"orderDetail"_s);
    layout->addWidget(_area, 1);
    _payment
        = new ui::Button(texts::recordPayment(pageTexts(this)), ui::Button::Variant::Filled, this);
    _payment->setObjectName(u"orderRecordPayment"_s);
    _payment->setIconName(u"payment"_s);
    connect(_payment, &ui::Button::clicked, this, &OrderDetailScreen::pressPaymentButton);
    auto *footer = ui::row(nullptr, 0, {},
        QMargins(ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.lg,
            ui::theme().spacing.lg));
    footer->addStretch(1);
    footer->addWidget(_payment);
    layout->addLayout(footer);
    // One handler serves all four watches: it ignores the value it is given, since render() reads
    // everything it needs from the scope again.
    const auto again = [this](const auto &) { render(); };
    // Rights and the current day have no watch of their own here. They are read at each render(),
    // so a changed right or a new day shows with the next one.
    _order = state::watch(scope, orderDetailProvider(_args.id), this, again);
    _moneyShown = state::watch(scope, financialVisibilityProvider, this, again);
    _settings = state::watch(scope, userSettingsProvider, this, again);
    _quickBooks = state::watch(scope, quickBooksConnectionProvider, this, again);
    connect(_refresh, &ClockTimer::timeout, this, [this] {
        silentRefresh();
        // Started again by hand at each timeout, so that the next wait is a full period from here.
        _refresh->start(kRefreshEvery);
    });
    _refresh->start(kRefreshEvery);
    // The first drawing is done here and does not wait for a notice.
    render();
}

// The bar is built once and outlives many readings of the order. Its handlers therefore ask
// loadedOrder() at the click instead of capturing an order, and do nothing while there is none.
// render() decides which of its buttons are visible.
QWidget *OrderDetailScreen::titleBar()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *bar = new QWidget;
    bar->setObjectName(u"orderDetailBar"_s);
    QHBoxLayout *row = ui::row(bar, ui::theme().spacing.xs, {},
        QMargins(ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.sm,
            ui::theme().spacing.sm));
    if (_args.embedded)
        row->addWidget(embeddedDialogLeading(this));
    auto *title = new QLabel(texts::orderDetails(l10n));
    title->setObjectName(u"orderDetailTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    row->addWidget(title, 1);
    // Only a page that is not embedded gets this button, so `_dashboard` is not assigned on an
    // embedded one.
    if (!_args.embedded) {
        _dashboard = new ui::IconButton(u"dashboard"_s);
        _dashboard->setObjectName(u"orderDashboardButton"_s);
        _dashboard->setToolTip(texts::dashboard(l10n));
        connect(_dashboard, &ui::IconButton::clicked, this, [this] {
            if (router::Router *router = routerOf(this))
                router->replace(locationOf(routeids::dashboard));
        });
        row->addWidget(_dashboard);
    }
    _email = new ui::IconButton(u"email"_s);
    _email->setObjectName(u"orderSendEmailButton"_s);
    _email->setToolTip(texts::sendEmail(l10n));
    connect(_email, &ui::IconButton::clicked, this, [this] {
        if (const std::optional<Order> order = loadedOrder())
            sendEmail(*order);
    });
    row->addWidget(_email);
    _share = new ui::IconButton(u"share"_s);
    _share->setObjectName(u"orderShareLinkButton"_s);
    _share->setToolTip(texts::shareLink(l10n));
    connect(_share, &ui::IconButton::clicked, this, [this] {
        if (const std::optional<Order> order = loadedOrder())
            shareLink(*order);
    });
    row->addWidget(_share);
    _pdf = new ui::IconButton(u"picture_as_pdf"_s);
    _pdf->setObjectName(u"orderExportPdfButton"_s);
    _pdf->setToolTip(texts::exportPdf(l10n));
    connect(_pdf, &ui::IconButton::clicked, this, [this] {
        if (const std::optional<Order> order = loadedOrder())
            exportPdf(*order);
    });
    row->addWidget(_pdf);
    _menu = new ui::IconButton(u"more_vert"_s);
    _menu->setObjectName(u"orderDetailMenu"_s);
    connect(_menu, &ui::IconButton::clicked, this, &OrderDetailScreen::openMenu);
    row->addWidget(_menu);
    return bar;
}

// Gives a copy of the order, or nothing when no value is there or the last reading failed; a value
// that stands beside an error does not count. Loading is not asked about, so an order still at
// hand during a new reading stays usable.
std::optional<Order> OrderDetailScreen::loadedOrder() const
{
    const auto value = _scope.read(orderDetailProvider(_args.id));
    if (!value.hasValue() || value.hasError())
        return std::nullopt;
    return value.value();
}

// Three things must hold: the reading has answered, it has not failed, and the answer itself
// contains a connection. A reading still under way thus counts as not connected.
bool OrderDetailScreen::quickBooksConnected() const
{
    const auto connection = _scope.read(quickBooksConnectionProvider);
    return connection.hasValue() && !connection.hasError() && connection.value().has_value();
}

// The menu and the payment button both decide from this one context, so they go by the same rights
// and the same width. It is made anew at each call and must not be kept. `narrow` goes by the
// whole window, not by this widget, which may be only a part of it.
OrderMenuContext OrderDetailScreen::menuContext() const
{
    return { .mayEdit = signedInMay(_scope, u"orders.edit"_s),
        .mayCancel = signedInMay(_scope, u"orders.cancel"_s),
        .mayCreateInvoices = signedInMay(_scope, u"invoices.create"_s),
        .mayRecordPayments = signedInMay(_scope, u"payments.create"_s),
        .quickBooksConnected = quickBooksConnected(),
        .narrow = window()->width() < kOrderPageNarrowWidth };
}

// The bar's buttons and the payment button are brought up to date every time, ahead of the early
// return; only the cards below are spared when nothing they show has changed.
void OrderDetailScreen::render()
{
    const auto value = _scope.read(orderDetailProvider(_args.id));
    const std::optional<Order> order = loadedOrder();
    _menu->setVisible(order.has_value());
    // The three buttons act on the order's quote, so they need a quote id, and they give way in a
    // narrow window. The menu learns of that width through menuContext().
    const bool quoteActions = order && order->quoteId && window()->width() >= kOrderPageNarrowWidth;
    _email->setVisible(quoteActions);
    _share->setVisible(quoteActions);
    _pdf->setVisible(quoteActions);
    _payment->setVisible(
        order && paymentButtonChoice(*order, menuContext()).action != PaymentButtonAction::Hidden);
    // A notice that changes nothing the page shows (a reader answering again with the same
    // value, a size within the same layout) leaves the page as it stands.
    if (order && !value.isLoading() && _area->shown() == HolderArea::Shown::content
        && _built == pageInputs(*order))
        return;
    // Cleared before the area shows anything: if it now shows loading or a failure, no snapshot is
    // left that a later order could match by mistake. pageView() sets it again when it really
    // builds a page.
    _built.reset();
    // The page built anew from a changed order (read afresh for its document, on the page's
    // own clock) stands where the user had scrolled it.
    const auto *before = qobject_cast<QScrollArea *>(_area->content());
    // Read before show(), which may replace the content. When no page stood there before, the
    // position is 0.
    const int scrolled = before ? before->verticalScrollBar()->value() : 0;
    _area->show<Order>(
        value,
        [this] {
            // Kept: the failure view's retry asks again for the order.
            _scope.invalidate(orderDetailProvider(_args.id));
        },
        [this](const Order &loaded) { return pageView(loaded); });
    // `before` may already be deleted here, so it is only compared and not used. A position is
    // restored only on a newly made page, and not at once, because a fresh scroll area has no
    // scroll range until it has been laid out.
    if (auto *now = qobject_cast<QScrollArea *>(_area->content()); now && now != before)
        ui::scrollOnceLaidOut(*now, scrolled);
}

// The snapshot of what the cards are built from. Whatever else a card comes to depend on must be
// added here too, or render() takes the page for unchanged and leaves the old card standing.
// `today` is a date without a time, so a new day rebuilds the page and a new minute does not.
OrderPageInputs OrderDetailScreen::pageInputs(const Order &order) const
{
    // Before its first layout the area can have no width; the page's own width then stands in.
    // With an area of 0 and a page of 1100 the choice between one and two columns is made for
    // 1100.
    const int width = _area->width() > 0 ? _area->width() : this->width();
    return { .order = order,
        .showMoney = _scope.read(financialVisibilityProvider),
        .settings = _scope.read(userSettingsProvider).valueOrNull(),
        .quickBooksConnected = quickBooksConnected(),
        .mayEdit = signedInMay(_scope, u"orders.edit"_s),
        .managePlans = signedInMay(_scope, u"payments.manage_plans"_s),
        .today = _scope.read(appClockProvider)->now().date(),
        .wide = width >= kOrderPageWideWidth,
        .narrow = window()->width() < kOrderPageNarrowWidth };
}

// Called through the area from render(), once there is an order to show. It builds one column or
// two from the same set of cards.
QWidget *OrderDetailScreen::pageView(const Order &order)
{
    // Stored here because only this method knows that a page was made. `_wide` and `_narrow` keep
    // the layout it was made for, which resizeEvent() compares with the new size.
    _built = pageInputs(order);
    _wide = _built->wide;
    _narrow = _built->narrow;
    const OrderPageCards cards = pageCards(order);
    const QMargins page(ui::theme().spacing.lg, ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg);
    // In one column the payments follow the plan; in two columns they stand on the left under the
    // financial card. A new card has to be entered in both layouts.
    if (!*_wide) {
        QWidget *column = orderCardColumn({ cards.header, cards.manufacturer, cards.financial,
            cards.sourceQuote, cards.depositPending, cards.invoices, cards.plan, cards.payments,
            cards.information, cards.notes });
        // The margin is set here and not in orderCardColumn(), which also makes the two inner
        // columns of the wide page, where the body around them already has it.
        column->layout()->setContentsMargins(page);
        return pageScroll(column);
    }
    auto *body = new QWidget;
    QVBoxLayout *layout
        = ui::column(body, ui::theme().spacing.lg, { cards.header, cards.manufacturer }, page);
    QHBoxLayout *columns = ui::row(nullptr, ui::theme().spacing.lg);
    // Both columns get the same share of the width. Aligned to the top, the shorter one keeps its
    // own height instead of being stretched to that of the longer one.
    columns->addWidget(orderCardColumn({ cards.financial, cards.payments }), 1, Qt::AlignTop);
    columns->addWidget(orderCardColumn({ cards.sourceQuote, cards.depositPending, cards.invoices,
                           cards.plan, cards.information, cards.notes }),
        1, Qt::AlignTop);
    layout->addLayout(columns);
    layout->addStretch(1);
    return pageScroll(body);
}

// Makes the cards and ties each to the action methods. The callbacks run long after this call, so
// they capture the order, or just the id they need, by value and not by reference. Where the right
// is missing, an empty function is passed in place of the action.
OrderPageCards OrderDetailScreen::pageCards(const Order &order)
{
    const AppLocalizations l10n = pageTexts(this);
    // The order's money is shown in the currency it was sold in, whatever the user's own.
    const OrderPageFormats formats = orderPageFormats(_scope).inCurrency(order.currency);
    const bool mayEdit = signedInMay(_scope, u"orders.edit"_s);
    OrderPageCards cards;
    cards.header = orderHeaderCard(
        order, l10n, quickBooksConnected(), [this, order] { explainQuickBooks(order); });
    cards.manufacturer = new ManufacturerOrderCard(_scope, order.id, this);
    cards.financial = orderFinancialCard(order, formats, l10n,
        mayEdit ? std::function<void()>([this, order] { editDueDate(order); })
                : std::function<void()>());
    cards.payments = orderPaymentsCard(
        order, formats, l10n, [this](const PaymentRecord &payment) { deletePayment(payment); },
        [this] { silentRefresh(); });
    // depositPendingCard() reads the quote summary without testing it, so its call has to stay
    // inside this condition.
    if (order.quoteSummary) {
        cards.sourceQuote = orderSourceQuoteCard(
            *order.quoteSummary, formats, l10n, [this, id = order.quoteSummary->id] {
                openLocation(locationOf(routeids::quoteDetail, { { u"id", id } }));
            });
        cards.depositPending = depositPendingCard(order);
    }
    cards.invoices = orderInvoicesCard(
        order, formats, l10n, [this](const QString &id) { openInvoice(id); },
        [this, order] { generateInvoice(order); });
    // Editing an instalment and redistributing the balance hang on this right alone, not on the
    // right to edit orders.
    const bool managePlans = signedInMay(_scope, u"payments.manage_plans"_s);
    const QDate today = _scope.read(appClockProvider)->now().date();
    cards.plan = orderPlanCard(order, formats, l10n, today,
        { .edit = managePlans ? std::function<void(const Installment &)>(
                      [this, order](
                          const Installment &installment) { editInstallment(order, installment); })
                              : std::function<void(const Installment &)>(),
            .redistribute = managePlans
                ? std::function<void()>([this, order] { redistribute(order); })
                : std::function<void()>() });
    cards.information = orderInformationCard(order, formats, l10n, [this, id = order.projectId] {
        openLocation(locationOf(routeids::projectDetail, { { u"id", id } }));
    });
    // The notifier and the id are captured instead of the page, so saving a note touches nothing
    // of this widget. The body has the one key `notes`; no other field of the order is sent along.
    const auto actions = _scope.notifier(orderActionsProvider);
    cards.notes = new OrderNotesCard(
        order.notes, [actions, id = order.id](QString notes) -> QCoro::Task<void> {
            co_await actions->updateOrder(id, Json { { "notes", notes.toStdString() } });
        });
    return cards;
}

// Returns null when there is nothing to ask for, and the column then passes over it. The amount is
// what is still due, else the full deposit, else 0: for a deposit of 1000 with 400 still due the
// card shows 400, and with no figure for the due part it shows 1000.
QWidget *OrderDetailScreen::depositPendingCard(const Order &order)
{
    // The caller must have made sure that the order has a quote summary.
    const QuoteSummary &quote = *order.quoteSummary;
    // Once the order is paid, or cancelled, no deposit is left to take.
    if (!quote.depositRequired || isDepositPaid(quote) || order.status == OrderStatus::Cancelled
        || order.paymentStatus == OrderPaymentStatus::Paid)
        return nullptr;
    // What is still due of it: a deposit paid in part asks for the rest.
    QuoteDepositPendingCard::Options options { .quoteId = quote.id,
        .depositAmount = quote.depositDue.value_or(quote.depositAmount.value_or(0)),
        .currency = quote.currency,
        .quoteNumber = quote.number.value_or(QString()),
        .orderId = order.id,
        .showAmount = true,
        .showHeader = true,
        .showPaymentLink = false,
        .asCard = true };
    // With a deposit payment already on the order, the card is given its link and id to work with.
    if (order.quoteDepositPayment) {
        options.depositPaymentUrl = order.quoteDepositPayment->paymentUrl;
        options.depositPaymentId = order.quoteDepositPayment->id;
    }
    // Offered only with a quote id, since sendEmail() returns at once without one.
    if (order.quoteId)
        options.onSendEmail = [this, order] { sendEmail(order); };
    // The invoice is made already: a deposit recorded now pays it.
    if (const std::optional<Invoice> invoice = order.unpaidInvoiceForPayment())
        options.description
            = texts::orderDepositOnInvoiceDescription(pageTexts(this), invoice->invoiceNumber);
    // The shared card reads its texts when made: it is made inside the page.
    return new QuoteDepositPendingCard(_scope, std::move(options), this);
}

// Returns without waiting for the new order. It arrives through the watch set in the constructor,
// and render() leaves the page alone if it equals the one shown.
void OrderDetailScreen::silentRefresh()
{
    // Kept: the page reads its order again on its own clock and when a page opened from it
    // closes, whatever changed meanwhile elsewhere.
    _scope.invalidate(orderDetailProvider(_args.id));
}

// Refreshes from the event loop, after the handler now running has returned, so that the order is
// not invalidated in the middle of an event or while another page is being opened.
void OrderDetailScreen::scheduleRefresh()
{
    // Turns null when the page is destroyed, so a call that comes late finds nothing to refresh.
    QPointer<OrderDetailScreen> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                self->silentRefresh();
        },
        Qt::QueuedConnection);
}

// A change of size matters only when it crosses a border between layouts; render() is not called
// for each step while the user drags the window.
void OrderDetailScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // `_wide` is empty until a page has been built, and the test then ends at once. The two
    // borders are measured differently: two columns by this widget's width, narrow by the
    // window's. On a page built wide, shrinking to just above the border changes nothing, and one
    // pixel below it gives a single column.
    const bool crossed = _wide
        && ((width() >= kOrderPageWideWidth) != *_wide
            || (window()->width() < kOrderPageNarrowWidth) != _narrow);
    if (crossed)
        render();
}

// Without clearing the snapshot the newly read order could equal the old one, and render() would
// keep the cards in the former language.
void OrderDetailScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The page's texts are the old language's: the order read again builds it anew.
        _built.reset();
        // Queued, because the language event is still being handled at this point.
        scheduleRefresh();
    }
}

// Does nothing when no router is found for this page.
void OrderDetailScreen::openLocation(const QString &location)
{
    if (router::Router *router = routerOf(this))
        pushFromEmbedded(this, *router, location);
}

// The invoices card, the menu, the payment button and generateInvoice() all come through here, so
// the refresh that belongs to an opened invoice is written once. Without a router nothing is
// opened and nothing is read again.
void OrderDetailScreen::openInvoice(const QString &invoiceId)
{
    router::Router *router = routerOf(this);
    if (!router)
        return;
    openInvoiceDetail(this, *router, invoiceId, _args.embedded, {});
    // The invoice may change the order's money: read it again once back.
    scheduleRefresh();
}

// The order is copied before the menu opens. exec() runs an event loop in which a refresh may
// bring a newer order, but the chosen entry acts on the one the menu was built from.
void OrderDetailScreen::openMenu()
{
    const std::optional<Order> order = loadedOrder();
    if (!order)
        return;
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"orderDetailMenuList"_s);
    for (const QString &value : orderMenuValues(*order, menuContext())) {
        if (value == u"divider") {
            menu.addSeparator();
            continue;
        }
        const QString text = orderMenuText(value, l10n);
        if (text.isEmpty())
            continue;
        // The key travels with the entry as its data, so the choice is recognised by the key and
        // not by a text that changes with the language.
        menu.addAction(text)->setData(value);
    }
    // Opens at the lower left corner of the menu button and blocks until the menu closes. The
    // result is null when it is closed without a choice.
    const QAction *chosen = menu.exec(_menu->mapToGlobal(QPoint(0, _menu->height())));
    if (chosen)
        runMenuEntry(chosen->data().toString(), *order);
}

// An unknown key does nothing. The same goes for "view_invoice" on an order with no related
// invoice; otherwise the first one in the list is opened.
void OrderDetailScreen::runMenuEntry(const QString &value, const Order &order)
{
    if (value == u"send_email")
        sendEmail(order);
    else if (value == u"share_link")
        shareLink(order);
    else if (value == u"export_pdf")
        exportPdf(order);
    else if (value == u"generate_invoice")
        generateInvoice(order);
    else if (value == u"view_invoice" && !order.relatedInvoices().isEmpty())
        openInvoice(order.relatedInvoices().first().id);
    else if (value == u"export_qb")
        exportToQuickBooks(order);
    else if (value == u"cancel")
        cancelOrder(order);
    else if (value == u"cancel_delete")
        deleteOrder(order, true);
    else if (value == u"delete")
        deleteOrder(order, false);
}

// The choice is worked out again at the press, by the same rule that made the button visible, so
// it follows the order as it is now. `Hidden` can still come up if the order or a right has
// changed since the last render().
void OrderDetailScreen::pressPaymentButton()
{
    const std::optional<Order> order = loadedOrder();
    if (!order)
        return;
    const PaymentButtonChoice choice = paymentButtonChoice(*order, menuContext());
    switch (choice.action) {
    case PaymentButtonAction::OpenInvoice:
        // The id is read without a test: a choice of `OpenInvoice` must come with one.
        openInvoice(*choice.invoiceId);
        break;
    case PaymentButtonAction::RecordOnOrder:
        recordOrderPayment(*order);
        break;
    case PaymentButtonAction::GenerateInvoice:
        generateInvoice(*order);
        break;
    case PaymentButtonAction::ExplainNextInvoice:
        SnackBarHelper::showInfo(this, texts::multiInvoicePreviewHint(pageTexts(this)));
        break;
    case PaymentButtonAction::Hidden:
        break;
    }
}

// Makes an invoice if the order allows it, and otherwise leads to one that exists. The unpaid
// invoice goes first: with A and B on the order, B opens if it is the one
// unpaidInvoiceForPayment() names, though A is first in the list; if it names none, A opens.
void OrderDetailScreen::generateInvoice(const Order &order)
{
    const AppLocalizations l10n = pageTexts(this);
    if (!order.canCreateInvoice()) {
        std::optional<Invoice> shown = order.unpaidInvoiceForPayment();
        if (!shown && !order.relatedInvoices().isEmpty())
            shown = order.relatedInvoices().first();
        if (shown) {
            openInvoice(shown->id);
            return;
        }
        SnackBarHelper::showInfo(this, texts::invoiceAlreadyExists(l10n));
        // The order allows no new invoice yet shows none either, so the copy at hand may be
        // behind: it is read again.
        silentRefresh();
        return;
    }
    // open() returns at once, so the dialog lives on the heap and is deleted after closing. That
    // deletion is deferred to the event loop, which leaves generated() readable in the accepted
    // handler below.
    auto *dialog = new GenerateOrderInvoiceDialog(_scope, order, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // Accepted without an invoice in hand, nothing is reported and nothing opened.
        const std::optional<OrderInvoice> &made = dialog->generated();
        if (!made)
            return;
        // An invoice the backend already had is opened as it stands.
        if (made->alreadyExisted)
            SnackBarHelper::showInfo(this, texts::invoiceAlreadyExists(pageTexts(this)));
        else
            SnackBarHelper::showSuccess(this, texts::invoiceCreatedSuccessfully(pageTexts(this)));
        openInvoice(made->invoice.id);
    });
    dialog->open();
}

// Without `kept` the dialog starts with the balance due in the order's currency, no method and no
// reference. When the request fails, the method is queued again with the input just typed, and so
// on until it succeeds or the user closes the dialog.
void OrderDetailScreen::recordOrderPayment(
    const Order &order, std::optional<OrderPaymentInput> kept)
{
    OrderPaymentInput input = kept.value_or(OrderPaymentInput {
        CurrencyInputFormatter::format(order.currency, order.balanceDue), std::nullopt, {} });
    OrderPaymentDialog dialog(_scope, order.currency, input, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    input = dialog.input();
    // The dialog must accept only with an amount and a method chosen, because both are
    // dereferenced here without a test.
    const double amount = *dialog.amount();
    // Only the value sent is trimmed; `input` keeps the text as typed for a dialog that comes
    // back. A reference of nothing but spaces becomes empty and is sent as no reference at all.
    const QString reference = input.reference.trimmed();
    const auto actions = _scope.notifier(orderActionsProvider);
    runAction(this,
        [actions, id = order.id, method = input.method->id, reference,
            amount]() -> QCoro::Task<void> {
            co_await actions->recordPayment(
                id, method, reference.isEmpty() ? std::nullopt : std::optional(reference), amount);
        },
        { .done =
                [this] {
                    SnackBarHelper::showSuccess(this, texts::paymentRecorded(pageTexts(this)));
                },
            .failed =
                [this, order, input](std::exception_ptr) {
                    // The failure was shown; the dialog comes back with what was typed.
                    QMetaObject::invokeMethod(
                        this, [this, order, input] { recordOrderPayment(order, input); },
                        Qt::QueuedConnection);
                } });
}

// The request runs inside the question's dialog, so a true answer means that the order is already
// cancelled and only the notice and the way out remain. The payment status decides whether one
// question is asked or two.
void OrderDetailScreen::cancelOrder(const Order &order)
{
    const auto actions = _scope.notifier(orderActionsProvider);
    runForOwner(
        this, [this, actions, id = order.id, status = order.paymentStatus]() -> QCoro::Task<> {
            // Taken before the first suspension and tested after it: the page may be closed while
            // the question stands, and then no member may be touched.
            const QPointer<OrderDetailScreen> self(this);
            auto asking = askAndCancelOrder(this, status,
                [actions, id]() -> QCoro::Task<void> { co_await actions->cancelOrder(id); });
            const bool cancelled = co_await std::move(asking);
            if (!cancelled || !self)
                co_return;
            // Shown on the window, since this page is about to close and would take the notice
            // with it.
            SnackBarHelper::showWarning(
                window(), texts::orderCancelledSuccessfully(pageTexts(this)));
            leavePage();
        });
}

// `cancelFirst` changes the title and the question here; sendDelete() then uses it to decide
// whether one request goes out or two.
void OrderDetailScreen::deleteOrder(const Order &order, bool cancelFirst)
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this,
        cancelFirst ? texts::cancelAndDeleteOrder(l10n) : texts::deleteOrder(l10n),
        cancelFirst ? texts::confirmCancelAndDeleteOrder(l10n) : texts::confirmDeleteOrder(l10n),
        ConfirmationDialog::deleteOptions(this),
        [this, order, cancelFirst] { sendDelete(order, cancelFirst); });
}

// With `cancelFirst` two requests run one after the other. Nothing here takes back the first: if
// the delete fails after the cancel went through, the order stays cancelled.
void OrderDetailScreen::sendDelete(const Order &order, bool cancelFirst)
{
    const auto actions = _scope.notifier(orderActionsProvider);
    runAction(this,
        [actions, id = order.id, cancelFirst]() -> QCoro::Task<void> {
            // A failed cancel leaves the order as it was: it is not deleted.
            if (cancelFirst)
                co_await actions->cancelOrder(id);
            co_await actions->deleteOrder(id);
        },
        { .done = [self = QPointer(this)] {
            // The notice goes to the window because the page is left right after it. Leaving comes
            // last, as nothing of the page may be used afterwards.
            SnackBarHelper::showSuccess(
                self->window(), texts::orderDeletedSuccessfully(pageTexts(self)));
            self->leavePage();
        } });
}

void OrderDetailScreen::leavePage()
{
    // Leaving closes this page: nothing may follow.
    if (router::Router *router = routerOf(this))
        popAfterEmbeddedAction(this, *router, locationOf(routeids::orders), _args.embedded);
}

// Without `kept` the name comes from the project's client, else the lead, else the account, else
// it is empty. The address is taken from the client alone: an order with only a lead name starts
// with that name and an empty address. A failed sending brings the dialog back with the recipients
// as they were entered.
void OrderDetailScreen::sendEmail(const Order &order, std::optional<DepositRequestRecipients> kept)
{
    if (!order.quoteId)
        return;
    DepositRequestRecipients recipients = kept.value_or(DepositRequestRecipients {
        order.project && order.project->client
            ? order.project->client->name
            : order.leadName.value_or(order.accountName.value_or(QString())),
        order.project && order.project->client ? order.project->client->email.value_or(QString())
                                               : QString(),
        {} });
    // The notifier and the quote id are captured by value below, so neither the preview nor the
    // sending reaches into the page or the order.
    const auto requests = _scope.notifier(orderDepositRequestsProvider);
    const QString quoteId = *order.quoteId;
    OrderEmailDialog dialog(
        _scope, recipients,
        [requests, quoteId]() -> QCoro::Task<Json> {
            try {
                co_return co_await requests->preview(quoteId);
            } catch (const std::exception &) {
                // A preview that cannot be had leaves the e-mail unshown; Send still works.
                co_return Json::object();
            }
        },
        this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    recipients = dialog.recipients();
    runAction(this,
        [requests, quoteId, recipients]() -> QCoro::Task<void> {
            co_await requests->send(quoteId, recipients.copies, recipients.address);
        },
        { .done =
                [this] {
                    SnackBarHelper::showSuccess(
                        this, texts::emailSentSuccessfully(pageTexts(this)));
                },
            .failed =
                [this, order, recipients](std::exception_ptr) {
                    // Queued, so that the failure handler has returned before sendEmail() opens
                    // its blocking dialog again.
                    QMetaObject::invokeMethod(
                        this, [this, order, recipients] { sendEmail(order, recipients); },
                        Qt::QueuedConnection);
                } });
}

void OrderDetailScreen::exportPdf(const Order &order)
{
    runForOwner(
        this, [this, orderId = order.id]() { return exportOrderPdf(this, _scope, orderId); });
}

// The link belongs to the quote, so an order without one has nothing to share.
void OrderDetailScreen::shareLink(const Order &order)
{
    if (!order.quoteId)
        return;
    runForOwner(this, [this, order]() { return showOrderShareLinkDialog(this, _scope, order); });
}

// The switch has no default: a status added to the enum needs its own case here, or the dialog
// opens with neither title nor text.
void OrderDetailScreen::explainQuickBooks(const Order &order)
{
    const AppLocalizations l10n = pageTexts(this);
    QString title;
    QString description;
    switch (order.quickbooksStatus) {
    case QuickBooksStatus::NotExported:
        title = texts::quickbooksStatusNotExportedTitle(l10n);
        description = texts::quickbooksStatusNotExportedDesc(l10n);
        break;
    case QuickBooksStatus::Exported:
        title = texts::quickbooksStatusExportedTitle(l10n);
        description = texts::quickbooksStatusExportedDesc(l10n);
        break;
    case QuickBooksStatus::NeedsAttention:
        title = texts::quickbooksStatusNeedsAttentionTitle(l10n);
        description = texts::quickbooksStatusNeedsAttentionDesc(l10n);
        break;
    case QuickBooksStatus::Disabled:
        title = texts::quickbooksStatusDisabledTitle(l10n);
        description = texts::quickbooksStatusDisabledDesc(l10n);
        break;
    }
    ui::Dialog dialog(title, this);
    dialog.setObjectName(u"orderQuickBooksExplanation"_s);
    dialog.setIconName(u"cloud"_s, QColor::fromRgba(quickBooksStatusColor(order.quickbooksStatus)));
    dialog.setMessage(description);
    dialog.addAction(texts::close(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted);
    dialog.exec();
}

// The status decides first: an order already exported or switched off gets just a notice, and only
// the remaining step opens the dialog. The requests run from inside that dialog through the two
// functions passed to it; this method reads the outcome afterwards.
void OrderDetailScreen::exportToQuickBooks(const Order &order)
{
    const AppLocalizations l10n = pageTexts(this);
    switch (quickBooksMenuStep(order.quickbooksStatus)) {
    case QuickBooksMenuStep::TellExported:
        SnackBarHelper::showInfo(
            this, texts::alreadyExportedToQuickBooks(l10n, order.quickbooksId.value_or(u"N/A"_s)));
        return;
    case QuickBooksMenuStep::TellDisabled:
        SnackBarHelper::showWarning(this, texts::quickbooksExportDisabled(l10n));
        return;
    case QuickBooksMenuStep::OpenDialog:
        break;
    }
    const QuickBooksDialogMode mode = quickBooksDialogMode(order, l10n);
    const auto actions = _scope.notifier(orderActionsProvider);
    // The id and the retry flag are copied on their own, so the functions need neither the order
    // nor `mode`. The flag picks between repeating an earlier export and starting a first one.
    const QString id = order.id;
    const bool retry = mode.retry;
    OrderQuickBooksDialog dialog(order, mode,
        orderPageFormats(_scope).amountIn(order.currency, order.total),
        { .exportOrder = [actions, id, retry]() -> QCoro::Task<void> {
             if (retry)
                 co_await actions->retryQuickBooksExport(id);
             else
                 co_await actions->exportToQuickBooks(id);
         },
            .disable = [actions, id]() -> QCoro::Task<void> {
                co_await actions->disableQuickBooksExport(id);
            } },
        this);
    // Blocks until the dialog closes. Closed with neither an export nor a switching off, it leaves
    // no notice.
    dialog.exec();
    if (dialog.outcome() == OrderQuickBooksDialog::Outcome::Exported)
        SnackBarHelper::showSuccess(this, texts::exportedToQuickBooksSuccess(l10n, {}));
    else if (dialog.outcome() == OrderQuickBooksDialog::Outcome::Disabled)
        SnackBarHelper::showWarning(this, texts::quickbooksExportDisabledSuccess(l10n));
}

// The picker opens on the present due date, or on the app clock's current day when the order has
// none.
void OrderDetailScreen::editDueDate(const Order &order)
{
    const AppLocalizations l10n = pageTexts(this);
    const QDate start = order.paymentDueDate ? dayOf(*order.paymentDueDate)
                                             : _scope.read(appClockProvider)->now().date();
    ui::DatePicker picker(
        { texts::editDueDate(l10n), texts::save(l10n), texts::cancel(l10n) }, start, this);
    picker.setRange(QDate(2020, 1, 1), QDate(2100, 1, 1));
    if (picker.exec() != QDialog::Accepted)
        return;
    const auto actions = _scope.notifier(orderActionsProvider);
    // The day is turned into ISO text (year-month-day) while the picker still exists; the
    // coroutine holds only that text and the id. The body contains the due date alone.
    runAction(this,
        [actions, id = order.id,
            day = picker.selectedDate().toString(Qt::ISODate)]() -> QCoro::Task<void> {
            co_await actions->updateOrder(id, Json { { "payment_due_date", day.toStdString() } });
        },
        { .done = [this] {
            SnackBarHelper::showSuccess(this, texts::dueDateUpdated(pageTexts(this)));
        } });
}

// Changes one unpaid instalment or splits it. The rows have to add up to its old amount within
// 0.02, which leaves room for rounding: 100 split into three times 33.33 makes 99.99, off by 0.01.
void OrderDetailScreen::editInstallment(const Order &order, const Installment &installment)
{
    const std::optional<PaymentPlan> plan = orderPlanOf(order);
    if (!plan)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const QList<PlanRow> unpaid = unpaidRows(*plan);
    const auto at = std::find_if(
        unpaid.begin(), unpaid.end(), [&](const PlanRow &row) { return row.id == installment.id; });
    // The instalment is not among the unpaid rows, for instance because it has been paid: there is
    // nothing to edit.
    if (at == unpaid.end())
        return;
    // One row, its amount and day changed; two or more rows split the instalment.
    OrderPlanDialog dialog(
        { .title = texts::editInstallmentLabel(l10n, installment.installmentNumber),
            .target = installment.amount,
            .tolerance = 0.02,
            .minRows = 1,
            .maxRows = kMaxSplitParts,
            .numberOffset = 0 },
        { *at }, orderPageFormats(_scope), userToday(_scope), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QList<PlanRow> parts = dialog.rows();
    // A single row is a plain change: this instalment is updated by its id and the others are not
    // sent. Without an invoice the invoice id goes out as an empty string.
    if (parts.size() == 1) {
        const auto plans = _scope.notifier(paymentPlanActionsProvider);
        const QString invoiceId = installment.invoiceId.value_or(QString());
        runAction(this,
            [plans, id = installment.id, row = parts.first(), invoiceId]() -> QCoro::Task<void> {
                co_await plans->updateInstallment(
                    id, row.amount, row.due.toString(Qt::ISODate), invoiceId);
            },
            { .done = [this] {
                SnackBarHelper::showSuccess(this, texts::installmentUpdated(pageTexts(this)));
            } });
        return;
    }
    // A split sends the whole list of unpaid rows again, in their old order, with the parts
    // standing where the split row stood.
    QList<PlanRow> rows;
    for (const PlanRow &row : unpaid) {
        if (row.id != installment.id) {
            rows << row;
            continue;
        }
        // The first part keeps the id and so changes the existing instalment; the others have none
        // and stand for new ones. With B of 300 split into 100 and 200, the list A, B, C becomes
        // A, B with 100, a new row with 200, C.
        for (qsizetype i = 0; i < parts.size(); ++i)
            rows << PlanRow { i == 0 ? row.id : std::nullopt, parts.at(i).amount, parts.at(i).due };
    }
    saveInstallments(*plan, rows, texts::installmentSplitInto(l10n, QString::number(parts.size())));
}

// Only unpaid rows are offered; with none left there is nothing to spread. `numberOffset` is the
// number of instalments left out: of 5 with 3 unpaid it is 2, so the rows can be numbered on from
// there.
void OrderDetailScreen::redistribute(const Order &order)
{
    const std::optional<PaymentPlan> plan = orderPlanOf(order);
    if (!plan)
        return;
    const QList<PlanRow> unpaid = unpaidRows(*plan);
    if (unpaid.isEmpty())
        return;
    const AppLocalizations l10n = pageTexts(this);
    OrderPlanDialog dialog({ .title = texts::redistributeBalance(l10n),
                               .target = redistributionTarget(*plan),
                               .numberOffset = int(plan->installments.size() - unpaid.size()),
                               .offersEvenSpread = true },
        unpaid, orderPageFormats(_scope), userToday(_scope), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    saveInstallments(*plan, dialog.rows(), texts::changesSavedSuccess(l10n));
}

// Serves both the split and the redistribution. Both pass the full list of unpaid rows, not just
// the changed ones, and each brings its own success text.
void OrderDetailScreen::saveInstallments(
    const PaymentPlan &plan, const QList<PlanRow> &rows, const QString &success)
{
    const auto plans = _scope.notifier(paymentPlanActionsProvider);
    // The body is built as the lambda is made, so the coroutine does not depend on `plan` or
    // `rows`, which are references to the caller's data.
    runAction(this,
        [plans, id = plan.id, body = redistributionBody(rows)]() -> QCoro::Task<void> {
            co_await plans->saveInstallments(id, body);
        },
        { .done = [this, success] { SnackBarHelper::showSuccess(this, success); } });
}

// Nothing is sent before the question is confirmed. Only the payment's id is carried over to that
// moment, since `payment` is a reference that need not last as long as the question.
void OrderDetailScreen::deletePayment(const PaymentRecord &payment)
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::deletePayment(l10n),
        texts::deletePaymentConfirmation(
            l10n, orderPageFormats(_scope).shownAmount(payment.amount)),
        ConfirmationDialog::deleteOptions(this), [this, id = payment.id] {
            const auto writes = _scope.notifier(paymentWritesProvider);
            runAction(this,
                [writes, id]() -> QCoro::Task<void> { co_await writes->deletePayment(id, false); },
                { .done = [this] {
                    SnackBarHelper::showSuccess(this, texts::paymentDeleted(pageTexts(this)));
                } });
        });
}
