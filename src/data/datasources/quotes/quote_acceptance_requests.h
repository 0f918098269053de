#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

/// How a quote is recorded as accepted. Only what is set is sent: a flag that is false never
/// travels. A first call goes without `confirmSupersede`; when the project already has an
/// accepted quote the backend refuses with 409 and the caller asks again with it, naming the
/// quote the user agreed to replace: one accepted meanwhile is refused again rather than replaced.
struct QuoteAcceptance {
    std::optional<QString> notes;
    bool skipClientNotification = false;
    bool skipNotifyTeam = false;
    bool skipAutoScheduling = false;
    bool skipReviewRequest = false;
    bool skipUpdateField = false;
    bool skipSendContract = false;
    bool skipCreateTask = false;
    bool skipRequestDeposit = false;
    bool confirmSupersede = false;
    std::optional<QString> supersedesQuoteId;
    std::optional<QString> paymentAction; // "carry_over" or "refund"
    bool refundDifference = false;
    std::optional<nlohmann::ordered_json> activityOverrides; // sent as given

    bool operator==(const QuoteAcceptance &) const = default;
};
