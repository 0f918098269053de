/*
 * Holds a user's account record, with an optional company that can in turn carry delivery options.
 * The structs nest by value, so the order of declaration matters: DeliveryOptions has to be
 * complete before Company, and Company before User. Optional members keep "not given" apart from
 * zero or an empty text, while plain members start from the defaults written here. JSON comes in
 * through the static fromJson functions and goes out through toJson. For a company, numeric
 * clean-up must come before field reading: fromJson covers both steps, while fromSanitisedJson
 * relies on the first being done already.
 */
#pragma once

#include "core/enums/approval_status.h"
#include "core/enums/user_type.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// How a company hands over its goods and what it charges for that. A default-built value accepts
// pickup alone, with no radius, minimum or fee set.
struct DeliveryOptions {
    bool acceptsPickup = true;
    bool offersLocalDelivery = false;
    bool offersCarrierShipping = false;
    std::optional<qint64> deliveryRadiusKm;
    // Empty says that no amount was given, which is a different state from an amount of 0. Test it
    // before dereferencing, since reading an empty optional is undefined behaviour.
    std::optional<double> minimumDeliveryOrder;
    std::optional<double> deliveryFee;
    QString deliveryDistanceUnit = QStringLiteral("mi");
    std::optional<double> deliveryCostPerDistanceUnit;
    std::optional<double> deliverySizeSurchargePerSqft;
    std::optional<double> deliveryWeightSurchargePerLb;
    // A plain number, unlike the optional rates above, so it can be read without a check; it holds
    // 18 until something else is set.
    double deliveryDefaultWeightPerSqft = 18;
    bool freeDeliveryAvailable = false;
    std::optional<double> freeDeliveryMinimum;
    std::optional<QString> deliveryPolicyNotes;

    static DeliveryOptions fromJson(const nlohmann::ordered_json &json);
    // The JSON type is merely forward-declared here, so code that calls this needs the full
    // nlohmann header to receive the result.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Defined once in the .cpp rather than in every unit that copies or compares one.
    DeliveryOptions();
    // Declaring constructors stops the struct from being an aggregate in C++20, so it can't be
    // built with a braced list of fields: default-build one, then assign the members.
    DeliveryOptions(const DeliveryOptions &);
    DeliveryOptions(DeliveryOptions &&) noexcept;
    DeliveryOptions &operator=(const DeliveryOptions &);
    DeliveryOptions &operator=(DeliveryOptions &&) noexcept;
    ~DeliveryOptions();
    bool operator==(const DeliveryOptions &) const;
};

// Values that compare equal must hash alike, or QHash and QSet lookups miss them. A field added to
// the struct therefore concerns both this function and operator==.
std::size_t qHash(const DeliveryOptions &value, std::size_t seed = 0);

