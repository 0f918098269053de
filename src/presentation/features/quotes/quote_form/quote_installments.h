#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

/// One instalment of the editor's preview; the user may change its amount and date.
struct InstallmentPreview {
    int number = 1;
    QDateTime dueDate;
    double amount = 0;
    bool operator==(const InstallmentPreview &) const = default;
};

/// The due date of instalment `index` + 1: "weekly" and "biweekly" count whole days of 24 hours
/// from `start`; anything else counts months, at midnight, on `start`'s day of the month or on
/// the month's last day when it is shorter (January 31, February 28, March 31).
QDateTime nextInstallmentDate(const QDateTime &start, int index, const QString &frequency);

/// `base` in `count` instalments to the cent, the last one taking what rounding left over so
/// that they add up to `base`; none for a count below 1.
QList<InstallmentPreview> calculateInstallments(
    double base, int count, const QString &frequency, const QDateTime &first);

/// The instalment `number` set to `amount` and `dueDate`; the others share what is left of
/// `base` to the cent, the last of them taking the remainder. Their dates stay.
void rebalanceInstallments(QList<InstallmentPreview> &installments, int number, double amount,
    const QDateTime &dueDate, double base);

/// One invoice the backend will issue when all tax goes on the final payment: "deposit",
/// "progress" (numbered from 1) or "final", its amount before tax and the tax billed on it.
struct InvoiceScheduleEntry {
    QString type;
    std::optional<int> number;
    double amount = 0;
    double tax = 0;
    bool operator==(const InvoiceScheduleEntry &) const = default;
};

/// The invoices for `base` (the subtotal after every discount) and `tax`: the deposit when one
/// is asked (its percentage, 50 when unreadable, of `base`), then the rest in as many parts as
/// the count says (1 when unreadable, at most 24), all tax on the last. Amounts are not rounded.
QList<InvoiceScheduleEntry> multiInvoiceSchedule(double base, double tax, const QString &countText,
    bool depositRequired, const QString &depositPercentageText);
