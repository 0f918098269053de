/*
 * Shows a project as a card with a summary and a bar that opens its details, and lists the
 * contracts, quotes, orders and invoices in those details. Clicks on the summary reach the card
 * through an event filter, while the bar calls toggle(), which replaces the bar and creates or
 * drops the list of records. That list watches its four providers from its creation and rebuilds
 * its sections whenever one of them changes, so a closed card holds no such watches. Tiles open a
 * record's page through the router found at the moment of the click.
 */
#include "presentation/features/clients/client_page/expandable_project_card.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/numbers/currency_formatter.h"
#include "data/labels/project_labels.h"
#include "data/models/billing/invoice.h"
#include "data/models/projects/contract.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/client_screens.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/orders/orders_provider.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/contract_provider.h"
#include "presentation/common/projects/project_children_provider.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/clients/client_page/client_page_parts.h"
#include "presentation/features/clients/client_page/project_child_texts.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *projectCardLine(const QString &text, bool muted = false)
{
    auto *label = new QLabel(text);
    // Titles and addresses come from records. By default a QLabel guesses the format, and a title
    // holding HTML tags would be rendered as rich text instead of being shown as typed.
    label->setTextFormat(Qt::PlainText);
    if (muted)
        keepMutedText(label);
    return label;
}

template <typename E, std::size_t N>
QString storedNameOf(const std::array<jsonio::EnumName<E>, N> &names, E value)
{
    // The table pairs values with their stored names; a value that is missing from it gives an
    // empty string.
    for (const auto &name : names)
        if (name.value == value)
            return QString::fromLatin1(name.wire);
    return {};
}

/// One record under a project: a tinted square with its icon, a title and a subtitle.
QWidget *childTile(const QString &icon, QColor colour, const QString &title,
    const QString &subtitle, const QString &name, std::function<void()> onTap)
{
    auto *tile = new QWidget;
    tile->setObjectName(name);
    tile->setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(0, ui::theme().spacing.xxs, 0, ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.sm);
    auto *square = new QWidget;
    square->setFixedSize(28, 28);
    // A plain QWidget does not fill its background from the palette unless told to, and the tint
    // set below as the Window colour would not show.
    square->setAutoFillBackground(true);
    QPalette palette = square->palette();
    // The tint is a copy, so the icon below keeps the full colour on a square at 12 percent of it.
    QColor tint = colour;
    tint.setAlphaF(0.12);
    palette.setColor(QPalette::Window, tint);
    square->setPalette(palette);
    auto *inSquare = new QHBoxLayout(square);
    inSquare->setContentsMargins(ui::theme().spacing.xs + ui::theme().spacing.xxs,
        ui::theme().spacing.xs + ui::theme().spacing.xxs,
        ui::theme().spacing.xs + ui::theme().spacing.xxs,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    inSquare->addWidget(new IconView(icon, 16, colour));
    row->addWidget(square);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    auto *head = projectCardLine(title);
    QFont bold = head->font();
    bold.setBold(true);
    head->setFont(bold);
    lines->addWidget(head);
    lines->addWidget(projectCardLine(subtitle, true));
    row->addLayout(lines, 1);
    row->addWidget(new IconView(u"chevron_right"_s, 16, ui::theme().colors.onSurfaceVariant));
    // A click anywhere on the tile runs its action.
    class Tap : public QObject {
    public:
        // The tile is the parent of its filter, so both go together and the action lives as long
        // as the tile can be clicked.
        Tap(QObject *parent, std::function<void()> action)
            : QObject(parent)
            , _action(std::move(action))
        { }

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonRelease)
                _action();
            // False lets the event go on to the tile as usual; the filter just listens.
            return false;
        }

    private:
        std::function<void()> _action;
    };
    tile->installEventFilter(new Tap(tile, std::move(onTap)));
    return tile;
}

