#pragma once

#include "presentation/features/scheduling/planner/route_planner_rules.h"

#include "ui/map/map_features.h"

#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;
class QStackedLayout;
class QVBoxLayout;
class UniversalMap;

/// What the planner's map draws: one line and numbered pins per route with located stops,
/// grey pins for the unassigned activities, and the points the camera opens on.
struct PlannerMapFeatures {
    struct StopPin {
        int order = 0;
        DailyRouteStop stop;
        PlannerRouteVm vm;
    };
    QList<StopPin> stopPins;
    QList<ScheduledActivity> unassignedPins;
    QList<ui::MapPolylineData> lines;
    QList<ui::GeoPoint> points;
};

/// The map features of the routes and activities given.
PlannerMapFeatures plannerMapFeatures(
    const QList<PlannerRouteVm> &routes, const QList<ScheduledActivity> &unassigned);
/// Where a located activity is: its own point, else its project's, each coordinate apart.
std::optional<ui::GeoPoint> plannerActivityPoint(const ScheduledActivity &activity);

/// The planner's map: tiles, lines and pins; a stop pin opens its card in a panel over the map,
/// an unassigned pin asks for a route. Without any located point it shows "No address".
class PlannerMap : public QWidget {
    Q_OBJECT
public:
    explicit PlannerMap(
        std::function<void(const ScheduledActivity &)> onAssign, QWidget *parent = nullptr);

    /// Redraws the pins and lines; the camera stays where the user left it.
    /// Areas are shown in square metres when `metric`.
    void setData(const QList<PlannerRouteVm> &routes, const QList<ScheduledActivity> &unassigned,
        bool metric);
    [[nodiscard]] UniversalMap *map() const { return _map; }
    [[nodiscard]] const PlannerMapFeatures &features() const { return _features; }
    /// A click on a stop pin: opens its card, or closes it when open.
    void toggleStopCard(const QString &stopId);
    [[nodiscard]] QStringList openStopCards() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QList<ui::MapMarkerData> markers();
    void showCards();
    void placeCards();

    std::function<void(const ScheduledActivity &)> _onAssign;
    PlannerMapFeatures _features;
    bool _metric = false;
    QStackedLayout *_stack;
    QWidget *_placeholder;
    UniversalMap *_map = nullptr;
    QScrollArea *_cardPanel;
    QVBoxLayout *_cardColumn;
    QList<PlannerMapFeatures::StopPin> _openCards;
};
