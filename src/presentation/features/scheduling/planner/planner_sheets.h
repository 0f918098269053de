#pragma once

#include "presentation/features/scheduling/planner/route_planner_rules.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

struct TeamMemberUser;

/// The routes to choose from, one row each, and the Unassigned row when asked for. Reports the
/// chosen route's id, none for Unassigned; closing the sheet otherwise reports nothing.
class PlannerRouteChoiceSheet : public QWidget {
    Q_OBJECT
public:
    PlannerRouteChoiceSheet(const QString &title, const QList<PlannerRouteVm> &routes,
        bool offerUnassigned, QWidget *parent = nullptr);

signals:
    void chosen(const std::optional<QString> &routeId);
};

/// The users a new route is made for, checked in the order the user ticks them.
class PlannerCrewSheet : public QWidget {
    Q_OBJECT
public:
    explicit PlannerCrewSheet(const QList<TeamMemberUser> &candidates, QWidget *parent = nullptr);

    [[nodiscard]] const QList<qint64> &checked() const { return _checked; }

signals:
    void created(const QList<qint64> &userIds);
    void cancelled();

private:
    QList<qint64> _checked;
};

/// Opens `content` in a bottom sheet over `context`; the sheet closes when `content` reports.
void openPlannerSheet(QWidget *context, QWidget *content);
