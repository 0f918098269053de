#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

class AppClock;

enum class SupportChatPendingActionStatus { Pending, Executed, Cancelled, Expired, Failed };

struct SupportChatActionDetail {
    QString label;
    QString value;
    bool operator==(const SupportChatActionDetail &) const = default;
};

/// An action the assistant proposes that runs only once the user confirms it.
struct SupportChatPendingAction {
    QString id;
    SupportChatPendingActionStatus status = SupportChatPendingActionStatus::Pending;
    QString summary;
    QList<SupportChatActionDetail> details;
    std::optional<QDateTime> expiresAt; // UTC
    std::optional<QString> error;

    /// None without an id or a summary, or for a status this application does not know.
    static std::optional<SupportChatPendingAction> fromMetadata(
        const nlohmann::ordered_json &metadata);

    /// Still pending although its time has passed on `clock`; never for a settled action.
    [[nodiscard]] bool isExpiredNow(const AppClock &clock) const;

    bool operator==(const SupportChatPendingAction &) const = default;
};
