#pragma once

#include <QDate>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QWidget;
struct ScheduledActivity;
namespace state {
class Container;
}

// Offers to move the project's following activities along with a move to another day. True
// when the move has been dealt with here (applied, failed, dismissed, or the view went away);
// false when the caller moves the activity alone.
QCoro::Task<bool> maybeOfferCascade(ScheduledActivity activity, bool clearTime, QWidget *context,
    QDate newDate, std::optional<QString> newTime, state::Container &scope);

// The activity's type as the cascade question words it, in the catalogue's language.
[[nodiscard]] QString cascadeTypeName(
    const AppLocalizations &l10n, const ScheduledActivity &activity);
