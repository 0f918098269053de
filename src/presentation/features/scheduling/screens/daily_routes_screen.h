#pragma once

#include "data/models/calendar/daily_route.h"
#include "presentation/features/scheduling/providers/daily_routes_params.h"

#include "state/subscription.h"
#include "ui/next_turn_call.h"

#include <QDate>
#include <QWidget>

#include <optional>

class HolderArea;
class KeptJobsList;
class QLabel;
class QVBoxLayout;
class RouteDayStrip;
namespace ui {
class IconButton;
}
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The routes of one day, of everyone or of one user: a strip of days, one card per route, and
/// the creation of a route for the day, which then opens.
class DailyRoutesScreen : public QWidget {
    Q_OBJECT
public:
    explicit DailyRoutesScreen(state::Scope &scope, QWidget *parent = nullptr);
    ~DailyRoutesScreen() override;

    [[nodiscard]] DailyRoutesParams params() const;
    void setSelectedDate(QDate day);
    void setSelectedUser(std::optional<qint64> userId);

protected:
    void changeEvent(QEvent *event) override;

private:
    void watchRoutes();
    void render();
    [[nodiscard]] QWidget *buildList(const QList<DailyRoute> &routes);
    /// Asks whose route it is, at first the user filtered by or else the one signed in.
    void createRoute();
    void createRouteOf(std::optional<qint64> owner);
    void openRoute(const QString &routeId);
    void runOnRoute(const QString &routeId, bool optimise);
    void openUserFilter();
    void refreshAll();
    /// Reads again the shown day's routes when they are kept from an earlier look.
    void refreshKept();
    void retranslate();

    state::Scope &_scope;
    QDate _selectedDate;
    std::optional<qint64> _selectedUser;
    QLabel *_title;
    ui::IconButton *_filter;
    ui::IconButton *_create;
    ui::IconButton *_teamMap;
    RouteDayStrip *_days;
    QVBoxLayout *_body;
    HolderArea *_area;
    KeptJobsList *_kept = nullptr;
    ui::NextTurnCall _renderSoon { this, [this] { render(); } };
    state::Subscription _routes;
    state::Subscription _members;
};
