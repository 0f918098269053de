#pragma once

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>

class AppClock;

/// One server failure handed on to the automatic error tickets.
struct UnexpectedErrorContext {
    QString method;
    QString path;
    int statusCode = 0;
    std::optional<nlohmann::ordered_json> requestBody; // left out for payment paths
    std::optional<nlohmann::ordered_json> responseBody;
    std::optional<QString> message;
};

/// "GET:/projects/42:500": what tells one server failure from another, for the relay's repeat
/// window and the tickets' 24-hour memory.
[[nodiscard]] QString errorKey(const UnexpectedErrorContext &failure);

/// Relays server failures to the one listener, at most ten per run and without repeats.
class UnexpectedErrorManager {
public:
    using Callback = std::function<void(const UnexpectedErrorContext &)>;

    static constexpr int kMaxEventsPerRun = 10;

    /// `clock` times the repeat window.
    explicit UnexpectedErrorManager(std::shared_ptr<const AppClock> clock);

    /// Empty removes the listener.
    void setOnUnexpectedError(Callback callback);
    void notify(const UnexpectedErrorContext &context);

private:
    std::shared_ptr<const AppClock> _clock;
    Callback _onUnexpectedError;
    int _handedOn = 0;
    QString _lastKey;
    QDateTime _lastAt;
};
