/*
 * Draws a project's quotes, orders, invoices and payments as an indented chain of rows, with
 * totals above them and actions in the header. Seven provider watches set up in the constructor
 * lead to render(), which throws the old card body away and builds a new one from the providers'
 * present values. Folding and "show more" choices outlive a rebuild in _collapsed and _showAll,
 * keyed by node key. Nodes point at their documents by index, so a chain is valid only with the
 * BillingDocuments it was built from. Clicks change the kept choices and queue a render(), push a
 * page, or run a sheet, dialog or sync as a coroutine through runForOwner().
 */
#include "presentation/features/projects/project_page/project_billing_card.h"

#include "core/errors/app_exception.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/numbers/currency_formatter.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/orders/orders_provider.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/payments/payment_detail_sheet.h"
#include "presentation/common/payments/payment_preview_row.h"
#include "presentation/common/payments/record_project_payment_sheet.h"
#include "presentation/common/payments/request_project_payment_sheet.h"
#include "presentation/common/projects/project_children_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/quickbooks/quickbooks_check_badge.h"
#include "presentation/common/quickbooks/quickbooks_check_rules.h"
#include "presentation/common/quickbooks/quickbooks_check_summary.h"
#include "presentation/common/quickbooks/quickbooks_customer_documents_dialog.h"
#include "presentation/common/quickbooks/quickbooks_only_section.h"
#include "presentation/common/quickbooks/quickbooks_open_button.h"
#include "presentation/common/quickbooks/state/project_reconciliation_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/projects/project_page/billing_preview_items.h"
#include "presentation/features/projects/project_page/billing_quote_actions.h"
#include "presentation/features/projects/project_page/project_billing_sync.h"
#include "presentation/features/projects/project_page/project_estimates_list.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Kind = BillingNode::Kind;
using Step = BillingNode::Step;

// With five roots, three are drawn and a link stands for the other two.
constexpr int kShownRoots = 3;
// Caps the papers under a node that paginates; placeholders are not counted against it.
constexpr int kShownDocuments = 5;
// Left margin added per level of depth, so a row at depth 2 starts at 32.
constexpr int kIndent = 16;
// Stands for the list of roots in _showAll, which has no node and so no key of its own. It shares
// that set with the node keys, so no node may use this key.
constexpr QStringView kAllRoots = u"@roots";

// Searches the node and everything below it. render() uses the answer to leave a later root
// unfolded when a payment sits somewhere in it.
bool holdsPayment(const BillingNode &node)
{
    if (node.kind == Kind::payment)
        return true;
    // Stops at the first payment found, and gives false for a node without children.
    return std::any_of(node.children.begin(), node.children.end(), holdsPayment);
}

// The quote a payment recorded from the card's menu belongs to: the first accepted one.
std::optional<QString> acceptedQuoteId(const QList<Quote> &quotes)
{
    // Takes the order of the list as it comes: with two accepted quotes the earlier one in the
    // list wins, whatever their dates. Without an accepted quote the callers offer less or send no
    // quote.
    for (const Quote &quote : quotes)
        if (quote.status == QuoteStatus::Accepted)
            return quote.id;
    return std::nullopt;
}

// The kind of document a reconciliation row names for a node; none for slots and warnings.
std::optional<QString> reconciledEntity(BillingNode::Kind kind)
{
    // There is no default label, so a compiler that warns about unhandled enum values points here
    // when a Kind is added.
    switch (kind) {
    case Kind::quote:
        return u"quote"_s;
    case Kind::order:
        return u"order"_s;
    case Kind::invoice:
        return u"invoice"_s;
    case Kind::payment:
        return u"payment"_s;
    case Kind::slot:
    case Kind::supersededInvoice:
        break;
    }
    return std::nullopt;
}

// Whether a read was refused for want of a right, rather than failed.
template <typename Read> bool readDenied(const Read &read)
{
    // A read that is loading again may still carry its old error; it does not count as denied
    // until the new answer is in. The early return also keeps a null exception_ptr from being
    // rethrown, which would be undefined.
    if (!read.hasError() || read.isLoading())
        return false;
    // An exception_ptr does not tell its type, so the error is thrown again and sorted by the
    // handlers.
    try {
        std::rethrow_exception(read.error());
    } catch (const ForbiddenException &) {
        return true;
    } catch (const PermissionDeniedException &) {
        return true;
    } catch (...) {
        // Any other error is a failure, not a refusal, so the menus keep offering the list.
        return false;
    }
}