/// A heading with the count once loaded, then the records' tiles or the list's state.
template <typename T>
QWidget *childSection(const QString &icon, const QString &title,
    const state::AsyncValue<QList<T>> &records, const QString &emptyText, const QString &name,
    const std::function<QWidget *(const T &)> &tileOf)
{
    const ui::Theme &theme = ui::theme();
    auto *section = new QWidget;
    section->setObjectName(name);
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    layout->setSpacing(ui::theme().spacing.xs);
    auto *header = new QHBoxLayout;
    header->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    header->addWidget(new IconView(icon, 16, theme.colors.primary));
    QString heading = title;
    // Three loaded quotes give a heading ending in "(3)"; with no value yet, or an empty list, the
    // title stands alone.
    if (records.hasValue() && !records.value().isEmpty())
        heading += u" (%1)"_s.arg(records.value().size());
    auto *headingLabel = projectCardLine(heading);
    headingLabel->setObjectName(name + u"Heading"_s);
    QFont font = theme.font(theme.text.labelSmall);
    font.setBold(true);
    headingLabel->setFont(font);
    keepAccentText(headingLabel, theme.colors.primary);
    header->addWidget(headingLabel, 1);
    layout->addLayout(header);
    // The value is tested before the error, so a state that holds both goes on showing its
    // records; the error text is for a list with nothing to show.
    if (records.hasValue()) {
        if (records.value().isEmpty()) {
            auto *empty = projectCardLine(emptyText, true);
            QFont italic = empty->font();
            italic.setItalic(true);
            empty->setFont(italic);
            layout->addWidget(empty);
        }
        for (const T &record : records.value())
            layout->addWidget(tileOf(record));
    } else if (records.hasError()) {
        auto *error = projectCardLine(texts::clientChildListError(pageTexts(section)));
        setTextColor(error, ui::theme().colors.error);
        layout->addWidget(error);
    } else {
        layout->addWidget(new AppLoader(20), 0, Qt::AlignHCenter);
    }
    return section;
}

} // namespace

ExpandableProjectCard::ExpandableProjectCard(state::Scope &scope, Project project,
    std::function<void()> onTap, std::function<void()> onDelete, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _project(std::move(project))
    , _onTap(std::move(onTap))
    , _onDelete(std::move(onDelete))
{
    setObjectName(u"clientProject_"_s + _project.id);
    // A QWidget subclass does not paint a style sheet's background unless this is set.
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, ui::theme().spacing.md);
    layout->setSpacing(0);
    _summary = buildSummary();
    _expander = buildExpander();
    layout->addWidget(_summary);
    layout->addWidget(_expander);
}

QWidget *ExpandableProjectCard::buildSummary()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    const ui::Theme &theme = ui::theme();
    auto *summary = new QWidget;
    summary->setObjectName(u"clientProjectSummary"_s);
    summary->setCursor(Qt::PointingHandCursor);
    // The summary is a plain QWidget without handlers, so the card takes its clicks and context
    // menu requests in eventFilter().
    summary->installEventFilter(this);
    auto *row = new QHBoxLayout(summary);
    row->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md, ui::theme().spacing.md,
        ui::theme().spacing.md);
    row->setSpacing(ui::theme().spacing.md);
    auto *picture = new TintedRow({});
    picture->setFixedSize(100, 80);
    auto *inPicture = new QHBoxLayout(picture);
    QColor iconColour = theme.colors.onSurfaceVariant;
    iconColour.setAlphaF(0.5);
    inPicture->addWidget(new IconView(u"kitchen"_s, 32, iconColour), 0, Qt::AlignCenter);
    row->addWidget(picture, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xs);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    // The code may be absent, or present but empty; both leave out the badge. The title below
    // treats the two cases alike as well, falling back to a set text.
    if (_project.code && !_project.code->isEmpty()) {
        auto *code = new StatusBadge({ .label = *_project.code, .variant = BadgeVariant::primary });
        code->setObjectName(u"clientProjectCode"_s);
        titleRow->addWidget(code);
    }
    const QString title = _project.title && !_project.title->isEmpty()
        ? *_project.title
        : texts::untitledProject(l10n);
    auto *titleLabel = projectCardLine(title);
    titleLabel->setObjectName(u"clientProjectTitle"_s);
    titleLabel->setFont(theme.font(theme.text.titleSmall));
    titleRow->addWidget(titleLabel, 1);
    auto *stage = new StatusBadge({ .label = stageDisplayName(_project, l10n),
        .size = BadgeSize::medium,
        .icon = _project.stageIcon(),
        .color = QColor::fromRgba(_project.stageColor()) });
    stage->setObjectName(u"clientProjectStage"_s);
    titleRow->addWidget(stage);
    column->addLayout(titleRow);
    if (const std::optional<QString> address = _project.fullAddress()) {
        auto *where = projectCardLine(*address, true);
        where->setWordWrap(true);
        where->setFont(theme.font(theme.text.bodySmall));
        column->addWidget(where);
    }
    QStringList types;
    for (const ProjectType &type : _project.projectTypes)
        types.append(type.name);
    // The custom name goes after the listed types, so Kitchen and Bath with a custom Sauna read
    // "Kitchen, Bath, Sauna"; with no names at all the line is left out.
    if (_project.customTypeName && !_project.customTypeName->isEmpty())
        types.append(*_project.customTypeName);
    if (!types.isEmpty()) {
        auto *kinds = projectCardLine(types.join(u", "_s), true);
        kinds->setObjectName(u"clientProjectTypes"_s);
        kinds->setFont(theme.font(theme.text.bodySmall));
        column->addWidget(kinds);
    }
    QStringList facts;
    if (_project.quotesCount > 0)
        facts.append(QString::number(_project.quotesCount));
    // The day is taken after the change to local time: a project created at 23:30 UTC shows the
    // next day's date where clocks are two hours ahead.
    if (_project.createdAt)
        facts.append(l10n.formatShortDate(_project.createdAt->toQDateTime().toLocalTime().date()));
    auto *factsLine = projectCardLine(facts.join(u"   "_s), true);
    factsLine->setFont(theme.font(theme.text.bodySmall));
    column->addSpacing(ui::theme().spacing.xs);
    column->addWidget(factsLine);
    row->addLayout(column, 1);
    row->addWidget(new IconView(u"chevron_right"_s, 20, theme.colors.onSurfaceVariant));
    return summary;
}

