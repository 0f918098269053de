/*
 * Runs the page of one invoice: it lays out the cards, and turns clicks in them into navigation,
 * dialogs and backend writes. Five watched values lead to a single `render`, which rebuilds the
 * page from the container and restores the scroll position. Commands read the invoice afresh, ask
 * the user where needed, and run as tasks that report by a short message. The busy flags live here
 * and not in the cards, because the cards are thrown away at every render. Code that resumes after
 * a wait or a dialog mostly checks first that the page still exists.
 */
#include "presentation/features/billing/invoice_page/invoice_detail_screen.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/navigation/router_of.h"
#include "core/providers/platform_providers.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/contact_launcher.h"
#include "core/utils/debug_log.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoice_page.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/company/company_tax_l10n.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/invoices/invoice_actions_holder.h"
#include "presentation/common/invoices/invoices_provider.h"
#include "presentation/common/navigation/embedded_navigation.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/payments/payment_link_pickers.h"
#include "presentation/common/payments/payment_plan_actions_holder.h"
#include "presentation/common/projects/quickbooks_associate_project_button.h"
#include "presentation/common/quickbooks/quickbooks_address.h"
#include "presentation/common/quickbooks/quickbooks_not_connected_dialog.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/session/email_verification_offer.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/billing/invoice_page/invoice_action_column.h"
#include "presentation/features/billing/invoice_page/invoice_client_card.h"
#include "presentation/features/billing/invoice_page/invoice_communication_card.h"
#include "presentation/features/billing/invoice_page/invoice_header_card.h"
#include "presentation/features/billing/invoice_page/invoice_installment_dialog.h"
#include "presentation/features/billing/invoice_page/invoice_installment_sheet.h"
#include "presentation/features/billing/invoice_page/invoice_lines_card.h"
#include "presentation/features/billing/invoice_page/invoice_page_formats.h"
#include "presentation/features/billing/invoice_page/invoice_payment_link_holder.h"
#include "presentation/features/billing/invoice_page/invoice_payments_card.h"
#include "presentation/features/billing/invoice_page/invoice_pdf_export.h"
#include "presentation/features/billing/invoice_page/invoice_plan_card.h"
#include "presentation/features/billing/invoice_page/invoice_plan_editor.h"
#include "presentation/features/billing/invoice_page/invoice_reminder_dialog.h"
#include "presentation/features/billing/invoice_send/send_invoice_dialog.h"
#include "presentation/features/billing/invoice_send/share_invoice_pdfs.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/pickers/date_picker.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The first limit is compared with the width of the page, the second with the width of the window.
// An embedded page can therefore be in one column while its window is still wide enough for the
// bar's buttons.
constexpr int kTwoColumnsFrom = 900;
constexpr int kNarrowBelow = 600;
constexpr double kSideShare = 0.28;
constexpr int kSideMin = 280;
constexpr int kSideMax = 380;

// Rethrows the stored failure because its type can be tested only by catching it. The pointer must
// not be null, which `render` ensures by asking `hasError` first.
bool isMissingInvoice(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const NotFoundException &) {
        return true;
    } catch (...) {
        return false;
    }
}

// Null entries are skipped, so a caller may pass a card it did not build. The stretch at the end
// keeps the cards at the top when they are shorter than the view.
QWidget *cardColumn(const QList<QWidget *> &cards)
{
    auto *column = new QWidget;
    QVBoxLayout *layout = ui::column(column, ui::theme().spacing.xl);
    for (QWidget *card : cards) {
        if (card)
            layout->addWidget(card);
    }
    layout->addStretch(1);
    return column;
}

// The content resizes with the view, so cards wrap to the width they get. `setWidget` hands
// ownership of the content to the scroll area.
QScrollArea *invoiceScroll(QWidget *content, const char *name)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QString::fromLatin1(name));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

// Back to where the page was opened from. A page opened at its own address stands over the
// list its address nests in, which still holds that address: the list is then opened anew at
// its own, so that nothing (a refresh, the tabs, the history) leads back to the deleted invoice.
void leaveDeletedInvoice(QWidget *page, router::Router &router, bool embedded)
{
    // Read before the pop, because the router's path may be another one afterwards.
    const QString deleted = router.state().uri.path();
    const QString list = locationOf(routeids::invoices);
    popAfterEmbeddedAction(page, router, list, embedded);
    // An unchanged path means that the pop left the address of the deleted invoice in place; going
    // to the list replaces it. An embedded page skips this, as the address belongs to the page
    // beneath it.
    if (!embedded && router.state().uri.path() == deleted)
        router.go(list);
}

} // namespace

// Takes 28 percent of the body, cut to a whole number and held between the two limits: 900 gives
// 252 and so becomes 280, 1110 gives 310, and 1500 gives 420 and so becomes 380.
int invoiceSideColumnWidth(int bodyWidth)
{
    return std::clamp(int(bodyWidth * kSideShare), kSideMin, kSideMax);
}

