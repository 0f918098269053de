/*
 * Shows the projects on a map under a bar of stage chips, with a strip of projects or one
 * project's panel beneath. A change of the project list, the chosen stages or the selection only
 * updates its state and requests a render, which then rebuilds the content from the provider's
 * current value, _chosen and _selected. The map widget alone is carried from one build to the
 * next, until a build finds no project to place.
 */
#include "presentation/features/projects/job_map/job_map_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/projects/job_map/job_map_content.h"
#include "presentation/features/projects/job_map/job_map_views.h"

#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/map/map_features.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Each project passed in must have both coordinates, as they are dereferenced unchecked;
// jobMapContent lets no other into onMap. The tap callback holds its own copy of the id, since it
// runs long after the loop's project reference is gone.
QList<ui::MapMarkerData> jobMarkers(
    const QList<Project> &onMap, const std::function<void(const QString &)> &onTap)
{
    QList<ui::MapMarkerData> markers;
    for (const Project &project : onMap) {
        ui::MapMarkerData marker;
        marker.id = project.id;
        marker.position = { *project.latitude, *project.longitude };
        marker.title = project.name();
        marker.color = QColor::fromRgba(projectStageColor(project.stage));
        marker.onTap = [onTap, id = project.id] { onTap(id); };
        markers.append(marker);
    }
    return markers;
}

} // namespace

// Starts with each fixed stage chosen, so the first content leaves out no project on account of
// the chips.
JobMapScreen::JobMapScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _chosen(jobMapStages().cbegin(), jobMapStages().cend())
    , _body(new QVBoxLayout)
    , _area(new HolderArea(u"jobMap"_s))
{
    setObjectName(u"jobMapScreen"_s);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.sm, ui::theme().spacing.sm);
    auto *title = new QLabel;
    title->setObjectName(u"jobMapTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    header->addWidget(title, 1);
    auto *refresh = new ui::IconButton(u"refresh"_s);
    refresh->setObjectName(u"jobMapRefresh"_s);
    connect(refresh, &ui::IconButton::clicked, this, &JobMapScreen::reload);
    header->addWidget(refresh);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    _body->addWidget(_area, 1);
    layout->addLayout(_body, 1);
    // Runs from the event loop once the constructor has returned. With the screen as context
    // object the call is dropped if the screen is destroyed first, so the captured label and
    // button, which are its children, are still there when it runs.
    QTimer::singleShot(0, this, [this, title, refresh] {
        const AppLocalizations l10n = pageTexts(this);
        title->setText(texts::jobMap(l10n));
        refresh->setToolTip(texts::refresh(l10n));
    });
    _projects = state::watch(
        _scope, allProjectsProvider, this, [this](const auto &) { scheduleRender(); });
}

JobMapScreen::~JobMapScreen() = default;

UniversalMap *JobMapScreen::map() const
{
    return _map;
}

void JobMapScreen::scheduleRender()
{
    // Never rebuilt inside the click of a chip or card being replaced.
    _renderSoon.request();
}

void JobMapScreen::render()
{
    // The map, when kept, moves into the new content before the old one goes.
    const auto retry = [this] { reload(); };
    // The list is read here and not taken from the watch's callback, so a render asked for by a
    // chip or a selection works the same way as one asked for by new data.
    _area->show<QList<Project>>(_scope.read(allProjectsProvider), retry,
        [this](const QList<Project> &projects) { return buildLoaded(projects); });
}

QWidget *JobMapScreen::buildLoaded(const QList<Project> &projects)
{
    const JobMapContent shown = jobMapContent(projects, _chosen);
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *chips = new JobMapStageFilterBar(jobMapStages(), _chosen, this);
    connect(chips, &JobMapStageFilterBar::chosenChanged, this,
        [this](const QSet<ProjectStage> &chosen) {
            // Stored before the render is requested, because the next build filters by _chosen and
            // also gives it to the new chip bar as its starting choice.
            _chosen = chosen;
            scheduleRender();
        });
    column->addWidget(chips);
    if (shown.onMap.isEmpty()) {
        // After the empty view the map starts afresh.
        if (_map)
            _map->deleteLater();
        // deleteLater frees the map only later, from the event loop. The pointer is cleared at
        // once so that the next buildMapArea makes a new map, with a fresh centre and zoom, and
        // does not reuse the one about to go. _selected is left as it is, so a selection outlasts
        // the empty view.
        _map = nullptr;
        const AppLocalizations l10n = pageTexts(this);
        EmptyStateOptions options;
        options.icon = u"map"_s;
        options.title = texts::noProjectsOnMap(l10n);
        options.message = texts::noProjectsOnMapDescription(l10n);
        auto *empty = new EmptyState(options);
        empty->setObjectName(u"jobMapEmpty"_s);
        column->addWidget(empty, 1);
        return box;
    }
    column->addWidget(buildMapArea(shown.onMap, shown.withoutLocation), 1);
    return box;
}