QWidget *ExpandableProjectCard::buildExpander()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    const ui::Theme &theme = ui::theme();
    // The bar is drawn for the current `_expanded`, so toggle() has to flip the flag before it
    // asks for a new one.
    auto *bar = new TintedRow([this] { toggle(); }, 0.5, 0);
    bar->setObjectName(u"clientProjectExpander"_s);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, ui::theme().spacing.xs + ui::theme().spacing.xxs, 0,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    row->addStretch(1);
    row->addWidget(
        new IconView(_expanded ? u"expand_less"_s : u"expand_more"_s, 18, theme.colors.primary));
    auto *label = projectCardLine(_expanded ? texts::hideDetails(l10n) : texts::showDetails(l10n));
    label->setObjectName(u"clientProjectExpanderText"_s);
    label->setFont(theme.font(theme.text.labelMedium));
    keepAccentText(label, theme.colors.primary);
    row->addWidget(label);
    row->addStretch(1);
    return bar;
}

bool ExpandableProjectCard::eventFilter(QObject *watched, QEvent *event)
{
    // Without a delete callback the menu has nothing to offer, so the request is passed on.
    // Returning true keeps a request that opened the menu from reaching the summary and its
    // parents as well.
    if (watched == _summary && event->type() == QEvent::ContextMenu && _onDelete) {
        showContextMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    // The type is checked first, because the cast to QMouseEvent is valid just for mouse events.
    // Other buttons do nothing here, so a right click for the menu does not open the project too.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == _summary && _onTap)
            _onTap();
    }
    return QWidget::eventFilter(watched, event);
}

void ExpandableProjectCard::toggle()
{
    _expanded = !_expanded;
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    QWidget *bar = buildExpander();
    layout->replaceWidget(_expander, bar);
    // This runs inside the old bar's own click action, so the bar must outlive the call;
    // deleteLater() puts its end off until control is back in the event loop.
    _expander->deleteLater();
    _expander = bar;
    if (_expanded) {
        // Made anew on each opening and deleted on closing, so the four lists are watched while
        // the details are open and not for a page full of closed cards.
        _children = new ProjectChildren(_scope, _project.id);
        layout->addWidget(_children);
    } else if (_children) {
        layout->removeWidget(_children);
        _children->deleteLater();
        _children = nullptr;
    }
}

void ExpandableProjectCard::showContextMenu(const QPoint &globalPosition)
{
    const AppLocalizations l10n = pageTexts(this);
    // The section may draw its cards anew while the menu is open: the menu belongs to the
    // window, not to this card.
    ui::PopupMenu menu(window());
    menu.setObjectName(u"clientProjectMenu"_s);
    menu.setItemHeight(48);
    menu.addDestructiveItem(u"delete"_s, texts::deleteProject(l10n), u"delete"_s);
    // The card may have been deleted by the time choose() returns; this pointer turns null in that
    // case.
    const QPointer<ExpandableProjectCard> alive(this);
    const std::optional<QVariant> chosen = menu.choose(globalPosition);
    // `alive` has to come first: for a deleted card the test stops there, before the member
    // `_onDelete` is read. No choice, or another id, does nothing.
    if (alive && chosen && chosen->toString() == u"delete" && _onDelete)
        _onDelete();
}

