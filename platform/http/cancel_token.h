#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace http {

struct CancelTokenState;

/// Cancels the requests that carry it; copies share one state, so any copy cancels them all.
class CancelToken {
public:
    CancelToken();

    /// Cancels every request carrying this token, now and later; a second call changes nothing.
    void cancel(const QString &reason = {});
    [[nodiscard]] bool isCancelled() const;
    [[nodiscard]] QString reason() const;

    /// Runs `callback` once when the token is cancelled; the returned id unsubscribes it.
    int subscribe(std::function<void()> callback) const;
    void unsubscribe(int id) const;

    bool operator==(const CancelToken &other) const { return _state == other._state; }

private:
    std::shared_ptr<CancelTokenState> _state;
};

} // namespace http
