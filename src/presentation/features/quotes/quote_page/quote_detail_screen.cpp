/*
 * Shows one quote as a page of cards and starts the actions on it. Watches on the quote, the
 * pricing settings and the money visibility all lead to render(), which rebuilds the body from the
 * provider's current value, or puts that off until the page is visible. Actions run as tasks owned
 * by the page, and reload() invalidates the quote's provider so that the new value returns through
 * the same watch. The body's cards are thus replaced at each rebuild, while the title bar, the
 * stack and the timer stay.
 */
#include "presentation/features/quotes/quote_page/quote_detail_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/router_of.h"
#include "core/providers/platform_providers.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/contact_launcher.h"
#include "core/utils/icu_text.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/clock_timer.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_deposit_rules.h"
#include "data/models/quotes/quote_figures_of.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_detail_page.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/company/company_tax_l10n.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/email/compose_email_dialog.h"
#include "presentation/common/email/email_action_sheet.h"
#include "presentation/common/email/email_log_section.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/navigation/embedded_navigation.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/quickbooks_associate_project_button.h"
#include "presentation/common/projects/visualizer_link_dialog.h"
#include "presentation/common/quotes/embedded_route_page.h"
#include "presentation/common/quotes/pdf/quote_pdf_export.h"
#include "presentation/common/quotes/pricing_settings_provider.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/shell/workspace_tabs_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/embedded_screen_dialog.h"
#include "presentation/common/widgets/labels/selectable_text_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"
#include "presentation/features/quotes/quote_page/activity/quote_history_card.h"
#include "presentation/features/quotes/quote_page/decisions/auto_accept_guard.h"
#include "presentation/features/quotes/quote_page/decisions/quote_acceptance_flow.h"
#include "presentation/features/quotes/quote_page/decisions/quote_approval_flows.h"
#include "presentation/features/quotes/quote_page/discount/quote_discount_flow.h"
#include "presentation/features/quotes/quote_page/lines/quote_line_items_card.h"
#include "presentation/features/quotes/quote_page/lines/quote_totals_card.h"
#include "presentation/features/quotes/quote_page/lines/quote_unpriced_banner.h"
#include "presentation/features/quotes/quote_page/orders/order_creation_flow.h"
#include "presentation/features/quotes/quote_page/quote_action_panel.h"
#include "presentation/features/quotes/quote_page/quote_bill_to_card.h"
#include "presentation/features/quotes/quote_page/quote_client_card.h"
#include "presentation/features/quotes/quote_page/quote_client_map.h"
#include "presentation/features/quotes/quote_page/quote_header_card.h"
#include "presentation/features/quotes/quote_page/quote_page_column.h"
#include "presentation/features/quotes/quote_page/quote_related_cards.h"
#include "presentation/features/quotes/quote_page/send/quote_email_flow.h"
#include "presentation/features/quotes/quote_page/send/quote_send_bar.h"
#include "presentation/features/quotes/quote_page/send/quote_send_flow.h"
#include "presentation/features/quotes/quote_page/send/quote_share_link_dialog.h"
#include "presentation/features/quotes/quote_page/terms/company_terms_flow.h"
#include "presentation/features/quotes/quote_page/terms/payment_terms_card.h"
#include "presentation/features/quotes/quote_page/terms/payment_terms_texts.h"
#include "presentation/features/quotes/quote_page/terms/quick_payment_terms_prompt.h"
#include "presentation/features/quotes/quote_page/terms/terms_editor_flow.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/pickers/date_picker.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <qcoro/qcorotask.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPageMargin = 16;
constexpr int kQuoteBlockGap = 16;
// Compared with the width of the whole page, for the narrow form of the header card and of the
// line rows. The number of columns is a separate choice, made by quotePageLayoutFor().
constexpr int kNarrowCardsBelow = 600;
constexpr std::chrono::seconds kQuoteRefreshEvery { 30 };

/// A column of blocks, the action panel set 24 below the blocks before it.
QWidget *blockColumn(const QList<QWidget *> &blocks, QWidget *actions = nullptr)
{
    auto *column = new QuotePageColumn;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kQuoteBlockGap);
    for (QWidget *block : blocks) {
        // A null block stands for a part this quote does not have; skipping it leaves no double
        // gap.
        if (block)
            layout->addWidget(block);
    }
    if (actions) {
        // addSpacing() comes on top of the layout's own gap, so only the difference is added: 24
        // less 16 is 8. With no blocks before them the actions start at the top of the column.
        if (layout->count() > 0)
            layout->addSpacing(ui::theme().spacing.xl - kQuoteBlockGap);
        layout->addWidget(actions);
    }
    // Takes up the spare height, so that a short column keeps its blocks at the top instead of
    // spreading them beside a taller one.
    layout->addStretch(1);
    return column;
}

// A quote with an order (not cancelled) keeps the lines and prices it was ordered with: a change
// goes into a new quote of the project.
bool keepsItsOrderedLines(const Quote &quote)
{
    // One order that is not cancelled is enough. A quote without orders, or with cancelled ones
    // alone, gives false and stays open to changes.
    return std::any_of(quote.orders.begin(), quote.orders.end(),
        [](const OrderSummary &order) { return order.status != u"cancelled"; });
}

// Catalog pricing replaces the quote's lines.
bool mayPriceFromCatalog(state::Scope &scope, const Quote &quote)
{
    // The banner's price action and the menu's catalog entry both ask here, so they appear and
    // disappear together.
    return signedInMay(scope, u"pricing.view_prices"_s) && !keepsItsOrderedLines(quote);
}