QLabel *billingLabel(const QString &text, const QString &name = {})
{
    auto *label = new QLabel(text);
    // Plain text keeps a label holding angle brackets from being read by Qt as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// Builds a page address with the items as its query, in the order given: projectId p1 and clientId
// c1 become "?projectId=p1&clientId=c1".
QString billingLocation(const QString &location, const QList<std::pair<QString, QString>> &items)
{
    QUrl url(location);
    QUrlQuery query;
    for (const auto &[key, value] : items)
        query.addQueryItem(key, value);
    // Replaces whatever query the location had, so everything the page needs must be among the
    // items.
    url.setQuery(query);
    return url.toString();
}

} // namespace

ProjectBillingCard::ProjectBillingCard(
    state::Scope &scope, ProjectBillingArgs args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _args(std::move(args))
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"projectBillingCard"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    // The new value is ignored because render() reads all providers afresh through _scope; that
    // lets one generic callback serve providers of different types.
    const auto again = [this](const auto &) { render(); };
    _watches.push_back(
        state::watch(scope, projectDetailsBundleProvider(_args.projectId), this, again));
    _watches.push_back(state::watch(scope, projectOrdersProvider(_args.projectId), this, again));
    _watches.push_back(state::watch(scope, projectInvoicesProvider(_args.projectId), this, again));
    _watches.push_back(state::watch(scope, projectPaymentsProvider(_args.projectId), this, again));
    _watches.push_back(state::watch(scope, financialVisibilityProvider, this, again));
    _watches.push_back(
        state::watch(scope, projectQuickBooksReconciliationProvider(_args.projectId), this, again));
    _watches.push_back(state::watch(scope, userSettingsProvider, this, again));
    // Gives the card its first content without waiting for a provider to change.
    render();
}

ProjectBillingCard::~ProjectBillingCard() = default;

// Gathers what the providers hold now. A list without a value becomes an empty one, so the result
// alone cannot tell "not read" from "nothing there"; billingReadFailure() and billingListsRead()
// answer that for orders, invoices and payments. Quotes are covered by neither, so a missing
// bundle just yields a chain without quotes.
BillingDocuments ProjectBillingCard::documents() const
{
    const auto bundle = _scope.read(projectDetailsBundleProvider(_args.projectId));
    return { .quotes = bundle.hasValue() ? bundle.value().quotes : QList<Quote> {},
        .orders = _scope.read(projectOrdersProvider(_args.projectId)).valueOr({}),
        .invoices = _scope.read(projectInvoicesProvider(_args.projectId)).valueOr({}),
        .payments = _scope.read(projectPaymentsProvider(_args.projectId)).valueOr({}) };
}

// Returns the first failure in the order orders, invoices, payments, or null when there is none.
// If both orders and payments failed, only the orders' error is shown.
std::exception_ptr ProjectBillingCard::billingReadFailure() const
{
    const auto failed = [](const auto &read) -> std::exception_ptr {
        // An error held while the read is running again is not reported, so after a retry the card
        // goes from the error to the loading state.
        return read.hasError() && !read.isLoading() ? read.error() : nullptr;
    };
    const QString &id = _args.projectId;
    // The project's own read is the page's: it shows that failure itself.
    for (std::exception_ptr failure : { failed(_scope.read(projectOrdersProvider(id))),
             failed(_scope.read(projectInvoicesProvider(id))),
             failed(_scope.read(projectPaymentsProvider(id))) }) {
        if (failure)
            return failure;
    }
    return nullptr;
}

// True once all three lists have a value; an empty list counts as read. One missing list is enough
// to hold back the totals and the chain.
bool ProjectBillingCard::billingListsRead() const
{
    const QString &id = _args.projectId;
    return _scope.read(projectOrdersProvider(id)).hasValue()
        && _scope.read(projectInvoicesProvider(id)).hasValue()
        && _scope.read(projectPaymentsProvider(id)).hasValue();
}

// The one place where this card turns amounts into text, so hiding amounts works for rows, totals
// and hints alike. Widgets and sheets get it wrapped in a lambda; visibility and settings are read
// at each call, not when the lambda is made.
QString ProjectBillingCard::money(double amount) const
{
    // The mask is the same for every amount, so neither its size nor its sign shows.
    if (!_scope.read(financialVisibilityProvider))
        return u"***"_s;
    const auto settings = _scope.read(userSettingsProvider);
    // Before the settings arrive, the number conventions of the page's language.
    return CurrencyFormatter::resolve(
        LocaleCode::parse(pageTexts(this).languageCode()), settings.valueOrNull())
        .format(amount);
}

