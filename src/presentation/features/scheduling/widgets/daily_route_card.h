#pragma once

#include "data/models/calendar/daily_route.h"

#include "ui/card.h"

class AppLocalizations;

/// One route of the day: status, assignee or crew, name, stops, distance and duration; the
/// progress while it runs; Optimise and Start while it is a draft or scheduled. A click anywhere
/// else opens it.
class DailyRouteCard : public ui::Card {
    Q_OBJECT
public:
    /// `metric`: the user measures in metres, not miles. `mayOptimize`: the user may reorder a
    /// route's stops, without which Optimise is not offered.
    DailyRouteCard(const DailyRoute &route, const AppLocalizations &l10n, bool metric,
        bool mayOptimize, QWidget *parent = nullptr);

    [[nodiscard]] const QString &routeId() const { return _routeId; }

signals:
    void opened(const QString &routeId);
    void optimizeRequested(const QString &routeId);
    void startRequested(const QString &routeId);

private:
    QWidget *header(const DailyRoute &route, const AppLocalizations &l10n);
    QWidget *figures(const DailyRoute &route, const AppLocalizations &l10n, bool metric);
    QWidget *progress(const DailyRoute &route, const AppLocalizations &l10n);
    QWidget *actions(const DailyRoute &route, const AppLocalizations &l10n, bool mayOptimize);

    QString _routeId;
};
