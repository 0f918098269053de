#pragma once

#include "data/models/billing/payment_gateway_config.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <utility>

class AppLocalizations;

/// What the configuration sheet of one gateway holds until it is saved.
struct GatewaySheetValues {
    bool isActive = false;
    bool isDefault = false;
    /// "sandbox" or "production".
    QString environment;
    bool achEnabled = false;
    bool surchargeEnabled = false;
    /// "surcharge" or "dual_pricing".
    QString surchargeMode;
    QString feeRateText;
    /// Each credential field's key and its text as typed.
    QList<std::pair<QString, QString>> credentials;
};

/// The sheet as it opens on `config`: its switches and choices, the stored fee rate (3 when
/// none), and an empty field per credential of the gateway. Stored keys are never shown.
GatewaySheetValues gatewaySheetValuesOf(const PaymentGatewayConfig &config);

/// A fee rate as typed, in percent: a decimal comma is taken as a point; none when the text
/// is no number or the rate is outside 0 to 3, which is all a card fee program may charge.
std::optional<double> readGatewayFeeRate(const QString &text);

/// The typed credentials to send, trimmed; fields left empty keep what is stored and are not
/// sent. Null when none was typed.
nlohmann::ordered_json collectGatewayCredentials(const QList<std::pair<QString, QString>> &typed);

/// The body of a save: the switches and the environment, the typed credentials when there are
/// any, and the settings that `config` offers (bank payments, the card fee). None while the
/// card fee is on with a rate `readGatewayFeeRate` refuses; with the fee off, an unreadable
/// rate is left out so that the stored one stays.
std::optional<nlohmann::ordered_json> gatewaySaveBody(
    const PaymentGatewayConfig &config, const GatewaySheetValues &values);

/// The line a connection test leaves: its text and whether the test passed. No answer (the
/// test could not be asked) is a failed test.
struct GatewayTestLine {
    QString text;
    bool passed = false;
};
GatewayTestLine gatewayTestLine(
    const AppLocalizations &l10n, const std::optional<nlohmann::ordered_json> &answer);
