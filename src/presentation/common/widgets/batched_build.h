#pragma once

#include <functional>

class QObject;

/// What `buildInBatches` runs: the step of each index, then once `finished`.
struct BatchedBuildSteps {
    int count = 0;
    /// How many steps run at once, before the call returns.
    int atOnce = 0;
    /// How many steps each later turn of the event loop runs.
    int perTurn = 1;
    std::function<void(int index)> step;
    std::function<void()> finished;
};

/// Runs steps 0 to count - 1 in order: the first `atOnce` now, the rest `perTurn` at a time in
/// later turns of the event loop, so a long list is drawn as soon as its first part is built.
/// Nothing more runs once `owner` is gone.
void buildInBatches(QObject *owner, BatchedBuildSteps steps);