QString taxLabelOf(const AppLocalizations &l10n, const std::optional<AuthCompany> &company)
{
    // The general word for tax stands in twice over: when no company is at hand, and when the
    // company's tax kind and country yield no name.
    const auto name = company
        ? CompanyTaxL10n::companyTaxName(l10n, company->taxKind, countryCodeOf(company->country))
        : std::nullopt;
    return name.value_or(texts::tax(l10n));
}

} // namespace

QuoteDetailScreen::QuoteDetailScreen(state::Scope &scope, QuoteDetailArgs args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _args(std::move(args))
{
    setObjectName(u"quoteDetailScreen"_s);
    // The title bar and the stack come before the watches, because render() works on _menu and
    // _stack.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar());
    _stack = new QStackedLayout;
    layout->addLayout(_stack, 1);
    // The value handed to the callback is ignored here and in the watches below: render() reads
    // the providers itself, so it gives the same page whichever of them changed.
    _quote = state::watch(
        scope, quoteDetailProvider(_args.id), this, [this](const auto &) { render(); });
    _refresh = new ClockTimer(scope.read(appClockProvider), this);
    connect(_refresh, &ClockTimer::timeout, this, [this] {
        // A tick without a loaded quote asks for nothing and leaves a first load or a failed one
        // to itself. The timer is started again either way, which keeps the ticks coming.
        if (loadedQuote())
            reload();
        _refresh->start(kQuoteRefreshEvery);
    });
    _refresh->start(kQuoteRefreshEvery);
    // The terms card and the action panel follow the company's deposit and terms settings.
    _pricing
        = state::watch(scope, pricingSettingsProvider, this, [this](const auto &) { render(); });
    // Hiding money amounts reaches the open page.
    _moneyShown = state::watch(
        scope, financialVisibilityProvider, this, [this](const auto &) { render(); });
    // A page under construction is not visible yet, so this call merely notes that a render is
    // due; showEvent() then does the building.
    render();
}

QWidget *QuoteDetailScreen::titleBar()
{
    auto *bar = new QWidget;
    bar->setObjectName(u"quoteDetailBar"_s);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(
        kPageMargin, ui::theme().spacing.sm, ui::theme().spacing.sm, ui::theme().spacing.sm);
    if (_args.embedded)
        row->addWidget(embeddedDialogLeading(this));
    auto *title = new QLabel(texts::quoteDetails(pageTexts(this)));
    title->setObjectName(u"quoteDetailTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    row->addWidget(title, 1);
    // An embedded page has the dialog's leading control instead of this button, which is why
    // render() tests _dashboard before touching it.
    if (!_args.embedded) {
        _dashboard = new ui::IconButton(u"dashboard"_s);
        _dashboard->setObjectName(u"quoteDashboardButton"_s);
        _dashboard->setToolTip(texts::dashboard(pageTexts(this)));
        connect(_dashboard, &ui::IconButton::clicked, this, [this] {
            if (router::Router *router = routerOf(this))
                router->replace(locationOf(routeids::dashboard));
        });
        row->addWidget(_dashboard);
    }
    _menu = new ui::IconButton(u"more_vert"_s);
    _menu->setObjectName(u"quoteDetailMenu"_s);
    connect(_menu, &ui::IconButton::clicked, this, &QuoteDetailScreen::openMenu);
    row->addWidget(_menu);
    return bar;
}

// Gives a copy, so a flow that waits for a dialog or a reply keeps the quote it started with while
// the page reloads underneath. Unlike render() it does not ask whether the value comes with an
// error. Callers treat an empty result as a reason to do nothing.
std::optional<Quote> QuoteDetailScreen::loadedQuote() const
{
    const auto value = _scope.read(quoteDetailProvider(_args.id));
    if (!value.hasValue())
        return std::nullopt;
    return value.value();
}

// Picks one of three bodies. With data the whole page is built anew; without it, a page already on
// screen stays while a load is running; otherwise a finished failure shows the error with its
// retry, and anything else shows the loader.
void QuoteDetailScreen::render()
{
    // Out of sight the page waits: it is built once, at the width it shows at.
    if (!isVisible()) {
        _renderWhenShown = true;
        return;
    }
    _renderWhenShown = false;
    const auto value = _scope.read(quoteDetailProvider(_args.id));
    const bool hasData = value.hasValue() && !value.hasError();
    _menu->setVisible(hasData);
    if (_dashboard)
        _dashboard->setVisible(hasData);
    if (hasData) {
        // Read before showPageView() replaces the scroll area. Without this the refresh every 30
        // seconds would throw the reader back to the top. It is put back after the send bar is in
        // place, and the scroll bar itself clamps a value beyond the end of a page that became
        // shorter.
        const int scrolled = _scroll ? _scroll->verticalScrollBar()->value() : 0;
        showPageView(value.value());
        showSendBar(sendBar(value.value()));
        _scroll->verticalScrollBar()->setValue(scrolled);
        autoAcceptOnce(value.value());
        return;
    }
    // A reload keeps the quote on screen until the new one arrives.
    if (_scroll && value.isLoading())
        return;
    // The scroll area goes away with the body replaced below. renderIfArrangementChanged() and
    // eventFilter() take a null _scroll to mean that no quote page is shown, so it is cleared
    // first.
    _scroll = nullptr;
    showSendBar(nullptr);
    if (value.hasError() && !value.isLoading()) {
        auto *failure = new ErrorState({ .message = friendlyErrorMessage(value.error()),
            .onRetry = [this] { reload(); },
            .failure = value.error() });
        failure->setObjectName(u"quoteLoadError"_s);
        showBody(failure);
    } else {
        showBody(new AppLoader(40));
    }
}

void QuoteDetailScreen::autoAcceptOnce(const Quote &quote)
{
    const bool acceptable = quote.status == QuoteStatus::Draft || quote.status == QuoteStatus::Sent
        || quote.status == QuoteStatus::Superseded;
    // The guard is asked last on purpose: on a page not opened for accepting, or for a quote in
    // another status, the chain ends before fire() is called and the guard is left untouched.
    // Repeated renders come through here too, so the guard alone tells the first from the later
    // ones.
    if (!_args.autoAccept || !acceptable || !_scope.read(autoAcceptGuardProvider)->fire(quote.id))
        return;
    // Put off to the next turn of the event loop, so the accept flow starts after render() has
    // returned and not in the middle of it. With `this` as context the call is dropped if the page
    // is destroyed before then.
    QTimer::singleShot(0, this, [this] { markAccepted(); });
}

void QuoteDetailScreen::showBody(QWidget *body)
{
    // _body is both what goes out and what comes back: the page being replaced is passed in, and
    // the result is what the next swap will replace.
    _body = swapStackedPage(_stack, _body, body);
}

void QuoteDetailScreen::showSendBar(QWidget *bar)
{
    // Deleting the old bar also takes it out of the layout, and deleting null does nothing, so
    // passing null simply removes the bar. The new one is added at the end, below the stack. The
    // cast rests on the QVBoxLayout the constructor installs.
    delete _sendBar;
    _sendBar = bar;
    if (_sendBar)
        static_cast<QVBoxLayout *>(layout())->addWidget(_sendBar);
}

QWidget *QuoteDetailScreen::sendBar(const Quote &quote)
{
    // Noted even when no bar comes of it, as renderIfArrangementChanged() compares with this value
    // to see whether the page must be rebuilt.
    _tabsFit = workspaceTabsFit(this);
    const bool sendable
        = quote.status == QuoteStatus::Draft || quote.status == QuoteStatus::Superseded;
    // The bar is for a quote still to be sent, on a page where the workspace tabs do not fit. A
    // draft beside fitting tabs gets none, and a sent quote gets none at any width.
    if (!sendable || _tabsFit)
        return nullptr;
    return new QuoteSendBar(quote, moneyFormat(quote), [this] { sendToClient(); });
}

void QuoteDetailScreen::showPageView(const Quote &quote)
{
    // The outgoing body tells the width the new one will get. On the first build there is no body,
    // or one not yet laid out with width 0, and the page's own width serves instead.
    const int width = _body && _body->width() > 0 ? _body->width() : this->width();
    _scroll = new QScrollArea;
    _scroll->setObjectName(u"quoteDetailScroll"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    // Measured beside the bar first, a long page is laid out once: measured at the whole width,
    // it would be laid out there and again beside the bar it then needs. A page that fits gives
    // the bar up below, before it is painted.
    _scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lets eventFilter() see the viewport's resizes, which is how a change of width leads to
    // another arrangement.
    _scroll->viewport()->installEventFilter(this);
    // The margins on both sides come off before judging: a body 1000 wide is arranged for 968. The
    // result is kept for the comparison in renderIfArrangementChanged().
    _layout = quotePageLayoutFor(width - 2 * kPageMargin);
    // In place first, so that the blocks are laid out once, at the width they show at.
    showBody(_scroll);
    // Carries out the pending layout at once; otherwise the viewport width read below would still
    // be that of a widget not yet placed.
    layout()->activate();
    QWidget *blocks = arrangedBlocks(quote, *_layout);
    // Given its width now, the scroll area does not lay it out at its preferred size first.
    blocks->resize(_scroll->viewport()->width(), blocks->height());
    _scroll->setWidget(blocks);
    _scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void QuoteDetailScreen::renderIfArrangementChanged()
{
    if (!_scroll)
        return;
    const QuotePageLayout layout
        = quotePageLayoutFor(_scroll->viewport()->width() - 2 * kPageMargin);
    // A resize within the same arrangement ends at this comparison, and the page with its cards is
    // left alone. A rebuild follows when the column arrangement changes or the workspace tabs
    // begin or cease to fit.
    if (layout != _layout || workspaceTabsFit(this) != _tabsFit)
        render();
}

// A spontaneous show event comes from the window system, as when a minimised window is restored,
// and asks for no reload. On a first opening nothing is loaded yet, so the load already under way
// is not followed by a second one.
void QuoteDetailScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // However many renders were put off while the page was hidden, one build makes up for them.
    if (_renderWhenShown)
        render();
    // Kept: the client decides on the mailed link, which the application never hears of; a page
    // shown again, or opened over a quote another page still holds, reads the quote anew.
    if (!event->spontaneous() && loadedQuote())
        reload();
}

// Makes the blocks first and then places them by arrangement. The three arrangements place the
// same set, so a new block has to be added to each of them, or it is built without ever being laid
// out on the page. Blocks the quote has no use for are null, and blockColumn() passes over them.
QWidget *QuoteDetailScreen::arrangedBlocks(const Quote &quote, QuotePageLayout layout)
{
    auto *page = new QuotePageColumn;
    page->setObjectName(u"quoteDetailBody"_s);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    column->setSpacing(kQuoteBlockGap);
    QWidget *header = headerBlock(quote);
    QWidget *unpriced = unpricedBlock(quote);
    QWidget *party = partyBlock(quote);
    QWidget *map = mapBlock(quote);
    const QList<QWidget *> related = relatedBlocks(quote);
    QWidget *lines = lineItemsBlock(quote);
    QWidget *totals = totalsBlock(quote);
    QWidget *exporting = exportButton();
    QWidget *notes = notesBlock(quote);
    QWidget *terms = paymentTermsBlock(quote);
    // The history card belongs to the approval process, so a quote without an approval status has
    // none.
    QWidget *history = quote.approvalStatus ? new QuoteHistoryCard(_scope, quote.id) : nullptr;
    // The quote's own mails, a failed one with its reason and its resend.
    QWidget *mails = new EmailLogSection(_scope,
        { .projectId = quote.projectId.isEmpty() ? std::nullopt : std::optional(quote.projectId),
            .clientId = quote.clientId,
            .quoteId = quote.id },
        this);
    QWidget *actions = actionsBlock(quote);
    // One column, in reading order: who and where, then lines and totals, then terms and what
    // followed from the quote, with the actions at the bottom.
    if (layout == QuotePageLayout::Narrow) {
        column->addWidget(blockColumn(QList<QWidget *> { header, unpriced, party, map, lines,
                                          totals, exporting, terms, notes, history, mails }
                + related,
            actions));
        return page;
    }
    // In the wider arrangements the header and the banner run across all columns. They are added
    // straight to the page's layout and not through blockColumn(), hence the null test for the
    // banner here.
    column->addWidget(header);
    if (unpriced)
        column->addWidget(unpriced);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(kQuoteBlockGap);
    // The map stands under the lines; what came of the quote under its client.
    if (layout == QuotePageLayout::Wide) {
        // The last arguments are stretch factors, 4 to 3 to 2 across the row. With 932 to share
        // and two gaps of 16, 900 is left and splits into 400, 300 and 200, as far as the blocks'
        // minimum widths allow.
        columns->addWidget(blockColumn({ lines, totals, exporting, map }), 4);
        columns->addWidget(
            blockColumn(QList<QWidget *> { terms, party, notes, history, mails } + related), 3);
        columns->addWidget(blockColumn({}, actions), 2);
    } else {
        // Two columns at 3 to 2: the actions have no column of their own here and close the
        // narrower one.
        columns->addWidget(
            blockColumn({ lines, totals, exporting, map, notes, history, mails }), 3);
        columns->addWidget(blockColumn(QList<QWidget *> { terms, party } + related, actions), 2);
    }
    // The columns take the height that is left, so the header above them is not stretched.
    column->addLayout(columns, 1);
    return page;
}

QWidget *QuoteDetailScreen::headerBlock(const Quote &quote)
{
    const bool narrow = width() < kNarrowCardsBelow;
    // The quote's own client id wins; the project's client is the second choice and an empty
    // string the last. value_or() evaluates its argument even when the id is there, so project and
    // client are tested before they are followed.
    const QString clientId = quote.clientId.value_or(
        quote.project && quote.project->client ? quote.project->client->id : QString());
    QWidget *association = nullptr;
    // The button needs a client to work with, so a QuickBooks-only quote whose client is unknown
    // goes without it.
    if (isQuickBooksOnly(quote) && !clientId.isEmpty())
        association
            = new QuickBooksAssociateProjectButton(_scope, u"quote"_s, quote.id, clientId, this);
    return new QuoteHeaderCard(quote,
        { .timeZone = _scope.read(companyTimezoneProvider),
            .narrow = narrow,
            .openProject =
                [this, projectId = quote.projectId] {
                    // The router is looked up at the tap, not when the card is built, and without
                    // one the tap does nothing.
                    if (router::Router *router = routerOf(this))
                        pushFromEmbedded(this, *router,
                            locationOf(routeids::projectDetail, { { u"id", projectId } }));
                },
            .pickValidUntil = [this] { pickValidUntil(); },
            .setFollowUpsStopped
            = [quotes = _scope.notifier(quotesProvider), id = quote.id](
                  bool stopped) { return quotes->setFollowUpsStopped(id, stopped); },
            .quickBooksAssociation = association });
}

QWidget *QuoteDetailScreen::unpricedBlock(const Quote &quote)
{
    // Stays empty when the user may not price from the catalog. The banner is asked for all the
    // same and then has no action to offer.
    std::function<void()> setPrices;
    if (mayPriceFromCatalog(_scope, quote))
        setPrices = [this, id = quote.id] {
            // With `false` the quote is read again on the return from the catalog page, whatever
            // that page answers.
            pushAndReload(locationOf(routeids::catalogQuote) + u"?quoteId="_s + id, {}, false);
        };
    return quoteUnpricedBanner(pageTexts(this), quote.lineItems, quote.currency, setPrices);
}

QWidget *QuoteDetailScreen::partyBlock(const Quote &quote)
{
    // Both the type and the account's data are needed. An account quote that arrived without the
    // data falls through to the project's client, and without a client there is no card.
    if (quote.billToType == u"account" && quote.billToAccount) {
        return quoteBillToCard(pageTexts(this), *quote.billToAccount,
            { .open = [this](const QString &location) { openLocation(location); },
                .launch = [this](const QUrl &link) { launchLink(link); },
                .country = companyCountryCode(_scope) });
    }
    if (!quote.project || !quote.project->client)
        return nullptr;
    const Client &client = *quote.project->client;
    // `client` refers into a quote that lives only as long as this render, so the handlers take
    // copies: the id for opening the page, the whole client for writing to it.
    return quoteClientCard(pageTexts(this), client, companyCountryCode(_scope),
        { .openClient =
                [this, clientId = client.id] {
                    if (router::Router *router = routerOf(this))
                        pushClientDetailFromEmbedded(this, *router, clientId);
                },
            .writeTo = [this, projectId = quote.projectId, client](
                           const QString &email) { writeTo(email, projectId, client); },
            .launch = [this](const QUrl &link) { launchLink(link); } });
}

void QuoteDetailScreen::writeTo(
    const QString &email, const QString &projectId, const Client &client)
{
    const plugins::Registry *registry = _scope.read(pluginRegistryProvider);
    // The composer opens on a later choice in the sheet, and the page may be gone by then. The
    // weak pointer turns that choice into nothing instead of a call on a destroyed page.
    QPointer<QuoteDetailScreen> self(this);
    showEmailActions(this, email,
        { .openComposer =
                [self, projectId, client](const QString &address) {
                    if (self)
                        showComposeEmailDialog(self, self->_scope,
                            projectId.isEmpty() ? std::nullopt : std::optional(projectId),
                            { .client = client, .clientId = client.id, .recipient = address });
                },
            .launcher = registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher)
                                 : nullptr });
}

QWidget *QuoteDetailScreen::mapBlock(const Quote &quote)
{
    // The coordinates known here are those of the project's client. For a quote billed to an
    // account the card beside the map would show another party, so no map is made.
    if (quote.billToType == u"account" || !quote.project || !quote.project->client)
        return nullptr;
    return quoteClientMap(
        pageTexts(this), *quote.project->client, [this](const QUrl &link) { launchLink(link); });
}

QList<QWidget *> QuoteDetailScreen::relatedBlocks(const Quote &quote)
{
    const AppLocalizations l10n = pageTexts(this);
    const QuoteRelatedContext context { .l10n = l10n,
        .money = moneyFormat(quote),
        .open = [this](const QString &location) { openLocation(location); } };
    QList<QWidget *> blocks;
    // A card is made for a list that has entries, so a quote from which nothing has come yet
    // returns no blocks at all.
    if (!quote.orders.isEmpty())
        blocks.append(quoteRelatedOrdersCard(quote.orders, context));
    if (!quote.payments.isEmpty())
        blocks.append(quoteRelatedPaymentsCard(quote.payments, context));
    if (!quote.contracts.isEmpty())
        blocks.append(quoteRelatedContractsCard(quote.contracts, context));
    return blocks;
}

QuoteMoneyFormat QuoteDetailScreen::moneyFormat(const Quote &quote) const
{
    const AppLocalizations l10n = pageTexts(this);
    // The currency is the quote's own, while the number style follows the page's language.
    // Visibility is read at each call, so cards pick up a change once they are rebuilt, which the
    // watch in the constructor sees to.
    return { .currency = quote.currency,
        .localeTag = icutext::languageTag({ l10n.languageCode(), l10n.countryCode() }),
        .visible = _scope.read(financialVisibilityProvider) };
}

void QuoteDetailScreen::openLocation(const QString &location)
{
    if (router::Router *router = routerOf(this))
        pushFromEmbedded(this, *router, location);
}

void QuoteDetailScreen::openOrder(const QString &orderId)
{
    // Inside a dialog (the guided accept's among them) the order follows as the dialog's next
    // page, so the user comes back to the quote instead of leaving the page underneath.
    router::Router *router = routerOf(this);
    EmbeddedScreenDialog *dialog = _args.embedded ? EmbeddedScreenDialog::of(this) : nullptr;
    // Both the router and the dialog are needed, and the page made may still be null. In each of
    // these cases the order opens through the router as an ordinary location.
    QWidget *page
        = router && dialog ? embeddedRoutePage(*router, routeids::orderDetail, orderId) : nullptr;
    if (page)
        dialog->pushPage(page);
    else
        openLocation(locationOf(routeids::orderDetail, { { u"id", orderId } }));
}

void QuoteDetailScreen::launchLink(const QUrl &link)
{
    const plugins::Registry *registry = _scope.read(pluginRegistryProvider);
    // Without a registry launchContactUri() is given null in place of the launcher.
    launchContactUri(
        registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher) : nullptr,
        link);
}

QWidget *QuoteDetailScreen::lineItemsBlock(const Quote &quote)
{
    if (quote.lineItems.isEmpty())
        return nullptr;
    // While the settings have no value `metric` comes out false. The decimal point below is taken
    // from the money format, so lengths and amounts on a row are written alike.
    const auto settings = _scope.read(userSettingsProvider).valueOrNull();
    const QuoteMoneyFormat money = moneyFormat(quote);
    const bool showMoney = money.visible;
    const QuoteLineRowOptions rows { .money = money,
        .showMoney = showMoney,
        .metric = settings && settings->measurementUnit == u"metric",
        .decimalPoint = money.decimalPoint(),
        .narrow = width() < kNarrowCardsBelow };
    return new QuoteLineItemsCard(quote, rows, [this](bool show) { setShowPriceDetails(show); });
}

QWidget *QuoteDetailScreen::totalsBlock(const Quote &quote)
{
    // The discount flow gets the copy of the quote and the money format this card was drawn with,
    // so it starts from the figures the user sees and not from a quote that arrived in between.
    return new QuoteTotalsCard(quote, moneyFormat(quote),
        taxLabelOf(pageTexts(this), _scope.read(signedInCompanyProvider)),
        [this, quote, money = moneyFormat(quote)] {
            runForOwner(this, [this, quote, money] {
                return editQuoteDiscountFromPage(this, _scope, quote, money);
            });
        });
}

QWidget *QuoteDetailScreen::exportButton()
{
    auto *button = new ui::Button(texts::exportPdf(pageTexts(this)), ui::Button::Variant::Outlined);
    button->setObjectName(u"quoteExportPdf"_s);
    button->setIconName(u"picture_as_pdf"_s);
    // Goes through the menu's own entry, so the button, the menu and the action panel export in
    // one way.
    connect(button, &ui::Button::clicked, this, [this] { chooseMenuEntry(u"pdf"_s); });
    return button;
}

QWidget *QuoteDetailScreen::notesBlock(const Quote &quote)
{
    // Absent and empty notes are treated alike: no card.
    if (!quote.notes || quote.notes->isEmpty())
        return nullptr;
    auto *text = new SelectableTextLabel(*quote.notes);
    text->setObjectName(u"quoteNotesText"_s);
    auto *card = new SectionCard({ .child = text, .title = texts::notes(pageTexts(this)) });
    card->setObjectName(u"quoteNotesCard"_s);
    return card;
}

QWidget *QuoteDetailScreen::paymentTermsBlock(const Quote &quote)
{
    // Has to come before the card is built: it may set _termsApplying, which the card is given
    // below, so the card shows the work in progress from its first appearance.
    maybeApplyDefaultTerms(quote);
    QuotePaymentTermsActions actions { .edit = [this] { editPaymentTerms(); },
        .applyDefaults = [this] { applyDefaultTerms(); },
        .sendEmail = [this] { chooseMenuEntry(u"email"_s); } };
    // Without this right openDefaults stays empty, and the card has no way to the company's
    // settings.
    if (signedInMay(_scope, u"pricing.manage_settings"_s)) {
        actions.openDefaults = [this] {
            runForOwner(this, [this] { return editCompanyDefaultTerms(this, _scope); });
        };
    }
    // _termsApplying belongs to the page, not to a quote. The second condition keeps the card from
    // showing work in progress once the quote has its terms.
    return new QuotePaymentTermsCard(_scope, quote, moneyFormat(quote),
        _termsApplying && !quoteHasPaymentTerms(quote), actions, this);
}

void QuoteDetailScreen::maybeApplyDefaultTerms(const Quote &quote)
{
    // An attempt is made for a draft without terms, and once for each quote id while this page
    // lives. Later renders of the same quote stop here.
    if (_termsAttempted.contains(quote.id) || quoteHasPaymentTerms(quote)
        || quote.status != QuoteStatus::Draft)
        return;
    const auto settings = _scope.read(pricingSettingsProvider).valueOrNull();
    // Two levels are tested: whether the settings have loaded, and whether the company has any.
    // While they are missing nothing is recorded as attempted, so the render that follows their
    // arrival still gets its chance.
    if (!settings || !*settings || !(*settings)->defaultPaymentAutoApply
        || !(*settings)->defaultPaymentType)
        return;
    // Recorded before the attempt runs. If it fails, the next refresh does not try again; the
    // card's applyDefaults action remains for that.
    _termsAttempted.insert(quote.id);
    // Set directly and not through setTermsApplying(), which would call render() from within the
    // render now running.
    _termsApplying = true;
    // Queued for the same reason: the flow reports back through setTermsApplying(), and that must
    // find the page fully built.
    QMetaObject::invokeMethod(this, &QuoteDetailScreen::applyDefaultTerms, Qt::QueuedConnection);
}

// Serves both the automatic attempt and the card's action. The latter does not pass through the
// once-only test, so the user can repeat it at will.
void QuoteDetailScreen::applyDefaultTerms()
{
    const std::optional<Quote> quote = loadedQuote();
    if (!quote)
        return;
    runForOwner(this, [self = QPointer(this), quote = *quote] {
        // The progress callback may come after the page has closed, so it looks at `self` each
        // time before it touches the page.
        return applyCompanyDefaultTerms(self, self->_scope, quote, [self](bool applying) {
            if (self)
                self->setTermsApplying(applying);
        });
    });
}

void QuoteDetailScreen::editPaymentTerms()
{
    const std::optional<Quote> quote = loadedQuote();
    if (!quote)
        return;
    // The format is worked out from the same quote that is captured, so the amounts in the editor
    // carry that quote's currency.
    runForOwner(this, [this, quote = *quote, money = moneyFormat(*quote)] {
        return editQuotePaymentTerms(this, _scope, quote, money);
    });
}

void QuoteDetailScreen::setTermsApplying(bool applying)
{
    // Spares a rebuild when the flag already stands, as it does when the automatic attempt set it
    // before the flow reported its start.
    if (_termsApplying == applying)
        return;
    _termsApplying = applying;
    render();
}

QWidget *QuoteDetailScreen::actionsBlock(const Quote &quote)
{
    // Turns a flow that takes the page, the scope and a quote id into a plain callback.
    // flow(approveQuoteFromPage) gives a function that runs approveQuoteFromPage(this, _scope, id)
    // as a task of this page. The id is fixed when the panel is built, so these actions need no
    // loaded quote when they are clicked.
    const auto flow = [this, id = quote.id](auto run) {
        return [this, id, run] {
            runForOwner(this, [this, id, run] { return run(this, _scope, id); });
        };
    };
    return new QuoteActionPanel(_scope, quote,
        { .onDelete = [this] { deleteQuote(); },
            .onExportPdf = [this] { chooseMenuEntry(u"pdf"_s); },
            .onShareLink = [this] { chooseMenuEntry(u"share"_s); },
            .onSendEmail = [this] { chooseMenuEntry(u"email"_s); },
            .onSendToClient = [this] { sendToClient(); },
            .onMarkAccepted = [this] { markAccepted(); },
            .onCancelAcceptance = flow(cancelQuoteAcceptanceFromPage),
            .onSubmitForApproval = [this] { submitForApproval(); },
            .onApprove = flow(approveQuoteFromPage),
            .onReject = flow(rejectQuoteFromPage),
            .onCreateOrder = [this] { createOrder(); } });
}

bool QuoteDetailScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Judged once the sizes have settled: a page is resized several times while it is placed.
    if (_scroll && watched == _scroll->viewport() && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(
            this, &QuoteDetailScreen::renderIfArrangementChanged, Qt::QueuedConnection);
    // The event is observed, not consumed, so the viewport still deals with its own resize. Each
    // resize queues a check of its own; one that finds the arrangement unchanged does nothing.
    return QWidget::eventFilter(watched, event);
}

void QuoteDetailScreen::openMenu()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"quoteDetailMenuPopup"_s);
    const std::optional<Quote> quote = loadedQuote();
    // Editing and catalog pricing both change lines, so neither is offered once a live order holds
    // the quote to them. The four entries that follow are offered in any status.
    if (quote && !keepsItsOrderedLines(*quote))
        menu.addItem(u"edit"_s, texts::editQuote(l10n), u"edit"_s);
    if (quote && mayPriceFromCatalog(_scope, *quote))
        menu.addItem(u"kitchen"_s, texts::quotePageCatalogQuote(l10n), u"catalog"_s);
    menu.addItem(u"email"_s, texts::sendEmail(l10n), u"email"_s);
    menu.addItem(u"share"_s, texts::shareQuoteTitle(l10n), u"share"_s);
    menu.addItem(u"auto_awesome"_s, texts::aiVisualizer(l10n), u"visualizer"_s);
    menu.addItem(u"picture_as_pdf"_s, texts::exportPdf(l10n), u"pdf"_s);
    // A payment is taken while the job still owes something: on a job paid in full it would be
    // money for nothing.
    if (signedInMay(_scope, u"payments.create"_s) && quote && quoteFiguresOf(*quote).balance > 0)
        menu.addItem(u"payments"_s, texts::recordPayment(l10n), u"payment"_s);
    const QPointer<QuoteDetailScreen> alive(this);
    // The lower left corner of the button, in screen coordinates, so the menu drops from its edge.
    const auto chosen = menu.choose(_menu->mapToGlobal(QPoint(0, _menu->height())));
    if (alive && chosen)
        chooseMenuEntry(chosen->toString());
}

