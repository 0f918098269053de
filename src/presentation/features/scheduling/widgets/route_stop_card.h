#pragma once

#include "data/models/calendar/daily_route.h"

#include <QWidget>

class AppLocalizations;

/// One stop of a route: its number (a check once completed) in the status colour, the
/// activity's type, project, client and address, the backend's travel figures, and, while the
/// route runs, the actions its status allows. A handle at its end drags it to a new place.
class RouteStopCard : public QWidget {
    Q_OBJECT
public:
    /// `metric`: the user measures in metres, not miles.
    RouteStopCard(const DailyRouteStop &stop, int index, bool isLast, DailyRouteStatus routeStatus,
        const AppLocalizations &l10n, bool metric, QWidget *parent = nullptr);

    [[nodiscard]] const DailyRouteStop &stop() const { return _stop; }

signals:
    void navigateRequested(const DailyRouteStop &stop);
    void startWorkRequested(const DailyRouteStop &stop);
    void completeRequested(const DailyRouteStop &stop);
    void skipRequested(const DailyRouteStop &stop);
    /// The handle was dragged and let go at this point of the screen.
    void dropped(const QPoint &globalPosition);

private:
    QWidget *marker(int index, bool isLast);
    QWidget *content(DailyRouteStatus routeStatus, const AppLocalizations &l10n);
    QWidget *chips(const AppLocalizations &l10n);
    QWidget *actions(const AppLocalizations &l10n);

    DailyRouteStop _stop;
    bool _metric = false;
};
