/*
 * Turns a waiting field action into two texts for the user: what the action is and where it
 * stands. Both entry points read only the `WaitingFieldAction` and the localizations they are
 * given and keep no state, so they can be called in either order and follow the language passed on
 * each call. The label is chosen by the action's kind first and by its step word only where the
 * kind leaves that open. The standing text wraps a reason, which is looked up differently for a
 * backend refusal than for an action set aside on this machine.
 */
#include "presentation/common/calendar/field_action_words.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/field_action_queue.h"
#include "presentation/common/calendar/field_action_queue_manager.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Kept apart from the activity's steps because the words overlap: `start` and `complete` occur at
// a stop and on an activity, with different texts.
QString stopStepLabel(const QString &step, const AppLocalizations &l10n)
{
    if (step == u"navigate"_s)
        return texts::fieldActionStopNavigate(l10n);
    if (step == u"start"_s)
        return texts::fieldActionStopStart(l10n);
    if (step == u"complete"_s)
        return texts::fieldActionStopComplete(l10n);
    // Reached by `skip`, and by any step word not matched above.
    return texts::fieldActionStopSkip(l10n);
}

// The backend's reasons for refusing a step, by the words it names them with.
struct NamedRefusal {
    QLatin1StringView reason;
    // A function rather than a finished text, so that the table can be constant while the language
    // is chosen at the call.
    QString (*text)(const AppLocalizations &);
};

// A refusal word added here needs its text function beside it; a word left out still shows, in the
// backend's own message.
constexpr std::array kNamedRefusals {
    NamedRefusal { "activity_completed"_L1, &texts::fieldRefusalActivityCompleted },
    NamedRefusal { "activity_cancelled"_L1, &texts::fieldRefusalActivityCancelled },
    NamedRefusal { "already_started"_L1, &texts::fieldRefusalAlreadyStarted },
    NamedRefusal { "start_not_undone"_L1, &texts::fieldRefusalStartNotUndone },
    NamedRefusal { "already_checked_in"_L1, &texts::fieldRefusalAlreadyCheckedIn },
    NamedRefusal { "not_on_site"_L1, &texts::fieldRefusalNotOnSite },
    NamedRefusal { "already_paused"_L1, &texts::fieldRefusalAlreadyPaused },
    NamedRefusal { "not_paused"_L1, &texts::fieldRefusalNotPaused },
    NamedRefusal { "not_checked_in"_L1, &texts::fieldRefusalNotCheckedIn },
    NamedRefusal { "not_closed"_L1, &texts::fieldRefusalNotClosed },
    NamedRefusal { "route_not_startable"_L1, &texts::fieldRefusalRouteNotStartable },
    NamedRefusal { "route_without_stops"_L1, &texts::fieldRefusalRouteWithoutStops },
    NamedRefusal { "route_not_running"_L1, &texts::fieldRefusalRouteNotRunning },
    NamedRefusal { "stop_not_pending"_L1, &texts::fieldRefusalStopNotPending },
    NamedRefusal { "stop_not_reached"_L1, &texts::fieldRefusalStopNotReached },
    NamedRefusal { "stop_not_in_progress"_L1, &texts::fieldRefusalStopNotInProgress },
    NamedRefusal { "stop_done"_L1, &texts::fieldRefusalStopDone },
};

// Why the backend refused the step, in the language shown now; its own words for a reason
// it names no word for, or one of a later backend.
QString waitingRefusalText(const WaitingFieldAction &waiting, const AppLocalizations &l10n)
{
    // Compares whole words, case included. For example, `not_paused` finds its entry and gives
    // `fieldRefusalNotPaused`, while an empty or unlisted word reaches the end and gives
    // `waiting.reason`.
    const auto named = std::ranges::find(kNamedRefusals, waiting.refusal, &NamedRefusal::reason);
    return named != kNamedRefusals.end() ? named->text(l10n) : waiting.reason;
}

