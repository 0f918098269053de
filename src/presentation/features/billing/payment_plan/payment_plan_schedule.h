#pragma once

#include "data/models/billing/payment_plan.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

/// One instalment as the plan screen previews it.
struct PlannedInstallment {
    int number = 0;
    QDate dueDate;
    double amount = 0;

    bool operator==(const PlannedInstallment &) const = default;
};

/// The balance split into `count` instalments to the cent, the cents left over on the last
/// one; dated from `first` a week, two weeks or a month apart (a month keeps the day, or the
/// month's last day where the month is shorter). A custom plan starts from the monthly dates.
QList<PlannedInstallment> planSchedule(
    double balance, int count, PaymentPlanFrequency frequency, QDate first);

enum class InstallmentCountProblem { none, empty, tooFew, tooMany };

/// The number of instalments typed: 2 to 24.
InstallmentCountProblem installmentCountProblem(const QString &text);
/// The number typed when it is one of 2 to 24.
std::optional<int> installmentCountOf(const QString &text);
