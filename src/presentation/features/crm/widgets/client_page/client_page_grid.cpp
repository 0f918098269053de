/*
 * Works out how many columns the client page has and spreads its cards over them. The masonry
 * measures the cards at the column width, lets `shortestColumnPlaces` choose a column for each,
 * and stacks them in that order. This happens once, in the constructor, so another width or column
 * count needs a new widget.
 */
#include "presentation/features/crm/widgets/client_page/client_page_grid.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kClientGridMaxColumns = 4;
// A column of 380 and the gap of 16 after it.
constexpr int kClientGridColumnStep = 396;
constexpr int kClientGridPagePadding = 24;
constexpr int kClientGridGap = 16;

int cardHeightAt(QWidget *card, int width)
{
    return card->hasHeightForWidth() ? card->heightForWidth(width) : card->sizeHint().height();
}

} // namespace

int clientPageColumns(int width, bool rowsLayout)
{
    if (rowsLayout)
        return 1;
    // The last column has no gap after it, so one gap is added before dividing: 1220 gives (1220 -
    // 48 + 16) / 396 = 3 columns, 1219 gives 2.
    const int fitting
        = (width - 2 * kClientGridPagePadding + kClientGridGap) / kClientGridColumnStep;
    return std::clamp(fitting, 1, kClientGridMaxColumns);
}

QList<int> shortestColumnPlaces(const QList<int> &heights, int columns, int spacing)
{
    QList<int> reach(std::max(columns, 1), 0);
    QList<int> places;
    places.reserve(heights.size());
    for (int height : heights) {
        // Heights 100, 50 and 30 in two columns with spacing 16 go to 0, 1 and 1: the second
        // column reaches 50, then 50 + 16 + 30 = 96. The first card of a column adds no spacing.
        const auto shortest = std::min_element(reach.begin(), reach.end());
        const int column = int(std::distance(reach.begin(), shortest));
        *shortest += (*shortest > 0 ? spacing : 0) + height;
        places.append(column);
    }
    return places;
}

ClientCardsMasonry::ClientCardsMasonry(
    const QList<QWidget *> &cards, int columns, int columnWidth, QWidget *parent)
    : QWidget(parent)
    , _columns(std::max(columns, 1))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(kClientGridGap);
    QList<QVBoxLayout *> stacks;
    for (int i = 0; i < _columns; ++i) {
        auto *stack = new QVBoxLayout;
        stack->setSpacing(kClientGridGap);
        row->addLayout(stack, 1);
        stacks.append(stack);
    }
    QList<int> heights;
    for (QWidget *card : cards)
        heights.append(cardHeightAt(card, columnWidth));
    const QList<int> places = shortestColumnPlaces(heights, _columns, kClientGridGap);
    for (qsizetype i = 0; i < cards.size(); ++i)
        stacks[places[i]]->addWidget(cards[i]);
    // Takes up the spare height under shorter columns, so their cards stay at the top.
    for (QVBoxLayout *stack : stacks)
        stack->addStretch(1);
}