struct Company {
    QString id;
    QString userId;
    QString name;
    std::optional<QString> tradeName;
    std::optional<QString> ein;
    std::optional<QString> taxId;
    std::optional<QString> taxIdLabel;
    std::optional<QString> taxKind;
    std::optional<QString> phone;
    std::optional<QString> whatsapp;
    std::optional<QString> email;
    std::optional<QString> website;
    std::optional<QString> description;
    std::optional<QString> logo;
    std::optional<QString> dashboardLogoUrl;
    std::optional<QString> emailLogoUrl;
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QString> country; // none where the company names none: no country by default
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<double> ratingAvg;
    std::optional<qint64> ratingCount;
    bool isVerified = false;
    bool isActive = true;
    // Kept as JSON instead of being split into members. std::optional needs the complete type,
    // which is why opaque_json.h is included in full above.
    std::optional<OpaqueJson> businessHours;
    double defaultMarkupPercentage = 0;
    std::optional<double> hourlyLaborRate;
    std::optional<double> installationRatePerSqft;
    std::optional<double> minimumJobCharge;
    std::optional<double> minimumFabricationCharge;
    double defaultEdgeFinishCost = 0;
    double wasteFactorPercentage = 0;
    double seamCost = 0;
    std::optional<OpaqueJson> pricingSettings;
    bool taxesEnabled = true;
    QString taxName = QStringLiteral("Sales Tax");
    // taxesEnabled starts true while these six rates start at 0, so a default-built company has
    // taxes on but no rate to charge until one is set.
    double materialTaxRate = 0;
    double laborTaxRate = 0;
    double installationTaxRate = 0;
    double fabricationTaxRate = 0;
    double deliveryTaxRate = 0;
    double otherTaxRate = 0;
    std::optional<QString> quickbooksTaxCodeId;
    std::optional<qint64> defaultProjectDeadlineDays;
    // No list and an empty list are two states: the first says nothing was given, the second that
    // a list was given with no modules in it.
    std::optional<QStringList> disabledModules;
    std::optional<DeliveryOptions> deliveryOptions;
    std::optional<DateTime> createdAt;
    // Independent of isActive and isVerified: a default-built company is active, unverified and
    // pending at once.
    ApprovalStatus approvalStatus = ApprovalStatus::Pending;
    std::optional<QString> rejectionReason;
    std::optional<QString> googlePlaceId;
    bool reviewRequestEnabled = true;
    qint64 reviewRequestDelayHours = 24;
    std::optional<QString> subdomain;
    std::optional<OpaqueJson> portalSettings;
    bool portalEnabled = false;
    bool showTorvanelBadge = false;
    std::optional<QString> timezone;
    std::optional<QString> locale;
    /// The currency the company prices in (its pricing settings'), chosen when it was set up.
    std::optional<QString> currency;
    double defaultWasteMarginPercentage = 0;
    double defaultEdgeMarginPercentage = 0;
    std::optional<double> volumeDiscountThreshold;
    std::optional<double> volumeDiscountPercentage;
    // The four document sequences have separate starting numbers, so changing one leaves the
    // others at 1.
    qint64 quoteNumberStart = 1;
    qint64 orderNumberStart = 1;
    qint64 invoiceNumberStart = 1;
    qint64 paymentNumberStart = 1;
    bool requisitionWorkflowRequired = false;
    bool requisitionAutoApprovePrivileged = false;

    // Sanitises the numeric fields that the backend may send as texts, then reads the fields.
    static Company fromJson(const nlohmann::ordered_json &json);
    // Reads an object that already went through sanitiseCompanyNumericFields.
    static Company fromSanitisedJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Defined once in the .cpp rather than in every unit that copies or compares one.
    Company();
    Company(const Company &);
    Company(Company &&) noexcept;
    Company &operator=(const Company &);
    Company &operator=(Company &&) noexcept;
    ~Company();
    bool operator==(const Company &) const;
};

std::size_t qHash(const Company &value, std::size_t seed = 0);

// A copy of a company object whose numeric texts became numbers (or null when they spell none).
nlohmann::ordered_json sanitiseCompanyNumericFields(const nlohmann::ordered_json &json);

struct User {
    QString id;
    QString name;
    QString email;
    // A default-built user is already a Fabricator, so this value alone can't tell a chosen type
    // from the default; userTypeSetAt starts empty and is stored apart.
    UserType userType = UserType::Fabricator;
    std::optional<QString> phone;
    std::optional<QString> avatar;
    std::optional<DateTime> emailVerifiedAt;
    std::optional<DateTime> createdAt;
    // Held by value: copying a user copies the whole company too, and a later change to one copy
    // doesn't reach the other.
    std::optional<Company> company;
    std::optional<QString> googleId;
    std::optional<QString> appleId;
    std::optional<DateTime> userTypeSetAt;
    std::optional<DateTime> deletionRequestedAt;

    static User fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Defined once in the .cpp rather than in every unit that copies or compares one.
    User();
    User(const User &);
    User(User &&) noexcept;
    User &operator=(const User &);
    User &operator=(User &&) noexcept;
    ~User();
    bool operator==(const User &) const;
};

std::size_t qHash(const User &value, std::size_t seed = 0);
