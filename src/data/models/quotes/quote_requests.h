#pragma once

#include "core/utils/time/date_time.h"
#include "data/models/quotes/manual_deposit.h"
#include "data/models/quotes/quote.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

// The named values of the quote, order and payment requests. A value left out is not sent.
// Lists (line items, optional items, instalments, material options, area ids) go out exactly as
// the caller built them.

/// Which quotes to list; every filter is optional.
struct QuoteFilters {
    std::optional<QString> clientId;
    std::optional<QString> projectId;
    std::optional<QString> status;

    bool operator==(const QuoteFilters &) const = default;
};

/// The quotes read page after page. The listing stops at a fixed number of pages; `truncated`
/// says that the backend had more.
struct QuoteList {
    QList<Quote> quotes;
    bool truncated = false;

    bool operator==(const QuoteList &) const = default;
};

/// Which orders to list; every filter is optional.
struct OrderFilters {
    std::optional<QString> clientId;
    std::optional<QString> paymentStatus;
    std::optional<QString> projectId;
    std::optional<QString> status;

    bool operator==(const OrderFilters &) const = default;
};

/// A new quote. `salespersonId` and `assignedTo` travel as whole numbers (null when the text is
/// not one).
struct QuoteDraft {
    std::optional<QString> projectId;
    std::optional<QString> clientId;
    std::optional<QString> salespersonId;
    std::optional<QString> assignedTo;
    std::optional<QString> billToType; // "client" or "account"
    std::optional<QString> billToAccountId;
    std::optional<QString> priceListId;
    std::optional<QString> name;
    std::optional<QString> status;
    std::optional<QString> currency;
    std::optional<double> subtotal;
    std::optional<double> tax;
    std::optional<double> total;
    std::optional<DateTime> validUntil; // sent as its calendar date
    std::optional<nlohmann::ordered_json> lineItems;
    std::optional<nlohmann::ordered_json> optionalItems;
    std::optional<QString> notes;
    std::optional<QString> discountType;
    std::optional<double> discountValue;
    std::optional<double> discountAmount;
    std::optional<QString> paymentTerms;
    std::optional<QString> paymentTermsDescription;
    std::optional<bool> depositRequired;
    std::optional<double> depositPercentage;
    std::optional<double> depositAmount;
    std::optional<qint64> installmentsCount;
    std::optional<QString> taxAllocationStrategy;
    std::optional<QString> invoiceDisplayMode;
    std::optional<bool> groupCutoutLineItems;
    std::optional<nlohmann::ordered_json> areaIds; // sent only when not empty

    bool operator==(const QuoteDraft &) const = default;
};

/// The changes to a quote. A `clear...` flag sends null to remove a value: a given project,
/// salesperson or assignee wins over its flag; the discount, due-date and tax-allocation flags
/// win over the given values.
struct QuoteChanges {
    std::optional<QString> projectId;
    bool clearProject = false;
    std::optional<QString> clientId;
    std::optional<QString> salespersonId;
    bool clearSalesperson = false;
    std::optional<QString> assignedTo;
    bool clearAssigned = false;
    std::optional<QString> billToType; // "client" without an account clears the account
    std::optional<QString> billToAccountId;
    std::optional<QString> priceListId;
    std::optional<QString> name;
    std::optional<QString> status;
    std::optional<QString> currency;
    std::optional<double> subtotal;
    std::optional<double> tax;
    std::optional<double> total;
    std::optional<DateTime> validUntil;
    std::optional<nlohmann::ordered_json> lineItems;
    std::optional<nlohmann::ordered_json> optionalItems;
    std::optional<QString> notes;
    bool clearDiscount = false;
    std::optional<QString> discountType;
    std::optional<double> discountValue;
    std::optional<double> discountAmount;
    std::optional<bool> discountAppliesToTax;
    std::optional<QString> paymentTerms;
    std::optional<QString> paymentTermsDescription;
    std::optional<bool> depositRequired;
    std::optional<double> depositPercentage;
    /// A deposit typed as an amount is no share of the total.
    bool clearDepositPercentage = false;
    std::optional<double> depositAmount;
    std::optional<bool> depositPaid;
    std::optional<DateTime> depositPaidAt;
    std::optional<QString> depositPaymentMethod;
    std::optional<QString> depositPaymentReference;
    std::optional<qint64> installmentsCount;
    std::optional<nlohmann::ordered_json> installmentsSchedule;
    bool clearPaymentDueDate = false;
    std::optional<DateTime> paymentDueDate;
    bool clearTaxAllocationStrategy = false;
    std::optional<QString> taxAllocationStrategy;
    std::optional<QString> invoiceDisplayMode;
    std::optional<bool> showPriceDetails;
    std::optional<nlohmann::ordered_json> materialOptions;

    bool operator==(const QuoteChanges &) const = default;
};

/// How a quote goes out to the client. Empty texts and lists are not sent; the custom message
/// is trimmed. `locale` is the language tag the client's e-mail is written in, when one is
/// stored.
struct QuoteSending {
    QStringList cc;
    QString customMessage;
    QString email;
    QStringList formDocumentIds;
    bool sendAsAlternative = false;
    bool sendLink = false;
    bool sendPdf = false;
    // The PDF link the share made for this mail answered; it is given by no later read.
    QString pdfUrl;
    std::optional<QString> locale;

    bool operator==(const QuoteSending &) const = default;
};

/// What the preview of a quote's e-mail is for; the optional values are sent only when given.
struct QuoteEmailPreviewRequest {
    QString type;
    std::optional<QString> approverId;
    std::optional<QString> comment;
    std::optional<QString> customMessage;
    std::optional<bool> sendPdf;
    /// Whether the mail previewed carries the approval link, as the sending will.
    std::optional<bool> sendLink;

    bool operator==(const QuoteEmailPreviewRequest &) const = default;
};

/// A quote's PDF shared through a link.
struct QuotePdfShare {
    QString fileName;
    QByteArray pdf;
    QString pricingMode;
    std::optional<DateTime> validUntil; // sent as its calendar date

    bool operator==(const QuotePdfShare &) const = default;
};

/// The terms of the order made from an accepted quote.
struct OrderFromQuote {
    QString paymentTerms;
    bool depositRequired = false;
    std::optional<double> depositPercentage;
    std::optional<double> depositAmount;
    std::optional<qint64> installmentsCount;
    std::optional<QString> poNumber;
    bool creditLimitOverride = false;
    bool skipContract = false;
    bool skipDepositRequirement = false;

    bool operator==(const OrderFromQuote &) const = default;
};