InvoiceDetailScreen::InvoiceDetailScreen(
    state::Scope &scope, InvoiceDetailArgs args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _args(std::move(args))
{
    setObjectName(u"invoiceDetailScreen"_s);
    // The title bar has to exist before the first `render`, which sets the visibility of its
    // buttons without testing most of them for null.
    auto *layout = ui::column(this, 0, { titleBar() });
    _area = new HolderArea(u"invoiceDetail"_s);
    layout->addWidget(_area, 1);
    // One callback serves all five watches: `render` reads the current values itself and ignores
    // the one it is handed.
    const auto again = [this](const auto &) { render(); };
    _invoice = state::watch(scope, invoiceProvider(_args.id), this, again);
    _payments = state::watch(scope, invoicePaymentsProvider(_args.id), this, again);
    _moneyShown = state::watch(scope, financialVisibilityProvider, this, again);
    _settings = state::watch(scope, userSettingsProvider, this, again);
    _quickBooks = state::watch(scope, quickBooksConnectionProvider, this, again);
    render();
}

// Builds the bar once and keeps its buttons in members, so that `render` can show or hide them
// without rebuilding the bar.
QWidget *InvoiceDetailScreen::titleBar()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *bar = new QWidget;
    bar->setObjectName(u"invoiceDetailBar"_s);
    QHBoxLayout *row = ui::row(bar, ui::theme().spacing.xs, {},
        QMargins(ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.sm,
            ui::theme().spacing.sm));
    if (_args.embedded)
        row->addWidget(embeddedDialogLeading(this));
    auto *title = new QLabel(texts::invoiceDetails(l10n));
    title->setObjectName(u"invoiceDetailTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    row->addWidget(title, 1);
    // An embedded page gets no dashboard button, so `_dashboard` stays null there and `render` has
    // to test it.
    if (!_args.embedded) {
        auto *dashboard = _dashboard = new ui::IconButton(u"dashboard"_s);
        dashboard->setObjectName(u"invoiceDashboardButton"_s);
        dashboard->setToolTip(texts::dashboard(l10n));
        connect(dashboard, &ui::IconButton::clicked, this, &InvoiceDetailScreen::openDashboard);
        row->addWidget(dashboard);
    }
    _send = new ui::IconButton(u"mail"_s);
    _send->setObjectName(u"invoiceBarSendButton"_s);
    _send->setToolTip(texts::sendToClient(l10n));
    connect(_send, &ui::IconButton::clicked, this, [this] { sendInvoice(false); });
    row->addWidget(_send);
    _edit = new ui::IconButton(u"edit"_s);
    _edit->setObjectName(u"invoiceEditButton"_s);
    _edit->setToolTip(texts::edit(l10n));
    connect(_edit, &ui::IconButton::clicked, this, &InvoiceDetailScreen::openEditor);
    row->addWidget(_edit);
    auto *preview = new ui::IconButton(u"picture_as_pdf"_s);
    preview->setObjectName(u"invoicePreviewButton"_s);
    preview->setToolTip(texts::preview(l10n));
    connect(preview, &ui::IconButton::clicked, this, [this] { exportPdf(InvoicePdfIntent::view); });
    row->addWidget(preview);
    _preview = preview;
    _menu = new ui::IconButton(u"more_vert"_s);
    _menu->setObjectName(u"invoiceDetailMenu"_s);
    connect(_menu, &ui::IconButton::clicked, this, &InvoiceDetailScreen::openMenu);
    row->addWidget(_menu);
    return bar;
}

// A value held from before a failed reload does not count: with an error present the result is
// empty. The commands that call this then stop instead of working on outdated data.
std::optional<Invoice> InvoiceDetailScreen::loadedInvoice() const
{
    const auto value = _scope.read(invoiceProvider(_args.id));
    if (!value.hasValue() || value.hasError())
        return std::nullopt;
    return value.value();
}

// Worked out at every call from the signed-in member's rights and not stored, so a render or a
// menu opened later uses the rights of that moment.
InvoicePageRights InvoiceDetailScreen::rights() const
{
    return { .send = signedInMay(_scope, u"invoices.send"_s),
        .recordPayments = signedInMay(_scope, u"payments.create"_s),
        .managePlans = signedInMay(_scope, u"payments.manage_plans"_s),
        .edit = signedInMay(_scope, u"invoices.edit"_s) };
}

void InvoiceDetailScreen::render()
{
    const auto value = _scope.read(invoiceProvider(_args.id));
    const bool shown = value.hasValue() && !value.hasError();
    // Under 600 wide the bar's commands move into its menu.
    const bool roomy = window()->width() >= kNarrowBelow;
    _edit->setVisible(shown && roomy && rights().edit);
    _send->setVisible(shown && roomy && rights().send);
    _preview->setVisible(shown && roomy);
    if (_dashboard)
        _dashboard->setVisible(shown && roomy);
    _menu->setVisible(shown);
    // A missing invoice is final only once loading has ended; during a retry the area is left to
    // show the loading. Other failures go on to the area below, which is given `reload` as its
    // retry.
    if (value.hasError() && !value.isLoading() && isMissingInvoice(value.error())) {
        // The scroll area belonged to the page being replaced; clearing the pointer keeps the next
        // render from asking it for a position.
        _scroll = nullptr;
        _area->showContent(notFoundView());
        return;
    }
    // Read before `show`, because `pageView` builds a new page and points `_scroll` at its scroll
    // area. The position is then written to the new one, so a changed busy flag does not throw the
    // reader back to the top.
    const int scrolled = _scroll ? _scroll->verticalScrollBar()->value() : 0;
    _area->show<Invoice>(
        value, [this] { reload(); }, [this](const Invoice &invoice) { return pageView(invoice); });
    if (_scroll && _area->content())
        _scroll->verticalScrollBar()->setValue(scrolled);
}

void InvoiceDetailScreen::reload()
{
    // The retry asks again for the invoice and its payments.
    _scope.invalidate(invoiceProvider(_args.id));
    _scope.invalidate(invoicePaymentsProvider(_args.id));
}

QWidget *InvoiceDetailScreen::notFoundView()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *view = new EmptyState({ .icon = u"receipt_long"_s,
        .title = texts::invoiceNotFound(l10n),
        .message = texts::invoiceNotFoundDescription(l10n),
        .actionLabel = texts::back(l10n),
        .actionIcon = u"arrow_back"_s,
        .onAction = [this] {
            // The page may stand outside any router; the button then does nothing.
            if (router::Router *router = routerOf(this))
                popAfterEmbeddedAction(
                    this, *router, locationOf(routeids::invoices), _args.embedded);
        } });
    view->setObjectName(u"invoiceNotFound"_s);
    return view;
}

