#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

class AppLocalizations;

/// A gateway's name as people know it ("authorize_net" reads "Authorize.net"); a gateway we do
/// not know keeps its own spelling.
QString gatewayDisplayName(const QString &gateway);

/// A gateway's coded answer in words: "NotMatched" reads "Not matched", "partially_approved"
/// "Partially approved"; an empty answer reads "—".
QString humanizeGatewayValue(const nlohmann::ordered_json &value);

/// Whether the gateway's answer holds anything worth showing (an address-check zip code alone
/// does not count).
bool hasGatewayDetails(const nlohmann::ordered_json &response);

/// One line of what the gateway answered.
struct GatewayDetailRow {
    QString key; // the answer's member it comes from
    QString label;
    QString value;
    QString icon;
    bool monospace = false;

    bool operator==(const GatewayDetailRow &) const = default;
};

/// The gateway's status, authorisation code, card type and ending, address and security-code
/// checks, each only when the answer holds it.
QList<GatewayDetailRow> gatewayDetailRows(
    const nlohmann::ordered_json &response, const AppLocalizations &l10n);
