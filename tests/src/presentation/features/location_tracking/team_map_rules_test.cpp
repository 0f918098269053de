/*
 * Checks the rules behind the team map as plain function calls with a fixed present time, so the
 * results do not depend on a screen or a clock. Members are parsed from JSON and handed to the
 * rules for the camera, the order and header of the strip, and the look of a marker. Much of this
 * follows from the age of a position: in the marker cases 1 minute is online, 20 is idle and 90 is
 * offline.
 */
#include "presentation/features/location_tracking/screens/team_map_rules.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kTeamNow = QDateTime::fromString(u"2026-05-04T12:00:00Z"_s, Qt::ISODate);

// A member seen `minutesAgo` minutes before now (never when negative), at a point when given.
TeamMemberLocation member(const QString &userId, int minutesAgo,
    std::optional<ui::GeoPoint> at = std::nullopt, const QString &source = {})
{
    nlohmann::ordered_json json { { "user_id", userId.toStdString() } };
    // An age of 0 means right now, and only a negative one leaves the time out. 90 minutes before
    // noon gives 10:30:00Z. Time and point are independent, so a member can have either without
    // the other.
    if (minutesAgo >= 0)
        json["located_at"] = kTeamNow.addSecs(-60 * minutesAgo).toString(Qt::ISODate).toStdString();
    if (at) {
        json["latitude"] = at->latitude;
        json["longitude"] = at->longitude;
    }
    if (!source.isEmpty())
        json["source"] = source.toStdString();
    return TeamMemberLocation::fromJson(json);
}

TEST(TeamMapCamera, OwnPositionThenOwnTeamPositionThenFirstLocatedThenDefaults)
{
    const ui::GeoPoint own { -23.5, -46.6 };
    const ui::GeoPoint mine { -23.4, -46.5 };
    const ui::GeoPoint other { -22.9, -43.2 };
    // The other member comes first, so a result of `mine` shows that user 7 was looked up by id
    // and not taken from the head of the list.
    const QList<TeamMemberLocation> both { member(u"9"_s, 1, other), member(u"7"_s, 1, mine) };
    struct Case {
        const char *name;
        std::optional<TeamMapOwnPosition> own;
        QList<TeamMemberLocation> team;
        ui::GeoPoint center;
        double zoom;
    };
    // The zoom is 10 when both members have a point and 14 when one or none has. An own position
    // flagged as a default gives way to any located member and is used only when there is none.
    const QList<Case> cases {
        { "own position", TeamMapOwnPosition { own, false }, both, own, 10 },
        { "default own position", TeamMapOwnPosition { own, true }, both, mine, 10 },
        { "no own position", std::nullopt, both, mine, 10 },
        { "only another member", std::nullopt, { member(u"9"_s, 1, other) }, other, 14 },
        { "nobody located, default", TeamMapOwnPosition { own, true }, { member(u"9"_s, 1) }, own,
            14 },
        { "nothing at all", std::nullopt, {}, ui::GeoPoint { 40.7128, -74.006 }, 14 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TeamMapCamera camera = teamMapCamera(c.own, c.team, u"7"_s);
        EXPECT_EQ(camera.center, c.center);
        EXPECT_EQ(camera.zoom, c.zoom);
    }
    // `mine` is the user's own point from the team list, and it is empty when user 7 is not in
    // that list.
    EXPECT_EQ(teamMapCamera(TeamMapOwnPosition { own, true }, both, u"7"_s).mine, mine);
    EXPECT_FALSE(teamMapCamera(std::nullopt, { member(u"9"_s, 1, other) }, u"7"_s).mine);
}

TEST(TeamMapStrip, OrderByStatusThenLatestAndTheHeader)
{
    // Of the two idle members the one seen later comes first, and the member without a time goes
    // last, even after the offline one.
    const QList<TeamMemberLocation> team { member(u"offline"_s, 120), member(u"never"_s, -1),
        member(u"idleOld"_s, 40), member(u"online"_s, 2), member(u"idleNew"_s, 10) };
    QStringList order;
    for (const TeamMemberLocation &each : teamStripOrder(team, kTeamNow))
        order.append(each.userId);
    EXPECT_EQ(
        order, (QStringList { u"online"_s, u"idleNew"_s, u"idleOld"_s, u"offline"_s, u"never"_s }));
    // The total is named only while someone is not online. With everybody online the header gives
    // just the count, in singular or plural.
    EXPECT_EQ(teamStripHeader(team, kTeamNow), u"1 online · 5 total"_s);
    EXPECT_EQ(teamStripHeader({ member(u"a"_s, 1) }, kTeamNow), u"1 team member online"_s);
    EXPECT_EQ(teamStripHeader({ member(u"a"_s, 1), member(u"b"_s, 0) }, kTeamNow),
        u"2 team members online"_s);
}

TEST(TeamMapMarker, ColourTooltipOpacityAndCaption)
{
    // The rule takes the wording of an age from its caller, so this one gives whole minutes in
    // fixed English.
    const auto ago = [](const QDateTime &moment) {
        return QString::number(moment.secsTo(kTeamNow) / 60) + u" min ago"_s;
    };
    const ui::GeoPoint at { 1, 2 };
    TeamMemberLocation checkIn = member(u"c"_s, 3, at, u"activity_checkin"_s);
    // Set by hand because member() does not write an address.
    checkIn.fallbackAddress = u"Rua Augusta 9"_s;
    struct Case {
        const char *name;
        TeamMemberLocation location;
        bool mine;
        QString tooltip;
        double opacity;
        QString caption;
    };
    // The own marker reads "Online" even at 90 minutes, yet it is faded and captioned by its age
    // like any other. A check-in is faded after 3 minutes already and puts its address before the
    // age. A member without a time keeps full opacity and gets no caption.
    const QList<Case> cases {
        { "online", member(u"a"_s, 1, at), false, u"Online"_s, 1.0, QString() },
        { "idle", member(u"a"_s, 20, at), false, u"Idle"_s, 1.0, QString() },
        { "offline", member(u"a"_s, 90, at), false, u"Offline"_s, 0.5, u"90 min ago"_s },
        { "own, an hour old", member(u"a"_s, 90, at), true, u"Online"_s, 0.5, u"90 min ago"_s },
        { "unknown", member(u"a"_s, -1, at), false, u"Offline"_s, 1.0, QString() },
        { "check-in", checkIn, false, u"Online"_s, 0.5, u"Rua Augusta 9 · 3 min ago"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LocationStatus status = c.location.status(kTeamNow);
        EXPECT_EQ(teamStatusTooltip(status, c.mine), c.tooltip);
        EXPECT_EQ(teamMarkerOpacity(c.location, kTeamNow), c.opacity);
        EXPECT_EQ(teamMarkerCaption(c.location, kTeamNow, ago), c.caption);
    }
    EXPECT_EQ(teamStatusColor(LocationStatus::offline, true), QColor(0xFF3B6E4D));
    EXPECT_EQ(teamStatusColor(LocationStatus::idle, false), QColor(0xFF8F5E0F));
    EXPECT_EQ(teamStatusColor(LocationStatus::unknown, false), QColor(0xFF9E9E9E));
}

} // namespace