// Decides the layout and builds every card anew. `_wide` and `_narrow` must be set before
// `mainCards` runs, since the lines card takes `_narrow`, and `resizeEvent` later compares against
// both.
QWidget *InvoiceDetailScreen::pageView(const Invoice &invoice)
{
    const AppLocalizations l10n = pageTexts(this);
    // Before the first layout pass the area may have no width yet, so the width of the screen
    // stands in.
    const int width = _area->width() > 0 ? _area->width() : this->width();
    _wide = width >= kTwoColumnsFrom;
    _narrow = window()->width() < kNarrowBelow;
    const InvoicePageFormats formats = invoicePageFormats(_scope);
    const auto clock = _scope.read(appClockProvider);
    const QString clientId = invoice.clientId.value_or(QString());
    // The offer to attach a project needs an invoice known to QuickBooks alone and a client to
    // look under; otherwise the header gets null.
    QWidget *association = invoice.isQuickBooksOnly() && !clientId.isEmpty()
        ? new QuickBooksAssociateProjectButton(_scope, u"invoice"_s, invoice.id, clientId)
        : nullptr;
    // For a paid or cancelled invoice `editDueDate` is an empty function, which is how the header
    // learns that the due date is fixed. The project id is copied into its handler, as `invoice`
    // is a reference that ends with this call.
    QWidget *header = invoiceHeaderCard(invoice, formats, l10n, *clock,
        { .openProject =
                [this, id = invoice.projectId.value_or(QString())] {
                    openLocation(locationOf(routeids::projectDetail, { { u"id", id } }));
                },
            .editDueDate
            = invoice.status == InvoiceStatus::Paid || invoice.status == InvoiceStatus::Cancelled
                ? std::function<void()>()
                : [this] { editDueDate(); },
            .quickBooksKnown = quickBooksConnection().has_value(),
            .quickBooksBusy = _quickBooksBusy,
            .syncToQuickBooks = [this] { syncToQuickBooks(); },
            .viewOnQuickBooks = [this] { viewOnQuickBooks(); },
            .pullFromQuickBooks = [this] { pullFromQuickBooks(); },
            .quickBooksAssociation = association });
    const QMargins page(ui::theme().spacing.lg, ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg);
    if (!*_wide) {
        QList<QWidget *> cards { header };
        cards << mainCards(invoice);
        // Position 3 puts the summary right after header (0), client card (1) and lines card (2),
        // ahead of the plan and the payments. It relies on `mainCards` beginning with those two
        // cards; a card added before them there means a new index here.
        cards.insert(3, summaryCard(invoice));
        cards << actionColumn(invoice);
        QWidget *column = cardColumn(cards);
        column->layout()->setContentsMargins(page);
        // In one column the header scrolls along with the cards. In two columns it stays put, and
        // the two sides scroll separately.
        _scroll = invoiceScroll(column, "invoiceDetailScroll");
        return _scroll;
    }
    auto *body = new QWidget;
    QVBoxLayout *layout = ui::column(body, ui::theme().spacing.xl, { header }, page);
    QHBoxLayout *columns = ui::row(nullptr, ui::theme().spacing.xl);
    // `render` restores this column's position alone; the side column starts at its top after a
    // rebuild.
    _scroll = invoiceScroll(cardColumn(mainCards(invoice)), "invoiceDetailScroll");
    columns->addWidget(_scroll, 1);
    QScrollArea *side = invoiceScroll(
        cardColumn({ summaryCard(invoice), actionColumn(invoice) }), "invoiceDetailSide");
    // The page margins come off first, so the share is taken from the space the two columns really
    // divide.
    side->setFixedWidth(invoiceSideColumnWidth(width - page.left() - page.right()));
    columns->addWidget(side);
    layout->addLayout(columns, 1);
    return body;
}

// The order of the cards matters to `pageView`, which places the summary by index. The first two
// are present for every invoice, the plan and the communication card only under their conditions.
QList<QWidget *> InvoiceDetailScreen::mainCards(const Invoice &invoice)
{
    const AppLocalizations l10n = pageTexts(this);
    const InvoicePageFormats formats = invoicePageFormats(_scope);
    QList<QWidget *> cards;
    cards << new InvoiceClientCard(_scope, invoice, rights().edit,
        { .open = [this](const QString &location) { openLocation(location); },
            .launch =
                [this](const QUrl &link) {
                    // Without a registry the launcher is passed on as null, so the call is made
                    // either way and the missing plugin is left to `launchContactUri`.
                    const plugins::Registry *registry = _scope.read(pluginRegistryProvider);
                    launchContactUri(registry
                            ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher)
                            : nullptr,
                        link);
                },
            .switchPayer = [this](const PayerSwitch &change) { switchPayer(change); } });
    cards << invoiceLinesCard(invoice, formats, l10n, _narrow);
    if (invoice.paymentPlan) {
        const auto payments = _scope.read(invoicePaymentsProvider(_args.id));
        // A plan is shown even while the payments are loading or have failed; it then gets an
        // empty list. The payments section beside it is the one to report that failure.
        const bool held = payments.hasValue() && !payments.hasError();
        // A member who may not manage plans gets an empty function in place of the edit command.
        cards << invoicePlanCard(invoice, held ? payments.value() : QList<Payment>(), formats, l10n,
            rights().managePlans ? std::function<void()>([this] { editPlan(); })
                                 : std::function<void()>(),
            [this](const Installment &installment) { openInstallment(installment); });
    }
    cards << paymentsSection(invoice);
    // Text messages are looked up by project, so an invoice without one gets no history card, even
    // if e-mails went out for it.
    if (!invoice.projectId.value_or(QString()).isEmpty())
        cards << new InvoiceCommunicationCard(_scope, invoice);
    return cards;
}

// The payments have an area of their own, so that their loading or failure leaves the rest of the
// page readable and can be retried separately.
QWidget *InvoiceDetailScreen::paymentsSection(const Invoice &invoice)
{
    auto *area = new HolderArea(u"invoicePayments"_s);
    const AppLocalizations l10n = pageTexts(this);
    const InvoicePageFormats formats = invoicePageFormats(_scope);
    // Names the states in which a payment can be recorded. In any other state, or without the
    // right, `recordPayment` stays an empty function.
    const bool open = invoice.status == InvoiceStatus::Sent
        || invoice.status == InvoiceStatus::Overdue
        || invoice.status == InvoiceStatus::PartiallyPaid;
    InvoicePaymentsActions actions { .openPayment = [this](const QString &paymentId) {
        openLocation(locationOf(routeids::paymentDetail, { { u"paymentId", paymentId } }));
    } };
    if (open && rights().recordPayments)
        actions.recordPayment = [this] {
            pushAndReload(locationOf(routeids::payment, { { u"invoiceId", _args.id } }));
        };
    area->show<QList<Payment>>(
        _scope.read(invoicePaymentsProvider(_args.id)),
        [this] {
            // Kept: the payments' retry asks again for them alone.
            _scope.invalidate(invoicePaymentsProvider(_args.id));
        },
        [=](const QList<Payment> &payments) {
            return invoicePaymentsCard(payments, invoice, formats, l10n, actions);
        });
    return area;
}

