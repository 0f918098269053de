/*
 * Shows the public library as one scrolling list of expandable makers, with a switch beside each
 * maker and each of its lines. The provider watch drives the screen: a notification runs `render`,
 * which hands the provider's state to the body, and the body's builder makes a new widget tree
 * from the loaded makers. A click on a switch takes the other direction, through `activate` to the
 * catalog manager, and leaves the shown state alone until the provider delivers a new library.
 * Since the rows are rebuilt, the open makers are remembered by id outside the widgets.
 */
#include "presentation/features/catalog/library/catalog_library_screen.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/route_id.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_texts.h"
#include "presentation/common/catalog/catalog_providers.h"
#include "presentation/common/catalog/catalog_rights.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/labels/wrapped_text_label.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/features/catalog/catalog_route_ids.h"
#include "presentation/features/catalog/library/library_rules.h"
#include "presentation/features/catalog/lines/line_swatch.h"
#include "presentation/features/catalog/shared/catalog_manager.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/switch.h"
#include "ui/divider.h"
#include "ui/expansion_tile.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CatalogLibraryScreen::CatalogLibraryScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"library"_s))
{
    setObjectName(u"catalogLibraryScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *header = new ListPageHeader(u"library"_s, texts::catLibrary(l10n));
    header->layout()->setContentsMargins({});
    // The empty state is set before the watch below starts, so a render from the watch finds it in
    // place.
    _body->setEmpty({ .icon = u"menu_book"_s, .title = texts::catLibraryEmpty(l10n) });
    ui::column(this, theme.spacing.sm, { header, _body }, theme.spacing.page)
        ->setStretchFactor(_body, 1);
    _subscriptions.push_back(
        state::watch(scope, catalogLibraryProvider, this, [this](const auto &) { render(); }));
}

// Passes the provider's state on whole, with a test for when loaded data counts as empty and a
// builder for when it does not.
void CatalogLibraryScreen::render()
{
    // Retry invalidates the provider instead of calling `render`, which would only read the same
    // state again.
    const auto retry = [this] { _scope.invalidate(catalogLibraryProvider); };
    _body->show<QList<LibraryManufacturer>>(
        _scope.read(catalogLibraryProvider), retry,
        [](const QList<LibraryManufacturer> &library) { return library.isEmpty(); },
        [this](const QList<LibraryManufacturer> &library) { return buildList(library); });
}

QWidget *CatalogLibraryScreen::buildList(const QList<LibraryManufacturer> &library)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *list = new QWidget;
    list->setObjectName(u"libraryList"_s);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins({});
    column->setSpacing(0);
    auto *intro = new WrappedTextLabel(texts::catLibraryIntro(l10n));
    intro->setObjectName(u"library-intro"_s);
    intro->setFont(theme.font(theme.text.bodyMedium));
    column->addWidget(intro);
    column->addSpacing(theme.spacing.sm);
    for (const LibraryManufacturer &maker : library) {
        column->addWidget(new ui::Divider);
        column->addWidget(buildMaker(maker));
    }
    // Takes up the spare height. The scroll area stretches the list to its viewport, and without
    // this a short library would have its rows spread apart.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area becomes the owner of `list`, so the caller receives a single root widget to
    // place and delete.
    scroll->setWidget(list);
    return scroll;
}

