#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/state/report_filters.h"

#include <QColor>
#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

class AppLocalizations;

/// The activities still open, overdue ones and by type.
class ActivitiesTab : public QWidget {
    Q_OBJECT
public:
    ActivitiesTab(state::Scope &scope, const AnalyticsReports &reports, QWidget *parent = nullptr);
};

// The look of an activity type by the key the backend sends, compared exactly: a key outside
// the known ones shows itself as its name, with the event icon in grey.
QString activityTypeName(const QString &type, const AppLocalizations &l10n);
QString activityTypeIcon(const QString &type);
QColor activityTypeColor(const QString &type);

/// Green while nothing is overdue, red from the first overdue activity.
QColor overdueColor(qint64 overdue);

/// Each type's share of the pending activities listed by type (not of the total pending), 0
/// for every type when none are counted.
QList<double> activityTypeShares(const QList<ActivityTypeBreakdown> &types);
