#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <utility>

class AppLocalizations;

/// What is wrong with the text of a payment amount field; none when it holds an amount above
/// zero.
std::optional<QString> paymentAmountProblem(const AppLocalizations &l10n, const QString &text);

/// A payment received and booked on a project, as the record sheet sends it.
struct ProjectPaymentEntry {
    QString projectId;
    std::optional<QString> invoiceId;
    std::optional<QString> quoteId; // sent only without an invoice
    double amount = 0;
    QString methodName;
    QDate paymentDate;
    QString referenceNumber;
    QString description;
    QString notes;
};

/// The body of the new payment: always completed; the optional texts only when not blank.
nlohmann::ordered_json projectPaymentBody(const ProjectPaymentEntry &entry);

/// An amount as the card charge reads it: the shortest text that reads back as the same number,
/// with at least one decimal ("150.0", "99.5").
QString chargeAmountText(double amount);

/// The query of the card charge for a project's client.
QList<std::pair<QString, QString>> chargeQuery(
    double amount, const QString &clientId, const QString &projectId, const QString &description);
