/*
 * Lists the manufacturers below two rows of its own, one to browse the library and one that offers
 * the starter catalog. Both the manufacturers and the lines are watched, and a change of either
 * runs render, which settles the starter row first and then the list. The lines matter here
 * because they tell which makers own starter lines. Deletions and the starter catalog go through
 * the catalog manager, while forms open as tasks owned by the tab.
 */
#include "presentation/features/catalog/manage/manufacturers_tab.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/kitchen_shop_files.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_price_notice.h"
#include "presentation/common/catalog/catalog_dialogs.h"
#include "presentation/common/catalog/catalog_format.h"
#include "presentation/common/catalog/catalog_providers.h"
#include "presentation/common/catalog/catalog_rights.h"
#include "presentation/common/catalog/manufacturer_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/features/catalog/catalog_route_ids.h"
#include "presentation/features/catalog/manage/manufacturer_rules.h"
#include "presentation/features/catalog/shared/catalog_manager.h"
#include "presentation/features/catalog/shared/editable_row.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ManufacturersTab::ManufacturersTab(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _starter(new ui::ListTile(QString()))
    , _starterDivider(new ui::Divider)
    , _body(new HolderArea(u"manufacturers"_s))
{
    setObjectName(u"manufacturersTab"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *library
        = new ui::ListTile(texts::catBrowseLibrary(l10n), texts::catBrowseLibraryHint(l10n));
    library->setObjectName(u"catalog-browse-library"_s);
    library->setLeadingIcon(u"menu_book"_s);
    library->setTrailingIcon(u"chevron_right"_s);
    library->setSubtitleLines(2);
    connect(library, &ui::ListTile::clicked, this, &ManufacturersTab::openLibrary);
    _starter->setObjectName(u"catalog-add-starter"_s);
    _starter->setText(texts::starterAdd(l10n));
    _starter->setSubtitle(starterCatalogSubtitle(l10n));
    _starter->setSubtitleLines(2);
    _starter->setLeadingIcon(u"add_box"_s);
    connect(_starter, &ui::ListTile::clicked, this, &ManufacturersTab::addStarterCatalog);
    // The starter row has a divider of its own so that both can be hidden together without leaving
    // a double line.
    ui::column(this, 0, { library, new ui::Divider, _starter, _starterDivider, _body })
        ->setStretchFactor(_body, 1);
    // Shared by the empty state's action and the floating button, so both open the same form;
    // std::nullopt asks for a new manufacturer.
    const auto create = [this] {
        runForOwner(this, [this]() -> QCoro::Task<void> {
            auto editing = editManufacturer(this, _scope, std::nullopt);
            co_await std::move(editing);
        });
    };
    // Label and action depend on the same right, so a user without it gets the message alone. This
    // is settled at construction, unlike the rows, which ask again whenever they are built.
    _body->setEmpty({ .icon = u"factory"_s,
        .title = texts::catNoManufacturers(l10n),
        .message = texts::catNoManufacturersHint(l10n),
        .actionLabel = mayManage() ? texts::catNewManufacturer(l10n) : QString(),
        .onAction = mayManage() ? std::function<void()>(create) : std::function<void()>() });
    if (mayManage()) {
        _newManufacturer = new FloatingPageButton(
            *this, u"add"_s, texts::catNewManufacturer(l10n), u"new-manufacturer"_s);
        connect(_newManufacturer->button(), &ui::FloatingActionButton::clicked, this, create);
    }
    // One handler serves both providers. A change of the lines alone must redraw too, as it can
    // alter the starter row and the starter notices in the list.
    const auto rerender = [this](const auto &) { render(); };
    _subscriptions.push_back(state::watch(scope, manufacturersProvider, this, rerender));
    _subscriptions.push_back(state::watch(scope, allLinesProvider, this, rerender));
}

bool ManufacturersTab::mayManage() const
{
    return mayManageCatalog(_scope);
}

void ManufacturersTab::render()
{
    renderStarterRow();
    // Retry reloads the manufacturers alone, whose state the body shows; the list can be drawn
    // without the lines.
    const auto retry = [this] { _scope.invalidate(manufacturersProvider); };
    _body->show<QList<Manufacturer>>(
        _scope.read(manufacturersProvider), retry,
        [](const QList<Manufacturer> &manufacturers) { return manufacturers.isEmpty(); },
        [this](const QList<Manufacturer> &manufacturers) { return buildList(manufacturers); });
    if (_newManufacturer)
        _newManufacturer->place();
}

void ManufacturersTab::renderStarterRow()
{
    const auto lines = _scope.read(allLinesProvider);
    // The offer needs proof that there is no starter line: lines without a value yet, or with an
    // error, keep it hidden. One starter line is enough to withdraw it.
    const bool offer = mayManage() && lines.hasValue() && !lines.hasError()
        && starterManufacturers(lines.value()).isEmpty();
    _starter->setVisible(offer);
    _starterDivider->setVisible(offer);
}

QWidget *ManufacturersTab::buildList(const QList<Manufacturer> &manufacturers)
{
    const auto lines = _scope.read(allLinesProvider);
    // Lines that haven't loaded give an empty set, so the rows appear without the starter notice;
    // when the lines arrive, render builds the rows again with it.
    const QSet<QString> starters
        = lines.hasValue() ? starterManufacturers(lines.value()) : QSet<QString>();
    auto *list = new QWidget;
    list->setObjectName(u"manufacturersList"_s);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins({});
    column->setSpacing(0);
    for (const Manufacturer &manufacturer : manufacturers) {
        // Nothing goes above the first row, where the count is still 0. Later rows find a higher
        // count, so three manufacturers get two dividers.
        if (column->count() > 0)
            column->addWidget(new ui::Divider);
        column->addWidget(buildRow(manufacturer, starters));
    }
    // Room below the last row, so the floating button covers none.
    if (_newManufacturer)
        column->addSpacing(
            _newManufacturer->button()->sizeHint().height() + ui::theme().spacing.xl);
    // Takes the spare height, so a short list stays at the top.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    return scroll;
}

QWidget *ManufacturersTab::buildRow(const Manufacturer &manufacturer, const QSet<QString> &starters)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *tile = new ui::ListTile(manufacturer.name,
        manufacturerSubtitle(l10n, manufacturer, starters.contains(manufacturer.id)));
    tile->setObjectName(u"manufacturer-"_s + manufacturer.id);
    tile->setLeadingIcon(u"factory"_s);
    tile->setSubtitleLines(3);
    // Captured by copy, because the click can come after the list this row was built from is
    // replaced.
    connect(tile, &ui::ListTile::clicked, this,
        [this, manufacturer] { openManufacturer(manufacturer); });
    // A maker without a companyId comes from the public catalog and can be opened but not edited
    // or deleted here, whatever the user's rights.
    if (!manufacturer.companyId || !mayManage()) {
        tile->setTrailingIcon(u"chevron_right"_s);
        return tile;
    }
    return editableRow(
        this, tile, u"manufacturer-menu-"_s + manufacturer.id,
        [this, manufacturer] {
            runForOwner(this, [this, manufacturer]() -> QCoro::Task<void> {
                auto editing = editManufacturer(this, _scope, manufacturer);
                co_await std::move(editing);
            });
        },
        [this, manufacturer] { deleteManufacturer(manufacturer); });
}

