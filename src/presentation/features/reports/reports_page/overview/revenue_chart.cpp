#include "presentation/features/reports/reports_page/overview/revenue_chart.h"

#include "ui/theme.h"

#include <QEasingCurve>
#include <QEvent>

#include <QtCharts/QAreaSeries>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kChartHeight = 200;
constexpr int kLineWidth = 3;
constexpr qreal kPointSize = 8;
constexpr qreal kFillOpacity = 0.1;
constexpr int kAnimationMs = 150;

double largestAmount(const QList<RevenueMonth> &months)
{
    double largest = 0;
    for (const RevenueMonth &month : months)
        largest = std::max(largest, month.amount);
    return largest;
}

} // namespace

QStringList revenueMonthLabels(const QList<RevenueMonth> &months)
{
    QStringList labels;
    for (const RevenueMonth &month : months)
        labels.append(month.label);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (labels.count(months[i].label) > 1 && months[i].month.size() >= 4)
            labels[i] = months[i].label + u' ' + months[i].month.left(4);
    }
    return labels;
}

double revenueGridInterval(const QList<RevenueMonth> &months)
{
    if (months.isEmpty())
        return 1000;
    const double largest = largestAmount(months);
    if (largest <= 1000)
        return 200;
    if (largest <= 10000)
        return 2000;
    if (largest <= 100000)
        return 20000;
    return 50000;
}

RevenueChart::RevenueChart(
    const QList<RevenueMonth> &months, const ReportMoney &money, QWidget *parent)
    : QChartView(parent)
    , _months(months)
{
    setObjectName(u"revenueChart"_s);
    setFixedHeight(kChartHeight);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);

    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundVisible(false);
    chart->setMargins({});
    chart->setAnimationDuration(kAnimationMs);
    chart->setAnimationEasingCurve(QEasingCurve(QEasingCurve::Linear));

    auto *line = new QLineSeries;
    auto *upper = new QLineSeries;
    for (qsizetype i = 0; i < months.size(); ++i) {
        line->append(qreal(i), months[i].amount);
        upper->append(qreal(i), months[i].amount);
    }
    line->setPointsVisible(true);
    line->setMarkerSize(kPointSize);
    auto *area = new QAreaSeries(upper);
    chart->addSeries(area);
    chart->addSeries(line);

    const double interval = revenueGridInterval(months);
    const double top = std::max(interval, std::ceil(largestAmount(months) / interval) * interval);
    auto *grid = new QValueAxis;
    grid->setRange(0, top);
    grid->setTickType(QValueAxis::TicksDynamic);
    grid->setTickAnchor(0);
    grid->setTickInterval(interval);
    grid->setLabelsVisible(false);
    grid->setLineVisible(false);
    grid->setMinorGridLineVisible(false);
    auto *amounts = new QCategoryAxis;
    amounts->setRange(0, top);
    amounts->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const ReportMoney shown = money.shown();
    for (int step = 0; step * interval <= top; ++step)
        amounts->append(shown.formatCompact(step * interval), step * interval);
    amounts->setGridLineVisible(false);
    amounts->setLineVisible(false);

    auto *monthsAxis = new QCategoryAxis;
    monthsAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    if (months.size() == 1)
        monthsAxis->setRange(-1, 1);
    else
        monthsAxis->setRange(0, std::max<qsizetype>(months.size() - 1, 1));
    const QStringList labels = revenueMonthLabels(months);
    for (qsizetype i = 0; i < labels.size(); ++i)
        monthsAxis->append(labels[i], qreal(i));
    monthsAxis->setGridLineVisible(false);
    monthsAxis->setLineVisible(false);

    chart->addAxis(grid, Qt::AlignLeft);
    chart->addAxis(amounts, Qt::AlignLeft);
    chart->addAxis(monthsAxis, Qt::AlignBottom);
    for (QAbstractSeries *series :
        { static_cast<QAbstractSeries *>(area), static_cast<QAbstractSeries *>(line) }) {
        series->attachAxis(grid);
        series->attachAxis(monthsAxis);
    }
    setChart(chart);
    applyTheme();
}

QStringList RevenueChart::amountLabels() const
{
    for (QAbstractAxis *axis : chart()->axes(Qt::Vertical))
        if (auto *labels = qobject_cast<QCategoryAxis *>(axis))
            return labels->categoriesLabels();
    return {};
}

std::pair<qreal, qreal> RevenueChart::xRange() const
{
    for (QAbstractAxis *axis : chart()->axes(Qt::Horizontal))
        if (auto *months = qobject_cast<QCategoryAxis *>(axis))
            return { months->min(), months->max() };
    return {};
}

QStringList RevenueChart::monthLabels() const
{
    for (QAbstractAxis *axis : chart()->axes(Qt::Horizontal))
        if (auto *months = qobject_cast<QCategoryAxis *>(axis))
            return months->categoriesLabels();
    return {};
}

void RevenueChart::paintEvent(QPaintEvent *event)
{
    QChartView::paintEvent(event);
    // The months stand drawn at once; what changes after the first frame (a resize, a theme)
    // moves over 150 ms.
    if (chart()->animationOptions() == QChart::NoAnimation)
        chart()->setAnimationOptions(QChart::SeriesAnimations);
}

void RevenueChart::changeEvent(QEvent *event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        applyTheme();
}

void RevenueChart::applyTheme()
{
    const ui::Theme &theme = ui::theme();
    const QColor primary = theme.colors.primary;
    const QColor gridColour = theme.colors.outlineVariant.isValid() ? theme.colors.outlineVariant
                                                                    : theme.colors.onBackground;
    const QFont labelFont = theme.font(theme.text.labelSmall);
    for (QAbstractSeries *series : chart()->series()) {
        if (auto *area = qobject_cast<QAreaSeries *>(series)) {
            area->setPen(Qt::NoPen);
            area->setBrush(ui::withAlpha(primary, kFillOpacity));
        } else if (auto *line = qobject_cast<QLineSeries *>(series)) {
            QPen pen(primary, kLineWidth);
            line->setPen(pen);
            line->setColor(primary);
            line->setBrush(primary);
        }
    }
    for (QAbstractAxis *axis : chart()->axes()) {
        axis->setLabelsFont(labelFont);
        axis->setLabelsColor(theme.colors.onSurfaceVariant);
        axis->setGridLineColor(gridColour);
        axis->setGridLinePen(QPen(gridColour, 1));
    }
}
