/*
 * Holds a company's pricing settings as a comparable and hashable value that is read from JSON and
 * written back. The member initializers match the fallbacks used when reading, so default-built
 * settings start from the same values. Raw leftovers travel with the value from reading to
 * writing.
 */
#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// One company's rules for pricing and for the money side of quotes and orders.
struct PricingSettings {
    QString id;
    QString companyId;
    QString defaultUnit = QStringLiteral("inches");
    QString currencyCode = QStringLiteral("USD");
    QString currencySymbol = QStringLiteral("$");
    std::optional<QString> defaultTaxRateId;
    bool taxInclusive = false;
    qint64 quoteExpirationDays = 30;
    std::optional<QString> paymentTerms;
    QStringList paymentTermsOptions;
    // Starts at one hundredth, while the measurement step below starts at 0.
    double roundPricesTo = 0.01;
    double roundMeasurementsTo = 0;
    bool autoApplyPricingToAllLists = false;
    bool showLineDiscountsInSummary = false;
    double minimumJobCharge = 0;
    std::optional<QString> defaultPaymentType;
    bool defaultDepositRequired = false;
    // Empty means that no percentage is set, which differs from a percentage of 0.
    std::optional<double> defaultDepositPercentage;
    std::optional<qint64> defaultInstallmentsCount;
    std::optional<QString> defaultPaymentDescription;
    bool defaultPaymentAutoApply = false;
    QString depositWorkflowMode = QStringLiteral("flexible");
    bool enforceDepositBeforeOrder = false;
    bool deferAutomationUntilDeposit = false;
    bool promptContractBeforeOrder = false;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    // Values that arrived in a form the lenient fields could not read, written back as they came.
    OpaqueJson unread;

    static PricingSettings fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Compares `unread` too, so two settings with the same readable values differ when their
    // leftovers differ.
    bool operator==(const PricingSettings &) const = default;
};

std::size_t qHash(const PricingSettings &value, std::size_t seed = 0);
