#pragma once

#include <QString>

/// A route or address the assistant gave, as an in-app location: an absolute address keeps only
/// its path and query, an old detail link becomes its detail route; anything else comes back
/// trimmed.
QString normalizeConciergeRoute(const QString &route);
