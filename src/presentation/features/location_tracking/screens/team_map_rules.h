#pragma once

#include "data/models/team/team_member_location.h"

#include "ui/map/map_geometry.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

/// Where the team map opens and how close.
struct TeamMapCamera {
    ui::GeoPoint center;
    double zoom = 14;
    /// The my-location point: the user's own, else their last team position.
    std::optional<ui::GeoPoint> mine;
};

/// The user's own position as the map may use it: none when unknown, `isDefault` when it is
/// only the locale's fixed point.
struct TeamMapOwnPosition {
    ui::GeoPoint point;
    bool isDefault = false;
};

/// The camera: the own position (not a default), the user's team position, the first located
/// member, a default own position, New York; zoom 10 with more than one marker, else 14.
[[nodiscard]] TeamMapCamera teamMapCamera(const std::optional<TeamMapOwnPosition> &own,
    const QList<TeamMemberLocation> &team, const QString &userId);

/// Online first, then idle, offline and unknown; the latest position first within each.
[[nodiscard]] QList<TeamMemberLocation> teamStripOrder(
    QList<TeamMemberLocation> team, const QDateTime &now);
/// "3 team members online", or "2 online · 5 total"; English in every language.
[[nodiscard]] QString teamStripHeader(const QList<TeamMemberLocation> &team, const QDateTime &now);

/// Green for the user's own marker, else the colour of the member's status.
[[nodiscard]] QColor teamStatusColor(LocationStatus status, bool mine);
/// "Online", "Idle" or "Offline"; the user is always online to themself.
[[nodiscard]] QString teamStatusTooltip(LocationStatus status, bool mine);
/// Faded for offline members and for positions taken at a check-in.
[[nodiscard]] double teamMarkerOpacity(const TeamMemberLocation &member, const QDateTime &now);
/// A check-in's time (after its address), an offline member's time, or nothing; `ago` words
/// a moment.
[[nodiscard]] QString teamMarkerCaption(const TeamMemberLocation &member, const QDateTime &now,
    const std::function<QString(const QDateTime &)> &ago);