QWidget *CatalogLibraryScreen::buildMaker(const LibraryManufacturer &maker)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *tile = new ui::ExpansionTile(maker.name, libraryMakerSubtitle(l10n, maker));
    tile->setObjectName(u"library-"_s + maker.id);
    tile->header()->setLeadingIcon(u"factory"_s);
    tile->header()->setSubtitleLines(2);
    for (const LibraryLine &line : maker.lines)
        tile->contentLayout()->addWidget(buildLine(maker, line));
    // The open state is restored before the signal is connected, so only later changes are written
    // to `_expanded`. The handler copies the id, because `maker` refers to list data that need not
    // last as long as the tile.
    tile->setExpanded(_expanded.contains(maker.id));
    connect(tile, &ui::ExpansionTile::expansionChanged, this, [this, id = maker.id](bool open) {
        if (open)
            _expanded.insert(id);
        else
            _expanded.remove(id);
    });
    auto *row = new QWidget;
    auto *line = ui::row(row, 0, { tile });
    line->setStretchFactor(tile, 1);
    // Beside the maker's own row, not the middle of its open list.
    auto *beside = new QWidget;
    // Read after the icon and the two subtitle lines are set, since both can change the header's
    // height. With this fixed height and the top alignment below, the switch stays centred on the
    // header while the tile grows.
    beside->setFixedHeight(tile->header()->sizeHint().height());
    // The maker's id serves twice, as the suffix of the switch's object name and as the target. No
    // line id means the maker as a whole.
    ui::row(beside, 0)->addWidget(
        activationSwitch(maker.id, maker.activated, maker.id, std::nullopt), 0, Qt::AlignVCenter);
    line->addWidget(beside, 0, Qt::AlignTop);
    return row;
}

QWidget *CatalogLibraryScreen::buildLine(const LibraryManufacturer &maker, const LibraryLine &line)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *tile = new ui::ListTile(line.name, libraryLineSubtitle(l10n, line));
    tile->setObjectName(u"library-line-"_s + line.id);
    tile->setSubtitleLines(2);
    // A line without a swatch gives null here and its tile gets no leading widget.
    if (QWidget *swatch = libraryLineSwatch(line))
        tile->setLeadingWidget(swatch);
    // Maker and line are captured by value: the click comes long after the references passed to
    // this method may have ended.
    connect(tile, &ui::ListTile::clicked, this, [this, maker, line] { openLine(maker, line); });
    auto *row = new QWidget;
    // Set in deeper than its maker's row.
    ui::row(row, 0, { tile, activationSwitch(line.id, line.activated, maker.id, line.id) })
        ->setStretchFactor(tile, 1);
    // Must follow `ui::row`, which gives `row` the layout that is changed here.
    row->layout()->setContentsMargins(theme.spacing.xl, 0, 0, 0);
    return row;
}

// Builds the switch for a maker or for one line. `on` is the state at build time and stays fixed
// in the click handler: with `on` false, a click flips the switch to true, the handler puts it
// back to false and asks for true. A second click before the list is rebuilt asks for true again,
// not for false.
QWidget *CatalogLibraryScreen::activationSwitch(
    const QString &id, bool on, const QString &makerId, std::optional<QString> lineId)
{
    auto *toggle = new ui::Switch;
    toggle->setObjectName(u"library-switch-"_s + id);
    toggle->setToolTip(texts::catActivate(pageTexts(this)));
    toggle->setChecked(on);
    toggle->setEnabled(mayManageCatalog(_scope));
    connect(toggle, &ui::Switch::clicked, this, [this, toggle, on, makerId, lineId] {
        // The switch shows what the backend holds: it moves when the library is read again.
        toggle->setChecked(on);
        activate(makerId, lineId, !on);
    });
    return toggle;
}

// `runAction` gets a callable that starts the request, so everything the request needs is captured
// by value, the manager included.
void CatalogLibraryScreen::activate(const QString &makerId, std::optional<QString> lineId, bool on)
{
    const auto manager = _scope.notifier(catalogManagerProvider);
    runAction(this, [manager, makerId, lineId, on] {
        return manager->setLibraryActivation(on, makerId, lineId);
    });
}

// Pushes the line's page with a title beside the id, because a library line is not among the
// company's own lines, where its name could be looked up. A maker "North" with a line "Oak" gives
// "North · Oak". Without a router the click does nothing.
void CatalogLibraryScreen::openLine(const LibraryManufacturer &maker, const LibraryLine &line)
{
    if (router::Router *router = routerOf(this)) {
        router->push(locationOf(routeids::catalogLine, { { u"id", line.id } }),
            QVariant(maker.name + u" · "_s + line.name));
    }
}