QWidget *InvoiceDetailScreen::summaryCard(const Invoice &invoice)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto company = _scope.read(signedInCompanyProvider);
    // The tax is named by the company's kind of tax and its country. Without a company, or when
    // that lookup gives no name, the general word for tax is used.
    const QString taxLabel = (company ? CompanyTaxL10n::companyTaxName(
                                  l10n, company->taxKind, countryCodeOf(company->country))
                                      : std::nullopt)
                                 .value_or(texts::tax(l10n));
    return invoiceSummaryCard(invoice, invoicePageFormats(_scope), l10n, taxLabel);
}

QWidget *InvoiceDetailScreen::actionColumn(const Invoice &invoice)
{
    const auto connection = _scope.read(quickBooksConnectionProvider);
    // The provider's value is itself optional, so two things are asked: whether it loaded without
    // error, and whether there is a connection in it.
    const bool quickBooksKnown
        = connection.hasValue() && !connection.hasError() && connection.value().has_value();
    return invoiceActionColumn(invoicePageActions(invoice, rights(), quickBooksKnown), _busy,
        pageTexts(this), [this](InvoicePageAction action) { runAction(action); });
}

void InvoiceDetailScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Rebuilds only when a limit is crossed, not at each pixel. From 950 to 910 nothing happens;
    // from 910 to 880 the comparison turns false while `_wide` holds true, and the page is drawn
    // in one column. Until `pageView` has run once `_wide` is empty, and there is nothing to
    // compare.
    const bool crossed = _wide
        && ((width() >= kTwoColumnsFrom) != *_wide
            || (window()->width() < kNarrowBelow) != _narrow);
    if (crossed)
        render();
}

void InvoiceDetailScreen::openLocation(const QString &location)
{
    if (router::Router *router = routerOf(this))
        pushFromEmbedded(this, *router, location);
}

void InvoiceDetailScreen::openMenu()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"invoiceDetailMenuList"_s);
    // Takes in the commands that `render` hides from the bar below the same limit. The rights are
    // asked again here, because the menu does not look at the buttons.
    if (window()->width() < kNarrowBelow) {
        if (!_args.embedded)
            menu.addItem(u"dashboard"_s, texts::dashboard(l10n), u"dashboard"_s);
        if (rights().send)
            menu.addItem(u"mail"_s, texts::sendToClient(l10n), u"send"_s);
        if (rights().edit)
            menu.addItem(u"edit"_s, texts::edit(l10n), u"edit"_s);
        menu.addItem(u"picture_as_pdf"_s, texts::preview(l10n), u"preview"_s);
        menu.addSeparator();
    }
    menu.addItem(u"download"_s, texts::downloadPdf(l10n), u"download"_s);
    if (signedInMay(_scope, u"invoices.delete"_s))
        menu.addDestructiveItem(u"delete"_s, texts::delete_(l10n), u"delete"_s);
    // `choose` waits for the user, and the page can be destroyed meanwhile. The pointer is tested
    // before any member is used again.
    const QPointer<InvoiceDetailScreen> alive(this);
    const std::optional<QVariant> chosen
        = menu.choose(_menu->mapToGlobal(QPoint(0, _menu->height())));
    if (!alive || !chosen)
        return;
    const QString entry = chosen->toString();
    if (entry == u"delete")
        deleteInvoice();
    else if (entry == u"download")
        exportPdf(InvoicePdfIntent::download);
    else if (entry == u"preview")
        exportPdf(InvoicePdfIntent::view);
    else if (entry == u"send")
        sendInvoice(false);
    else if (entry == u"edit")
        openEditor();
    else if (entry == u"dashboard")
        openDashboard();
}

// Has the same name as the free function that runs tasks and hides it inside the class, so that
// one is called as `::runAction` throughout this screen.
void InvoiceDetailScreen::runAction(InvoicePageAction action)
{
    using A = InvoicePageAction;
    switch (action) {
    case A::send:
        sendInvoice(false);
        break;
    case A::resend:
        sendInvoice(true);
        break;
    case A::activate:
        activateInvoice();
        break;
    case A::recordPayment:
        // Recording a payment and creating a plan go through `pushAndReload`, because the opened
        // page answers whether something was saved.
        pushAndReload(locationOf(routeids::payment, { { u"invoiceId", _args.id } }));
        break;
    case A::createPaymentPlan:
        pushAndReload(locationOf(routeids::paymentPlan, { { u"invoiceId", _args.id } }));
        break;
    case A::viewPaymentLink:
        openPaymentLink(false);
        break;
    case A::copyPaymentLink:
        openPaymentLink(true);
        break;
    case A::exportToQuickBooks:
        exportToQuickBooks();
        break;
    }
}

void InvoiceDetailScreen::setBusy(InvoicePageAction action, bool busy)
{
    // Send and resend share one flag: one sending at a time.
    QList<InvoicePageAction> flags { action };
    if (action == InvoicePageAction::send || action == InvoicePageAction::resend)
        flags = { InvoicePageAction::send, InvoicePageAction::resend };
    // With `activate` already busy, setting `send` leaves three commands in the set; clearing
    // `resend` later takes out both sending entries and keeps `activate`.
    for (InvoicePageAction each : flags) {
        if (busy)
            _busy.insert(each);
        else
            _busy.remove(each);
    }
    // Needed for the change to be seen: the action column reads `_busy` only while it is being
    // built.
    render();
}

void InvoiceDetailScreen::sendInvoice(bool again)
{
    const std::optional<Invoice> invoice = loadedInvoice();
    if (!invoice)
        return;
    const InvoicePayer payer = invoicePayer(*invoice);
    // The greeting name follows the party billed: the payer's name for an account, otherwise the
    // client's. A missing name goes on as empty text.
    const QString name = invoice->billToType == u"account"
        ? payer.name.value_or(QString())
        : invoice->clientName.value_or(QString());
    // What the dialog needs is copied from the invoice up front, as the local `invoice` is gone
    // once the task first waits.
    runForOwner(this,
        [self = QPointer(this), email = invoiceRecipientEmail(*invoice), name, again,
            number = invoice->invoiceNumber]() -> QCoro::Task<void> {
            // The right to mail is awaited first and `self` tested after it, in that order, since
            // the page may close during the wait. The same test follows the dialog.
            if (!co_await mayMailClient(self, self->_scope) || !self)
                co_return;
            const auto chosen = co_await showSendInvoiceEmailDialog(
                self, self->_scope, email, name, self->_args.id, number, again);
            if (!self || !chosen)
                co_return;
            self->deliver(*chosen, again);
        });
}

