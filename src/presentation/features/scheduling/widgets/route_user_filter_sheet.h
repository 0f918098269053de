#pragma once

#include "data/models/team/team_member.h"

#include "state/async_value.h"

#include <QWidget>

#include <optional>

class AppLocalizations;

/// "Filter by User": All Users, then each team member with a user account; the chosen row is
/// checked. Choosing a row reports it; the sheet around it then closes.
class RouteUserFilterSheet : public QWidget {
    Q_OBJECT
public:
    RouteUserFilterSheet(const state::AsyncValue<QList<TeamMember>> &members,
        std::optional<qint64> selected, const AppLocalizations &l10n, QWidget *parent = nullptr);

signals:
    /// None for all users.
    void userChosen(std::optional<qint64> userId);
};
