#include "presentation/features/reports/reports_page/shared/report_money.h"

QString ReportMoney::format(double amount) const
{
    return hidden ? QStringLiteral("***") : QString::number(amount, 'f', decimals);
}

ReportMoney reportMoney(state::Scope &, int decimals)
{
    return { .decimals = decimals };
}