void InvoiceDetailScreen::deliver(const InvoiceSendChoices &chosen, bool again)
{
    // Set before any work begins, because making the documents takes time and a second click would
    // otherwise start a second sending.
    setBusy(InvoicePageAction::send, true);
    const auto actions = _scope.notifier(invoiceActionsProvider);
    ::runAction(this,
        [self = QPointer(this), actions, id = _args.id, chosen, again]() -> QCoro::Task<void> {
            // The documents are shared first, because the result goes along with the request as
            // `extra`. Their layout and looks come from the choices made in the dialog.
            const nlohmann::ordered_json extra
                = co_await shareInvoicePdfsForSend(QPointer<QWidget>(self.data()), self->_scope,
                    pageTexts(self), id, chosen.pdfLayout, chosen.looks);
            // A page closed while the documents were made sends nothing.
            if (!self)
                co_return;
            const InvoiceSending sending { .copyRecipients = chosen.cc,
                .customMessage = chosen.customMessage,
                .recipientEmail = chosen.email };
            if (again)
                co_await actions->resendInvoice(id, sending, extra);
            else
                co_await actions->sendInvoice(id, sending, extra);
        },
        { .done =
                [this, again] {
                    // The flag is taken back on success here and on failure below; if either were
                    // left out, both sending buttons would stay disabled until the page is opened
                    // again.
                    setBusy(InvoicePageAction::send, false);
                    const AppLocalizations l10n = pageTexts(this);
                    SnackBarHelper::showSuccess(this,
                        again ? texts::invoiceResentSuccess(l10n)
                              : texts::invoiceSentSuccess(l10n));
                },
            .failed = [this](std::exception_ptr) { setBusy(InvoicePageAction::send, false); } });
}

void InvoiceDetailScreen::activateInvoice()
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::activateInvoice(l10n),
        texts::activateInvoiceConfirmation(l10n),
        { .confirmLabel = texts::activate(l10n), .iconName = u"check_circle"_s }, [this] {
            const auto actions = _scope.notifier(invoiceActionsProvider);
            // The task holds the notifier and a copy of the id, not the page, so the request does
            // not depend on members of a page that may close.
            runBusyAction(
                InvoicePageAction::activate,
                [actions, id = _args.id]() -> QCoro::Task<void> {
                    co_await actions->activateInvoice(id);
                },
                texts::invoiceActivatedSuccess);
        });
}

// The common course of a command in the action column: mark it busy, run the step, clear the mark,
// and tell of success. `success` is a function and not a text, so the message is worded when the
// step ends, from the page's texts at that time.
void InvoiceDetailScreen::runBusyAction(InvoicePageAction action,
    std::function<QCoro::Task<void>()> step, QString (*success)(const AppLocalizations &))
{
    setBusy(action, true);
    ::runAction(this, std::move(step),
        { .done =
                [this, action, success] {
                    setBusy(action, false);
                    SnackBarHelper::showSuccess(this, success(pageTexts(this)));
                },
            .failed = [this, action](std::exception_ptr) { setBusy(action, false); } });
}

void InvoiceDetailScreen::exportToQuickBooks()
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::exportToQuickBooks(l10n),
        texts::syncInvoiceConfirm(l10n),
        { .confirmLabel = texts::exportToQuickBooks(l10n), .iconName = u"cloud_upload"_s }, [this] {
            const auto actions = _scope.notifier(invoiceActionsProvider);
            // Makes the same request as `syncToQuickBooks`, but the busy mark lands on the button
            // in the action column and not on the header.
            runBusyAction(
                InvoicePageAction::exportToQuickBooks,
                [actions, id = _args.id]() -> QCoro::Task<void> {
                    co_await actions->exportToQuickBooks(id);
                },
                texts::invoiceSyncedToQuickBooks);
        });
}

std::optional<QuickBooksConnection> InvoiceDetailScreen::quickBooksConnection() const
{
    const auto connection = _scope.read(quickBooksConnectionProvider);
    if (!connection.hasValue() || connection.hasError())
        return std::nullopt;
    return connection.value();
}

// Only a company fully connected to QuickBooks is asked whether to sync; the others learn
// how to connect.
void InvoiceDetailScreen::syncToQuickBooks()
{
    const std::optional<Invoice> invoice = loadedInvoice();
    // The header's own flag stops a second sync while one is running. The export in the action
    // column has a separate flag and is not looked at here.
    if (!invoice || _quickBooksBusy.syncing)
        return;
    // A status that failed to load says nothing of the connection: the failure is told and
    // asked again, never taken for "not connected".
    if (const auto status = _scope.read(quickBooksConnectionProvider); status.hasError()) {
        SnackBarHelper::showApiError(this, status.error());
        // Kept: the failed status is read again; no write announces it.
        _scope.invalidate(quickBooksConnectionProvider);
        return;
    }
    const std::optional<QuickBooksConnection> connection = quickBooksConnection();
    // Having a connection is not enough: it must also count as complete at the current time, which
    // is why the clock is passed in. Both shortfalls lead to the same dialog.
    if (!connection || !connection->isFullyConnected(*_scope.read(appClockProvider))) {
        showQuickBooksNotConnectedDialog(this);
        return;
    }
    const AppLocalizations l10n = pageTexts(this);
    // An invoice already synced may be sent again, but the question then says that it was.
    ConfirmationDialog::askThen(this, texts::syncToQuickbooks(l10n),
        invoice->quickbooksSyncStatus == u"synced"_s ? texts::invoiceAlreadySyncedConfirm(l10n)
                                                     : texts::syncInvoiceConfirm(l10n),
        { .confirmLabel = texts::syncLabel(l10n), .iconName = u"sync"_s }, [this] {
            const auto actions = _scope.notifier(invoiceActionsProvider);
            runQuickBooksStep(
                &InvoiceQuickBooksBusy::syncing,
                [actions, id = _args.id]() -> QCoro::Task<void> {
                    co_await actions->exportToQuickBooks(id);
                },
                texts::invoiceSyncedToQuickBooks);
        });
}

