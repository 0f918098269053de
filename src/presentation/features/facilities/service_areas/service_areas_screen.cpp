/*
 * Shows a facility's service areas on a map with a panel, buttons and a hint, and sends creations,
 * changes and deletions to the manager. What is drawn rests on _areas, filled by render() from the
 * watched provider, and on _editor, which holds the selection and the drawing mode. Handlers
 * change _editor and request a refresh, and refresh() then redraws layers, panel, buttons and hint
 * from both. Writes go through runAction(), whose callbacks update _editor but leave _areas alone,
 * so a changed list arrives by way of the provider and render().
 */
#include "presentation/features/facilities/service_areas/service_areas_screen.h"

#include "core/constants/app_constants.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "presentation/common/company/service_area_manager.h"
#include "presentation/common/company/service_areas_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/facilities/service_areas/service_area_dialog.h"
#include "presentation/features/facilities/service_areas/service_area_layers.h"
#include "presentation/features/facilities/service_areas/service_area_panels.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/list_tile.h"
#include "ui/map/map_camera_controller.h"
#include "ui/map/map_view.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Where the map opens for a facility that has no position: the middle of the United States.
constexpr ui::GeoPoint kNoFacilityPosition { 39.8283, -98.5795 };
constexpr double kInitialZoom = 9;
// Fixed for polygons whatever their extent, while a circle's zoom is worked out from its radius.
constexpr double kPolygonZoom = 10;
// In miles for metric users too, as the model holds radiusMiles; 25 miles are about 40.2 km.
constexpr double kNewCircleMiles = 25;

} // namespace

