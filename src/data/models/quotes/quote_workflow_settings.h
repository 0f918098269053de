#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// The company's rules for the internal approval of quotes; the backend applies them.
struct QuoteWorkflowSettings {
    bool approvalRequired = false;
    QStringList approverRoles { QStringLiteral("owner"), QStringLiteral("admin") };
    // None: every quote needs approval.
    std::optional<double> minAmountForApproval;
    QStringList notifyChannels { QStringLiteral("push"), QStringLiteral("email") };
    std::optional<double> autoApproveBelow;
    bool autoCreateOrderOnAcceptance = false;

    static QuoteWorkflowSettings fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuoteWorkflowSettings &) const = default;
};

std::size_t qHash(const QuoteWorkflowSettings &value, std::size_t seed = 0);
