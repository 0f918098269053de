#pragma once

#include "data/models/calendar/cascade_plan.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
namespace state {
class Container;
}

// What the user decided about the followers of a move.
struct CascadeRescheduleResult {
    bool apply = false;
    QString mode = QStringLiteral("preserve_gaps");
    QStringList includeConfirmedIds;
    bool operator==(const CascadeRescheduleResult &) const = default;
};

// What the cascade dialog is about.
struct CascadeQuestion {
    QString activityId;
    QString label;
    QDate newDate;
    std::optional<QString> newTime;
};

// Shows the followers a move would take along, lets the user pick the mode and the confirmed
// followers (each change previews again, the newest answer wins); none when dismissed.
QCoro::Task<std::optional<CascadeRescheduleResult>> showCascadeRescheduleDialog(
    QWidget *context, state::Container &scope, CascadeQuestion question, CascadePlan plan);