ServiceAreasScreen::ServiceAreasScreen(state::Scope &scope, Facility facility, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _facility(std::move(facility))
    , _body(new HolderArea(u"serviceAreas"_s))
{
    setObjectName(u"serviceAreasScreen"_s);
    const ui::Theme &t = ui::theme();
    auto *title = new QLabel;
    title->setObjectName(u"serviceAreasTitle"_s);
    title->setFont(t.font(t.text.titleLarge));
    auto *refresh = new ui::IconButton(u"refresh"_s);
    refresh->setObjectName(u"serviceAreasRefresh"_s);
    connect(refresh, &ui::IconButton::clicked, this, &ServiceAreasScreen::reload);
    auto *header = new QWidget;
    ui::row(header, t.spacing.sm, { title, refresh },
        QMargins(t.spacing.lg, t.spacing.sm, t.spacing.sm, t.spacing.sm))
        ->setStretchFactor(title, 1);
    ui::column(this, 0, { header, _body })->setStretchFactor(_body, 1);
    const AppLocalizations l10n = pageTexts(parent);
    title->setText(texts::serviceAreas(l10n));
    refresh->setToolTip(texts::refresh(l10n));
    // Set up last, when _body is in the layout, because the callback runs render(), which fills
    // _body.
    _watch = state::watch(_scope, facilityServiceAreasProvider(_facility.id), this,
        [this](const auto &) { render(); });
}

ServiceAreasScreen::~ServiceAreasScreen() = default;

// Drops the provider's cached value; the new one comes back through _watch and render(), so
// nothing is redrawn here.
void ServiceAreasScreen::reload()
{
    _scope.invalidate(facilityServiceAreasProvider(_facility.id));
}

ui::GeoPoint ServiceAreasScreen::facilityPoint() const
{
    // Tests presence, not value, so a coordinate of 0 counts; with only one of the two set, the
    // fallback pair is returned.
    if (_facility.latitude && _facility.longitude)
        return { *_facility.latitude, *_facility.longitude };
    return kNoFacilityPosition;
}

void ServiceAreasScreen::render()
{
    const auto value = _scope.read(facilityServiceAreasProvider(_facility.id));
    // A value that carries an error does not qualify, so a failed reload goes to the holder below
    // even when a map is already shown.
    if (value.hasValue() && !value.hasError() && _body->content()) {
        // A reload with the map shown keeps the map and its camera; only what it draws changes.
        _areas = value.value();
        _refreshSoon.request();
        return;
    }
    _body->show<QList<ServiceArea>>(
        value, [this] { reload(); },
        [this](const QList<ServiceArea> &areas) {
            _areas = areas;
            return buildContent();
        });
    if (_body->content())
        refresh();
}

// Creates the parts that last as long as the content: map, hint box, button row and outer layout.
// What depends on the areas or the mode is left to refresh(), so later updates need not rebuild
// the map.
QWidget *ServiceAreasScreen::buildContent()
{
    const ui::Theme &t = ui::theme();
    UniversalMapArgs args;
    const ui::GeoPoint start = facilityPoint();
    args.latitude = start.latitude;
    args.longitude = start.longitude;
    args.zoom = kInitialZoom;
    args.showZoomControls = true;
    args.scrollWheelZoom = true;
    _map = new UniversalMap(args);
    _map->setObjectName(u"serviceAreasMap"_s);
    _map->mapView().setOnTap([this](ui::GeoPoint at) { mapTapped(at); });

    auto *mapArea = new QWidget;
    // The map, hint and buttons share cell 0,0, which stacks them; later children lie above
    // earlier ones, so the map has to be added first.
    auto *grid = new QGridLayout(mapArea);
    grid->setContentsMargins({});
    grid->addWidget(_map, 0, 0);
    _hint = new QWidget;
    _hint->setObjectName(u"serviceAreasHint"_s);
    // Lets the plain widget paint the rounded background that showHint() sets by style sheet.
    _hint->setAttribute(Qt::WA_StyledBackground);
    _hintText = new QLabel;
    _hintText->setTextFormat(Qt::PlainText);
    _hintText->setWordWrap(true);
    auto *touch = new QLabel;
    // showHint() finds the icon label by this name, so both places have to change together.
    touch->setObjectName(u"serviceAreasHintIcon"_s);
    ui::row(_hint, t.spacing.sm, { touch, _hintText },
        QMargins(t.spacing.md, t.spacing.sm, t.spacing.md, t.spacing.sm))
        ->setStretchFactor(_hintText, 1);
    auto *hintHolder = new QWidget;
    ui::column(hintHolder, 0, { _hint }, QMargins(t.spacing.md, t.spacing.md, t.spacing.md, 0));
    grid->addWidget(hintHolder, 0, 0, Qt::AlignTop);
    auto *buttons = new QWidget;
    buttons->setObjectName(u"serviceAreasButtons"_s);
    // Left of the map's zoom buttons in its bottom-right corner.
    _buttonRow = ui::row(buttons, t.spacing.sm, {},
        QMargins(t.spacing.lg, t.spacing.lg, t.spacing.xxl + t.spacing.xxl, t.spacing.lg));
    // The alignment keeps the row at its own size; filling the cell, it would cover the map and
    // take its taps.
    grid->addWidget(buttons, 0, 0, Qt::AlignBottom | Qt::AlignRight);

    auto *content = new QWidget;
    _narrow = AppBreakpoints::isMobile(this);
    _contentLayout
        = new QBoxLayout(_narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, content);
    _contentLayout->setContentsMargins({});
    _contentLayout->setSpacing(0);
    _contentLayout->addWidget(mapArea, 1);
    _side = nullptr;
    return content;
}

void ServiceAreasScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Resize events can come before the content is built, and a change within the same width class
    // needs no rebuild.
    if (_contentLayout && AppBreakpoints::isMobile(this) != _narrow)
        _refreshSoon.request();
}

