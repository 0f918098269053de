#pragma once

#include "presentation/common/shell/dashboard_preferences.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

struct AuthUser;

/// The permission a card needs to be shown at all.
QString dashboardCardPermission(DashboardCardId card);

/// Whether the user sees dashboard cards: a shop user with a company.
bool seesDashboardCards(const std::optional<AuthUser> &user);

/// What decides which cards the grid shows.
struct DashboardCardViewer {
    bool seesCards = false;
    std::function<bool(const QString &permission)> permits;
    bool editMode = false;
    bool gettingStarted = false;
};

/// The cards of `order` the viewer may see. Outside edit mode a company that is getting started
/// sees only the pipeline preview; in edit mode every permitted card can be arranged.
QList<DashboardCardId> dashboardCardsShown(
    const QList<DashboardCardId> &order, const DashboardCardViewer &viewer);
