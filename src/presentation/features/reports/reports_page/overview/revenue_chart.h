#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"

#include <QList>
#include <QLocale>

#include <QtCharts/QChartView>

/// The spacing of the chart's horizontal grid lines for these months' amounts.
double revenueGridInterval(const QList<RevenueMonth> &months);

/// The months' labels as the chart writes them below its points: each month's short name in
/// `language`, with its year on a second line under the first month and under each month that
/// starts a year, and under a month met again, so that December of one year and of the next
/// never read alike and no label needs more room than a month has. A month the backend names only
/// by its label keeps it, with its year where two share one.
QStringList revenueMonthLabels(const QList<RevenueMonth> &months, const QLocale &language);

/// The months' revenue as a line over a lightly filled area, from 0 up, with the amounts in
/// compact currency at the left and the months' labels below.
class RevenueChart : public QChartView {
    Q_OBJECT
public:
    /// The months named in `language`, the user's.
    RevenueChart(const QList<RevenueMonth> &months, const ReportMoney &money,
        const QLocale &language = QLocale(QLocale::English), QWidget *parent = nullptr);

    /// The labels of the left axis, bottom to top.
    [[nodiscard]] QStringList amountLabels() const;
    /// The range of the x axis: the points', with room for the end dots once the chart is
    /// shown, or -1 to 1 around a single one.
    [[nodiscard]] std::pair<qreal, qreal> xRange() const;
    /// The labels of the bottom axis, left to right.
    [[nodiscard]] QStringList monthLabels() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    /// Leaves room for the dots of the end months and of the highest one inside the plot.
    void resizeEvent(QResizeEvent *event) override;
    /// Takes the colours and fonts of a new theme.
    void changeEvent(QEvent *event) override;

private:
    void applyTheme();

    QList<RevenueMonth> _months;
    double _top = 0;
};