// Rebuilds the card from scratch. The steps depend on each other: the lists' state decides whether
// there is a chain, and _reconciliation must be set before the rows and the header are made.
void ProjectBillingCard::render()
{
    const AppLocalizations l10n = pageTexts(this);
    // deleteLater() keeps the old widgets alive until the event loop gets to them, so a signal one
    // of them is still sending does not end in freed memory. Until then hide() keeps the old card
    // from showing beside the new one.
    if (_content) {
        _layout->removeWidget(_content);
        _content->hide();
        _content->deleteLater();
    }
    const BillingDocuments docs = documents();
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xs);
    // A list that could not be read is no list: totals and steps would claim nothing was paid,
    // and until all of them are read they would tell a part.
    auto *lists = new HolderArea(u"billingLoad"_s);
    lists->setCompact(true);
    column->addWidget(lists);
    // Failure is looked at before completeness: if orders failed while payments are still loading,
    // the error shows at once rather than after the last list.
    const std::exception_ptr failure = billingReadFailure();
    // False after any failure, even if the other lists have values, so no chain is drawn from a
    // part of them.
    const bool listsRead = !failure && billingListsRead();
    // One of four outcomes: the error with a retry, the loading state, the totals, or nothing at
    // all. A project with only quotes has read lists but no totals, since quotes are not part of
    // the condition.
    if (failure)
        lists->showError(failure, [this] { reloadBilling(); });
    else if (!listsRead)
        lists->showLoading();
    else if (!docs.payments.isEmpty() || !docs.invoices.isEmpty() || !docs.orders.isEmpty())
        lists->showContent(totalsBox(docs));
    else
        lists->hide();
    const auto check = _scope.read(projectQuickBooksReconciliationProvider(_args.projectId));
    // Set before addRows() and headerActions() run, as badges, open buttons and the documents
    // button look it up. Set later, they would show the previous check. It is empty when the
    // provider has no value.
    _reconciliation = check.valueOrNull();
    column->addWidget(new QbCheckSummary(
        check.valueOrNull(), [this] { checkQuickBooks(); }, check.isLoading()));
    // Quotes wait here too: until the three lists are read the chain is empty, even if the bundle
    // is already there.
    const QList<BillingNode> roots = listsRead ? buildBillingChain(docs) : QList<BillingNode> {};
    const bool allRoots = _showAll.contains(kAllRoots.toString());
    // With five roots and no "show all", min(3, 5) gives 3 and the link below counts 2. With two
    // roots all are shown and no link appears.
    const int shown = allRoots ? int(roots.size()) : std::min(kShownRoots, int(roots.size()));
    for (int index = 0; index < shown; ++index) {
        const BillingNode &root = roots.at(index);
        // The first root starts open; later ones start folded unless they hold a payment. This is
        // only a default, and a choice the user made for that root goes before it.
        addRows(column, root, docs, 0, index > 0 && !holdsPayment(root));
    }
    if (shown < roots.size())
        column->addWidget(moreLink(int(roots.size()) - shown, kAllRoots.toString(), 0));
    // Depends on the check alone, so it is drawn even while the card's own lists are loading or
    // have failed.
    if (_reconciliation && !_reconciliation->quickbooksOnly.isEmpty()) {
        auto *line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        column->addWidget(line);
        column->addWidget(new QbOnlySection(_scope, _args.projectId,
            _reconciliation->quickbooksOnly, [this](double amount) { return money(amount); }));
    }
    column->addWidget(new ProjectEstimatesList(_scope, _args.projectId, body));
    auto *card = new SectionCard({ .child = body,
        .title = texts::billing(l10n),
        .icon = u"account_balance_wallet"_s,
        .trailing = headerActions() });
    // Remembered so that the next render() can take it out of the layout.
    _content = card;
    _layout->addWidget(_content);
}