// The one place where menu values turn into actions; the export button, the action panel and the
// terms card call it with the same strings. The quote is read again here, so the action runs on
// the quote as it is now and not as it was when the menu opened. Without a router or a quote
// nothing happens, and an unknown value is ignored.
void QuoteDetailScreen::chooseMenuEntry(const QString &value)
{
    router::Router *router = routerOf(this);
    const std::optional<Quote> quote = loadedQuote();
    if (!router || !quote)
        return;
    if (value == u"edit") {
        router->push(locationOf(routeids::quoteEdit, { { u"id", quote->id } }));
    } else if (value == u"catalog") {
        // `false`: the quote is reloaded on any return from the catalog page.
        pushAndReload(locationOf(routeids::catalogQuote) + u"?quoteId="_s + quote->id, {}, false);
    } else if (value == u"payment") {
        const QVariantMap extra { { u"quote_id"_s, quote->id },
            { u"quote_label"_s, quote->number.value_or(QString()) } };
        // `true`: the quote is reloaded only if the payment page answers true, so leaving it
        // without a payment costs no request.
        pushAndReload(locationOf(routeids::quickPayment), extra, true);
    } else if (value == u"pdf") {
        runForOwner(this, [this, id = quote->id] { return exportQuotePdf(this, _scope, id); });
    } else if (value == u"email") {
        runForOwner(this, [this, quote = *quote] { return sendQuoteByEmail(this, _scope, quote); });
    } else if (value == u"visualizer") {
        runForOwner(this, [this, quote = *quote] {
            return showVisualizerLinkDialog(
                this, _scope, quote.clientId, quote.projectId, quote.id);
        });
    } else if (value == u"share") {
        runForOwner(
            this, [this, quote = *quote] { return showQuoteShareLinkDialog(this, _scope, quote); });
    }
}

