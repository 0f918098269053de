/*
 * Splits an amount over time in two separate ways: instalments in whole cents through shareOut,
 * and invoices in unrounded doubles. calculateInstallments makes a plan, and rebalanceInstallments
 * later changes that same list in place. Nothing is kept between calls.
 */
#include "presentation/features/quotes/quote_form/quote_installments.h"

#include "document_figures/document_figures.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kInstallmentDaySeconds = 24 * 60 * 60;

// Whole cents each, the cents left over one each on the last shares, as the stand-in stores the
// plan: the last share taking what the others' rounding left went below 0 for 0.14 in 24.
void shareOut(QList<InstallmentPreview *> &shares, double total)
{
    const std::vector<documentfigures::Cents> cents
        = documentfigures::evenShares(documentfigures::toCents(total), int(shares.size()));
    for (qsizetype i = 0; i < shares.size(); ++i)
        shares[i]->amount = documentfigures::fromCents(cents[std::size_t(i)]);
}

} // namespace

QDateTime nextInstallmentDate(const QDateTime &start, int index, const QString &frequency)
{
    if (frequency == u"weekly"_s)
        return start.addSecs(qint64(index) * 7 * kInstallmentDaySeconds);
    if (frequency == u"biweekly"_s)
        return start.addSecs(qint64(index) * 14 * kInstallmentDaySeconds);
    // Counting from `start` each time, not from the previous date, is what brings the 31st back
    // after a short month.
    return QDateTime(start.date().addMonths(index), QTime(0, 0));
}

QList<InstallmentPreview> calculateInstallments(
    double base, int count, const QString &frequency, const QDateTime &first)
{
    QList<InstallmentPreview> installments;
    for (int i = 0; i < count; ++i)
        installments.append({ i + 1, nextInstallmentDate(first, i, frequency), 0 });
    // Pointers are taken only once the list is complete, since an append could move its elements
    // and leave them dangling.
    QList<InstallmentPreview *> shares;
    for (InstallmentPreview &installment : installments)
        shares.append(&installment);
    shareOut(shares, base);
    return installments;
}

void rebalanceInstallments(QList<InstallmentPreview> &installments, int number, double amount,
    const QDateTime &dueDate, double base)
{
    QList<InstallmentPreview *> others;
    for (InstallmentPreview &installment : installments) {
        if (installment.number == number) {
            installment.amount = amount;
            installment.dueDate = dueDate;
        } else {
            others.append(&installment);
        }
    }
    // Amounts set earlier by hand on the others are overwritten: with 100 in 3 and the first set
    // to 40, the other two get 30 each. `number` must be in the list, or the shares no longer add
    // up to `base`.
    shareOut(others, base - amount);
}

QList<InvoiceScheduleEntry> multiInvoiceSchedule(double base, double tax, const QString &countText,
    bool depositRequired, const QString &depositPercentageText)
{
    constexpr int kMostScheduledInvoices = 24;
    bool whole = false;
    const int read = countText.trimmed().toInt(&whole);
    const int count = std::clamp(whole ? read : 1, 1, kMostScheduledInvoices);
    QList<InvoiceScheduleEntry> entries;
    double deposit = 0;
    if (depositRequired) {
        bool number = false;
        const double percentage = depositPercentageText.trimmed().toDouble(&number);
        // A negative base leaves no room for a deposit.
        deposit = std::max(0.0, std::min((number ? percentage : 50) * base / 100, base));
        entries.append({ u"deposit"_s, std::nullopt, deposit, 0 });
    }
    const double share = (base - deposit) / count;
    for (int k = 1; k < count; ++k)
        entries.append({ u"progress"_s, k, share, 0 });
    // Taken as a difference so that floating-point error does not build up. For 1000 with a 30 %
    // deposit and 3 parts: 300, two of about 233.33, and 700 less those two.
    entries.append({ u"final"_s, std::nullopt, (base - deposit) - (count - 1) * share, tax });
    return entries;
}