QWidget *JobMapScreen::buildMapArea(const QList<Project> &onMap, int withoutLocation)
{
    // A tap on a marker goes through select, which only requests a render, so the markers are not
    // replaced while the callback of one of them is still running.
    const auto onTap = [this](const QString &id) { select(id); };
    if (_map) {
        // The map keeps the user's camera; only its markers change.
        _map->setFeatures(jobMarkers(onMap, onTap), {}, {}, {});
    } else {
        QList<double> latitudes;
        QList<double> longitudes;
        for (const Project &project : onMap) {
            latitudes.append(*project.latitude);
            longitudes.append(*project.longitude);
        }
        // Centre and zoom are worked out only for a new map. When a chip or a reload changes the
        // projects on a kept map, the view does not move to fit them.
        const auto [latitude, longitude] = jobMapCentre(onMap);
        UniversalMapArgs args;
        args.latitude = latitude;
        args.longitude = longitude;
        args.zoom = jobMapInitialZoom(latitudes, longitudes);
        args.maxZoom = 18;
        args.markers = jobMarkers(onMap, onTap);
        args.showZoomControls = true;
        args.interactive = true;
        _map = new UniversalMap(args);
        _map->setObjectName(u"jobMapView"_s);
    }
    auto *area = new QWidget;
    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    // Adding the map to this grid makes it a child of the new area. A kept map thereby leaves the
    // old content and is not deleted along with it.
    grid->addWidget(_map, 0, 0);
    // The summary sits 8 pixels in from the map's top-left corner.
    auto *summaryHolder = new QWidget;
    auto *inset = new QVBoxLayout(summaryHolder);
    inset->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.sm, ui::theme().spacing.sm);
    inset->addWidget(new JobMapSummaryChip(int(onMap.size()), withoutLocation, this));
    // Shares the map's cell. It is added after the map and so lies above it, and the alignment
    // keeps it at its own size in the corner, leaving the rest of the map uncovered.
    grid->addWidget(summaryHolder, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    QWidget *bottom = nullptr;
    if (_selected) {
        // Holds a project in any case, since buildLoaded returns early when onMap is empty. If the
        // selected project was filtered out, the panel shows the first one on the map while
        // _selected keeps the old id, so the earlier choice comes back with its stage.
        const auto shown = jobMapPanelProject(onMap, _selected);
        auto *panel = new JobMapInfoPanel(*shown, this);
        connect(panel, &JobMapInfoPanel::closed, this, [this] {
            // With no selection the next build puts the strip back in the panel's place.
            _selected.reset();
            scheduleRender();
        });
        connect(panel, &JobMapInfoPanel::opened, this,
            [this](const Project &project) { open(project.id); });
        bottom = panel;
    } else {
        auto *strip = new JobMapProjectStrip(onMap, this);
        connect(strip, &JobMapProjectStrip::projectSelected, this,
            [this](const Project &project) { select(project.id); });
        connect(strip, &JobMapProjectStrip::projectOpened, this,
            [this](const Project &project) { open(project.id); });
        bottom = strip;
    }
    // Below the map rather than over it, so the map's zoom buttons in its bottom-right corner
    // stay in sight.
    grid->addWidget(bottom, 1, 0);
    // Spare height goes to the map's row; the strip or panel below takes only what it needs.
    grid->setRowStretch(0, 1);
    return area;
}

void JobMapScreen::select(const QString &projectId)
{
    _selected = projectId;
    scheduleRender();
}

void JobMapScreen::open(const QString &projectId)
{
    emit projectOpened(projectId);
    pushLocation(this, projectDetailLocation(projectId));
}

// The error's retry.
void JobMapScreen::reload()
{
    // No render is requested here: the watch set up in the constructor does that when the provider
    // changes.
    _scope.invalidate(allProjectsProvider);
}
