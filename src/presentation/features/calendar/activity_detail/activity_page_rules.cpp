#include "presentation/features/calendar/activity_detail/activity_page_rules.h"

#include "data/models/calendar/scheduled_activity.h"

using namespace Qt::StringLiterals;

namespace {

using Status = ScheduledActivityStatus;
using Card = ActivityCard;

// The wide columns' order and the column of each card (with 2 and with 3 columns).
struct Placement {
    Card card;
    int ofTwo;
    int ofThree;
};

const QList<Placement> &widePlacements()
{
    static const QList<Placement> placements {
        { Card::Header, 0, 0 },
        { Card::Schedule, 0, 0 },
        { Card::Contacts, 0, 0 },
        { Card::Notes, 1, 1 },
        { Card::ChangeReason, 1, 1 },
        { Card::CancellationReason, 1, 1 },
        { Card::Participants, 0, 1 },
        { Card::Areas, 0, 1 },
        { Card::RelatedChecklist, 1, 2 },
        { Card::Checklist, 1, 2 },
        { Card::Photos, 1, 2 },
        { Card::Signature, 1, 2 },
        { Card::History, 1, 2 },
    };
    return placements;
}

const QList<Card> &rowsOrder()
{
    static const QList<Card> order { Card::Header, Card::Notes, Card::Schedule, Card::Areas,
        Card::Participants, Card::ChangeReason, Card::CancellationReason, Card::RelatedChecklist,
        Card::Checklist, Card::Photos, Card::Signature, Card::History, Card::Files };
    return order;
}

QList<Card> presentOf(const QList<Card> &order, const QList<Card> &present)
{
    QList<Card> shown;
    for (const Card card : order) {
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

ActivityBarAction activityBarAction(const ScheduledActivity &activity)
{
    if (isClosedActivity(activity))
        return ActivityBarAction::Reopen;
    if (activity.status == Status::InProgress)
        return ActivityBarAction::Complete;
    if (activity.status == Status::Scheduled || activity.status == Status::Confirmed
        || activity.travelStartedAt)
        return isOnSite(activity) ? ActivityBarAction::Start : ActivityBarAction::None;
    return ActivityBarAction::Start;
}

ActivityLayout activityLayoutFor(int width, bool rowsLayout)
{
    if (width < 900)
        return ActivityLayout::Narrow;
    if (rowsLayout)
        return ActivityLayout::Rows;
    return width >= 1200 ? ActivityLayout::ThreeColumns : ActivityLayout::TwoColumns;
}

QList<QList<ActivityCard>> activityCardColumns(
    ActivityLayout layout, const QList<ActivityCard> &present)
{
    if (layout == ActivityLayout::Narrow) {
        QList<Card> all = present;
        std::sort(all.begin(), all.end());
        return { all };
    }
    if (layout == ActivityLayout::Rows)
        return { presentOf(rowsOrder(), present) };
    const bool three = layout == ActivityLayout::ThreeColumns;
    QList<QList<Card>> columns(three ? 3 : 2);
    for (const Placement &placement : widePlacements()) {
        if (present.contains(placement.card))
            columns[three ? placement.ofThree : placement.ofTwo].append(placement.card);
    }
    return columns;
}
