#pragma once

#include "presentation/common/projects/kanban_card/project_kanban_card.h"

#include <QCache>
#include <QPixmap>

/// The pictures of a board's painted cards, kept for all its columns within one budget: the card
/// shown least recently goes first, so the memory stays the same however far the board scrolls.
class KanbanPaintedCards {
public:
    /// A card painted once, with its controls' places relative to its top left corner.
    struct Card {
        QPixmap pixmap;
        KanbanCardHitAreas areas;
    };

    /// About a hundred cards at the usual width and scale: several screens of them.
    static constexpr qsizetype kBudgetKilobytes = 16 * 1024;

    explicit KanbanPaintedCards(qsizetype budgetKilobytes = kBudgetKilobytes)
        : _cards(budgetKilobytes)
    { }

    /// The card kept under the key, now the most recently shown; null when not kept.
    [[nodiscard]] const Card *find(size_t key) { return _cards.object(key); }
    /// Keeps the card and gives it back; a card larger than the whole budget is not kept, and
    /// the returned pointer then holds until the next call.
    const Card *keep(size_t key, Card card);
    void clear() { _cards.clear(); }
    [[nodiscard]] qsizetype keptKilobytes() const { return _cards.totalCost(); }

private:
    QCache<size_t, Card> _cards;
    Card _unkept;
};