QWidget *ProjectBillingCard::totalsBox(const BillingDocuments &documents)
{
    const AppLocalizations l10n = pageTexts(this);
    const BillingTotals totals = billingTotals(documents);
    auto *box = new QWidget;
    box->setObjectName(u"billingTotals"_s);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md, ui::theme().spacing.md,
        ui::theme().spacing.md);
    // Stacks a muted caption over a bold amount; both sides of the box are made with it so that
    // they look the same.
    const auto half = [](QLabel *caption, QLabel *amount) {
        auto *column = new QVBoxLayout;
        keepMutedText(caption);
        QFont font = ui::theme().font(ui::theme().text.titleMedium);
        font.setBold(true);
        amount->setFont(font);
        column->addWidget(caption);
        column->addWidget(amount);
        return column;
    };
    row->addLayout(half(
        billingLabel(texts::totalPaid(l10n)), billingLabel(money(totals.paid), u"billingPaid"_s)));
    // The sign picks the caption and is then dropped from the amount: a balance of -100 reads as a
    // deposit on file of 100, one of 100 as a balance due of 100.
    const double balance = totals.balance();
    auto *right
        = half(billingLabel(balance < 0 ? texts::depositOnFile(l10n) : texts::balanceDue(l10n)),
            billingLabel(money(std::abs(balance)), u"billingBalance"_s));
    // With nothing billed, a hint under the amount explains the balance.
    if (totals.billed == 0) {
        auto *hint = billingLabel(texts::balanceAfterInvoice(l10n));
        keepMutedText(hint);
        right->addWidget(hint);
    }
    row->addLayout(right);
    return box;
}

// Adds a node and then its children, one level deeper each time. The order is the node's row, its
// check badge, its papers, the link to hidden papers, and last its placeholders.
void ProjectBillingCard::addRows(QVBoxLayout *layout, const BillingNode &node,
    const BillingDocuments &documents, int depth, bool collapsedByDefault,
    const BillingNode *parent)
{
    // The default counts only until the user has folded or unfolded the node, as from then on
    // _collapsed holds its key. Placeholders get no toggle, so they must never be folded: nobody
    // could open them again.
    const bool collapsed = !node.placeholder() && _collapsed.value(node.key, collapsedByDefault);
    layout->addWidget(nodeRow(node, documents, depth, collapsed, parent));
    // Comes before the return for folded nodes, so the result of the check stays visible when the
    // children do not.
    if (QWidget *badge = checkBadge(node, depth))
        layout->addWidget(badge);
    if (collapsed)
        return;
    // Papers and placeholders are parted so that the limit counts real documents only and a
    // placeholder is never hidden behind the link.
    QList<BillingNode> papers;
    QList<BillingNode> placeholders;
    for (const BillingNode &child : node.children)
        (child.placeholder() ? placeholders : papers).append(child);
    const bool all = !node.paginated() || _showAll.contains(node.key);
    // Eight papers under a paginated node give five rows and a link for three; a node that does
    // not paginate shows all eight.
    const int shown = all ? int(papers.size()) : std::min(kShownDocuments, int(papers.size()));
    // Children start open whatever the default of their root was. The address of the node is
    // passed as the parent and is used only while the rows are being built.
    for (int index = 0; index < shown; ++index)
        addRows(layout, papers.at(index), documents, depth + 1, false, &node);
    if (shown < papers.size())
        layout->addWidget(moreLink(int(papers.size()) - shown, node.key, depth + 1));
    // Added after the link, so the next step stays at the end of the group.
    for (const BillingNode &child : placeholders)
        addRows(layout, child, documents, depth + 1, false, &node);
}

