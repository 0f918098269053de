/*
 * Turns the metadata of a tool call into a `SupportChatPendingAction` the user can confirm or
 * cancel. Parsing is strict about what identifies the action (id, summary and a known status) and
 * lenient about the rest: a bad detail or expiry is dropped and the action kept. Expiry is judged
 * later against a clock passed in, without changing the stored status.
 */
#include "presentation/common/support/chat/support_chat_pending_action.h"

#include "core/utils/json/json_io.h"
#include "core/utils/time/app_clock.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

QString pendingActionText(const Json &object, std::string_view key)
{
    return jsonio::textFormOrEmpty(object, key).trimmed();
}

// A missing status counts as pending. The match is exact, so other words, other letter case or
// added spaces give none, and `fromMetadata` then rejects the whole action.
std::optional<SupportChatPendingActionStatus> pendingActionStatus(const QString &text)
{
    using Status = SupportChatPendingActionStatus;
    if (text.isEmpty() || text == u"pending"_s)
        return Status::Pending;
    if (text == u"executed"_s)
        return Status::Executed;
    if (text == u"cancelled"_s)
        return Status::Cancelled;
    if (text == u"expired"_s)
        return Status::Expired;
    if (text == u"failed"_s)
        return Status::Failed;
    return std::nullopt;
}

QList<SupportChatActionDetail> pendingActionDetails(const Json &metadata)
{
    QList<SupportChatActionDetail> details;
    const Json *list = jsonio::find(metadata, "details");
    if (!list || !list->is_array())
        return details;
    for (const Json &element : *list) {
        if (!element.is_object())
            continue;
        SupportChatActionDetail detail { pendingActionText(element, "label"),
            pendingActionText(element, "value") };
        // A detail needs both its label and its value after trimming; an incomplete one is skipped
        // and the others keep their order.
        if (!detail.label.isEmpty() && !detail.value.isEmpty())
            details.append(std::move(detail));
    }
    return details;
}

std::optional<QDateTime> expiryOf(const Json &metadata)
{
    const Json *value = jsonio::find(metadata, "expires_at");
    if (!value)
        return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(jsonio::textForm(*value), Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    // Brought to UTC as the field promises: "2030-01-01T12:00:00+02:00" becomes 10:00 UTC. Text
    // that doesn't parse gives no expiry, and such an action never counts as expired by time.
    return parsed.toUTC();
}

} // namespace

std::optional<SupportChatPendingAction> SupportChatPendingAction::fromMetadata(const Json &metadata)
{
    if (!metadata.is_object())
        return std::nullopt;
    const QString id = pendingActionText(metadata, "pending_action_id");
    const QString summary = pendingActionText(metadata, "summary");
    if (id.isEmpty() || summary.isEmpty())
        return std::nullopt;
    const Json *statusValue = jsonio::find(metadata, "status");
    const auto status
        = pendingActionStatus(statusValue ? jsonio::textForm(*statusValue) : QString());
    if (!status)
        return std::nullopt;
    const QString error = pendingActionText(metadata, "error");
    return SupportChatPendingAction {
        .id = id,
        .status = *status,
        .summary = summary,
        .details = pendingActionDetails(metadata),
        .expiresAt = expiryOf(metadata),
        .error = error.isEmpty() ? std::nullopt : std::optional(error),
    };
}

bool SupportChatPendingAction::isExpiredNow(const AppClock &clock) const
{
    // The comparison is strict: at the exact expiry instant the action can still be confirmed, one
    // millisecond later it has expired.
    return status == SupportChatPendingActionStatus::Pending && expiresAt
        && *expiresAt < clock.now().toUTC();
}
