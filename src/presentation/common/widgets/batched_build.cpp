/*
 * Runs a first batch of steps directly, then chains zero-delay timers for the rest until the last
 * index is done.
 */
#include "presentation/common/widgets/batched_build.h"

#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

void runFrom(
    QObject *owner, const std::shared_ptr<const BatchedBuildSteps> &steps, int from, int upTo)
{
    const int end = std::min(upTo, steps->count);
    for (int index = from; index < end; ++index)
        steps->step(index);
    if (end >= steps->count) {
        if (steps->finished)
            steps->finished();
        return;
    }
    QTimer::singleShot(0, owner,
        [owner, steps, end] { runFrom(owner, steps, end, end + std::max(1, steps->perTurn)); });
}

} // namespace

void buildInBatches(QObject *owner, BatchedBuildSteps steps)
{
    // Read before the move, since the order in which a call's arguments are evaluated is
    // unspecified.
    const int atOnce = steps.atOnce;
    runFrom(owner, std::make_shared<const BatchedBuildSteps>(std::move(steps)), 0, atOnce);
}
