/*
 * Holds a client as a plain value, together with the enums it uses and their JSON names. The
 * members carry what the backend sent, and no code here keeps related ones in step: a count, a
 * flag or a name does not follow when the member it seems to depend on changes. An empty optional
 * means that there is no value, whereas a plain number or flag shows its initial value in that
 * case.
 */
#pragma once

#include "core/enums/commission_type.h"
#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"
#include "data/models/clients/address.h"
#include "data/models/clients/contact.h"
#include "data/models/team/team_member.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <optional>

// An end customer, or a trade client that buys on behalf of others.
enum class ClientType { Dealer, Customer };

// These texts are what the JSON holds, so changing one changes what can be read. The size is part
// of the type and has to grow with each new enumerator.
inline constexpr std::array<jsonio::EnumName<ClientType>, 2> kClientTypeNames { {
    { ClientType::Dealer, "dealer" },
    { ClientType::Customer, "customer" },
} };

enum class DealerType { Contractor, Dealer, Designer, Other };

// "dealer" stands in both name tables, but each table serves its own JSON key, so the two do not
// clash.
inline constexpr std::array<jsonio::EnumName<DealerType>, 4> kDealerTypeNames { {
    { DealerType::Contractor, "contractor" },
    { DealerType::Dealer, "dealer" },
    { DealerType::Designer, "designer" },
    { DealerType::Other, "other" },
} };

// The CRM's client. Changes go to the backend, and the record it answers replaces this one.
struct Client {
    QString id;
    QString companyId;
    // The same value as the fallback used in reading, so a client sent without a type and a newly
    // made one agree.
    ClientType type = ClientType::Customer;
    std::optional<DealerType> dealerType;
    std::optional<QString> dealerTypeCustom;
    QString name;
    std::optional<QString> accountId;
    std::optional<QString> accountName;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> phone2;
    std::optional<QString> cell;
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QString> country;
    std::optional<QString> notes;
    std::optional<QString> source;
    QStringList tags;
    std::optional<QString> salesperson;
    // A whole number, unlike the account, price list and pricing tier ids, which are held as text.
    std::optional<qint64> salespersonId;
    std::optional<QString> priceList;
    std::optional<QString> priceListId;
    std::optional<QString> defaultPricingTierId;
    std::optional<double> discountPercentage;
    std::optional<QString> contactType;
    std::optional<QString> jobName;
    std::optional<QString> quoteOrderName;
    std::optional<QString> externalId;
    std::optional<DateTime> importedAt;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> placeId;
    std::optional<QString> formattedAddress;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    // A 0 here can also mean that the backend sent no count, and the same goes for the other plain
    // counts and sums below.
    qint64 projectsCount = 0;
    qint64 activeProjectsCount = 0;
    double activeProjectsValue = 0;
    // Empty and 0 differ: 0 is a figure the backend sent, while empty means there is none.
    std::optional<qint64> daysSinceLastActivity;
    std::optional<DateTime> lastActivityAt;
    qint64 jobsCount = 0;
    qint64 quotesCount = 0;
    qint64 ordersCount = 0;
    // Read from its own key and not taken from contacts, so it can be 4 while that list is empty.
    qint64 contactsCount = 0;
    double totalRevenue = 0;
    double pendingAmount = 0;
    QList<Contact> contacts;
    QList<Address> addresses;
    // Related objects like this one are kept as JSON and not taken apart into typed members.
    std::optional<OpaqueJson> salespersonUser;
    std::optional<OpaqueJson> priceListRelation;
    std::optional<QString> quickbooksCustomerId;
    std::optional<QString> quickbooksSyncStatus;
    std::optional<DateTime> quickbooksLastSyncedAt;
    // Starts as true, as isActive does, so a client read from an id and a name alone shows as
    // enabled and active.
    bool portalEnabled = true;
    std::optional<QString> googleId;
    std::optional<QString> appleId;
    std::optional<DateTime> emailVerifiedAt;
    std::optional<DateTime> passwordSetAt;
    std::optional<DateTime> lastLoginAt;
    std::optional<QString> lastLoginMethod;
    std::optional<QString> locale;
    std::optional<QString> effectiveLocale;
    std::optional<QString> avatarUrl;
    bool isLocked = false;
    std::optional<DateTime> lockedAt;
    std::optional<QString> lockedReason;
    std::optional<qint64> lockedBy;
    std::optional<OpaqueJson> lockedByUser;
    bool isActive = true;
    std::optional<DateTime> deactivatedAt;
    std::optional<QString> deactivationReason;
    std::optional<OpaqueJson> deactivatedByUser;
    // The object as it was sent; accountId and accountName have their own keys and are not filled
    // from it.
    std::optional<OpaqueJson> account;
    std::optional<double> creditLimit;
    bool creditLimitEnabled = false;
    std::optional<qint64> creditLimitApprovedBy;
    std::optional<DateTime> creditLimitApprovedAt;
    std::optional<QString> creditLimitNotes;
    std::optional<OpaqueJson> creditLimitApprovedByUser;
    // Read from the backend and not worked out from creditLimit. After a local change to the
    // limit, this and isOverCreditLimit still show the earlier state.
    std::optional<double> availableCredit;
    bool isOverCreditLimit = false;
    bool poRequired = false;
    bool taxExempt = false;
    // Has three states: empty means that nothing is set for this client, which is not the same as
    // false.
    std::optional<bool> surchargeOverride;
    bool commissionEnabled = false;
    std::optional<CommissionType> commissionType;
    std::optional<CommissionRateType> commissionRateType;
    // Both this and the fixed amount can be filled at once; commissionRateType does not clear
    // either of them.
    std::optional<double> commissionPercentage;
    std::optional<double> commissionFixedAmount;
    bool commissionVisibleToCustomer = false;
    std::optional<QString> commissionNotes;
    // Numbers and ids the backend sent in a form this side could not read, written back
    // unchanged.
    OpaqueJson unread;

    /// The full record, or the reduced one a member without the right to see clients is sent
    /// (`id` and `name` alone), which leaves everything else empty.
    static Client fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Defined once in the .cpp rather than in every unit that copies or compares one.
    Client();
    // With constructors declared, Client is no aggregate: make an empty one and assign its
    // members.
    Client(const Client &);
    Client(Client &&) noexcept;
    Client &operator=(const Client &);
    Client &operator=(Client &&) noexcept;
    ~Client();
    bool operator==(const Client &) const;
};

// Together with operator== this lets a Client be a QHash key or a QSet element.
std::size_t qHash(const Client &value, std::size_t seed = 0);
