#pragma once

#include <QDateTime>
#include <QString>

/// `time` in local time as ISO 8601 text without a zone: 2024-03-01T10:00:00.000.
[[nodiscard]] QString localTimeText(const QDateTime &time);
