#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"

#include <QList>

#include <QtCharts/QChartView>

/// The spacing of the chart's horizontal grid lines for these months' amounts.
double revenueGridInterval(const QList<RevenueMonth> &months);

/// The months' labels as the chart writes them below its points: each month's label, with its
/// year where two months share one, since the axis would keep only one of them.
QStringList revenueMonthLabels(const QList<RevenueMonth> &months);

/// The months' revenue as a line over a lightly filled area, from 0 up, with the amounts in
/// compact currency at the left and the months' labels below.
class RevenueChart : public QChartView {
    Q_OBJECT
public:
    RevenueChart(
        const QList<RevenueMonth> &months, const ReportMoney &money, QWidget *parent = nullptr);

    /// The labels of the left axis, bottom to top.
    [[nodiscard]] QStringList amountLabels() const;
    /// The range of the x axis: the points', or -1 to 1 around a single one.
    [[nodiscard]] std::pair<qreal, qreal> xRange() const;
    /// The labels of the bottom axis, left to right.
    [[nodiscard]] QStringList monthLabels() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    /// Takes the colours and fonts of a new theme.
    void changeEvent(QEvent *event) override;

private:
    void applyTheme();

    QList<RevenueMonth> _months;
};
