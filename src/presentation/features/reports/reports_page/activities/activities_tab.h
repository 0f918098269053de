#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/state/report_filters.h"

#include "state/subscription.h"

#include <QColor>
#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

class AppLocalizations;
class QVBoxLayout;

/// The activities still open, overdue ones and by type, each type with the company's name,
/// colour and icon for it.
class ActivitiesTab : public QWidget {
    Q_OBJECT
public:
    ActivitiesTab(state::Scope &scope, const AnalyticsReports &reports, QWidget *parent = nullptr);

private:
    void showTypes();

    state::Scope &_scope;
    QVBoxLayout *_types = nullptr;
    QList<ActivityTypeBreakdown> _byType;
    QWidget *_typesCard = nullptr;
    state::Subscription _lookup;
};

/// Green while nothing is overdue, red from the first overdue activity.
QColor overdueColor(qint64 overdue);

/// Each type's share of the pending activities listed by type (not of the total pending), 0
/// for every type when none are counted.
QList<double> activityTypeShares(const QList<ActivityTypeBreakdown> &types);