// Why this machine set the step aside, in the language shown now.
QString localReasonText(const QString &key, const AppLocalizations &l10n)
{
    using Reason = FieldActionLocalFailure::Reason;
    // A key that names no reason counts as `CannotBeSent`, so the user gets the general text and
    // never the raw key.
    switch (localReasonOfKey(key).value_or(Reason::CannotBeSent)) {
    case Reason::PhotoFileGone:
        return texts::fieldActionPhotoFileGone(l10n);
    case Reason::PhotoNotKept:
        return texts::fieldActionPhotoNotKept(l10n);
    case Reason::CannotBeSent:
        break;
    }
    return texts::fieldActionCannotBeSentFromHere(l10n);
}

} // namespace

QString fieldActionLabel(const WaitingFieldAction &waiting, const AppLocalizations &l10n)
{
    const FieldAction &action = waiting.action;
    // There is no `default`, so a compiler that checks enum switches can point out a new kind.
    // Without a case of its own, it would drop to the step words below and could read as a start.
    switch (action.kind) {
    case FieldAction::Kind::ChecklistTick:
        // The title is optional for a tick; without one the general wording avoids an empty name
        // in the text.
        return action.itemTitle.isEmpty()
            ? texts::fieldActionChecklistTick(l10n)
            : texts::fieldActionChecklistTickOf(l10n, action.itemTitle);
    case FieldAction::Kind::Notes:
        return texts::fieldActionNotes(l10n);
    case FieldAction::Kind::Photo:
        return texts::fieldActionPhoto(l10n);
    case FieldAction::Kind::FollowUpTask:
        return texts::fieldActionFollowUpTask(l10n);
    case FieldAction::Kind::ReturnVisit:
        return texts::fieldActionReturnVisit(l10n);
    case FieldAction::Kind::Paperwork:
        return texts::fieldActionPaperworkRelease(l10n);
    case FieldAction::Kind::InternalNote:
        return texts::fieldActionInternalNote(l10n);
    case FieldAction::Kind::RouteStop:
        return stopStepLabel(action.step, l10n);
    case FieldAction::Kind::Route:
        return action.step == u"complete"_s ? texts::fieldActionRouteComplete(l10n)
                                            : texts::fieldActionRouteStart(l10n);
    case FieldAction::Kind::ChecklistItem:
        return texts::fieldActionChecklistItemAdded(l10n, action.itemTitle);
    case FieldAction::Kind::ProjectNote:
        return texts::fieldActionProjectNote(l10n);
    // Only life-cycle steps leave the switch, to be told apart by their step word.
    case FieldAction::Kind::Step:
        break;
    }
    if (action.step == u"travel"_s)
        return texts::fieldActionTravel(l10n);
    if (action.step == u"check-in"_s)
        return texts::fieldActionCheckIn(l10n);
    if (action.step == u"check-out"_s)
        return texts::fieldActionCheckOut(l10n);
    if (action.step == u"pause"_s)
        return texts::fieldActionPause(l10n);
    if (action.step == u"resume"_s)
        return texts::fieldActionResume(l10n);
    if (action.step == u"complete"_s)
        return texts::fieldActionComplete(l10n);
    // Stands for `start` and for any word not matched above.
    return texts::fieldActionStart(l10n);
}

QString fieldActionStanding(const WaitingFieldAction &waiting, const AppLocalizations &l10n)
{
    using Standing = WaitingFieldAction::Standing;
    switch (waiting.standing) {
    case Standing::Refused:
        // For a refusal, `reason` holds the backend's words, used only when `refusal` is not in
        // the table.
        return texts::fieldActionRefused(l10n, waitingRefusalText(waiting, l10n));
    case Standing::SetAside:
        // Here `reason` holds a key instead of readable text, so it must go through
        // `localReasonText` before it is shown.
        return texts::fieldActionSetAside(l10n, localReasonText(waiting.reason, l10n));
    case Standing::Waiting:
        break;
    }
    // `inHand` matters only while the action waits: it is not queued yet, as its position is still
    // being sought.
    return waiting.inHand ? texts::fieldActionFindingPosition(l10n)
                          : texts::fieldActionWaitingForServer(l10n);
}
