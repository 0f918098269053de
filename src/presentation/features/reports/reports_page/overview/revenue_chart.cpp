/*
 * Draws monthly revenue with Qt Charts and keeps the chart fitted and themed as its widget
 * changes. The constructor puts month i at x = i, rounds the amount axis up to whole grid
 * intervals and lays two vertical axes over each other, one drawing the grid lines and the other
 * writing the amounts. A resize widens the axis ranges by a few pixels' worth of units, worked out
 * from _months and _top, so these two must keep matching what was plotted. Colours and fonts are
 * kept apart from the geometry in applyTheme, which runs at construction and again on palette or
 * style changes.
 */
#include "presentation/features/reports/reports_page/overview/revenue_chart.h"

#include "ui/theme.h"

#include <QDate>
#include <QEasingCurve>
#include <QEvent>
#include <QLocale>
#include <QResizeEvent>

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
// What a dot needs beyond its point, its outline and a pixel more, so that no edge of the plot
// cuts one: the highest month's at the top, a zero month's at the foot, the end months' at the
// sides.
constexpr qreal kDotRoom = kPointSize / 2 + 3;
constexpr int kLastLabelRoom = 16;

double largestAmount(const QList<RevenueMonth> &months)
{
    // Starts at zero, so an empty list or months without a positive amount give 0, never a
    // negative top.
    double largest = 0;
    for (const RevenueMonth &month : months)
        largest = std::max(largest, month.amount);
    return largest;
}

} // namespace

// Works in two passes: the first names each month from its date, the second tells apart backend
// labels that repeat. November 2023 to January 2024 in English gives "Nov<br>2023", "Dec",
// "Jan<br>2024".
QStringList revenueMonthLabels(const QList<RevenueMonth> &months, const QLocale &language)
{
    QStringList labels;
    QDate previous;
    for (const RevenueMonth &month : months) {
        // Cutting to seven characters lets "2024-03" and "2024-03-15" both parse as the first of
        // March. A month that fails to parse keeps its backend label and leaves `previous` alone,
        // so it does not affect where a year starts.
        const QDate first = QDate::fromString(month.month.left(7) + u"-01"_s, Qt::ISODate);
        if (!first.isValid()) {
            labels.append(month.label);
            continue;
        }
        QString name = language.standaloneMonthName(first.month(), QLocale::ShortFormat);
        // Short names end in a full stop in some languages, and some are written in lower case:
        // French "janv." becomes "Janv".
        if (name.endsWith(u'.'))
            name.chop(1);
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        const bool startsYear
            = !previous.isValid() || first.month() == 1 || first.year() != previous.year();
        const QString withYear = name + u"<br>"_s + QString::number(first.year());
        // The axis keeps one month of each label: a month met again wears its year too.
        labels.append(startsYear || labels.contains(name) ? withYear : name);
        previous = first;
    }
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // A label that the first pass wrote differently from the backend's fails the first test
        // and is left alone. The length test makes sure that left(4) takes a whole year.
        if (labels[i] == months[i].label && labels.count(months[i].label) > 1
            && months[i].month.size() >= 4)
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

RevenueChart::RevenueChart(const QList<RevenueMonth> &months, const ReportMoney &money,
    const QLocale &language, QWidget *parent)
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
    // Room at the right for the last month's label, which stands centred on the plot's edge.
    chart->setMargins(QMargins(0, 0, kLastLabelRoom, 0));
    chart->setAnimationDuration(kAnimationMs);
    chart->setAnimationEasingCurve(QEasingCurve(QEasingCurve::Linear));

    auto *line = new QLineSeries;
    auto *upper = new QLineSeries;
    // The fill stands on zero: the plot reaches below it to hold a zero month's dot whole.
    auto *lower = new QLineSeries;
    for (qsizetype i = 0; i < months.size(); ++i) {
        line->append(qreal(i), months[i].amount);
        upper->append(qreal(i), months[i].amount);
        lower->append(qreal(i), 0);
    }
    line->setPointsVisible(true);
    line->setMarkerSize(kPointSize);
    auto *area = new QAreaSeries(upper, lower);
    chart->addSeries(area);
    chart->addSeries(line);

    const double interval = revenueGridInterval(months);
    // Rounds up to a whole interval so that the highest grid line closes the plot: a largest
    // amount of 4300 has interval 2000, ceil(2.15) = 3 and top 6000. With zero amounts the max
    // keeps one interval, so the axis never has an empty range.
    const double top = std::max(interval, std::ceil(largestAmount(months) / interval) * interval);
    _top = top;
    auto *grid = new QValueAxis;
    grid->setRange(0, top);
    // Dynamic ticks stand at multiples of the interval counted from the anchor, so the grid lines
    // stay on 0, 2000, 4000 when resizeEvent widens the range past them.
    grid->setTickType(QValueAxis::TicksDynamic);
    grid->setTickAnchor(0);
    grid->setTickInterval(interval);
    grid->setLabelsVisible(false);
    grid->setLineVisible(false);
    grid->setMinorGridLineVisible(false);
    // No series is attached to this axis; it only writes text. Its range must equal the grid's at
    // all times, or the amounts drift away from their lines.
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
    // A single point would leave a range of no width, so it is centred between -1 and 1. With no
    // months, size() - 1 is -1 and the max gives 0 to 1.
    if (months.size() == 1)
        monthsAxis->setRange(-1, 1);
    else
        monthsAxis->setRange(0, std::max<qsizetype>(months.size() - 1, 1));
    const QStringList labels = revenueMonthLabels(months, language);
    for (qsizetype i = 0; i < labels.size(); ++i)
        monthsAxis->append(labels[i], qreal(i));
    monthsAxis->setGridLineVisible(false);
    monthsAxis->setLineVisible(false);

    chart->addAxis(grid, Qt::AlignLeft);
    chart->addAxis(amounts, Qt::AlignLeft);
    chart->addAxis(monthsAxis, Qt::AlignBottom);
    // Series and axes must already belong to the chart before they are attached to each other.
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
    // QCategoryAxis derives from QValueAxis, so the cast has to ask for the category type to pass
    // over the grid axis.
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

void RevenueChart::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    // Read after the base class has laid the chart out for the new size. An empty plot would make
    // the divisions below divide by zero.
    const QRectF plot = chart()->plotArea();
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    // Turns kDotRoom's 7 pixels into axis units: 12 months over 550 pixels give 7 * 11 / 550 =
    // 0.14 of a month at each side, and a top of 6000 over 150 pixels gives 280 above and below.
    // Starting from the span and _top, not from the current ranges, keeps repeated resizes from
    // adding up.
    const qreal span = qreal(std::max<qsizetype>(_months.size() - 1, 1));
    const qreal across = _months.size() > 1 ? kDotRoom * span / plot.width() : 0;
    const qreal upright = kDotRoom * _top / plot.height();
    for (QAbstractAxis *axis : chart()->axes(Qt::Horizontal))
        if (_months.size() > 1)
            axis->setRange(-across, span + across);
    // Covers both vertical axes, which keeps the amounts level with the grid lines.
    for (QAbstractAxis *axis : chart()->axes(Qt::Vertical))
        axis->setRange(-upright, _top + upright);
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
    // Only the area and the line were added to the chart; the area's two edge series do not appear
    // here. The area gets no pen, so its outline does not double the line.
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