void InvoiceDetailScreen::pullFromQuickBooks()
{
    // Pulling starts without a question, so this flag is all that keeps a double click from asking
    // twice.
    if (_quickBooksBusy.pulling)
        return;
    const auto actions = _scope.notifier(invoiceActionsProvider);
    runQuickBooksStep(
        &InvoiceQuickBooksBusy::pulling,
        [actions, id = _args.id]() -> QCoro::Task<void> {
            co_await actions->pullQuickBooksPayments(id);
        },
        texts::paymentsPulledFromQuickbooks);
}

// The caller names the flag by a pointer to member, so one method serves both header commands:
// with `&InvoiceQuickBooksBusy::pulling` it sets and later clears `_quickBooksBusy.pulling` and
// leaves `syncing` as it was.
void InvoiceDetailScreen::runQuickBooksStep(bool InvoiceQuickBooksBusy::*busy,
    std::function<QCoro::Task<void>()> step, QString (*success)(const AppLocalizations &))
{
    _quickBooksBusy.*busy = true;
    render();
    // Shared by success and failure, so both clear the flag and redraw. It captures by value, as
    // the handlers outlive this call.
    const auto finished = [this, busy] {
        _quickBooksBusy.*busy = false;
        render();
    };
    ::runAction(this, std::move(step),
        { .done =
                [this, finished, success] {
                    finished();
                    SnackBarHelper::showSuccess(this, success(pageTexts(this)));
                },
            .failed = [finished](std::exception_ptr) { finished(); } });
}

void InvoiceDetailScreen::viewOnQuickBooks()
{
    const std::optional<Invoice> invoice = loadedInvoice();
    // Nothing opens without a QuickBooks id; for the id "145" the address ends in
    // "invoice?txnId=145".
    if (invoice && invoice->quickbooksInvoiceId)
        openInQuickBooks(this, _scope, u"invoice?txnId="_s + *invoice->quickbooksInvoiceId);
}

void InvoiceDetailScreen::openPaymentLink(bool copy)
{
    // Viewing and copying make the same request but have separate busy marks, so only the pressed
    // button is disabled.
    const InvoicePageAction flag
        = copy ? InvoicePageAction::copyPaymentLink : InvoicePageAction::viewPaymentLink;
    setBusy(flag, true);
    const auto link = _scope.notifier(invoicePaymentLinkProvider);
    runForOwner(
        this, [self = QPointer(this), link, id = _args.id, copy, flag]() -> QCoro::Task<void> {
            std::optional<QString> address;
            QString failure;
            try {
                // A failure is kept as text and not shown at once, because the page must first be
                // found alive. An `AppException` brings a message for the user; any other error
                // goes to the log and leaves `failure` empty, which selects the general text
                // below.
                address = co_await link->request(id);
            } catch (const AppException &error) {
                failure = error.message().trimmed();
            } catch (...) {
                debugLog(
                    u"Payment link failed: "_s + friendlyErrorMessage(std::current_exception()));
            }
            if (!self)
                co_return;
            // Cleared before the outcome is looked at, so that every branch below leaves the
            // button usable.
            self->setBusy(flag, false);
            const AppLocalizations l10n = pageTexts(self);
            if (!address) {
                SnackBarHelper::showError(
                    self, failure.isEmpty() ? texts::paymentLinkFailed(l10n) : failure);
                co_return;
            }
            if (copy) {
                ClipboardHelper::copy(QPointer<QWidget>(self.data()), l10n, *address);
                co_return;
            }
            // Only a web address reaches the browser.
            const auto web = webLinkOf(*address);
            const plugins::Registry *registry = self->_scope.read(pluginRegistryProvider);
            auto *launcher = registry
                ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher)
                : nullptr;
            // The address is tested first, so the launcher is called only with a valid link. A
            // rejected address and a failed launch give the same message.
            if (!web || !launchContactUri(launcher, *web))
                SnackBarHelper::showError(self, texts::paymentLinkOpenFailed(l10n));
        });
}

void InvoiceDetailScreen::pushAndReload(const QString &location)
{
    router::Router *router = routerOf(this);
    if (!router)
        return;
    runForOwner(this, [self = QPointer(this), router, location]() -> QCoro::Task<void> {
        const QVariant answer = co_await router->push(location);
        // Only a true boolean counts as "something was saved". The type is tested as well because
        // a QVariant converts: a text such as "abc" would also give true from `toBool`. Going back
        // without an answer leaves the page as it is.
        if (self && answer.typeId() == QMetaType::Bool && answer.toBool())
            self->reload(); // Kept: the pushed screen's write is announced by its own holder.
    });
}

void InvoiceDetailScreen::editDueDate()
{
    const std::optional<Invoice> invoice = loadedInvoice();
    if (!invoice)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const QDate current = invoice->dueDate.toQDateTime().date();
    ui::DatePicker picker(
        { texts::editDueDate(l10n), texts::confirm(l10n), texts::cancel(l10n) }, current, this);
    picker.setRange(QDate(2020, 1, 1), QDate(2100, 1, 1));
    // Picking the date already set counts as no change and sends nothing.
    if (picker.exec() != QDialog::Accepted || picker.selectedDate() == current)
        return;
    const auto actions = _scope.notifier(invoiceActionsProvider);
    // The date goes out as year, month and day without a time, and it is the one field in the
    // request.
    const nlohmann::ordered_json changes { { "due_date",
        picker.selectedDate().toString(Qt::ISODate).toStdString() } };
    ::runAction(this,
        [actions, id = _args.id, changes]() -> QCoro::Task<void> {
            co_await actions->updateInvoice(id, changes);
        },
        { .done = [this] {
            SnackBarHelper::showSuccess(this, texts::dueDateUpdated(pageTexts(this)));
        } });
}

void InvoiceDetailScreen::switchPayer(const PayerSwitch &change)
{
    const auto actions = _scope.notifier(invoiceActionsProvider);
    ::runAction(this,
        [actions, id = _args.id, changes = change.changes()]() -> QCoro::Task<void> {
            co_await actions->updateInvoice(id, changes);
        },
        { .done = [this] {
            SnackBarHelper::showSuccess(this, texts::billToChangedChange(pageTexts(this)));
        } });
}

void InvoiceDetailScreen::openEditor()
{
    if (router::Router *router = routerOf(this))
        pushFromEmbedded(this, *router, locationOf(routeids::invoiceEdit, { { u"id", _args.id } }));
}

