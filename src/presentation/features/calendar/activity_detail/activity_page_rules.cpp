/*
 * Decides what the activity page offers and where its cards go, as functions of the activity, the
 * member's rights and the page width, without touching widgets. The menu is built from the
 * activity's state first and then reduced by rights. For the cards, activityLayoutFor() picks a
 * layout, and activityCardColumns() turns that layout and the present cards into ordered columns.
 * The order comes from fixed tables in the wide layouts and from the enum itself in the narrow
 * one.
 */
#include "presentation/features/calendar/activity_detail/activity_page_rules.h"

#include "core/constants/app_constants.h"
#include "data/models/calendar/scheduled_activity.h"

using namespace Qt::StringLiterals;

namespace {

using Status = ScheduledActivityStatus;

// The wide columns' order and the column of each card (with 2 and with 3 columns).
struct Placement {
    ActivityCard card;
    // Zero-based indexes into the lists made by activityCardColumns(): `ofTwo` must stay below 2
    // and `ofThree` below 3.
    int ofTwo;
    int ofThree;
};

// The sequence of entries is also the order from top to bottom within a column. A card without an
// entry, such as Files, is left out of the columns even when present.
const QList<Placement> &widePlacements()
{
    static const QList<Placement> placements {
        { ActivityCard::Header, 0, 0 },
        { ActivityCard::Schedule, 0, 0 },
        { ActivityCard::Contacts, 0, 0 },
        { ActivityCard::Notes, 1, 1 },
        { ActivityCard::ChangeReason, 1, 1 },
        { ActivityCard::CancellationReason, 1, 1 },
        { ActivityCard::Participants, 0, 1 },
        { ActivityCard::Areas, 0, 1 },
        { ActivityCard::RelatedChecklist, 1, 2 },
        { ActivityCard::Checklist, 1, 2 },
        { ActivityCard::Photos, 1, 2 },
        { ActivityCard::SignOff, 1, 2 },
        { ActivityCard::Signature, 1, 2 },
        { ActivityCard::History, 1, 2 },
    };
    return placements;
}

const QList<ActivityCard> &rowsOrder()
{
    static const QList<ActivityCard> order { ActivityCard::Header, ActivityCard::Notes,
        ActivityCard::Schedule, ActivityCard::Areas, ActivityCard::Participants,
        ActivityCard::ChangeReason, ActivityCard::CancellationReason,
        ActivityCard::RelatedChecklist, ActivityCard::Checklist, ActivityCard::Photos,
        ActivityCard::SignOff, ActivityCard::Signature, ActivityCard::History,
        ActivityCard::Files };
    return order;
}

// `order` gives the sequence and `present` the membership; a present card missing from `order`,
// such as Address in the rows layout, is dropped.
QList<ActivityCard> presentOf(const QList<ActivityCard> &order, const QList<ActivityCard> &present)
{
    QList<ActivityCard> shown;
    for (const ActivityCard card : order) {
        if (present.contains(card))
            shown.append(card);
    }
    return shown;
}

} // namespace

bool isClosedActivity(const ScheduledActivity &activity)
{
    return activity.status == Status::Completed || activity.status == Status::Cancelled;
}

bool isOnSite(const ScheduledActivity &activity)
{
    return activity.checkedInAt && !activity.checkedOutAt;
}

QStringList activityMenuValues(const ScheduledActivity &activity)
{
    QStringList values;
    // A scheduled job without travel gets edit, complete, reschedule, divider, cancel,
    // link_project, delete. Once in progress, undo_start takes the place of complete; with travel
    // started but not yet in progress, both are listed.
    if (!isClosedActivity(activity)) {
        values << u"edit"_s;
        if (activity.status != Status::InProgress)
            values << u"complete"_s;
        if (activity.status == Status::InProgress || activity.travelStartedAt)
            values << u"undo_start"_s;
        values << u"reschedule"_s << u"-"_s << u"cancel"_s;
    }
    values << u"link_project"_s << u"delete"_s;
    return values;
}

bool showsConfirmationState(const ScheduledActivity &activity)
{
    return activity.scheduledDate && !isClosedActivity(activity);
}

QStringList activityMenuValues(const ScheduledActivity &activity, const ActivityMenuRights &rights)
{
    QStringList values = activityMenuValues(activity);
    // The divider sets the cancelling apart; it goes with it.
    if (!rights.mayEdit) {
        // Removing a value that is not listed does nothing, so closed activities need no special
        // case. A job in progress without `mayEdit` keeps undo_start and delete; a closed one with
        // neither right gives an empty menu.
        for (const QString &change :
            { u"edit"_s, u"reschedule"_s, u"-"_s, u"cancel"_s, u"link_project"_s })
            values.removeAll(change);
    }
    if (!rights.mayDelete)
        values.removeAll(u"delete"_s);
    return values;
}

ActivityBarAction activityBarAction(const ScheduledActivity &activity)
{
    // The checks run from most to least decisive. A scheduled job with no check-in gives None, one
    // checked in gives Start, and one checked in and out gives Complete before the scheduled case
    // is reached.
    if (isClosedActivity(activity))
        return ActivityBarAction::Reopen;
    // Worked and checked out, then reopened: it is completed again, there is nothing to start.
    if (activity.status == Status::InProgress || (activity.checkedInAt && activity.checkedOutAt))
        return ActivityBarAction::Complete;
    if (activity.status == Status::Scheduled || activity.status == Status::Confirmed
        || activity.travelStartedAt)
        return isOnSite(activity) ? ActivityBarAction::Start : ActivityBarAction::None;
    return ActivityBarAction::Start;
}

ActivityLayout activityLayoutFor(int width, bool rowsLayout)
{
    // Width is tested before the preference, so a narrow page ignores `rowsLayout`. Without that
    // preference, 899 gives Narrow, 900 and 1199 two columns, and 1200 three.
    if (width < 900)
        return ActivityLayout::Narrow;
    if (rowsLayout)
        return ActivityLayout::Rows;
    return width >= 1200 ? ActivityLayout::ThreeColumns : ActivityLayout::TwoColumns;
}

QMargins activityPagePadding(ActivityLayout layout, int width)
{
    constexpr int kNarrowPadding = 16;
    if (layout == ActivityLayout::Narrow)
        return { kNarrowPadding, kNarrowPadding, kNarrowPadding, kNarrowPadding };
    return AppBreakpoints::getScreenPadding(width);
}

QList<QList<ActivityCard>> activityCardColumns(
    ActivityLayout layout, const QList<ActivityCard> &present)
{
    if (layout == ActivityLayout::Narrow) {
        QList<ActivityCard> all = present;
        // Sorts by the enumerators' declared order, so moving an entry of ActivityCard also moves
        // its card in the narrow list.
        std::sort(all.begin(), all.end());
        return { all };
    }
    if (layout == ActivityLayout::Rows)
        return { presentOf(rowsOrder(), present) };
    const bool three = layout == ActivityLayout::ThreeColumns;
    // The number of columns is fixed by the layout, so some may be empty. Notes and Areas give
    // [[Areas], [Notes]] with two columns and [[], [Notes, Areas], []] with three.
    QList<QList<ActivityCard>> columns(three ? 3 : 2);
    for (const Placement &placement : widePlacements()) {
        if (present.contains(placement.card))
            columns[three ? placement.ofThree : placement.ofTwo].append(placement.card);
    }
    return columns;
}
