#pragma once

#include <functional>

/// Hands the root view tree to the window exactly once, whichever path asks first: the crash
/// reporter once ready, its time-out or its failure.
class RootHandOver {
public:
    explicit RootHandOver(std::function<void()> handOver);

    /// Hands the root over the first time; later calls do nothing.
    void startApp();
    [[nodiscard]] bool started() const { return _started; }

private:
    std::function<void()> _handOver;
    bool _started = false;
};