void ManufacturersTab::openManufacturer(const Manufacturer &manufacturer)
{
    // Without a router around the tab the click has no effect.
    if (router::Router *router = routerOf(this))
        router->push(locationOf(routeids::catalogManufacturer, { { u"id", manufacturer.id } }));
}

void ManufacturersTab::openLibrary()
{
    // What the library switches on announces a change of the catalog, which reloads the lists.
    if (router::Router *router = routerOf(this))
        router->push(locationOf(routeids::catalogLibrary));
}

void ManufacturersTab::deleteManufacturer(const Manufacturer &manufacturer)
{
    // Guards the wait for the answer: the tab may be gone by the time the dialog closes, and
    // _scope is a member that must not be read then.
    QPointer<ManufacturersTab> self(this);
    runForOwner(this, [this, self, manufacturer]() -> QCoro::Task<> {
        const bool confirmed = co_await confirmDelete(this, manufacturer.name);
        if (!self || !confirmed)
            co_return;
        const auto manager = _scope.notifier(catalogManagerProvider);
        // The id is copied out, so the work holds nothing that belongs to this task, which ends
        // right after starting it.
        runAction(
            this, [manager, id = manufacturer.id] { return manager->deleteManufacturer(id); });
    });
}

void ManufacturersTab::addStarterCatalog()
{
    const auto manager = _scope.notifier(catalogManagerProvider);
    // The success message is passed as done rather than shown after this call, because this method
    // doesn't wait for the work to finish.
    runAction(this, [manager] { return manager->addStarterCatalog(); }, { .done = [this] {
        SnackBarHelper::showSuccess(this, texts::starterAdded(pageTexts(this)));
    } });
}