// Draws from _areas and _editor alone, so a handler changes those and requests this call rather
// than touching the widgets. The panel and the buttons are created anew each time.
void ServiceAreasScreen::refresh()
{
    // Null until the first load has built the map, and again once the map is destroyed, as _map is
    // a QPointer.
    if (!_map)
        return;
    // The callbacks only request the redraw: drawing at once would replace the features while a
    // tap on one of them is still being handled.
    ServiceAreaLayerArgs layers { .facility = facilityPoint(),
        .facilityName = _facility.name,
        .onArea =
            [this](const QString &id) {
                _editor.toggleArea(id);
                _refreshSoon.request();
            },
        .onEditedPoint =
            [this](int index) {
                _editor.toggleEditedPoint(index);
                _refreshSoon.request();
            } };
    const ui::MapFeatures features = serviceAreaLayers(_areas, _editor, layers);
    _map->setFeatures(features.markers, features.polylines, features.circles, features.polygons);
    rebuildSide();
    rebuildButtons();
    showHint();
}

// Replaces the panel with one for the current width, selection and units. The new panel is added
// last, so it lands under the map in a narrow window and beside it in a wide one.
void ServiceAreasScreen::rebuildSide()
{
    const bool narrow = AppBreakpoints::isMobile(this);
    if (narrow != _narrow) {
        _narrow = narrow;
        _contentLayout->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    }
    const ServiceAreaPanelActions actions { .onRow
        = [this](const ServiceArea &area) { selectFromList(area); },
        .onEdit = [this](const ServiceArea &area) { editArea(area); },
        .onDelete = [this](const ServiceArea &area) { confirmDelete(area); },
        .onClose =
            [this] {
                _editor.selectedAreaId.reset();
                _refreshSoon.request();
            } };
    const AppLocalizations l10n = pageTexts(this);
    const bool metric = usesMetric(_scope);
    QWidget *side = narrow
        ? serviceAreaBottomPanel(_areas, _editor.selectedAreaId, actions, metric, l10n)
        : serviceAreaSidebar(_areas, _editor.selectedAreaId, actions, metric, l10n);
    // Deletion waits for the event loop, as a signal from inside the panel may still be on the
    // stack. Qt takes a destroyed widget out of its layout, so no removal is needed.
    if (_side)
        _side->deleteLater();
    _side = side;
    _contentLayout->addWidget(side);
}

void ServiceAreasScreen::rebuildButtons()
{
    // takeAt() hands over the layout item but not the widget it points to, so both have to be
    // released: the item now, the button through deleteLater().
    while (QLayoutItem *item = _buttonRow->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    const AppLocalizations l10n = pageTexts(this);
    // Creates one button and appends it to the row. A refresh request follows each action, so the
    // actions below need not make one themselves; the button is returned for further styling.
    const auto add = [this](const QString &label, const QString &name, const QString &icon,
                         ui::Button::Variant variant, std::function<void()> action) {
        auto *button = new ui::Button(label, variant);
        button->setObjectName(name);
        button->setIconName(icon);
        connect(button, &ui::Button::clicked, this, [this, action = std::move(action)] {
            action();
            _refreshSoon.request();
        });
        _buttonRow->addWidget(button);
        return button;
    };
    for (const ServiceAreaButton kind : _editor.buttons()) {
        switch (kind) {
        case ServiceAreaButton::Cancel:
            add(texts::cancel(l10n), u"serviceAreasCancel"_s, u"close"_s,
                ui::Button::Variant::Filled,
                [this] {
                    if (_editor.adding)
                        _editor.stopAdding();
                    else
                        _editor.cancelEditMode();
                })
                ->setDestructive(true);
            break;
        case ServiceAreaButton::RemovePoint:
            add(texts::removePoint(l10n), u"serviceAreasRemovePoint"_s, u"remove_circle_outline"_s,
                ui::Button::Variant::Tonal, [this] { _editor.removeSelectedPoint(); });
            break;
        case ServiceAreaButton::Undo:
            add(texts::undo(l10n), u"serviceAreasUndo"_s, u"undo"_s, ui::Button::Variant::Tonal,
                [this] { _editor.undoDrawnPoint(); });
            break;
        case ServiceAreaButton::Save:
            // Save serves two modes: the corners of an existing polygon go out as an update, a
            // newly drawn polygon is created. The refresh after a finished write is requested by
            // the callbacks of those two methods.
            add(texts::save(l10n), u"serviceAreasSave"_s, u"check"_s, ui::Button::Variant::Filled,
                [this] {
                    if (_editor.mode() == ServiceAreaMode::EditingPoints)
                        saveEditedPoints();
                    else
                        savePolygon();
                });
            break;
        case ServiceAreaButton::AddArea:
            add(texts::addServiceArea(l10n), u"serviceAreasAdd"_s, u"add_location_alt"_s,
                ui::Button::Variant::Filled, [this] { chooseAreaType(); });
            break;
        }
    }
}

void ServiceAreasScreen::showHint()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &t = ui::theme();
    QString text;
    // Chooses the colours: true gives the tertiary ones for changing an existing area, false the
    // primary ones for adding. Viewing keeps true, which does not show because its empty text
    // hides the box.
    bool editing = true;
    switch (_editor.mode()) {
    case ServiceAreaMode::Repositioning:
        text = texts::tapMapToRepositionArea(l10n);
        break;
    case ServiceAreaMode::EditingPoints:
        text = texts::tapMapToEditPoints(l10n);
        break;
    case ServiceAreaMode::AddingPolygon:
        text = texts::tapMapToDrawPolygon(l10n);
        editing = false;
        break;
    case ServiceAreaMode::AddingCircle:
        text = texts::tapMapToAddServiceArea(l10n);
        editing = false;
        break;
    case ServiceAreaMode::Viewing:
        break;
    }
    _hint->setVisible(!text.isEmpty());
    const QColor background = editing ? t.colors.tertiaryContainer : t.colors.primaryContainer;
    const QColor foreground = editing ? t.colors.onTertiaryContainer : t.colors.onPrimaryContainer;
    _hint->setStyleSheet(u"#serviceAreasHint { background: %1; border-radius: %2px; }"_s.arg(
        background.name(), QString::number(t.spacing.md)));
    _hintText->setText(text);
    _hintText->setStyleSheet(u"color: %1;"_s.arg(foreground.name()));
    if (auto *touch = _hint->findChild<QLabel *>(u"serviceAreasHintIcon"_s))
        touch->setPixmap(ui::icon(u"touch_app"_s, foreground, 20).pixmap(20));
}

