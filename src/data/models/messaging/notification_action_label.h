#pragma once

#include "data/models/messaging/notification.h"

#include <QString>

/// The label of the small action chip of a notification of `type`, in the language of
/// `languageCode` (Portuguese for "pt…", Spanish for "es…", else English); empty for a kind
/// without one.
QString getActionLabel(NotificationType type, const QString &languageCode);
