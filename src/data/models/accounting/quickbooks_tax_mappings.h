#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"
#include "data/models/accounting/quickbooks_document_mappings.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// A payment method as it exists in QuickBooks.
struct QuickBooksPaymentMethod {
    QString id;
    QString name;
    std::optional<QString> type;
    bool active = true;
    // Already linked to one of the company's methods.
    bool isMapped = false;

    static QuickBooksPaymentMethod fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuickBooksPaymentMethod &) const = default;
};

std::size_t qHash(const QuickBooksPaymentMethod &value, std::size_t seed = 0);

// A tax rate as it exists in QuickBooks.
struct QuickBooksTaxRate {
    QString id;
    QString name;
    double rateValue = 0;
    std::optional<QString> description;
    bool active = true;
    bool isMapped = false;

    static QuickBooksTaxRate fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuickBooksTaxRate &) const = default;
};

std::size_t qHash(const QuickBooksTaxRate &value, std::size_t seed = 0);

// The company's payment method as the backend embeds it in a mapping.
struct PaymentMethodNested {
    QString id;
    QString name;
    bool isActive = true;
    std::optional<qint64> sequence;

    static PaymentMethodNested fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const PaymentMethodNested &) const = default;
};

std::size_t qHash(const PaymentMethodNested &value, std::size_t seed = 0);

// One of the company's payment methods linked to a QuickBooks payment method.
struct QuickBooksPaymentMethodMapping {
    QString id;
    QString companyId;
    QString paymentMethodId;
    QString quickbooksPaymentMethodId;
    QString quickbooksName;
    std::optional<QString> quickbooksType;
    std::optional<QString> syncToken;
    QuickBooksMappingSyncStatus syncStatus = QuickBooksMappingSyncStatus::Synced;
    std::optional<OpaqueJson> quickbooksData;
    std::optional<DateTime> lastSyncedAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<PaymentMethodNested> paymentMethod;

    static QuickBooksPaymentMethodMapping fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuickBooksPaymentMethodMapping &) const = default;
};

std::size_t qHash(const QuickBooksPaymentMethodMapping &value, std::size_t seed = 0);

// The company's tax rate as the backend embeds it in a mapping.
struct TaxRateNested {
    QString id;
    QString name;
    // A percent value.
    double taxPercentage = 0;
    bool isActive = true;
    std::optional<qint64> sequence;
    // A percentage that could not be read, written back as it arrived.
    OpaqueJson unread;

    static TaxRateNested fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const TaxRateNested &) const = default;
};

std::size_t qHash(const TaxRateNested &value, std::size_t seed = 0);

// One of the company's tax rates linked to a QuickBooks tax rate.
struct QuickBooksTaxRateMapping {
    QString id;
    QString companyId;
    QString taxRateId;
    QString quickbooksTaxRateId;
    QString quickbooksName;
    std::optional<double> quickbooksRate;
    std::optional<QString> syncToken;
    QuickBooksMappingSyncStatus syncStatus = QuickBooksMappingSyncStatus::Synced;
    std::optional<OpaqueJson> quickbooksData;
    std::optional<DateTime> lastSyncedAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<TaxRateNested> taxRate;
    // A rate that could not be read, written back as it arrived.
    OpaqueJson unread;

    static QuickBooksTaxRateMapping fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuickBooksTaxRateMapping &) const = default;
};

std::size_t qHash(const QuickBooksTaxRateMapping &value, std::size_t seed = 0);

// A tax code in QuickBooks with its rates as QuickBooks gives them.
struct QuickBooksTaxCode {
    QString id;
    QString companyId;
    QString quickbooksId;
    QString name;
    std::optional<QString> description;
    bool isTaxable = true;
    bool isActive = true;
    // A JSON list, element for element as it arrived.
    std::optional<OpaqueJson> taxRates;
    std::optional<DateTime> lastSyncedAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static QuickBooksTaxCode fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuickBooksTaxCode &) const = default;
};

std::size_t qHash(const QuickBooksTaxCode &value, std::size_t seed = 0);

// The QuickBooks tax code that applies to one tax category of quote lines.
struct QuickBooksTaxCategoryMapping {
    QString id;
    QString companyId;
    // "material", "labor", "installation", ... or any other text.
    QString category;
    std::optional<QString> quickbooksTaxCodeId;
    std::optional<QuickBooksTaxCode> taxCode;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static QuickBooksTaxCategoryMapping fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuickBooksTaxCategoryMapping &) const = default;
};

std::size_t qHash(const QuickBooksTaxCategoryMapping &value, std::size_t seed = 0);
