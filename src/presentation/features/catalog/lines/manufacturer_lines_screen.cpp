/*
 * Shows one manufacturer's lines as a scrolling list under a header with its name. Two watched
 * providers drive it: the manufacturers redraw the header, and the lines rebuild the body,
 * filtered by _manufacturerId. Clicks on the rows, the header or the floating button lead to a
 * route, a form or a deletion through the catalog manager. The screen keeps no list of its own but
 * reads the data from _scope when it draws.
 */
#include "presentation/features/catalog/lines/manufacturer_lines_screen.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/route_id.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/catalog/catalog_dialogs.h"
#include "presentation/common/catalog/catalog_providers.h"
#include "presentation/common/catalog/catalog_rights.h"
#include "presentation/common/catalog/manufacturer_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/features/catalog/catalog_route_ids.h"
#include "presentation/features/catalog/lines/line_form.h"
#include "presentation/features/catalog/lines/line_rules.h"
#include "presentation/features/catalog/lines/line_swatch.h"
#include "presentation/features/catalog/shared/catalog_manager.h"
#include "presentation/features/catalog/shared/editable_row.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ManufacturerLinesScreen::ManufacturerLinesScreen(
    state::Scope &scope, QString manufacturerId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _manufacturerId(std::move(manufacturerId))
    , _title(new QLabel)
    , _body(new HolderArea(u"lines"_s))
{
    setObjectName(u"manufacturerLinesScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    _title->setObjectName(u"manufacturerLinesTitle"_s);
    _title->setTextFormat(Qt::PlainText);
    _title->setFont(theme.font(theme.text.titleLarge));
    auto *header = new ListPageHeader(u"manufacturerLines"_s, _title);
    header->layout()->setContentsMargins({});
    _edit = header->addAction(u"edit"_s, u"manufacturerEdit"_s, texts::catEditManufacturer(l10n));
    connect(_edit, &ui::IconButton::clicked, this, [this] {
        // Looked up at the click, so the form gets the maker's current data; if the maker is no
        // longer in the list, nothing opens.
        if (const std::optional<Manufacturer> maker = manufacturer())
            runForOwner(this, [this, maker]() -> QCoro::Task<void> {
                auto editing = editManufacturer(this, _scope, maker);
                co_await std::move(editing);
            });
    });
    ui::column(this, theme.spacing.sm, { header, _body }, theme.spacing.page)
        ->setStretchFactor(_body, 1);
    // The right to manage is asked at construction for the empty state and the floating button,
    // while buildRow asks again when it makes a row. Without the right the empty state has neither
    // a label nor an action.
    _body->setEmpty({ .icon = u"view_list"_s,
        .title = texts::catNoLines(l10n),
        .message = texts::catNoLinesHint(l10n),
        .actionLabel = mayManage() ? texts::catNewLine(l10n) : QString(),
        .onAction
        = mayManage() ? std::function<void()>([this] { newLine(); }) : std::function<void()>() });
    if (mayManage()) {
        _newLine = new FloatingPageButton(*this, u"add"_s, texts::catNewLine(l10n), u"new-line"_s);
        connect(
            _newLine->button(), &ui::FloatingActionButton::clicked, this, [this] { newLine(); });
    }
    _subscriptions.push_back(
        state::watch(scope, manufacturersProvider, this, [this](const auto &) { renderHeader(); }));
    _subscriptions.push_back(
        state::watch(scope, allLinesProvider, this, [this](const auto &) { render(); }));
    renderHeader();
}

bool ManufacturerLinesScreen::mayManage() const
{
    return mayManageCatalog(_scope);
}

std::optional<Manufacturer> ManufacturerLinesScreen::manufacturer() const
{
    // None stands for two cases: the list has no value yet, or it has one without this id.
    // renderHeader treats both alike, with the general title and no edit button.
    const auto makers = _scope.read(manufacturersProvider);
    if (!makers.hasValue())
        return std::nullopt;
    for (const Manufacturer &maker : makers.value())
        if (maker.id == _manufacturerId)
            return maker;
    return std::nullopt;
}

void ManufacturerLinesScreen::renderHeader()
{
    const std::optional<Manufacturer> maker = manufacturer();
    _title->setText(maker ? maker->name : texts::catManufacturers(pageTexts(this)));
    // A maker without a companyId belongs to the public catalog, so it can't be edited here even
    // by a user who may manage the catalog.
    _edit->setVisible(maker && maker->companyId && mayManage());
}

void ManufacturerLinesScreen::render()
{
    const auto retry = [this] { _scope.invalidate(allLinesProvider); };
    const QString maker = _manufacturerId;
    // The emptiness test applies the same filter as buildList. Testing the whole list instead
    // would show a blank page when other manufacturers have lines and this one has none.
    _body->show<QList<CatalogLine>>(
        _scope.read(allLinesProvider), retry,
        [maker](const QList<CatalogLine> &lines) {
            return std::none_of(lines.begin(), lines.end(),
                [&](const CatalogLine &line) { return line.manufacturerId == maker; });
        },
        [this](const QList<CatalogLine> &lines) { return buildList(lines); });
    // Null for a user who had no right to manage when the screen was built.
    if (_newLine)
        _newLine->place();
}

QWidget *ManufacturerLinesScreen::buildList(const QList<CatalogLine> &lines)
{
    auto *list = new QWidget;
    list->setObjectName(u"linesList"_s);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins({});
    column->setSpacing(0);
    for (const CatalogLine &line : lines) {
        if (line.manufacturerId != _manufacturerId)
            continue;
        // The layout's own count decides, as lines of other makers are skipped: for makers A, B, A
        // on A's screen the count is 0 at the first line and 1 at the third, giving row, divider,
        // row.
        if (column->count() > 0)
            column->addWidget(new ui::Divider);
        column->addWidget(buildRow(line));
    }
    // Room below the last row, so the floating button covers none.
    if (_newLine)
        column->addSpacing(_newLine->button()->sizeHint().height() + ui::theme().spacing.xl);
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    return scroll;
}

QWidget *ManufacturerLinesScreen::buildRow(const CatalogLine &line)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *tile = new ui::ListTile(line.name, lineSubtitle(l10n, line));
    tile->setObjectName(u"line-"_s + line.id);
    tile->setSubtitleLines(2);
    // A null swatch means the line has neither a usable colour nor a price group.
    if (QWidget *swatch = lineSwatch(line))
        tile->setLeadingWidget(swatch);
    else
        tile->setLeadingIcon(u"view_list"_s);
    // The lambda holds a copy of the line, since the list it came from may be replaced before the
    // click.
    connect(tile, &ui::ListTile::clicked, this, [this, line] { openLine(line); });
    // Public lines, and lines shown to users without the right, get a plain row that just opens;
    // the rest also get a menu for editing and deleting.
    if (!line.companyId || !mayManage()) {
        tile->setTrailingIcon(u"chevron_right"_s);
        return tile;
    }
    return editableRow(
        this, tile, u"line-menu-"_s + line.id,
        [this, line] {
            runForOwner(
                this, [this, line] { return editLine(this, _scope, _manufacturerId, line); });
        },
        [this, line] { deleteLine(line); });
}

void ManufacturerLinesScreen::newLine()
{
    runForOwner(this, [this] { return editLine(this, _scope, _manufacturerId, std::nullopt); });
}

void ManufacturerLinesScreen::openLine(const CatalogLine &line)
{
    if (router::Router *router = routerOf(this))
        router->push(locationOf(routeids::catalogLine, { { u"id", line.id } }));
}

void ManufacturerLinesScreen::deleteLine(const CatalogLine &line)
{
    // The screen can be destroyed while the confirmation is open. The pointer is checked before
    // anything of the screen is touched again, so _scope must not be read above that check.
    QPointer<ManufacturerLinesScreen> self(this);
    runForOwner(this, [this, self, line]() -> QCoro::Task<> {
        const bool confirmed = co_await confirmDelete(this, line.name);
        if (!self || !confirmed)
            co_return;
        const auto manager = _scope.notifier(catalogManagerProvider);
        // Captures the manager and the id by value, so the request itself needs neither the screen
        // nor the line.
        runAction(this, [manager, id = line.id] { return manager->deleteLine(id); });
    });
}
