#pragma once

#include "state/container.h"

#include <QObject>
#include <QPointer>

namespace state {

/// Calls `render(state)` now and after each settled change, never after `owner` is destroyed.
/// Changes within one turn of the event loop reach `render` once, on the next turn.
template <typename P, typename F>
Subscription watch(Scope &scope, const P &provider, QObject *owner, F render)
{
    QPointer<QObject> guard(owner);
    return scope.listen(
        provider,
        [guard, render = std::move(render)](const auto &, const auto &next) {
            if (guard)
                render(next);
        },
        true);
}

/// Calls `onChange(previous, next)` after each settled change, never after `owner` is destroyed.
template <typename P, typename F>
Subscription listen(Scope &scope, const P &provider, QObject *owner, F onChange)
{
    QPointer<QObject> guard(owner);
    return scope.listen(
        provider, [guard, onChange = std::move(onChange)](const auto &previous, const auto &next) {
            if (guard)
                onChange(previous, next);
        });
}

/// Hands `subscription` to `owner`: it ends when the owner is destroyed.
void keepUntilDestroyed(QObject *owner, Subscription subscription);

} // namespace state
