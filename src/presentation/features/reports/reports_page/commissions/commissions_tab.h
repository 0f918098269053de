#pragma once

#include "data/models/accounting/commission_payable.h"
#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/state/report_filters.h"

#include "state/subscription.h"

#include <QColor>
#include <QWidget>

#include <vector>

namespace state {
class Container;
using Scope = Container;
} // namespace state

class AppLocalizations;
class HolderArea;

/// One line of the commissions' status breakdown.
struct CommissionStatusLine {
    QString label;
    qint64 count = 0;
    QColor color;
};

/// Pending, approved and paid always; partial and cancelled only when there are some.
QList<CommissionStatusLine> commissionStatusLines(
    const CommissionSummary &summary, const AppLocalizations &l10n);

/// The part of a recipient's commissions already paid, 0 when they come to nothing.
double commissionPaidShare(const RecipientCommissionSummary &recipient);

/// The commissions over the period by status and by recipient; it reads them itself, for a
/// member who may see commissions.
class CommissionsTab : public QWidget {
    Q_OBJECT
public:
    /// `currency` is the reports' (the company's), which commissions are earned in.
    CommissionsTab(state::Scope &scope, const ReportFilters &filters, QString currency,
        QWidget *parent = nullptr);

private:
    void renderAccess();
    void render();
    void reload();

    state::Scope &_scope;
    ReportFilters _filters;
    QString _currency;
    bool _allowed = false;
    QWidget *_denied = nullptr;
    HolderArea *_area = nullptr;
    state::Subscription _summary;
    std::vector<state::Subscription> _watches;
};
