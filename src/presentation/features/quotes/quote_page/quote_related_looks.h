#pragma once

#include <QColor>
#include <QDate>
#include <QString>

#include <optional>

class AppLocalizations;
struct PaymentSummary;

/// How the quote page's related cards show an order's payment status, a payment's method and a
/// contract's status.

/// The colour of an order's payment status; grey for a status the orders do not know.
[[nodiscard]] QColor relatedOrderStatusColor(const QString &paymentStatus);
/// "Paid", "Partial" or "Unpaid"; any other status as stored.
[[nodiscard]] QString relatedOrderStatusLabel(
    const QString &paymentStatus, const AppLocalizations &l10n);

/// A payment method's label in the user's language (a brand's name as it is) and its icon.
struct PaymentMethodLook {
    QString label;
    QString icon;
};
[[nodiscard]] PaymentMethodLook paymentMethodLook(
    const QString &method, const AppLocalizations &l10n);

/// The day a payment is listed under: its payment date, else the day it was recorded; none when
/// neither can be read.
[[nodiscard]] std::optional<QDate> paymentListedDate(const PaymentSummary &payment);

/// A contract status's colour, icon and label.
struct ContractStatusLook {
    QColor color;
    QString icon;
    QString label;
};
[[nodiscard]] ContractStatusLook contractStatusLook(
    const QString &status, const AppLocalizations &l10n);
