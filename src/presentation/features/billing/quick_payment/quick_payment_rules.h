#pragma once

#include <QDate>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

class AppLocalizations;

/// A receipt: a payment received by hand outside any invoice, for a quote or, without one,
/// optionally for a client and one of its projects.
struct QuickReceipt {
    double amount = 0;
    QString methodName;
    QDate paymentDate;
    QString referenceNumber;
    QString notes;
    QString description;
    std::optional<QString> quoteId;
    std::optional<QString> clientId;
    std::optional<QString> projectId;
    std::optional<QString> checkPhotoPath;
};

/// The body of the new payment: never an invoice; the quote, or else the client and project
/// chosen; empty texts as null; always completed.
nlohmann::ordered_json quickReceiptBody(const QuickReceipt &receipt);

/// What is wrong with the amount typed; none when it is above zero. A receipt has no upper
/// bound.
std::optional<QString> receiptAmountProblem(const AppLocalizations &l10n, const QString &typed);

/// The banner over the form: the quick payment notice, the quote and its label, or, for a
/// quote and a card method, that cards are not charged on a quote.
QString quickPaymentBanner(const AppLocalizations &l10n, const std::optional<QString> &quoteId,
    const QString &quoteLabel, bool gatewayMethod);
