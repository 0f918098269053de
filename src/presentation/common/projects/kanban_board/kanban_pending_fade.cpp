/*
 * Moves a value for each key evenly between 0 and 1 as the key turns pending and back, storing
 * nothing for keys at rest at 0.
 */
#include "presentation/common/projects/kanban_board/kanban_pending_fade.h"

#include <algorithm>

KanbanPendingFade::KanbanPendingFade(Clock clock)
    : _clock(std::move(clock))
{
    _steady.start();
    if (!_clock)
        _clock = [this] { return _steady.elapsed(); };
}

qreal KanbanPendingFade::valueAt(const Run &run, qint64 now)
{
    const qreal t = std::clamp(qreal(now - run.startedMs) / kDurationMs, 0.0, 1.0);
    const qreal target = run.pending ? 1 : 0;
    return run.from + (target - run.from) * t;
}

// A change midway starts a new run from the value reached, so nothing jumps: a fade in turned back
// at 0.4 falls from 0.4 to 0.
KanbanPendingFade::Step KanbanPendingFade::step(const QString &key, bool pending)
{
    const qint64 now = _clock();
    auto found = _runs.find(key);
    if (found == _runs.end()) {
        if (!pending)
            return {};
        found = _runs.insert(key, Run { true, now, 0 });
    } else if (found->pending != pending) {
        *found = Run { pending, now, valueAt(*found, now) };
    }
    const qreal value = valueAt(*found, now);
    const bool running = now - found->startedMs < kDurationMs;
    // A finished fade out drops its entry, while a pending key keeps its own and stays at 1.
    if (!pending && !running) {
        _runs.erase(found);
        return {};
    }
    return { value, running };
}
