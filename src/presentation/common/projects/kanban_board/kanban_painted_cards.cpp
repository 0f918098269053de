/*
 * Stores a painted card under a cost in kilobytes and gives back a pointer to where it now lives.
 */
#include "presentation/common/projects/kanban_board/kanban_painted_cards.h"

const KanbanPaintedCards::Card *KanbanPaintedCards::keep(size_t key, Card card)
{
    // At 4 bytes a pixel, 512 x 256 costs 512 + 1; the extra 1 keeps a tiny card from costing
    // nothing.
    const auto cost = qsizetype(qint64(card.pixmap.width()) * card.pixmap.height() * 4 / 1024) + 1;
    // QCache deletes at once an object that costs more than its limit, which would leave the
    // returned pointer dangling.
    if (cost > _cards.maxCost()) {
        _unkept = std::move(card);
        return &_unkept;
    }
    auto *stored = new Card(std::move(card));
    _cards.insert(key, stored, cost);
    return stored;
}
