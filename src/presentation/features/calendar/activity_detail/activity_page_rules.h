#pragma once

#include <QList>
#include <QMargins>
#include <QStringList>

struct ScheduledActivity;

// Completed or cancelled: only reopening, relinking and deleting remain.
[[nodiscard]] bool isClosedActivity(const ScheduledActivity &activity);
// Checked in and not yet checked out.
[[nodiscard]] bool isOnSite(const ScheduledActivity &activity);

// The overflow menu's entries by value, in order; "-" stands for the divider.
[[nodiscard]] QStringList activityMenuValues(const ScheduledActivity &activity);

/// What the member may do to the activity beyond the crew's steps.
struct ActivityMenuRights {
    // calendar.edit: editing, moving, relinking and cancelling a job are the office's to decide
    bool mayEdit = true;
    bool mayDelete = true; // calendar.delete
};

/// Whether the page tells the job's confirmation: while the dated job is open, switched only
/// until it is under way, so that its start moves nothing on the page under the crew's pointer.
[[nodiscard]] bool showsConfirmationState(const ScheduledActivity &activity);

/// The menu's entries for a member with `rights`: changing the job and deleting it only for who
/// may; completing it and undoing its start are the crew's as well.
[[nodiscard]] QStringList activityMenuValues(
    const ScheduledActivity &activity, const ActivityMenuRights &rights);

// The one action of the page's bottom bar.
enum class ActivityBarAction { None, Start, Complete, Reopen };
[[nodiscard]] ActivityBarAction activityBarAction(const ScheduledActivity &activity);

// How the page places its cards: one narrow list below 900 px, else one centred column when the
// user prefers rows, else 2 columns (3 from 1200 px).
enum class ActivityLayout { Narrow, Rows, TwoColumns, ThreeColumns };
[[nodiscard]] ActivityLayout activityLayoutFor(int width, bool rowsLayout);
// The space around the cards: the narrow list's own, else the screen's padding for the width.
[[nodiscard]] QMargins activityPagePadding(ActivityLayout layout, int width);

// The page's cards, in the order of the narrow list.
enum class ActivityCard {
    Header,
    Contacts,
    Notes,
    Schedule,
    Participants,
    Address,
    Areas,
    ChangeReason,
    CancellationReason,
    RelatedChecklist,
    Checklist,
    Photos,
    SignOff,
    Signature,
    History,
    Files,
};

// The columns of the present cards for a layout, each in its order. The wide layouts carry the
// address in the schedule card and put the files below the columns, across the page.
[[nodiscard]] QList<QList<ActivityCard>> activityCardColumns(
    ActivityLayout layout, const QList<ActivityCard> &present);