void ServiceAreasScreen::mapTapped(ui::GeoPoint at)
{
    // tap() works on the editor and reports whether a write has to follow. The two write cases
    // return without a refresh request, since their callbacks make one when the write is done.
    switch (_editor.tap(at)) {
    case ServiceAreaTapWrite::CreateCircle:
        addCircle(at);
        return;
    case ServiceAreaTapWrite::MoveCircle:
        moveCircle(at);
        return;
    case ServiceAreaTapWrite::None:
        break;
    }
    _refreshSoon.request();
}

void ServiceAreasScreen::selectFromList(const ServiceArea &area)
{
    _editor.toggleArea(area.id);
    _refreshSoon.request();
    // The camera moves whether toggleArea() selected the row or cleared it. A polygon without
    // points is treated like a circle and shown at its stored centre and radius.
    if (area.type == u"polygon"_s && !area.polygonPoints.isEmpty())
        moveCamera(polygonCenter(geoPointsOf(area.polygonPoints)), kPolygonZoom);
    else
        moveCamera({ area.latitude, area.longitude }, zoomForRadius(area.radiusMiles));
}

void ServiceAreasScreen::moveCamera(ui::GeoPoint to, double zoom)
{
    if (_map)
        _map->mapView().camera().move(to, zoom);
}

