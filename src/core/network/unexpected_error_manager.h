#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

/// One server failure handed on to the automatic error tickets.
struct UnexpectedErrorContext {
    QString method;
    QString path;
    int statusCode = 0;
    std::optional<nlohmann::ordered_json> requestBody; // left out for payment paths
    std::optional<nlohmann::ordered_json> responseBody;
    std::optional<QString> message;
};

/// Relays server failures to the one listener, at most ten per run and without repeats.
class UnexpectedErrorManager {
public:
    using Callback = std::function<void(const UnexpectedErrorContext &)>;

    static constexpr int kMaxEventsPerRun = 10;

    /// Empty removes the listener.
    static void setOnUnexpectedError(Callback callback);
    static void notify(const UnexpectedErrorContext &context);

    static void reset();
};
