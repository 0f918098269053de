#pragma once

#include "data/models/calendar/scheduled_activity.h"
#include "presentation/common/calendar/activity_type_lookup.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class AppLocalizations;

// What a calendar card shows at its height, and where: the painting and the hit tests both read
// this one layout, so a click lands on what was drawn.
namespace calendarcard {

// What the card reads besides the activity: its live state, a participant who is off on its
// day (empty when no one is, or when the team is not loaded) and its type's colour and label
// as the company shows them.
struct CardFacts {
    ActivityCurrentState state = ActivityCurrentState::Scheduled;
    QString dayOffName;
    ActivityTypeChrome type;
};

enum class InfoRow { Code, Account, Address, Project, Salesperson };

// The rows a card shows for the height left to its content (the card's height less 6 px).
struct FaceRows {
    // Under 40 px: one line of title and state.
    bool compact = false;
    // Unconfirmed or confirmed: the state chip sits in the time row (the compact line).
    bool stateInTimeRow = false;
    // Any state after the booking: the state chip on a row of its own (the compact line).
    bool stateRow = false;
    // The state chip confirms the activity when tapped.
    bool chipConfirms = false;
    QList<InfoRow> info;
    bool people = false;
    bool notes = false;
};

[[nodiscard]] FaceRows faceRows(
    const ScheduledActivity &activity, ActivityCurrentState state, double contentHeight);

// The icon of a live state, on the cards' state chips.
[[nodiscard]] QString stateIconName(ActivityCurrentState state);

// White on a dark background, 87 % black on a light one, by the background's luminance.
[[nodiscard]] QColor foregroundOn(const QColor &background);

// The places of a card that do something of their own when clicked or pointed at.
enum class Spot { None, Time, StateChip, People, Unassigned, DayOff, GoogleLink };

// What a click on a spot does: the time and the people are quick edits for those who may
// change the activity, a waiting state chip confirms, the Google mark opens the event's page,
// anything else opens the quick view.
enum class CardAction { Open, EditSchedule, Confirm, Assign, OpenGoogleLink };
[[nodiscard]] CardAction actionFor(Spot spot, bool canManage);

// One thing painted on the card.
struct Piece {
    enum class Kind { Text, Fill, Icon };
    Kind kind = Kind::Text;
    QRectF rect;
    // The text, or the icon's name.
    QString text;
    QColor color;
    QFont font;
    int flags = 0;
    // A fill's corner radius; a radius of half the height draws a circle.
    qreal radius = 0;
};

struct CardFace {
    QColor background;
    QColor foreground;
    qreal opacity = 1;
    QList<Piece> pieces;
    struct Area {
        Spot spot;
        QRectF rect;
    };
    QList<Area> areas;
    FaceRows rows;
};

[[nodiscard]] CardFace faceOf(const QRectF &rect, const ScheduledActivity &activity,
    const CardFacts &facts, const AppLocalizations &l10n);
// The spot under a point of a card laid out as `face`; the last painted wins.
[[nodiscard]] Spot spotAt(const CardFace &face, const QPointF &point);
// The card's tip for a point: the participant off that day, the unassigned mark, the Google
// mark, else the day a carried-over activity runs since; empty for none.
[[nodiscard]] QString tipAt(const CardFace &face, const QPointF &point,
    const ScheduledActivity &activity, const CardFacts &facts, const AppLocalizations &l10n);

} // namespace calendarcard
