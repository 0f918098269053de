/*
 * Keeps the cancelled flag, its reason and the callbacks in one shared state. `cancel` sets flag
 * and reason before it runs the callbacks, so each of them already reads the token as cancelled.
 */
#include "http/cancel_token.h"

#include <map>

namespace http {

struct CancelTokenState {
    bool cancelled = false;
    QString reason;
    int nextId = 0;
    std::map<int, std::function<void()>> callbacks;
};

CancelToken::CancelToken()
    : _state(std::make_shared<CancelTokenState>())
{ }

void CancelToken::cancel(const QString &reason)
{
    if (_state->cancelled)
        return;
    _state->cancelled = true;
    _state->reason = reason;
    // A callback may unsubscribe others while it runs, so the list is taken first.
    auto callbacks = std::exchange(_state->callbacks, {});
    for (auto &[id, callback] : callbacks)
        callback();
}

bool CancelToken::isCancelled() const
{
    return _state->cancelled;
}

QString CancelToken::reason() const
{
    return _state->reason;
}

int CancelToken::subscribe(std::function<void()> callback) const
{
    // Ids count up from 0 and a freed one is not reused, so a late `unsubscribe` does not hit
    // another's callback.
    const int id = _state->nextId++;
    _state->callbacks.emplace(id, std::move(callback));
    return id;
}

void CancelToken::unsubscribe(int id) const
{
    _state->callbacks.erase(id);
}

} // namespace http