void ServiceAreasScreen::chooseAreaType()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    QFont bold = ui::theme().font(ui::theme().text.titleMedium);
    bold.setBold(true);
    auto *title = new QLabel(texts::addServiceArea(l10n));
    title->setTextFormat(Qt::PlainText);
    title->setFont(bold);
    auto *circle = new ui::ListTile(texts::circleArea(l10n), texts::circleAreaDescription(l10n));
    circle->setObjectName(u"serviceAreasPickCircle"_s);
    circle->setLeadingIcon(u"circle"_s);
    auto *polygon = new ui::ListTile(texts::polygonArea(l10n), texts::polygonAreaDescription(l10n));
    polygon->setObjectName(u"serviceAreasPickPolygon"_s);
    polygon->setLeadingIcon(u"pentagon"_s);
    ui::column(content, ui::theme().spacing.xs, { title, circle, polygon },
        QMargins(ui::theme().spacing.lg, 0, ui::theme().spacing.lg, ui::theme().spacing.lg));
    ui::BottomSheet *sheet = AppBottomSheet::build(this, content, 0, false);
    // Only a pick changes the editor, so dismissing the sheet leaves the mode as it was.
    const auto pick = [this, sheet](const QString &type) {
        sheet->accept();
        _editor.startAdding(type);
        _refreshSoon.request();
    };
    connect(circle, &ui::ListTile::clicked, this, [pick] { pick(u"circle"_s); });
    connect(polygon, &ui::ListTile::clicked, this, [pick] { pick(u"polygon"_s); });
    sheet->open();
}

void ServiceAreasScreen::addCircle(ui::GeoPoint at)
{
    // The task gets copies of the manager, facility id and area, so it does not depend on members
    // that may change while it runs.
    const auto manager = _scope.notifier(serviceAreaManagerProvider);
    NewServiceArea area { .color = nextServiceAreaColor(_areas.size()),
        .latitude = at.latitude,
        .longitude = at.longitude,
        .radiusMiles = kNewCircleMiles };
    runAction<ServiceArea>(
        this,
        [manager, facilityId = _facility.id, area] {
            return manager->createServiceArea(facilityId, area);
        },
        [this](ServiceArea created) {
            // Adding mode ends here and not at the tap, so until an area has been created the
            // editor stays ready for another tap.
            _editor.adding = false;
            _editor.selectedAreaId = created.id;
            _refreshSoon.request();
            SnackBarHelper::showSuccess(this, texts::serviceAreaAdded(pageTexts(this)));
        });
}

void ServiceAreasScreen::savePolygon()
{
    // A polygon needs three different corners to enclose an area; three taps of which two hit the
    // same point make two corners, and nothing is sent.
    if (distinctCorners(_editor.drawnPoints) < 3)
        return;
    const ui::GeoPoint centre = polygonCenter(_editor.drawnPoints);
    const auto manager = _scope.notifier(serviceAreaManagerProvider);
    NewServiceArea area { .color = nextServiceAreaColor(_areas.size()),
        .latitude = centre.latitude,
        .longitude = centre.longitude,
        .polygonPoints = polygonPointsOf(_editor.drawnPoints),
        .type = u"polygon"_s };
    runAction<ServiceArea>(
        this,
        [manager, facilityId = _facility.id, area] {
            return manager->createServiceArea(facilityId, area);
        },
        [this](ServiceArea created) {
            // Drawing stops only once the area exists, so the drawn points are kept while the
            // write runs.
            _editor.stopAdding();
            _editor.selectedAreaId = created.id;
            _refreshSoon.request();
            SnackBarHelper::showSuccess(this, texts::serviceAreaAdded(pageTexts(this)));
        });
}

void ServiceAreasScreen::saveEditedPoints()
{
    // editedArea is read for its id below, so it is checked along with the corners; if either
    // falls short, nothing is sent and the mode stays.
    if (!_editor.editedArea || distinctCorners(_editor.editedPoints) < 3)
        return;
    const ui::GeoPoint centre = polygonCenter(_editor.editedPoints);
    const auto manager = _scope.notifier(serviceAreaManagerProvider);
    // Outline and centre are sent together, since the centre of the old outline would no longer
    // match.
    ServiceAreaChanges changes { .latitude = centre.latitude,
        .longitude = centre.longitude,
        .polygonPoints = polygonPointsOf(_editor.editedPoints) };
    runAction<ServiceArea>(
        this,
        [manager, facilityId = _facility.id, areaId = _editor.editedArea->id, changes] {
            return manager->updateServiceArea(facilityId, areaId, changes);
        },
        [this](ServiceArea) {
            _editor.cancelEditMode();
            _refreshSoon.request();
            SnackBarHelper::showSuccess(this, texts::serviceAreaUpdated(pageTexts(this)));
        });
}