void InvoiceDetailScreen::deleteInvoice()
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::deleteInvoice(l10n),
        texts::deleteInvoiceConfirmation(l10n), ConfirmationDialog::deleteOptions(this), [this] {
            const auto actions = _scope.notifier(invoiceActionsProvider);
            ::runAction(this,
                [actions, id = _args.id]() -> QCoro::Task<void> {
                    co_await actions->deleteInvoice(id);
                },
                { .done = [self = QPointer(this)] {
                    // The message is hung on the window, not on the page, because the page is
                    // about to close and would take the message with it.
                    SnackBarHelper::showSuccess(
                        self->window(), texts::invoiceDeletedSuccess(pageTexts(self)));
                    // Leaving closes this page: nothing may follow.
                    if (router::Router *router = routerOf(self))
                        leaveDeletedInvoice(self, *router, self->_args.embedded);
                } });
        });
}

void InvoiceDetailScreen::exportPdf(InvoicePdfIntent intent)
{
    // Preview and download share this path; `intent` alone tells them apart.
    runForOwner(
        this, [this, intent]() { return exportInvoicePdf(this, _scope, _args.id, intent); });
}

void InvoiceDetailScreen::editPlan()
{
    const std::optional<Invoice> invoice = loadedInvoice();
    if (!invoice || !invoice->paymentPlan)
        return;
    // A copy, so that the editor and the save step work on the plan as it was when the editor
    // opened, even if a render brings a newer invoice.
    const PaymentPlan plan = *invoice->paymentPlan;
    const QPointer<InvoiceDetailScreen> alive(this);
    const auto plans = _scope.notifier(paymentPlanActionsProvider);
    // The editor is handed the save step and does not return the rows. The message below therefore
    // follows an accepted dialog and needs no further write here.
    InvoicePlanEditor editor(
        plan, invoice->currency, invoicePageFormats(_scope), userToday(_scope),
        [plans, id = plan.id](nlohmann::ordered_json rows) -> QCoro::Task<void> {
            co_await plans->saveInstallments(id, std::move(rows));
        },
        this);
    if (editor.exec() != QDialog::Accepted || !alive)
        return;
    SnackBarHelper::showSuccess(this, texts::paymentPlanUpdated(pageTexts(this)));
}

void InvoiceDetailScreen::remind(const Installment &installment)
{
    const std::optional<Invoice> invoice = loadedInvoice();
    if (!invoice)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const InvoicePageFormats formats = invoicePageFormats(_scope);
    // The summary names the instalment first and then its details, parted by a dot, so the user
    // sees in the dialog which one the reminder is for.
    const QString summary = texts::installmentNumber(l10n, installment.installmentNumber) + u" · "_s
        + installmentSummary(installment, invoice->currency, formats, l10n);
    const QPointer<InvoiceDetailScreen> alive(this);
    InvoiceReminderDialog dialog(
        invoice->clientName.value_or(QString()), invoiceRecipientEmail(*invoice), summary, this);
    if (dialog.exec() != QDialog::Accepted || !alive)
        return;
    const auto plans = _scope.notifier(paymentPlanActionsProvider);
    ::runAction<nlohmann::ordered_json>(
        this,
        [plans, id = installment.id,
            sending = InstallmentSending { .customMessage = dialog.message(),
                .email = dialog.email() }]() { return plans->sendInstallmentInvoice(id, sending); },
        [this](nlohmann::ordered_json result) {
            // A key that is missing or holds something other than a boolean counts as not sent, so
            // an incomplete answer raises no error.
            const auto sent = [&](const char *key) {
                return result.contains(key) && result[key].is_boolean() && result[key].get<bool>();
            };
            const AppLocalizations words = pageTexts(this);
            QStringList channels;
            if (sent("email_sent"))
                channels << texts::reminderChannelEmail(words);
            if (sent("sms_sent"))
                channels << texts::reminderChannelSms(words);
            // The request succeeded even if the answer marks no channel, so e-mail is named
            // instead of leaving the sentence without an ending. With both channels marked, the
            // two names are joined by " & ".
            if (channels.isEmpty())
                channels << texts::reminderChannelEmail(words);
            SnackBarHelper::showSuccess(
                this, texts::reminderSentVia(words) + u' ' + channels.join(u" & "_s));
        });
}

QList<Payment> InvoiceDetailScreen::linkablePayments(const Invoice &invoice) const
{
    const auto payments = _scope.read(invoicePaymentsProvider(_args.id));
    // Without loaded payments or without a plan there is nothing to offer, and the sheet still
    // opens.
    if (!payments.hasValue() || payments.hasError() || !invoice.paymentPlan)
        return {};
    // Gathers the links of the whole plan, not just of the instalment at hand. With completed
    // payments A and B, and A linked to the first instalment, the second is offered B alone.
    QSet<QString> linked;
    for (const Installment &each : invoice.paymentPlan->installments) {
        for (const QString &id : each.linkedPaymentIds())
            linked.insert(id);
    }
    QList<Payment> linkable;
    for (const Payment &payment : payments.value()) {
        if (payment.status == PaymentStatus::Completed && !linked.contains(payment.id))
            linkable.append(payment);
    }
    return linkable;
}

