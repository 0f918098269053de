#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

class QWidget;

/// The technical context of a support ticket, taken when the user turns to support and kept until
/// the ticket form picks it up.
class TicketContextService {
public:
    TicketContextService() = delete;

    /// Takes the context seen from `context` (its window and router) in place of an older one.
    static void capture(const QWidget *context, const QString &captureSource,
        const std::optional<nlohmann::ordered_json> &user,
        const std::optional<nlohmann::ordered_json> &company);

    [[nodiscard]] static const std::optional<nlohmann::ordered_json> &pendingContext();
    /// Gives the pending context and forgets it: one capture serves one ticket.
    [[nodiscard]] static std::optional<nlohmann::ordered_json> takePendingContext();

    /// The part of the system a route belongs to.
    [[nodiscard]] static QString inferModule(const QString &route);
};
