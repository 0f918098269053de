#pragma once

#include <QString>

/// Writes `line` as it stands in debug builds only; release builds keep these services quiet.
void debugLog(const QString &line);