// Requires editedArea to be set, as its id is read below; mapTapped() calls this when the editor
// answers MoveCircle. Only the centre is sent, so the radius is not among the changes.
void ServiceAreasScreen::moveCircle(ui::GeoPoint at)
{
    const auto manager = _scope.notifier(serviceAreaManagerProvider);
    ServiceAreaChanges changes { .latitude = at.latitude, .longitude = at.longitude };
    runAction<ServiceArea>(
        this,
        [manager, facilityId = _facility.id, areaId = _editor.editedArea->id, changes] {
            return manager->updateServiceArea(facilityId, areaId, changes);
        },
        [this](ServiceArea) {
            _editor.cancelEditMode();
            _refreshSoon.request();
            SnackBarHelper::showSuccess(this, texts::serviceAreaUpdated(pageTexts(this)));
        });
}

// Opens the dialog without blocking and acts on its answer when it finishes. The area is copied
// into the handler because the reference may point into _areas, which render() can replace while
// the dialog is open.
void ServiceAreasScreen::editArea(const ServiceArea &area)
{
    auto *dialog = new ServiceAreaDialog(area, usesMetric(_scope), window());
    connect(dialog, &QDialog::finished, this, [this, dialog, area](int) {
        // Takes effect only when control returns to the event loop, so result() can still be read
        // below.
        dialog->deleteLater();
        const std::optional<ServiceAreaDialogResult> result = dialog->result();
        if (!result)
            return;
        // The two edit choices only switch the editor's mode and return; their write comes later,
        // from a map tap or the Save button. The save choice alone goes on to the update below.
        switch (result->action) {
        case ServiceAreaDialogResult::Action::editPosition:
            _editor.startRepositioning(area);
            _refreshSoon.request();
            return;
        case ServiceAreaDialogResult::Action::editPoints:
            _editor.startEditingPoints(area);
            _refreshSoon.request();
            moveCamera(polygonCenter(geoPointsOf(area.polygonPoints)), kPolygonZoom);
            return;
        case ServiceAreaDialogResult::Action::save:
            break;
        }
        const auto manager = _scope.notifier(serviceAreaManagerProvider);
        runAction<ServiceArea>(
            this,
            [manager, facilityId = _facility.id, areaId = area.id, changes = result->changes] {
                return manager->updateServiceArea(facilityId, areaId, changes);
            },
            [this](ServiceArea) {
                SnackBarHelper::showSuccess(this, texts::serviceAreaUpdated(pageTexts(this)));
            });
    });
    dialog->open();
}

void ServiceAreasScreen::confirmDelete(const ServiceArea &area)
{
    const AppLocalizations l10n = pageTexts(this);
    // The screen can be destroyed while the question is open. The QPointer turns null then, so it
    // is tested before a member is touched after the wait.
    QPointer<ServiceAreasScreen> self(this);
    runForOwner(this, [this, self, id = area.id, l10n]() -> QCoro::Task<> {
        const std::optional<bool> answer = co_await ConfirmationDialog::ask(this,
            texts::deleteServiceArea(l10n), texts::deleteServiceAreaConfirmation(l10n),
            ConfirmationDialog::deleteOptions(this));
        // An unanswered question gives an empty optional, which also differs from true, so only an
        // explicit yes deletes.
        if (!self || answer != true)
            co_return;
        const auto manager = _scope.notifier(serviceAreaManagerProvider);
        runAction(this,
            [manager, facilityId = _facility.id, id] {
                return manager->deleteServiceArea(facilityId, id);
            },
            { .done = [this] {
                // The deleted area must not stay selected, as its id will match no entry once the
                // list is reloaded.
                _editor.selectedAreaId.reset();
                _refreshSoon.request();
                SnackBarHelper::showSuccess(this, texts::serviceAreaDeleted(pageTexts(this)));
            } });
    });
}