// Builds one row according to the node's kind. Slots and superseded warnings return early with a
// view of their own; payments and documents go on to get a QuickBooks button if the check has a
// row for them. The parent is needed only for the warning.
QWidget *ProjectBillingCard::nodeRow(const BillingNode &node, const BillingDocuments &documents,
    int depth, bool collapsed, const BillingNode *parent)
{
    auto *row = new QWidget;
    row->setObjectName(u"billingRow_"_s + node.key);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(depth * kIndent, 0, 0, 0);
    if (!node.placeholder() && !node.children.isEmpty()) {
        auto *toggle = new ui::IconButton(collapsed ? u"chevron_right"_s : u"expand_more"_s);
        toggle->setObjectName(u"billingToggle"_s);
        // Captures the state as drawn and stores its opposite. That holds because each click leads
        // to a render(), which makes a new toggle with the new state.
        connect(toggle, &ui::IconButton::clicked, this, [this, key = node.key, collapsed] {
            _collapsed.insert(key, !collapsed);
            // Queued because render() discards the very button whose click is being handled; this
            // way it runs after the signal is done. Qt drops the call if the card is gone by then.
            QMetaObject::invokeMethod(this, &ProjectBillingCard::render, Qt::QueuedConnection);
        });
        layout->addWidget(toggle);
    }
    if (node.kind == Kind::slot) {
        auto *slot = slotView(node);
        // The node is captured by copy, since the chain is local to render() and is gone by the
        // time of a click.
        connect(slot, &QAbstractButton::clicked, this, [this, node] { openSlot(node); });
        layout->addWidget(slot, 1);
        return row;
    }
    if (node.kind == Kind::supersededInvoice) {
        layout->addWidget(supersededWarning(node, documents, parent), 1);
        return row;
    }
    if (node.kind == Kind::payment) {
        // The index is a position in this list, so the documents must be the ones the chain was
        // built from.
        const Payment &payment = documents.payments.at(node.index);
        auto *paymentRow = new PaymentPreviewRow(payment,
            { .format = [this](double amount) { return money(amount); },
                .showFinancials = _scope.read(financialVisibilityProvider) });
        // Capturing the reference by value copies the payment; the list it comes from does not
        // outlive render().
        connect(
            paymentRow, &QAbstractButton::clicked, this, [this, payment] { openPayment(payment); });
        layout->addWidget(paymentRow, 1);
    } else {
        // Only quotes, orders and invoices get here, which documentLook() relies on.
        auto *item = new BillingDocumentItem(documentLook(node, documents));
        item->setObjectName(u"billingDocument"_s);
        connect(item, &QAbstractButton::clicked, this, [this, node] { openDocument(node); });
        // Only quotes have a menu. It gets the whole list of quotes as well, held by the handler
        // as an implicitly shared copy.
        if (node.kind == Kind::quote) {
            const Quote quote = documents.quotes.at(node.index);
            connect(item, &BillingDocumentItem::menuRequested, this,
                [this, quote, quotes = documents.quotes](
                    const QPoint &at) { showBillingQuoteMenu(this, _scope, quote, quotes, at); });
        }
        layout->addWidget(item, 1);
    }
    if (const QbReconciliationRow *checked = reconciliationRow(node))
        layout->addWidget(new QbOpenButton(_scope, *checked));
    return row;
}

// Quotes and orders return from within the switch, and an invoice falls through to the end.
// Payments, slots and superseded warnings must not be passed in: their index would be used on the
// list of invoices.
BillingItemLook ProjectBillingCard::documentLook(
    const BillingNode &node, const BillingDocuments &documents) const
{
    const AppLocalizations l10n = pageTexts(this);
    switch (node.kind) {
    case Kind::quote: {
        const Quote &quote = documents.quotes.at(node.index);
        return quoteItemLook(quote, money(quote.total), l10n);
    }
    case Kind::order: {
        const Order &order = documents.orders.at(node.index);
        return orderItemLook(order, money(order.total), l10n);
    }
    case Kind::invoice:
    case Kind::payment:
    case Kind::slot:
    case Kind::supersededInvoice:
        break;
    }
    const Invoice &invoice = documents.invoices.at(node.index);
    return invoiceItemLook(invoice, money(invoice.total), l10n);
}

// Warns about an invoice by naming two orders: the one in the node's warningOrderId and the parent
// row's order. A click opens the invoice itself.
QWidget *ProjectBillingCard::supersededWarning(
    const BillingNode &node, const BillingDocuments &documents, const BillingNode *parent)
{
    const AppLocalizations l10n = pageTexts(this);
    const Invoice &invoice = documents.invoices.at(node.index);
    // An order that is not in the list still gets a title, made from its id alone.
    const auto orderTitle = [&documents](const QString &id) {
        for (const Order &order : documents.orders) {
            if (order.id == id)
                return billingDocumentTitle(order.number, order.id);
        }
        return billingDocumentTitle(std::nullopt, id);
    };
    // Stays empty when the warning has no parent row.
    const QString current = parent ? orderTitle(parent->id) : QString();
    auto *warning = new SupersededInvoiceWarning(texts::billingSupersededInvoiceWarningTitle(l10n),
        texts::billingSupersededInvoiceWarningBody(l10n, invoice.invoiceNumber,
            money(invoiceOutstanding(invoice)), orderTitle(node.warningOrderId), current));
    warning->setObjectName(u"billingSupersededWarning"_s);
    // Keeps only the id, and looks the router up at the click; without a router the click does
    // nothing.
    connect(warning, &QAbstractButton::clicked, this, [this, id = invoice.id] {
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::invoiceDetail, { { u"id", id } }));
    });
    return warning;
}

