#pragma once

#include "state/container.h"

#include <QStringList>

#include <qcoro/qcorotask.h>

namespace state {

/// Waits until the watched holders that read one of `resources` have their new values, for a
/// caller that needs the data of its own write before it goes on. Unwatched readers are not
/// fetched for it. A failed reload ends the wait too: the holder shows its error.
QCoro::Task<> readersSettled(Container &container, QStringList resources);

} // namespace state
