#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
namespace state {
class Container;
}

// The reason for moving an activity: empty at once when the company requires none, the trimmed
// text when given, none when the user cancels.
QCoro::Task<std::optional<QString>> askRescheduleReasonIfRequired(
    QWidget *context, state::Container &scope);

// The reason for a change of an activity: the trimmed text, none when the user cancels. When
// `required`, Confirm waits for a text; otherwise an empty reason may be given.
QCoro::Task<std::optional<QString>> askChangeReason(QWidget *context, bool required);
