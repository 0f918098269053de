#pragma once

#include "presentation/features/scheduling/planner/route_planner_rules.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPoint>

#include <functional>
#include <optional>

class AppLocalizations;
class PlannerActivityCard;
class PlannerDrag;

/// What the columns hand back to the planner.
struct PlannerColumnActions {
    std::function<void(const QString &routeId)> optimize;
    std::function<void(const QString &routeId)> remove;
    std::function<void(const PlannerRouteVm &vm, const DailyRouteStop &stop)> moveStop;
    std::function<void(const DailyRouteStop &stop)> editTime;
    std::function<void()> fill;
};

/// One column of the planner: a route's stops, or the day's unassigned activities. Takes the
/// cards the drag leaves on it.
class PlannerColumn : public QFrame {
    Q_OBJECT
public:
    static PlannerColumn *forRoute(const PlannerRouteVm &vm, PlannerDrag *drag,
        const PlannerColumnActions &actions, const AppLocalizations &l10n);
    static PlannerColumn *forUnassigned(const QList<ScheduledActivity> &activities,
        const ActivityTypeLookup &types, PlannerDrag *drag, const PlannerColumnActions &actions,
        const AppLocalizations &l10n);

    /// None for the Unassigned column.
    [[nodiscard]] const std::optional<QString> &routeId() const { return _routeId; }
    [[nodiscard]] const QList<PlannerActivityCard *> &cards() const { return _cards; }
    void setHovered(bool hovered);
    [[nodiscard]] bool hovered() const { return _hovered; }
    /// Where a card let go at `globalPos` lands among this column's cards.
    [[nodiscard]] int dropIndexAt(QPoint globalPos) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PlannerColumn(std::optional<QString> routeId, QColor tint, QWidget *parent = nullptr);
    void setBody(QWidget *header, QWidget *body);

    std::optional<QString> _routeId;
    QColor _tint;
    bool _hovered = false;
    QList<PlannerActivityCard *> _cards;
};