// Opens a location and waits for the pushed page to close, then decides on a reload. With
// onlyWhenTrue unset any answer will do, an empty one included.
void QuoteDetailScreen::pushAndReload(
    const QString &location, const QVariant &extra, bool onlyWhenTrue)
{
    router::Router *router = routerOf(this);
    runForOwner(this,
        [self = QPointer(this), router, location, extra, onlyWhenTrue]() -> QCoro::Task<void> {
            const QVariant answer = co_await router->push(location, extra);
            // The wait lasts as long as the pushed page is open, and this page may be destroyed
            // meanwhile.
            if (!self)
                co_return;
            // The type is tested before the value because QVariant converts freely: a text answer
            // such as "saved" would also turn into true.
            if (!onlyWhenTrue || (answer.typeId() == QMetaType::Bool && answer.toBool()))
                self->reload();
        });
}

void QuoteDetailScreen::setShowPriceDetails(bool show)
{
    const std::optional<Quote> quote = loadedQuote();
    if (!quote)
        return;
    // Carries the project's id and the one field that changes; nothing else is set, here as in
    // pickValidUntil().
    QuoteChanges changes;
    changes.projectId = quote->projectId;
    changes.showPriceDetails = show;
    const auto quotes = _scope.notifier(quotesProvider);
    runAction(this,
        [quotes, id = quote->id, changes]() -> QCoro::Task<void> {
            co_await quotes->updateQuote(id, changes);
        },
        { .failed = [self = QPointer(this)](const std::exception_ptr &) {
            // Kept: a refused change sends no notice; reading the quote again puts the
            // switch back.
            self->reload();
        } });
}

