#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>

class QWidget;
class AppClock;
struct AppInfo;

/// The technical context of a support ticket, taken when the user turns to support and kept until
/// the ticket form picks it up.
class TicketContextService {
public:
    /// `appInfo` names the application in each capture; `clock` dates it.
    TicketContextService(
        std::shared_ptr<const AppInfo> appInfo, std::shared_ptr<const AppClock> clock);
    ~TicketContextService();
    TicketContextService(const TicketContextService &) = delete;
    TicketContextService &operator=(const TicketContextService &) = delete;

    /// Takes the context seen from `context` (its window and router) in place of an older one.
    void capture(const QWidget *context, const QString &captureSource,
        const std::optional<nlohmann::ordered_json> &user,
        const std::optional<nlohmann::ordered_json> &company);

    [[nodiscard]] std::optional<nlohmann::ordered_json> pendingContext() const;
    /// Gives the pending context and forgets it: one capture serves one ticket.
    [[nodiscard]] std::optional<nlohmann::ordered_json> takePendingContext();

    /// The part of the system a route belongs to.
    [[nodiscard]] static QString inferModule(const QString &route);

private:
    std::shared_ptr<const AppInfo> _appInfo;
    std::shared_ptr<const AppClock> _clock;
    std::unique_ptr<nlohmann::ordered_json> _pending;
};
