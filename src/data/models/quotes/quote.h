#pragma once

#include "core/enums/commission_type.h"
#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"
#include "data/models/identity/user.h"
#include "data/models/projects/project.h"
#include "data/models/quotes/quote_approval_history.h"
#include "data/models/quotes/quote_deposit_payment.h"
#include "data/models/quotes/quote_line_item.h"
#include "data/models/quotes/quote_material_option.h"
#include "data/models/quotes/quote_summaries.h"
#include "data/models/shared_record.h"
#include "data/models/team/team_member.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

// A quote's state in its life with the client.
enum class QuoteStatus { Draft, Sent, Accepted, Rejected, Expired, Superseded };

inline constexpr std::array<jsonio::EnumName<QuoteStatus>, 6> kQuoteStatusNames { {
    { QuoteStatus::Draft, "draft" },
    { QuoteStatus::Sent, "sent" },
    { QuoteStatus::Accepted, "accepted" },
    { QuoteStatus::Rejected, "rejected" },
    { QuoteStatus::Expired, "expired" },
    { QuoteStatus::Superseded, "superseded" },
} };

// The priced offer that a company makes to a client for a job, with what followed it. Made in
// code, it needs `id`, `companyId` and `projectId`; every other field has its default.
struct Quote {
    QString id;
    QString companyId;
    // Empty for a quote without a project.
    QString projectId;
    std::optional<QString> clientId;
    // "manual", or "quickbooks" for quotes imported from the accounting service.
    QString source = QStringLiteral("manual");
    std::optional<QString> facilityId;
    // "client", or "account" for a business account.
    QString billToType = QStringLiteral("client");
    std::optional<QString> billToAccountId;
    std::optional<OpaqueJson> billToAccount;
    std::optional<qint64> priceListId;
    std::optional<qint64> priceListRevision;
    std::optional<QString> number;
    std::optional<QString> name;
    QuoteStatus status = QuoteStatus::Draft;
    std::optional<QString> supersededById;
    QString currency = QStringLiteral("USD");
    double subtotal = 0;
    double tax = 0;
    double total = 0;
    std::optional<DateTime> validUntil;
    QList<QuoteLineItem> lineItems;
    QList<OpaqueJson> optionalItems;
    QList<OpaqueJson> cabinetSelections;
    std::optional<QString> notes;
    // "none", "percentage" or "fixed".
    QString discountType = QStringLiteral("none");
    double discountValue = 0;
    double discountAmount = 0;
    std::optional<bool> discountAppliesToTax;
    std::optional<QString> paymentTerms;
    std::optional<QString> paymentTermsDescription;
    bool depositRequired = false;
    std::optional<double> depositPercentage;
    std::optional<double> depositAmount;
    bool depositPaid = false;
    // What is still due of the deposit asked for, as the backend counts the deposits paid; none
    // from a backend that does not say.
    std::optional<double> depositDue;
    std::optional<DateTime> depositPaidAt;
    std::optional<QString> depositPaymentMethod;
    std::optional<QString> depositPaymentReference;
    std::optional<QString> depositPaymentUrl;
    std::optional<QuoteDepositPayment> pendingDepositPayment;
    std::optional<qint64> installmentsCount;
    std::optional<QList<OpaqueJson>> installmentsSchedule;
    std::optional<DateTime> paymentDueDate;
    std::optional<QString> taxAllocationStrategy;
    std::optional<QString> invoiceDisplayMode;
    std::optional<DateTime> responseDeadline;
    std::optional<DateTime> sentAt;
    std::optional<DateTime> viewedAt;
    qint64 viewCount = 0;
    QList<QuoteView> views;
    std::optional<qint64> daysUntilExpiration;
    bool isExpired = false;
    bool isExpiringSoon = false;
    std::optional<QString> expirationStatus;
    std::optional<QString> expirationStatusLabel;
    std::optional<qint64> daysWithoutResponse;
    bool needsFollowUp = false;
    std::optional<OpaqueJson> followUpSettings;
    std::optional<DateTime> lastFollowUpSentAt;
    std::optional<DateTime> acceptedAt;
    std::optional<QString> acceptedByName;
    std::optional<QString> acceptedByEmail;
    bool hasDigitalSignature = false;
    std::optional<QString> acceptanceNotes;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<QuoteApprovalStatus> approvalStatus;
    std::optional<QString> approvedBy;
    std::optional<DateTime> approvedAt;
    std::optional<QString> rejectedBy;
    std::optional<DateTime> rejectedAt;
    std::optional<QString> approvalNotes;
    bool canBeSent = true;
    bool canSubmitForApproval = true;
    bool isPendingApproval = false;
    bool isApproved = false;
    bool isRejected = false;
    std::optional<QString> taxRateId;
    std::optional<double> customTaxRate;
    bool useCustomTaxRate = false;
    bool taxInclusive = false;
    // Key to real; held as no object when empty.
    OpaqueJson priceOverrides;
    OpaqueJson unitPriceOverrides;
    QList<QuoteCustomItem> customItems;
    bool showPriceDetails = true;
    bool groupCutoutLineItems = false;
    QList<QuoteMaterialOption> materialOptions;
    std::optional<qint64> selectedMaterialOption;
    std::optional<QString> drawingId;
    std::optional<QString> drawingRevisionId;
    QStringList areaIds;
    // Opens the quote for the client: never shown in the text form.
    std::optional<QString> clientAccessToken;
    bool commissionEnabled = false;
    std::optional<CommissionType> commissionType;
    std::optional<CommissionRateType> commissionRateType;
    std::optional<double> commissionPercentage;
    std::optional<double> commissionFixedAmount;
    std::optional<double> commissionAmount;
    bool commissionVisibleToCustomer = false;
    std::optional<QString> commissionRecipientType;
    std::optional<QString> commissionRecipientId;
    std::optional<QList<OpaqueJson>> commissionPerItem;
    SharedRecord<Project> project;
    std::optional<QString> salespersonId;
    SharedRecord<User> salesperson;
    std::optional<QString> salespersonName;
    std::optional<QString> assignedTo;
    SharedRecord<User> assignedUser;
    QList<OrderSummary> orders;
    QList<PaymentSummary> payments;
    QList<ContractSummary> contracts;
    OpaqueJson unread;

    // A copy with the fields that `edit` sets; a field given a new value no longer writes back
    // a value that could not be read.
    [[nodiscard]] Quote copyWith(const std::function<void(Quote &)> &edit) const;
    static Quote fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Defined once in the .cpp rather than in every unit that copies or compares one.
    Quote();
    Quote(const Quote &);
    Quote(Quote &&) noexcept;
    Quote &operator=(const Quote &);
    Quote &operator=(Quote &&) noexcept;
    ~Quote();
    bool operator==(const Quote &) const;
};

std::size_t qHash(const Quote &value, std::size_t seed = 0);
