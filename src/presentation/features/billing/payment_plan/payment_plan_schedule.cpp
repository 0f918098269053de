/*
 * Splits a balance into dated instalments and checks the count a user types. planSchedule joins
 * two independent parts, a share in whole cents for each instalment and a due date reckoned from
 * the first date. The count functions work on raw text, and installmentCountOf gives a number just
 * when installmentCountProblem finds nothing wrong, so both keep the same limits.
 */
#include "presentation/features/billing/payment_plan/payment_plan_schedule.h"

#include "document_figures/document_figures.h"

namespace {

constexpr int kFewestPlanInstallments = 2;
constexpr int kMostPlanInstallments = 24;

// The index counts from 0, so instalment 1 falls on the first date itself; biweekly from 10 March,
// index 2 adds 28 days and gives 7 April.
QDate plannedDueDate(QDate first, PaymentPlanFrequency frequency, int index)
{
    switch (frequency) {
    case PaymentPlanFrequency::Weekly:
        return first.addDays(7 * qint64(index));
    case PaymentPlanFrequency::Biweekly:
        return first.addDays(14 * qint64(index));
    case PaymentPlanFrequency::Monthly:
    case PaymentPlanFrequency::Custom:
        break;
    }
    // Counted from the first date each time, so 31 January gives 28 February and 31 March.
    return first.addMonths(index);
}

} // namespace

QList<PlannedInstallment> planSchedule(
    double balance, int count, PaymentPlanFrequency frequency, QDate first)
{
    if (count < 1 || !first.isValid())
        return {};
    // The split the stand-in stores the plan with.
    const std::vector<documentfigures::Cents> shares
        = documentfigures::evenShares(documentfigures::toCents(balance), count);
    QList<PlannedInstallment> schedule;
    schedule.reserve(count);
    for (int i = 0; i < count; ++i)
        schedule.append({ i + 1, plannedDueDate(first, frequency, i),
            documentfigures::fromCents(shares[std::size_t(i)]) });
    return schedule;
}

InstallmentCountProblem installmentCountProblem(const QString &text)
{
    if (text.isEmpty())
        return InstallmentCountProblem::empty;
    bool read = false;
    const qlonglong count = text.toLongLong(&read);
    if (read && count > kMostPlanInstallments)
        return InstallmentCountProblem::tooMany;
    if (!read || count < kFewestPlanInstallments)
        return InstallmentCountProblem::tooFew;
    return InstallmentCountProblem::none;
}

std::optional<int> installmentCountOf(const QString &text)
{
    if (installmentCountProblem(text) != InstallmentCountProblem::none)
        return std::nullopt;
    // The narrowing to int loses nothing, as the check above leaves 2 to 24.
    return int(text.toLongLong());
}