// Draws the step that could come next in the chain. The node's active flag chooses between the
// hint on what to do and the text for a pending step.
QAbstractButton *ProjectBillingCard::slotView(const BillingNode &node)
{
    const AppLocalizations l10n = pageTexts(this);
    // A payment slot also needs the right to create payments; the other steps go by the node
    // alone.
    const bool active
        = node.active && (node.step != Step::payment || signedInMay(_scope, u"payments.create"_s));
    QString icon;
    QString label;
    QString hint;
    switch (node.step) {
    case Step::quote:
        icon = u"request_quote"_s;
        label = texts::billingSlotQuote(l10n);
        hint = texts::billingSlotQuoteHint(l10n);
        break;
    case Step::order:
        icon = u"shopping_cart"_s;
        label = texts::billingSlotOrder(l10n);
        hint = node.active ? texts::billingSlotOrderHint(l10n)
                           : texts::billingSlotOrderPending(l10n);
        break;
    case Step::invoice:
        icon = u"receipt"_s;
        label = texts::billingSlotInvoice(l10n);
        hint = node.active ? texts::billingSlotInvoiceHint(l10n)
                           : texts::billingSlotInvoicePending(l10n);
        break;
    case Step::payment:
        icon = u"payments"_s;
        label = texts::billingSlotPayment(l10n);
        // The hint with an amount needs both an active node and a known outstanding sum, which
        // also guards the dereference. Without either, the pending text is used.
        hint = node.active && node.outstanding
            ? texts::billingSlotPaymentHint(l10n, money(*node.outstanding))
            : texts::billingSlotPaymentPending(l10n);
        break;
    }
    auto *slot = new BillingSlotView(icon, label, hint, active);
    slot->setObjectName(u"billingSlot"_s);
    return slot;
}

// Makes the link for entries beyond the limit. The key is a node's key or kAllRoots, and the count
// is what is hidden, not the total.
QWidget *ProjectBillingCard::moreLink(int hidden, const QString &key, int depth)
{
    auto *link
        = new ui::Button(texts::andMoreItems(pageTexts(this), hidden), ui::Button::Variant::Text);
    link->setObjectName(u"billingMore"_s);
    link->setIconName(u"expand_more"_s);
    link->setContentsMargins(depth * kIndent, 0, 0, 0);
    connect(link, &ui::Button::clicked, this, [this, key] {
        // Nothing in the card takes a key out again, so an expanded list stays expanded through
        // later rebuilds.
        _showAll.insert(key);
        // Queued for the same reason as the toggle: the link belongs to the content render()
        // throws away.
        QMetaObject::invokeMethod(this, &ProjectBillingCard::render, Qt::QueuedConnection);
    });
    return link;
}

// Starts the step a placeholder stands for. The meaning of the anchor depends on the step: a
// quote's id for an order, an order's id for an invoice, an invoice's id for a payment.
void ProjectBillingCard::openSlot(const BillingNode &node)
{
    router::Router *router = routerOf(this);
    if (!router)
        return;
    switch (node.step) {
    case Step::quote:
        pushPage(*router,
            billingLocation(
                locationOf(routeids::quoteCreate), { { u"projectId"_s, _args.projectId } }));
        break;
    case Step::order:
        // An order is started from its quote's page. The anchor is dereferenced unchecked here and
        // for an invoice, so nodes of these steps must carry one.
        pushPage(*router, locationOf(routeids::quoteDetail, { { u"id", *node.anchor } }));
        break;
    case Step::invoice:
        pushPage(*router,
            billingLocation(locationOf(routeids::invoiceCreate),
                { { u"orderId"_s, *node.anchor }, { u"projectId"_s, _args.projectId },
                    { u"clientId"_s, _args.clientId } }));
        break;
    case Step::payment:
        // Here the anchor may be empty; recordPayment() then turns to the accepted quote.
        recordPayment(node.anchor, node.outstanding);
        break;
    }
}

QWidget *ProjectBillingCard::headerActions()
{
    auto *actions = new QWidget;
    auto *row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    // Offered only when a check is at hand and says QuickBooks is connected, so it can appear with
    // a later render() once the check arrives.
    if (_reconciliation && _reconciliation->connected) {
        auto *documents = new ui::IconButton(u"manage_search"_s);
        documents->setObjectName(u"billingQuickBooksDocuments"_s);
        documents->setToolTip(texts::qbCustomerDocsTitle(pageTexts(this)));
        connect(documents, &ui::IconButton::clicked, this, [this] {
            runForOwner(this, [this]() -> QCoro::Task<void> {
                auto showing = showQbCustomerDocsDialog(
                    this, _scope, _args.projectId, [this](double amount) { return money(amount); });
                co_await std::move(showing);
            });
        });
        row->addWidget(documents);
    }
    // Depends on the right alone, not on the result of a check.
    if (signedInMay(_scope, u"integrations.manage_quickbooks"_s)) {
        auto *sync = new ui::IconButton(u"sync"_s);
        sync->setObjectName(u"billingSyncQuickBooks"_s);
        sync->setToolTip(texts::syncToQuickBooks(pageTexts(this)));
        connect(sync, &ui::IconButton::clicked, this, [this] {
            runForOwner(
                this, [this] { return syncAllBillingSections(this, _scope, _args.projectId); });
        });
        row->addWidget(sync);
    }
    row->addWidget(addMenuButton());
    row->addWidget(seeAllButton());
    return actions;
}

