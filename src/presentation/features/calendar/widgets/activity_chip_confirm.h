#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
struct ScheduledActivity;
namespace state {
class Container;
}

// What a card's state chip does for an activity that waits for its confirmation.

inline constexpr char16_t kChipConfirm[] = u"confirm";
inline constexpr char16_t kChipComplete[] = u"complete";

// "Confirm activity", or "Mark as Completed" with both choices for a type that keeps no time:
// "confirm", "complete", or nothing when dismissed.
QCoro::Task<std::optional<QString>> showConfirmChipDialog(
    QWidget *context, bool completionMode, QString projectName);
// Asks, then confirms the activity or runs its completion; the confirmation's outcome shows as
// a snack bar.
QCoro::Task<> confirmFromChip(
    QWidget *context, state::Container &scope, ScheduledActivity activity);
