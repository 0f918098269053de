/*
 * Chooses a column count from the page width and spreads cards over equal columns. Arranging
 * measures the cards not hidden on purpose, has shortestColumnPlaces pick their columns, and
 * rebuilds the column layouts only when the result differs from the kept columns, cards and
 * places.
 */
#include "presentation/common/widgets/page/detail_page_grid.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kDetailGridMaxColumns = 4;
constexpr int kDetailGridColumnStep = 396;
constexpr int kDetailGridPagePadding = 24;
constexpr int kDetailGridGap = 16;

int cardHeightAt(QWidget *card, int width)
{
    return card->hasHeightForWidth() ? card->heightForWidth(width) : card->sizeHint().height();
}

// Qt also reports a widget that was never shown as hidden; the attribute is set by an explicit
// show or hide, so cards still waiting for their first show are measured.
bool hiddenOnPurpose(const QWidget *card)
{
    return card->isHidden() && card->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

} // namespace

int detailPageColumns(int width, bool rowsLayout)
{
    if (rowsLayout)
        return 1;
    // The last column needs no gap, so one is added before dividing: 1200 gives 1168 / 396 = 2,
    // 1220 gives 1188 / 396 = 3.
    const int fitting
        = (width - 2 * kDetailGridPagePadding + kDetailGridGap) / kDetailGridColumnStep;
    return std::clamp(fitting, 1, kDetailGridMaxColumns);
}

QList<int> shortestColumnPlaces(const QList<int> &heights, int columns, int spacing)
{
    // At least one column, since the smallest element of an empty list could not be dereferenced.
    QList<int> reach(std::max(columns, 1), 0);
    QList<int> places;
    places.reserve(heights.size());
    for (int height : heights) {
        // Heights 100, 50, 30 in 2 columns with spacing 16 go to 0, 1, 1, as the second column
        // then reaches 50 + 16 + 30 = 96.
        const auto shortest = std::min_element(reach.begin(), reach.end());
        const int column = int(std::distance(reach.begin(), shortest));
        *shortest += (*shortest > 0 ? spacing : 0) + height;
        places.append(column);
    }
    return places;
}

DetailCardsMasonry::DetailCardsMasonry(QWidget *parent)
    : QWidget(parent)
    , _row(new QHBoxLayout(this))
{
    _row->setContentsMargins({});
    _row->setSpacing(kDetailGridGap);
}

DetailCardsMasonry::DetailCardsMasonry(
    const QList<QWidget *> &cards, int columns, int columnWidth, QWidget *parent)
    : DetailCardsMasonry(parent)
{
    arrange(cards, columns, columnWidth);
}

void DetailCardsMasonry::arrange(const QList<QWidget *> &cards, int columns, int columnWidth)
{
    columns = std::max(columns, 1);
    QList<int> heights;
    for (QWidget *card : cards)
        if (!hiddenOnPurpose(card))
            heights.append(cardHeightAt(card, columnWidth));
    const QList<int> shown = shortestColumnPlaces(heights, columns, kDetailGridGap);
    QList<int> places;
    qsizetype next = 0;
    // Only measured cards have an entry in shown, so next moves on for those alone.
    for (QWidget *card : cards)
        places.append(hiddenOnPurpose(card) ? 0 : shown.at(next++));
    if (columns == _columns && cards == _cards && places == _places)
        return;
    _columns = columns;
    _cards = cards;
    _places = places;
    // Layouts do not own their widgets: the cards outlive the old columns and are added to the new
    // ones.
    while (QLayoutItem *stack = _row->takeAt(0))
        delete stack;
    QList<QVBoxLayout *> stacks;
    for (int i = 0; i < _columns; ++i) {
        auto *stack = new QVBoxLayout;
        stack->setSpacing(kDetailGridGap);
        _row->addLayout(stack, 1);
        stacks.append(stack);
    }
    for (qsizetype i = 0; i < cards.size(); ++i)
        stacks[places[i]]->addWidget(cards[i]);
    // The stretch takes the spare height of a shorter column, keeping its cards at the top.
    for (QVBoxLayout *stack : stacks)
        stack->addStretch(1);
}
