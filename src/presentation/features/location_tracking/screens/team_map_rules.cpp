/*
 * Makes the team map's decisions in functions that keep no state: where the camera opens, how the
 * strip is ordered and headed, and how a marker is coloured, faded and captioned. Whatever depends
 * on time takes `now` as an argument, so a caller that passes one moment to several functions gets
 * matching statuses. Members without a full position are left out of the camera choice but still
 * count in the strip and its header.
 */
#include "presentation/features/location_tracking/screens/team_map_rules.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const ui::GeoPoint kTeamMapFallback { 40.7128, -74.006 };

std::optional<ui::GeoPoint> teamPointOf(const TeamMemberLocation &member)
{
    // Half a position is no position: a latitude without a longitude is skipped as well.
    if (!member.latitude || !member.longitude)
        return std::nullopt;
    return ui::GeoPoint { *member.latitude, *member.longitude };
}

} // namespace

TeamMapCamera teamMapCamera(const std::optional<TeamMapOwnPosition> &own,
    const QList<TeamMemberLocation> &team, const QString &userId)
{
    std::optional<ui::GeoPoint> mineInTeam;
    std::optional<ui::GeoPoint> firstLocated;
    int located = 0;
    // The first match wins for both points, so a later entry with the same user id does not move
    // the camera.
    for (const TeamMemberLocation &member : team) {
        const std::optional<ui::GeoPoint> point = teamPointOf(member);
        if (!point)
            continue;
        ++located;
        if (!firstLocated)
            firstLocated = point;
        if (!mineInTeam && member.userId == userId)
            mineInTeam = point;
    }
    // A default own point is set aside here, so it ranks below any located member and never
    // becomes `mine`.
    const std::optional<ui::GeoPoint> realOwn
        = own && !own->isDefault ? std::optional(own->point) : std::nullopt;
    TeamMapCamera camera;
    if (realOwn)
        camera.center = *realOwn;
    else if (mineInTeam)
        camera.center = *mineInTeam;
    else if (firstLocated)
        camera.center = *firstLocated;
    else if (own)
        camera.center = own->point;
    else
        camera.center = kTeamMapFallback;
    // Counts located team entries only: the own position plus one located member still opens at
    // 14, two located members open at 10.
    camera.zoom = located > 1 ? 10 : 14;
    camera.mine = realOwn ? realOwn : mineInTeam;
    return camera;
}

QList<TeamMemberLocation> teamStripOrder(QList<TeamMemberLocation> team, const QDateTime &now)
{
    std::stable_sort(
        team.begin(), team.end(), [&now](const TeamMemberLocation &a, const TeamMemberLocation &b) {
            const LocationStatus first = a.status(now);
            const LocationStatus second = b.status(now);
            // The rank is the enum's numeric value, so reordering LocationStatus would reorder the
            // strip.
            if (first != second)
                return int(first) < int(second);
            if (a.locatedAt && b.locatedAt)
                return a.locatedAt->microsecondsSinceEpoch()
                    > b.locatedAt->microsecondsSinceEpoch();
            // A dated entry goes before an undated one. Two undated entries compare equal, and the
            // stable sort then keeps their incoming order.
            return a.locatedAt.has_value() && !b.locatedAt.has_value();
        });
    return team;
}

QString teamStripHeader(const QList<TeamMemberLocation> &team, const QDateTime &now)
{
    const auto online = std::count_if(team.cbegin(), team.cend(),
        [&now](const TeamMemberLocation &m) { return m.status(now) == LocationStatus::online; });
    // One of one gives "1 team member online" and two of five give "2 online · 5 total"; an empty
    // list also matches here and gives "0 team members online".
    if (online == team.size())
        return QString::number(online) + u" team member"_s + (online == 1 ? u""_s : u"s"_s)
            + u" online"_s;
    return QString::number(online) + u" online · "_s + QString::number(team.size()) + u" total"_s;
}

QColor teamStatusColor(LocationStatus status, bool mine)
{
    if (mine || status == LocationStatus::online)
        return argb(fixedcolors::kForest);
    if (status == LocationStatus::idle)
        return argb(fixedcolors::kUmber);
    // Every status other than online and idle ends here, not just offline.
    return argb(fixedcolors::kGrey500);
}

QString teamStatusTooltip(LocationStatus status, bool mine)
{
    if (mine || status == LocationStatus::online)
        return u"Online"_s;
    if (status == LocationStatus::idle)
        return u"Idle"_s;
    return u"Offline"_s;
}

double teamMarkerOpacity(const TeamMemberLocation &member, const QDateTime &now)
{
    const bool faded
        = member.status(now) == LocationStatus::offline || member.isFromActivityCheckIn();
    return faded ? 0.5 : 1.0;
}

QString teamMarkerCaption(const TeamMemberLocation &member, const QDateTime &now,
    const std::function<QString(const QDateTime &)> &ago)
{
    if (!member.locatedAt)
        return {};
    const QString when = ago(member.locatedAt->toQDateTime());
    // Tested before the offline case, so an old check-in keeps its address: "Depot" with the
    // wording "5m" gives "Depot · 5m", and without an address just "5m".
    if (member.isFromActivityCheckIn()) {
        const QString address = member.fallbackAddress.value_or(QString());
        return address.isEmpty() ? when : address + u" · "_s + when;
    }
    if (member.status(now) == LocationStatus::offline)
        return when;
    return {};
}