ProjectChildren::ProjectChildren(state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
{
    setObjectName(u"clientProjectChildren"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm,
        ui::theme().spacing.md, ui::theme().spacing.sm);
    // Taking `const auto &` lets one callback serve four providers whose values differ in type;
    // the value is ignored because render() reads all four lists again.
    const auto again = [this](const auto &) { render(); };
    // The member is used here because `projectId` was moved into it and may be empty by now.
    _watches.push_back(state::watch(scope, projectContractListProvider(_projectId), this, again));
    // The key must equal the one render() reads with, or changes would be reported for another
    // list than the one shown.
    _watches.push_back(state::watch(
        scope, quotesListProvider(QuotesListKey { .projectId = _projectId }), this, again));
    _watches.push_back(state::watch(scope, projectOrdersProvider(_projectId), this, again));
    _watches.push_back(state::watch(scope, projectInvoicesProvider(_projectId), this, again));
    render();
}

void ProjectChildren::render()
{
    QLayout *layout = this->layout();
    // Deleting a layout item does not delete its widget, so both are released. The widgets go
    // through deleteLater(), which keeps a tile alive for the moment if its own click led to this
    // redraw.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    const AppLocalizations l10n = pageTexts(this);
    const bool shown = _scope.read(financialVisibilityProvider);
    const auto settings = _scope.read(userSettingsProvider);
    // Resolved once per redraw and shared by the three sections with amounts. Settings without a
    // value are passed as nullopt, so the tiles need not wait for them.
    const CurrencyFormatContext money
        = CurrencyFormatter::resolve(LocaleCode::parse(l10n.languageCode()),
            settings.hasValue() ? std::optional(settings.value()) : std::nullopt);
    // Returns the action for a tile. The action copies the location, because it runs on a click
    // after render() and its locals are gone, and it looks for the router at that point; without
    // one the click does nothing.
    const auto open = [this](QString location) {
        return [this, location] {
            if (router::Router *router = routerOf(this))
                pushPage(*router, location);
        };
    };
    const auto with = [](QString left, QString right) { return left + u" · "_s + right; };

    // The type is named because the compiler cannot deduce T by matching a lambda to the
    // std::function parameter. The lambda can capture by reference, since childSection() calls it
    // while render() is still running and does not keep it.
    layout->addWidget(childSection<Contract>(u"description"_s, texts::contracts(l10n),
        _scope.read(projectContractListProvider(_projectId)), texts::noContractsYet(l10n),
        u"projectContracts"_s, [&](const Contract &contract) {
            // A contract with no number shows its title instead. Its id goes into the query, after
            // "?id=", while the other three kinds pass theirs as a route parameter.
            return childTile(u"description"_s,
                QColor::fromRgba(projectchild::contractColor(contract.status)),
                contract.number && !contract.number->isEmpty() ? *contract.number : contract.title,
                projectchild::contractStatusLabel(contract.status),
                u"projectContract_"_s + contract.id,
                open(locationOf(routeids::contractDetail) + u"?id="_s + contract.id));
        }));
    layout->addWidget(childSection<Quote>(u"request_quote"_s, texts::quotes(l10n),
        _scope.read(quotesListProvider(QuotesListKey { .projectId = _projectId })),
        texts::noQuotesYet(l10n), u"projectQuotes"_s, [&](const Quote &quote) {
            return childTile(u"request_quote"_s,
                QColor::fromRgba(projectchild::quoteColor(quote.status)),
                projectchild::numberOrShortId(quote.number, quote.id),
                with(projectchild::capitals(storedNameOf(kQuoteStatusNames, quote.status)),
                    projectchild::amount(quote.total, shown, money)),
                u"projectQuote_"_s + quote.id,
                open(locationOf(routeids::quoteDetail, { { u"id", quote.id } })));
        }));
    layout->addWidget(childSection<Order>(u"shopping_cart"_s, texts::orders(l10n),
        _scope.read(projectOrdersProvider(_projectId)), texts::noOrdersYet(l10n),
        u"projectOrders"_s, [&](const Order &order) {
            // Colour and status word both come from the payment status, so they change together.
            return childTile(u"shopping_cart"_s,
                QColor::fromRgba(orderPaymentStatusColor(order.paymentStatus)),
                projectchild::numberOrShortId(order.number, order.id),
                with(projectchild::capitals(
                         storedNameOf(kOrderPaymentStatusNames, order.paymentStatus)),
                    projectchild::amount(order.total, shown, money)),
                u"projectOrder_"_s + order.id,
                open(locationOf(routeids::orderDetail, { { u"id", order.id } })));
        }));
    layout->addWidget(childSection<Invoice>(u"receipt"_s, texts::invoices(l10n),
        _scope.read(projectInvoicesProvider(_projectId)), texts::noInvoicesYet(l10n),
        u"projectInvoices"_s, [&](const Invoice &invoice) {
            return childTile(u"receipt"_s, QColor::fromRgba(invoiceStatusColor(invoice.status)),
                invoice.invoiceNumber,
                with(projectchild::capitals(storedNameOf(kInvoiceStatusNames, invoice.status)),
                    projectchild::amount(invoice.total, shown, money)),
                u"projectInvoice_"_s + invoice.id,
                open(locationOf(routeids::invoiceDetail, { { u"id", invoice.id } })));
        }));
}
