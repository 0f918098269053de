#pragma once

#include "backend/server/http_types.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace backend {

/// When the crew made a step: the moment its device sends with it (`occurred_at`; a step made
/// offline arrives later), held between the step before it (`lastStep`) and now. A first step
/// is held after `createdAt`, the creation of what it is a step of, read on the device's clock:
/// the device sends its clock as it sent the step (`sent_at`), and the difference to ours is its
/// skew. Now when no moment is sent. A moment that cannot be read, or without its offset, is
/// refused rather than taken for the time of arrival.
QDateTime stepMoment(
    const Json &body, const QDateTime &lastStep, const QDateTime &createdAt, const QDateTime &now);

/// When a photo was taken or a note written on the device, as sent under `key` (a form's text),
/// no later than now; now when none is sent. One that cannot be read is refused.
QDateTime momentMade(const std::optional<QString> &given, const char *key, const QDateTime &now);

/// A stored moment, or an invalid one when there is none or it cannot be read.
QDateTime storedMoment(const Json &record, const char *key);

} // namespace backend