void QuoteDetailScreen::pickValidUntil()
{
    const std::optional<Quote> quote = loadedQuote();
    if (!quote)
        return;
    const QDate today = userToday(_scope);
    // Opens on the quote's own day, or 30 days ahead when it has none: on 10 March that is 9
    // April. A day already past is raised to today, as the picker's range starts there.
    QDate start = quote->validUntil ? quote->validUntil->toQDateTime().toLocalTime().date()
                                    : today.addDays(30);
    if (start < today)
        start = today;
    const AppLocalizations l10n = pageTexts(this);
    ui::DatePicker picker(
        { texts::validUntil(l10n), texts::confirm(l10n), texts::cancel(l10n) }, start, this);
    picker.setRange(today, today.addDays(730));
    if (picker.exec() != QDialog::Accepted)
        return;
    // The dialog may have stayed open through a refresh; the comparison below is with the copy of
    // the quote taken before it opened.
    const QDate chosen = picker.selectedDate();
    // Confirming the day the quote already has sends nothing. The stored moment is turned into a
    // local day first, as the picker deals in days.
    if (quote->validUntil && quote->validUntil->toQDateTime().toLocalTime().date() == chosen)
        return;
    QuoteChanges changes;
    changes.projectId = quote->projectId;
    // The ISO text holds the day alone, without a time.
    changes.validUntil = DateTime::parse(chosen.toString(Qt::ISODate));
    const auto quotes = _scope.notifier(quotesProvider);
    runAction(this,
        [quotes, id = quote->id, changes]() -> QCoro::Task<void> {
            co_await quotes->updateQuote(id, changes);
        },
        { .done = [self = QPointer(this)] {
            SnackBarHelper::showSuccess(self, texts::changesSavedSuccess(pageTexts(self)));
        } });
}

