#include "presentation/features/quotes/quote_form/quote_installments.h"

#include "core/utils/numbers/decimal_round.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kInstallmentDaySeconds = 24 * 60 * 60;

// The last share takes what the rounding of the others left over.
void shareOut(QList<InstallmentPreview *> &shares, double total)
{
    if (shares.isEmpty())
        return;
    const qsizetype count = shares.size();
    const double share = roundAsWritten(total / double(count), 2);
    for (qsizetype i = 0; i + 1 < count; ++i)
        shares[i]->amount = share;
    shares.last()->amount = roundAsWritten(total - double(count - 1) * share, 2);
}

} // namespace

QDateTime nextInstallmentDate(const QDateTime &start, int index, const QString &frequency)
{
    if (frequency == u"weekly"_s)
        return start.addSecs(qint64(index) * 7 * kInstallmentDaySeconds);
    if (frequency == u"biweekly"_s)
        return start.addSecs(qint64(index) * 14 * kInstallmentDaySeconds);
    return QDateTime(start.date().addMonths(index), QTime(0, 0));
}

QList<InstallmentPreview> calculateInstallments(
    double base, int count, const QString &frequency, const QDateTime &first)
{
    QList<InstallmentPreview> installments;
    for (int i = 0; i < count; ++i)
        installments.append({ i + 1, nextInstallmentDate(first, i, frequency), 0 });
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
    entries.append({ u"final"_s, std::nullopt, (base - deposit) - (count - 1) * share, tax });
    return entries;
}
