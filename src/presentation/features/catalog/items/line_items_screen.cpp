/*
 * Shows the items of one catalog line with search, kind filter, import, editing and problem
 * reports. The search text and the chosen kind become `_query` and `_kind`, and together with the
 * line they form the key of the provider that watchItems follows and renderItems reads. The lines
 * and manufacturers are watched as well, because they decide who owns the line. That ownership and
 * the user's rights set which buttons and row actions are offered. Dialogs run as coroutines tied
 * to the page through runForOwner.
 */
#include "presentation/features/catalog/items/line_items_screen.h"

#include "core/constants/app_constants.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/catalog_texts.h"
#include "presentation/common/catalog/catalog_dialogs.h"
#include "presentation/common/catalog/catalog_problem_dialog.h"
#include "presentation/common/catalog/catalog_providers.h"
#include "presentation/common/catalog/catalog_rights.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/labels/wrapped_text_label.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/features/catalog/import/catalog_import.h"
#include "presentation/features/catalog/items/item_form.h"
#include "presentation/features/catalog/items/line_items_list.h"
#include "presentation/features/catalog/shared/capitals_as_typed.h"
#include "presentation/features/catalog/shared/catalog_manager.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSearchPauseMs = 300;

} // namespace

LineItemsScreen::LineItemsScreen(
    state::Scope &scope, QString lineId, std::optional<QString> title, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _lineId(std::move(lineId))
    , _title(std::move(title))
    , _heading(new QLabel)
    , _search(new ui::TextField)
    , _searchPause(new QTimer(this))
    , _publicHint(new QLabel)
    , _body(new HolderArea(u"lineItems"_s))
{
    setObjectName(u"lineItemsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    _heading->setObjectName(u"lineItemsTitle"_s);
    _heading->setTextFormat(Qt::PlainText);
    _heading->setFont(theme.font(theme.text.titleLarge));
    auto *header = new ListPageHeader(u"lineItems"_s, _heading);
    header->layout()->setContentsMargins({});
    _report
        = header->addAction(u"flag"_s, u"catalog-report-line"_s, texts::catReportLineTitle(l10n));
    connect(_report, &ui::IconButton::clicked, this, [this] { reportProblem(std::nullopt); });
    // The icon and the text button below lead to the same import. renderLine shows at most one of
    // them, depending on the width of the page, and sets their label, which is why both start
    // without one.
    _importIcon = header->addAction(u"upload"_s, u"lineItemsImportIcon"_s, QString());
    connect(_importIcon, &ui::IconButton::clicked, this, &LineItemsScreen::openImport);
    _importButton = new ui::Button(QString(), ui::Button::Variant::Text);
    _importButton->setObjectName(u"lineItemsImport"_s);
    _importButton->setIconName(u"upload"_s);
    connect(_importButton, &ui::Button::clicked, this, &LineItemsScreen::openImport);
    header->addWidget(_importButton);

    _search->setObjectName(u"lineItemsSearch"_s);
    _search->setLabel(l10n.catalogQuoteSearchSku());
    _search->setPrefixIcon(u"search"_s);
    keepCapitalsAsTyped(_search->lineEdit());
    // Each edit by the user restarts the timer, so the query changes only after 300 ms without
    // typing. With letters typed at 0, 100 and 200 ms, one search starts at 500 ms. `textEdited`
    // leaves out text set by code.
    connect(_search->lineEdit(), &QLineEdit::textEdited, _searchPause, qOverload<>(&QTimer::start));
    _searchPause->setSingleShot(true);
    _searchPause->setInterval(kSearchPauseMs);
    connect(_searchPause, &QTimer::timeout, this, [this] {
        _query = _search->text().trimmed();
        watchItems();
    });

    auto *kinds = new QWidget;
    kinds->setObjectName(u"lineItemsKinds"_s);
    auto *flow = new ui::FlowLayout(kinds, theme.spacing.sm);
    flow->setContentsMargins({});
    // The empty key stands for all kinds. It comes first, starts out checked and matches the
    // initially empty `_kind`.
    QStringList keys { QString() };
    keys.append(catalogKinds());
    for (const QString &kind : keys) {
        auto *chip = new ui::Chip(
            kind.isEmpty() ? texts::catAllKinds(l10n) : texts::catKindLabel(l10n, kind),
            ui::Chip::Kind::Choice);
        chip->setObjectName(u"lineItemsKind-"_s + (kind.isEmpty() ? u"all"_s : kind));
        chip->setCheckable(true);
        chip->setChecked(kind.isEmpty());
        // chooseKind compares this property to find the chip to check, so it has to hold the same
        // key that the click passes on.
        chip->setProperty("kind", kind);
        connect(chip, &ui::Chip::clicked, this, [this, kind] { chooseKind(kind); });
        flow->addWidget(chip);
        _kindChips.append(chip);
    }

    _publicHint->setObjectName(u"lineItemsPublicHint"_s);
    _publicHint->setTextFormat(Qt::PlainText);
    _publicHint->setWordWrap(true);
    _publicHint->setText(texts::catPublicImportHint(l10n) + u' ' + texts::catReportHint(l10n));
    _publicHint->setFont(theme.font(theme.text.bodySmall));

    ui::column(
        this, theme.spacing.sm, { header, _search, kinds, _publicHint, _body }, theme.spacing.page)
        ->setStretchFactor(_body, 1);
    // The button is created only for users who may manage the catalog, so `_newItem` stays null
    // for others and has to be tested before use. Being created does not mean being shown:
    // renderLine hides it on lines that are not the company's.
    if (mayManageCatalog(_scope)) {
        _newItem = new FloatingPageButton(*this, u"add"_s, texts::catNewItem(l10n), u"new-item"_s);
        connect(_newItem->button(), &ui::FloatingActionButton::clicked, this, [this] {
            runForOwner(this, [this] { return editItem(this, _scope, _lineId, std::nullopt); });
        });
    }
    // Lines and manufacturers arrive separately and in either order, and each can change the
    // owner. The items are rendered again too, since their row actions and the empty page depend
    // on it. The parameter is generic because the two providers deliver different types.
    const auto rerender = [this](const auto &) {
        renderLine();
        renderItems();
    };
    _subscriptions.push_back(state::watch(scope, allLinesProvider, this, rerender));
    _subscriptions.push_back(state::watch(scope, manufacturersProvider, this, rerender));
    watchItems();
}

// Gives none while the lines load, after an error and when the line is not among them. The callers
// cannot tell these cases apart and then rely on `_title`.
std::optional<CatalogLine> LineItemsScreen::line() const
{
    const auto lines = _scope.read(allLinesProvider);
    return lines.hasValue() && !lines.hasError() ? findLine(lines.value(), _lineId) : std::nullopt;
}

// Manufacturers that are loading or failed are passed as none, not as an empty list. An empty list
// would make lineOwner call a line with a company the company's own before its maker is known.
LineOwner LineItemsScreen::owner() const
{
    const auto makers = _scope.read(manufacturersProvider);
    const bool known = makers.hasValue() && !makers.hasError();
    return lineOwner(line(), _title, known ? std::optional(makers.value()) : std::nullopt);
}

// Both conditions are needed: the right to manage the catalog does not extend to library lines,
// nor to a line whose owner is still unknown.
bool LineItemsScreen::mayChange() const
{
    return owner() == LineOwner::company && mayManageCatalog(_scope);
}

void LineItemsScreen::renderLine()
{
    const AppLocalizations l10n = pageTexts(this);
    const LineOwner shownOwner = owner();
    _heading->setText(lineItemsTitle(line(), _title, texts::catalog(l10n)));
    // An unknown owner counts as not being the library here, so the report button and hint stay
    // hidden until ownership is settled.
    const bool library = shownOwner == LineOwner::library;
    _report->setVisible(library);
    _publicHint->setVisible(library);
    const QString importLabel = library ? texts::catImportYourPrices(l10n) : texts::catImport(l10n);
    _importIcon->setToolTip(importLabel);
    _importButton->setText(importLabel);
    // Importing writes the company's prices: only for those who keep the price lists.
    const bool mayImport = mayManageCatalog(_scope);
    const bool narrow = AppBreakpoints::isMobile(this);
    // Import depends on the user's right alone, not on the owner, so it is offered on library
    // lines as well; there the label speaks of the user's own prices.
    _importIcon->setVisible(mayImport && narrow);
    _importButton->setVisible(mayImport && !narrow);
    if (_newItem)
        _newItem->button()->setVisible(mayChange());
}

// The choice between import icon and import button depends on the width, so it is made again after
// each resize.
void LineItemsScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    renderLine();
}

// Has to be called after every change of `_kind` or `_query`, since the provider is picked by the
// key built here. The new watch takes the place of the earlier one in `_items`.
void LineItemsScreen::watchItems()
{
    const LineItemsKey key { _kind, _lineId, _query };
    _items = state::watch(
        _scope, lineItemsProvider(key), this, [this](const auto &) { renderItems(); });
}

// Rebuilds the key from the same members as watchItems, so it reads the provider being watched at
// that moment.
void LineItemsScreen::renderItems()
{
    const AppLocalizations l10n = pageTexts(this);
    const LineItemsKey key { _kind, _lineId, _query };
    const bool own = owner() == LineOwner::company;
    const bool unfiltered = _kind.isEmpty() && _query.isEmpty();
    const bool mayImport = own && unfiltered && mayManageCatalog(_scope);
    // An empty result under a search or filter does not mean the line is empty, so import is
    // offered only with both cleared, on the company's own line and to users with the right.
    _body->setEmpty({ .icon = u"inventory_2"_s,
        .title = texts::catNoItems(l10n),
        .message = own ? texts::catNoItemsHint(l10n) : QString(),
        .actionLabel = mayImport ? texts::catImport(l10n) : QString(),
        .onAction
        = mayImport ? std::function<void()>([this] { openImport(); }) : std::function<void()>() });
    // The key is copied, so a retry reloads the list this view was made for.
    const auto retry = [this, key] { _scope.invalidate(lineItemsProvider(key)); };
    _body->show<QList<CatalogItem>>(
        _scope.read(lineItemsProvider(key)), retry,
        [](const QList<CatalogItem> &items) { return items.isEmpty(); },
        [this](const QList<CatalogItem> &items) { return buildList(items); });
    if (_newItem)
        _newItem->place();
}

// Sets each chip, not only the clicked one, so exactly one stays checked, even when the chosen
// chip is clicked again and would have switched itself off.
void LineItemsScreen::chooseKind(const QString &kind)
{
    _kind = kind;
    for (ui::Chip *chip : _kindChips)
        chip->setChecked(chip->property("kind").toString() == kind);
    watchItems();
}

// Picks the row actions by owner: edit and delete on a line the user may change, a problem report
// on a library line, and nothing otherwise, for instance while the owner is unknown.
QWidget *LineItemsScreen::buildList(const QList<CatalogItem> &items)
{
    LineItemRowActions actions;
    if (mayChange()) {
        actions.edit = [this](const CatalogItem &item) {
            // The item is copied into the function, because the form can stay open after the list
            // that supplied the reference has been rebuilt.
            runForOwner(this, [this, item] { return editItem(this, _scope, _lineId, item); });
        };
        // Tapping a row and choosing edit in its menu do the same on a line that may be changed.
        actions.tap = actions.edit;
        actions.remove = [this](const CatalogItem &item) { deleteItem(item); };
    } else if (owner() == LineOwner::library) {
        actions.tap = [this](const CatalogItem &item) { reportProblem(item); };
    }
    // Room below the last row, so the floating button covers none.
    const int spaceBelow
        = _newItem ? _newItem->button()->sizeHint().height() + ui::theme().spacing.xl : 0;
    return new LineItemsList(items, std::move(actions), spaceBelow, this);
}

void LineItemsScreen::openImport()
{
    runForOwner(this, [this]() -> QCoro::Task<> {
        router::Router *router = routerOf(this);
        // Without a router there is nowhere to go, and the click does nothing.
        if (!router)
            co_return;
        // What the import saves announces a change of the catalog, which reloads the list.
        co_await router->push(locationOf(routeids::catalogLineImport, { { u"id", _lineId } }));
    });
}

// Asks first, then deletes through the catalog manager. The coroutine takes a copy of the item, as
// the row behind the reference may be gone by the time the user answers.
void LineItemsScreen::deleteItem(const CatalogItem &item)
{
    QPointer<LineItemsScreen> self(this);
    runForOwner(this, [this, self, item]() -> QCoro::Task<> {
        const bool confirmed = co_await confirmDelete(this, item.sku);
        // The page can close while the question is open. `self` is tested before `_scope`, which
        // is a member, is used again.
        if (!self || !confirmed)
            co_return;
        const auto manager = _scope.notifier(catalogManagerProvider);
        runAction(this, [manager, id = item.id] { return manager->deleteItem(id); });
    });
}

// Without an item the report concerns the whole line, and the item's details stay unset.
void LineItemsScreen::reportProblem(const std::optional<CatalogItem> &item)
{
    CatalogProblem problem;
    problem.lineId = _lineId;
    // The title comes from the heading, so the report names the line exactly as the user sees it,
    // including the fallback title when the line was not found.
    problem.lineTitle = _heading->text();
    if (item) {
        problem.itemId = item->id;
        problem.sku = item->sku;
        problem.description = item->description;
        problem.listPrice = item->listPrice;
    }
    runForOwner(this, [this, problem] { return reportCatalogProblem(this, _scope, problem); });
}
