#pragma once

#include "backend/server/http_types.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace backend {

/// How far a device's clock may stand from ours and still be believed: beyond it, the moments
/// it claims are moved by this much at most.
inline constexpr std::chrono::hours kMostDeviceSkew { 12 };

/// When the crew made a step: the moment its device sends with it (`occurred_at`; a step made
/// offline arrives later), read on our clock and held between `floor` (the step before it, or
/// the creation of what it is a step of) and now. The device sends its clock as it sent the
/// step (`sent_at`): the difference to ours, to the nearest second, is its skew, taken within
/// `kMostDeviceSkew` and applied to the moment. Now when no moment is sent. A moment that cannot be
/// read, or without its offset, is refused rather than taken for the time of arrival.
QDateTime stepMoment(const Json &body, const QDateTime &floor, const QDateTime &now);

/// The same for a photo taken or a note written on the device, sent as a form's texts under
/// `key` and `sent_at`.
QDateTime momentMade(const std::optional<QString> &given, const char *key,
    const std::optional<QString> &sent, const QDateTime &floor, const QDateTime &now);

/// A stored moment, or an invalid one when there is none or it cannot be read.
QDateTime storedMoment(const Json &record, const char *key);

/// The later of two stored moments of `record` that may each be missing.
QDateTime laterMoment(const Json &record, const char *first, const char *second);

} // namespace backend