QWidget *ProjectBillingCard::seeAllButton()
{
    auto *button = new ui::IconButton(u"visibility"_s);
    button->setObjectName(u"billingSeeAll"_s);
    button->setToolTip(texts::seeAll(pageTexts(this)));
    // Rights are judged when the menu opens, from the reads as they are then. Quotes are offered
    // without such a test.
    connect(button, &ui::IconButton::clicked, this, [this, button] {
        const AppLocalizations words = pageTexts(this);
        ui::PopupMenu menu(this);
        // A list the user may not read is not offered.
        menu.addItem(u"receipt_long"_s, texts::quotes(words), u"quotes"_s);
        // Only a refusal removes the entry; a list that failed for another reason or is still
        // loading remains on offer.
        if (!readDenied(_scope.read(projectOrdersProvider(_args.projectId))))
            menu.addItem(u"shopping_cart"_s, texts::orders(words), u"orders"_s);
        if (!readDenied(_scope.read(projectInvoicesProvider(_args.projectId))))
            menu.addItem(u"receipt"_s, texts::invoices(words), u"invoices"_s);
        // The menu opens at the button's lower left corner; closing it without a choice gives no
        // value and nothing happens.
        if (const std::optional<QVariant> chosen
            = menu.choose(button->mapToGlobal(QPoint(0, button->height()))))
            openList(chosen->toString());
    });
    return button;
}

void ProjectBillingCard::openList(const QString &kind)
{
    router::Router *router = routerOf(this);
    if (!router)
        return;
    // Every kind but the first two leads to invoices, so a new menu entry needs its own branch
    // here.
    const RouteId list = kind == u"quotes" ? routeids::quotes
        : kind == u"orders"                ? routeids::orders
                                           : routeids::invoices;
    QList<std::pair<QString, QString>> query { { u"projectId"_s, _args.projectId },
        { u"clientId"_s, _args.clientId } };
    // An unknown client name is left out of the address rather than sent empty.
    if (!_args.clientName.isEmpty())
        query.append({ u"clientName"_s, _args.clientName });
    query.append({ u"projectTitle"_s, _args.projectTitle });
    pushPage(*router, billingLocation(locationOf(list), query));
}

QWidget *ProjectBillingCard::addMenuButton()
{
    const AppLocalizations l10n = pageTexts(this);
    // Recording needs the right to create payments and a list of payments that was not refused. It
    // is worked out while building the header, and the click handler keeps that value.
    const bool mayRecord = signedInMay(_scope, u"payments.create"_s)
        && !readDenied(_scope.read(projectPaymentsProvider(_args.projectId)));
    auto *button = new ui::IconButton(u"add"_s);
    button->setObjectName(u"billingAddMenu"_s);
    button->setToolTip(texts::recordPayment(l10n));
    connect(button, &ui::IconButton::clicked, this, [this, button, mayRecord] {
        const AppLocalizations words = pageTexts(this);
        ui::PopupMenu menu(this);
        menu.setItemHeight(48);
        menu.addItem(u"request_quote"_s, texts::newQuote(words), u"quote"_s);
        if (mayRecord) {
            // Money taken on the project alone pays its accepted quote: without one it would
            // pay nothing, so only the payment link (which bills an invoice of its own) is left.
            if (acceptedQuoteId(documents().quotes))
                menu.addItem(u"receipt_long"_s, texts::recordPayment(words), u"record"_s);
            menu.addItem(u"payments"_s, texts::collectPayment(words), u"request"_s);
        }
        const std::optional<QVariant> chosen
            = menu.choose(button->mapToGlobal(QPoint(0, button->height())));
        // No value means the menu was closed without a choice.
        if (!chosen)
            return;
        const QString value = chosen->toString();
        // The last branch takes what remains, the new quote, and does nothing without a router.
        if (value == u"record")
            recordPayment(std::nullopt, std::nullopt);
        else if (value == u"request")
            requestPayment();
        else if (router::Router *router = routerOf(this))
            pushPage(*router,
                billingLocation(
                    locationOf(routeids::quoteCreate), { { u"projectId"_s, _args.projectId } }));
    });
    return button;
}

