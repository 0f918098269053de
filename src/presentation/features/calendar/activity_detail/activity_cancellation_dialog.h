#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// The longest reason a cancellation keeps.
inline constexpr int kCancellationReasonLimit = 280;

// Asks to confirm a cancellation, with an optional short reason. The trimmed reason (possibly
// empty) when confirmed; none when declined or dismissed.
QCoro::Task<std::optional<QString>> showActivityCancellationDialog(QWidget *context);
