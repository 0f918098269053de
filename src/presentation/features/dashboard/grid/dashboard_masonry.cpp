#include "presentation/features/dashboard/grid/dashboard_masonry.h"

#include "presentation/features/dashboard/grid/dashboard_grid_rows.h"

#include <QEvent>

#include <algorithm>

namespace {

int cardHeightAt(const QWidget *card, int width)
{
    return card->hasHeightForWidth() ? card->heightForWidth(width) : card->sizeHint().height();
}

} // namespace

DashboardMasonry::DashboardMasonry(int columns, int spacing, QWidget *parent)
    : QWidget(parent)
    , _columns(qMax(1, columns))
    , _spacing(spacing)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void DashboardMasonry::addCard(QWidget *card)
{
    card->setParent(this);
    card->installEventFilter(this);
    card->show();
    _cards.append(card);
    updateGeometry();
    place();
}

int DashboardMasonry::columnWidth(int width) const
{
    return qMax(0, (width - (_columns - 1) * _spacing) / _columns);
}

QList<int> DashboardMasonry::heightsAt(int columnWidth) const
{
    QList<int> heights;
    for (const QWidget *card : _cards)
        heights.append(cardHeightAt(card, columnWidth));
    return heights;
}

int DashboardMasonry::heightForWidth(int width) const
{
    const QList<int> heights = heightsAt(columnWidth(width));
    const QList<int> placed = masonryColumns(heights, _columns, _spacing);
    QList<int> filled(_columns, 0);
    for (int i = 0; i < heights.size(); ++i)
        filled[placed[i]] += heights[i] + _spacing;
    const int tallest = *std::max_element(filled.begin(), filled.end());
    return qMax(0, tallest - _spacing);
}

QSize DashboardMasonry::sizeHint() const
{
    const int width = qMax(this->width(), 300 * _columns);
    return { width, heightForWidth(width) };
}

QSize DashboardMasonry::minimumSizeHint() const
{
    return { 0, heightForWidth(width()) };
}

bool DashboardMasonry::eventFilter(QObject *watched, QEvent *event)
{
    // A card that folds or fills lays itself out anew; the run follows once it has.
    if (event->type() == QEvent::LayoutRequest && _cards.contains(static_cast<QWidget *>(watched)))
        QMetaObject::invokeMethod(
            this, [this] { relayout(); }, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void DashboardMasonry::relayout()
{
    updateGeometry();
    place();
}

void DashboardMasonry::resizeEvent(QResizeEvent *event)
{
    place();
    QWidget::resizeEvent(event);
}

void DashboardMasonry::place()
{
    const int cell = columnWidth(width());
    const QList<int> heights = heightsAt(cell);
    const QList<int> placed = masonryColumns(heights, _columns, _spacing);
    QList<int> filled(_columns, 0);
    for (int i = 0; i < _cards.size(); ++i) {
        const int column = placed[i];
        _cards[i]->setGeometry(column * (cell + _spacing), filled[column], cell, heights[i]);
        filled[column] += heights[i] + _spacing;
    }
}
