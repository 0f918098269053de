#pragma once

#include "presentation/features/scheduling/planner/route_planner_rules.h"

#include <QDate>
#include <QSet>
#include <QWidget>

#include <functional>

class QLabel;

namespace ui {
class SegmentedButton;
}

/// The switch between the planner and the best route of the day.
class PlannerViewSwitch : public QWidget {
    Q_OBJECT
public:
    explicit PlannerViewSwitch(bool bestRoute, QWidget *parent = nullptr);
    [[nodiscard]] ui::SegmentedButton *segments() const { return _segments; }

signals:
    void bestRouteChosen(bool bestRoute);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void relabel();

    ui::SegmentedButton *_segments;
    bool _narrowLabels = false;
};

/// The day shown, with the day before and after, and a picker from 30 days back to 90 ahead.
class PlannerDateBar : public QWidget {
    Q_OBJECT
public:
    /// `today` gives the user's today, in their zone, when the picker opens: it offers 30 days
    /// before it to 90 after.
    PlannerDateBar(QDate day, std::function<QDate()> today, QWidget *parent = nullptr);

signals:
    void dayChosen(QDate day);

private:
    void pick();

    QDate _day;
    std::function<QDate()> _today;
};

/// One chip per route (hidden ones faded), and the Unassigned count.
class PlannerLegend : public QWidget {
    Q_OBJECT
public:
    PlannerLegend(const QList<PlannerRouteVm> &routes, const QSet<QString> &hidden,
        qsizetype unassigned, QWidget *parent = nullptr);

signals:
    void routeToggled(const QString &routeId);
};

/// The activity types of the day as filter chips; "All" clears the filter.
class PlannerTypeFilter : public QWidget {
    Q_OBJECT
public:
    PlannerTypeFilter(const QStringList &typeKeys, const ActivityTypeLookup &types,
        const QSet<QString> &selected, QWidget *parent = nullptr);

signals:
    void toggled(const QString &typeKey);
    void cleared();
};