void QuoteDetailScreen::deleteQuote()
{
    // Asked without an event loop of its own: a reply that rebuilds the page while the question
    // is open deletes the card that was clicked, which must not be on the stack then.
    runForOwner(this, [this]() -> QCoro::Task<> {
        // The answer may come after the page was closed from elsewhere, so the page is checked
        // again before sendDelete().
        const QPointer<QuoteDetailScreen> self(this);
        const AppLocalizations l10n = pageTexts(this);
        ConfirmationDialogOptions options = ConfirmationDialog::deleteOptions(this);
        options.details = texts::deleteQuoteExplanation(l10n);
        const std::optional<bool> confirmed = co_await ConfirmationDialog::ask(
            this, texts::deleteQuote(l10n), texts::confirmDeleteQuote(l10n), options);
        // A question closed without an answer leaves `confirmed` empty, and an empty optional does
        // not equal true, so it counts as a no.
        if (confirmed == true && self)
            sendDelete();
    });
}

void QuoteDetailScreen::sendDelete()
{
    // The id comes from the page's arguments, so deleting does not depend on a loaded quote.
    const auto quotes = _scope.notifier(quotesProvider);
    // The success notice goes to the window and not to the page, because the page is popped right
    // after and would take the notice with it. Neither happens unless the delete has succeeded.
    runAction(this,
        [quotes, id = _args.id]() -> QCoro::Task<void> { co_await quotes->deleteQuote(id); },
        { .done = [self = QPointer(this)] {
            // The delete's notice reloads the project's bundle as well.
            SnackBarHelper::showSuccess(self->window(), texts::quoteDeleted(pageTexts(self)));
            // Leaving closes this page: nothing may follow.
            if (router::Router *router = routerOf(self))
                popAfterEmbeddedAction(
                    self, *router, locationOf(routeids::quotes), self->_args.embedded);
        } });
}