// The instalment's sheet, and what its entry does. A write the backend refuses is told and
// the sheet (or the edit, with what was typed) comes back.
void InvoiceDetailScreen::openInstallment(Installment installment)
{
    const std::optional<Invoice> invoice = loadedInvoice();
    if (!invoice)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const InvoicePageFormats formats = invoicePageFormats(_scope);
    const QList<Payment> linkable = linkablePayments(*invoice);
    // What the sheet offers depends on the member's rights, on the instalment, on whether a
    // payment is left to link, and on whether QuickBooks is connected.
    const QList<InstallmentChoice> choices = installmentChoices(installment, rights(),
        { .linkablePayments = !linkable.isEmpty(),
            .quickBooks = quickBooksConnection().has_value() });
    const InstallmentSheetHead head { .title
        = texts::installmentNumber(l10n, installment.installmentNumber),
        .summary = installmentSummary(installment, invoice->currency, formats, l10n),
        .paid = installment.status == InstallmentStatus::Paid };
    // The sheet, and the payment picker further down, wait for the user; the page may be gone when
    // they return.
    const QPointer<InvoiceDetailScreen> alive(this);
    const std::optional<InstallmentChoice> chosen = chooseInstallmentAction(this, head, choices);
    if (!alive || !chosen)
        return;
    using C = InstallmentChoice;
    switch (*chosen) {
    case C::pay: {
        // The invoice is part of the path and the instalment goes in the query, so the payment
        // page is told which instalment was chosen.
        QUrl location(locationOf(routeids::payment, { { u"invoiceId", _args.id } }));
        location.setQuery(QUrlQuery { { u"installmentId"_s, installment.id } });
        pushAndReload(location.toString());
        break;
    }
    case C::linkRecorded: {
        const std::optional<Payment> payment = showLinkExistingPaymentPicker(
            this,
            [formats, currency = invoice->currency](
                double amount) { return formats.amount(amount, currency); },
            [formats](const DateTime &date) { return formats.date(date); }, linkable);
        // A payment smaller than the amount left covers it in part: 40 against 100 left is
        // partial, while 100 against 100 is not. The flag affects only the wording of the success
        // message.
        if (alive && payment)
            linkInstallment(installment, payment->id, payment->amount < installment.amountLeft());
        break;
    }
    case C::linkQuickBooks:
        runForOwner(this, [self = QPointer(this), id = installment.id]() -> QCoro::Task<void> {
            co_await showLinkQbInstallmentPaymentPicker(
                QPointer<QWidget>(self.data()), self->_scope, id);
        });
        break;
    case C::unlink:
        // No payment id means that the link is to be removed; `partly` has no meaning then.
        linkInstallment(installment, std::nullopt, false);
        break;
    case C::edit:
        // The amount is passed as text with two decimals, 150 as "150.00", because the dialog can
        // also be reopened with whatever the user had typed.
        editInstallment(installment, QString::number(installment.amount, 'f', 2),
            installment.dueDate.toQDateTime().date());
        break;
    case C::send:
        remind(installment);
        break;
    case C::remove:
        removeInstallment(installment);
        break;
    }
}

void InvoiceDetailScreen::reopenInstallment(Installment installment)
{
    // The sheet opens from the event loop and not inside the failure handler, so that handler can
    // finish before the sheet starts waiting for the user. With `this` as context the timer is
    // dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this, installment] { openInstallment(installment); });
}

void InvoiceDetailScreen::linkInstallment(
    Installment installment, const std::optional<QString> &paymentId, bool partly)
{
    const auto plans = _scope.notifier(paymentPlanActionsProvider);
    // One request serves linking and unlinking; the presence of the id decides which.
    const bool link = paymentId.has_value();
    ::runAction(this,
        [plans, id = installment.id, link, paymentId]() -> QCoro::Task<void> {
            co_await plans->setInstallmentPaymentLink(id, link, paymentId);
        },
        { .done =
                [this, link, partly] {
                    const AppLocalizations l10n = pageTexts(this);
                    SnackBarHelper::showSuccess(this,
                        !link        ? texts::installmentPaymentUnlinked(l10n)
                            : partly ? texts::installmentPartlyPaidByLink(l10n)
                                     : texts::installmentMarkedPaid(l10n));
                },
            .failed
            = [this, installment](std::exception_ptr) { reopenInstallment(installment); } });
}

// Also called again after a refused write, so amount and date come as parameters and are not read
// from `installment`, which still holds the old values.
void InvoiceDetailScreen::editInstallment(
    Installment installment, const QString &amountText, QDate due)
{
    const AppLocalizations l10n = pageTexts(this);
    const InvoicePageFormats formats = invoicePageFormats(_scope);
    const QPointer<InvoiceDetailScreen> alive(this);
    InvoiceInstallmentDialog dialog(
        texts::edit(l10n) + u' ' + texts::installmentNumber(l10n, installment.installmentNumber),
        amountText, due,
        [formats](QDate day) {
            // The dialog works with QDate while the formats take the application's DateTime, so
            // the day is converted by way of its ISO text. If that cannot be parsed, a default
            // DateTime is formatted.
            return formats.date(DateTime::parse(day.toString(Qt::ISODate)).value_or(DateTime()));
        },
        this);
    if (dialog.exec() != QDialog::Accepted || !alive)
        return;
    const auto plans = _scope.notifier(paymentPlanActionsProvider);
    // Both are taken before the dialog ends with this method. The parsed amount goes to the
    // backend, while the typed text is kept for a second try.
    const QString typed = dialog.amountText();
    const QDate chosen = dialog.dueDate();
    ::runAction(this,
        [plans, id = installment.id, amount = dialog.amount(), chosen,
            invoiceId = _args.id]() -> QCoro::Task<void> {
            co_await plans->updateInstallment(id, amount, chosen.toString(Qt::ISODate), invoiceId);
        },
        { .done =
                [this] {
                    SnackBarHelper::showSuccess(this, texts::installmentUpdated(pageTexts(this)));
                },
            .failed =
                [this, installment, typed, chosen](std::exception_ptr) {
                    // Reopens the edit and not the sheet, with the typed text and the chosen day,
                    // so a refusal costs the user no input. The timer lets the failure handler end
                    // first, as in `reopenInstallment`.
                    QTimer::singleShot(0, this, [this, installment, typed, chosen] {
                        editInstallment(installment, typed, chosen);
                    });
                } });
}

void InvoiceDetailScreen::removeInstallment(Installment installment)
{
    const AppLocalizations l10n = pageTexts(this);
    // Declining the question ends here without a write; a refused deletion brings the instalment's
    // sheet back.
    ConfirmationDialog::askThen(this, texts::deleteZeroInstallmentTitle(l10n),
        texts::deleteZeroInstallmentConfirm(l10n, installment.installmentNumber),
        ConfirmationDialog::deleteOptions(this), [this, installment] {
            const auto plans = _scope.notifier(paymentPlanActionsProvider);
            ::runAction(this,
                [plans, id = installment.id]() -> QCoro::Task<void> {
                    co_await plans->deleteInstallment(id);
                },
                { .done =
                        [this] {
                            SnackBarHelper::showSuccess(
                                this, texts::installmentDeleted(pageTexts(this)));
                        },
                    .failed = [this, installment](
                                  std::exception_ptr) { reopenInstallment(installment); } });
        });
}

void InvoiceDetailScreen::openDashboard()
{
    if (router::Router *router = routerOf(this))
        router->replace(locationOf(routeids::dashboard));
}
