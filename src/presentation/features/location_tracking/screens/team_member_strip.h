#pragma once

#include "data/models/team/team_member_location.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

class AppLocalizations;

/// The strip along the team map's bottom: how many are online, then one tile per member with
/// their status and how long ago they were seen. A located member's tile moves the map there.
class TeamMemberStrip : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QList<TeamMemberLocation> team;
        QString userId;
        QDateTime now;
        std::function<void(const TeamMemberLocation &)> onLocate;
    };

    TeamMemberStrip(Args args, const AppLocalizations &l10n, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *tile(const TeamMemberLocation &member, const AppLocalizations &l10n);

    Args _args;
};