void QuoteDetailScreen::sendToClient()
{
    // Sends the quote handed over by the terms step and not the one on the page, since terms may
    // have been added to it a moment before.
    afterPaymentTerms([this](Quote quote) { return sendQuoteToClient(this, _scope, quote); });
}

void QuoteDetailScreen::submitForApproval()
{
    // The same terms step comes first, so a quote is not put up for approval when that step ends
    // without a result. The flow itself needs no more than the id.
    afterPaymentTerms([this](Quote quote) { return submitQuoteFromPage(this, _scope, quote.id); });
}

// Reached from the action panel and from autoAcceptOnce(). The flow gets two ways on: one opens an
// order by its id, the other starts the creation of one.
void QuoteDetailScreen::markAccepted()
{
    const std::optional<Quote> quote = loadedQuote();
    if (!quote)
        return;
    runForOwner(this, [this, quote = *quote] {
        return markQuoteAcceptedFromPage(
            this, _scope, quote, [this](const QString &orderId) { openOrder(orderId); },
            [self = QPointer(this)] {
                if (self)
                    self->createOrder();
            });
    });
}

// Also the continuation of markAccepted(). It reads the quote anew instead of taking one over, so
// it works on the provider's value at that moment and not on the copy from before the acceptance.
void QuoteDetailScreen::createOrder()
{
    const std::optional<Quote> quote = loadedQuote();
    if (!quote)
        return;
    runForOwner(this, [this, quote = *quote] {
        return createOrderFromQuotePage(
            this, _scope, quote, moneyFormat(quote),
            [this](const QString &location) { openLocation(location); },
            [this](const QString &orderId) { openOrder(orderId); });
    });
}

// Runs `next` once the quote has gone through ensureQuotePaymentTerms(). It is moved into the task
// because that step can wait on the user long after this method has returned.
void QuoteDetailScreen::afterPaymentTerms(std::function<QCoro::Task<void>(Quote)> next)
{
    const std::optional<Quote> quote = loadedQuote();
    if (!quote)
        return;
    runForOwner(this,
        [self = QPointer(this), quote = *quote, next = std::move(next)]() -> QCoro::Task<void> {
            const std::optional<Quote> ready
                = co_await ensureQuotePaymentTerms(self, self->_scope, quote);
            // An empty result ends the action here, and so does a page closed during the wait;
            // `next` refers to the page and must not run without it.
            if (!self || !ready)
                co_return;
            co_await next(*ready);
        });
}

// Marks the provider's value as outdated and returns. The new quote arrives through the watch set
// up in the constructor, and until then render() leaves the present page on screen.
void QuoteDetailScreen::reload()
{
    // Kept: the refresh of the failed quote's retry, of a refused change, of a page come back to
    // and of the page's own clock: the client decides on the mailed link, which the application
    // never hears of.
    _scope.invalidate(quoteDetailProvider(_args.id));
}
