#pragma once

#include "data/models/calendar/daily_route.h"

#include <QWidget>

class AppLocalizations;

/// One stop of a route: its number (a check once completed) in the status colour, the
/// activity's type, project, client and address, the backend's travel figures, and, while the
/// route runs, the actions its status allows. A handle at its end drags it to a new place; a
/// click elsewhere on it opens its activity.
class RouteStopCard : public QWidget {
    Q_OBJECT
public:
    /// `metric`: the user measures in metres, not miles.
    RouteStopCard(const DailyRouteStop &stop, int index, bool isLast, DailyRouteStatus routeStatus,
        const AppLocalizations &l10n, bool metric, QWidget *parent = nullptr);

    [[nodiscard]] const DailyRouteStop &stop() const { return _stop; }
    /// Tells where the crew's last step at the stop stands while it has not reached the
    /// backend; `putAway` offers to put a refused or set-aside one away.
    void showStepStanding(const QString &standing, bool putAway);

signals:
    void openRequested(const DailyRouteStop &stop);
    void putAwayRequested();
    void navigateRequested(const DailyRouteStop &stop);
    void startWorkRequested(const DailyRouteStop &stop);
    void completeRequested(const DailyRouteStop &stop);
    void skipRequested(const DailyRouteStop &stop);
    /// The handle was dragged and let go at this point of the screen.
    void dropped(const QPoint &globalPosition);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget *marker(int index, bool isLast);
    QWidget *content(DailyRouteStatus routeStatus, const AppLocalizations &l10n);
    QWidget *chips(const AppLocalizations &l10n);
    QWidget *actions(const AppLocalizations &l10n);

    DailyRouteStop _stop;
    bool _metric = false;
    class QVBoxLayout *_column = nullptr;
};