// Serves the menu, which passes neither argument, and the payment slot, which passes its invoice
// and what is outstanding on it.
void ProjectBillingCard::recordPayment(
    std::optional<QString> invoiceId, std::optional<double> amount)
{
    // A payment goes to an invoice or to a quote, never both: with invoice i1 and 250 the quote
    // stays empty, and without an invoice the first accepted quote is used, if there is one.
    ProjectPaymentTarget target { .projectId = _args.projectId,
        .invoiceId = invoiceId,
        .amount = amount,
        .quoteId = invoiceId ? std::nullopt : acceptedQuoteId(documents().quotes) };
    runForOwner(this, [this, target = std::move(target)]() -> QCoro::Task<void> {
        auto showing = showRecordProjectPaymentSheet(this, _scope, target);
        co_await std::move(showing);
    });
}

void ProjectBillingCard::requestPayment()
{
    // The sheet opens with or without an accepted quote; mayCharge tells it which of the two
    // holds.
    ProjectPaymentRequestTarget target { .projectId = _args.projectId,
        .clientId = _args.clientId,
        .clientName = _args.clientName,
        .mayCharge = acceptedQuoteId(documents().quotes).has_value() };
    runForOwner(this, [this, target = std::move(target)]() -> QCoro::Task<void> {
        auto showing = showRequestProjectPaymentSheet(this, _scope, target);
        co_await std::move(showing);
    });
}

void ProjectBillingCard::openPayment(const Payment &payment)
{
    // Whether financials show is fixed at the click, while the format function asks money() anew
    // for each amount.
    PaymentMoney shown { .format = [this](double amount) { return money(amount); },
        .showFinancials = _scope.read(financialVisibilityProvider) };
    runForOwner(this, [this, payment, shown = std::move(shown)]() -> QCoro::Task<void> {
        auto showing = showPaymentDetailSheet(this, _scope, payment, shown);
        co_await std::move(showing);
    });
}

// Null in three cases: the kind has no counterpart in a check, there is no check yet, or the check
// has no row for this document. Callers must test it before use.
const QbReconciliationRow *ProjectBillingCard::reconciliationRow(const BillingNode &node) const
{
    const std::optional<QString> entity = reconciledEntity(node.kind);
    if (!entity || !_reconciliation)
        return nullptr;
    return qbRowFor(*_reconciliation, *entity, node.id);
}

QWidget *ProjectBillingCard::checkBadge(const BillingNode &node, int depth)
{
    const QbReconciliationRow *row = reconciliationRow(node);
    if (!row)
        return nullptr;
    auto *badge = new QbCheckBadge(
        _scope, *row, _args.projectId, [this](double amount) { return money(amount); });
    // Set in past the row's own indent: at depth 1 that is 16 plus the xl spacing.
    badge->setContentsMargins(depth * kIndent + ui::theme().spacing.xl, 0, 0, 0);
    return badge;
}

// Runs the check again. Nothing is done with the outcome here: the watch on this provider calls
// render(), which picks it up.
void ProjectBillingCard::checkQuickBooks()
{
    const auto check = _scope.notifier(projectQuickBooksReconciliationProvider(_args.projectId));
    runForOwner(this, [check]() -> QCoro::Task<void> {
        auto checking = check->refresh();
        co_await std::move(checking);
    });
}

// The retry behind the error view. It drops everything documents() reads, the project's bundle
// included, so that the lists come from one round of reading; the QuickBooks check is left as it
// is.
void ProjectBillingCard::reloadBilling()
{
    _scope.invalidate(projectPaymentsProvider(_args.projectId));
    _scope.invalidate(projectInvoicesProvider(_args.projectId));
    _scope.invalidate(projectOrdersProvider(_args.projectId));
    _scope.invalidate(projectDetailsBundleProvider(_args.projectId));
}

// Opens the page of a quote, order or invoice and ignores other kinds; payments go through
// openPayment() and slots through openSlot().
void ProjectBillingCard::openDocument(const BillingNode &node)
{
    router::Router *router = routerOf(this);
    if (!router)
        return;
    if (node.kind == Kind::quote)
        pushPage(*router, locationOf(routeids::quoteDetail, { { u"id", node.id } }));
    else if (node.kind == Kind::order)
        pushPage(*router, locationOf(routeids::orderDetail, { { u"id", node.id } }));
    else if (node.kind == Kind::invoice)
        pushPage(*router, locationOf(routeids::invoiceDetail, { { u"id", node.id } }));
}
