#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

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
