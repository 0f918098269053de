/*
 * Measures and paints a column's cards by building a short-lived `ProjectKanbanCard` for a row.
 * Heights are cached for layout, and painting records where a row's clickable areas ended up for
 * later hit tests. The shared context is held by reference, so it must outlive the delegate.
 */
#include "presentation/features/crm/widgets/kanban/kanban_card_delegate.h"

#include "presentation/features/crm/widgets/kanban/kanban_column_model.h"

#include <QPainter>

KanbanCardDelegate::KanbanCardDelegate(const KanbanCardContext &context, QObject *parent)
    : QStyledItemDelegate(parent)
    , _context(context)
{ }

// Used for both measuring and painting, so that a card is drawn with the options its height was
// worked out for.
KanbanCardOptions KanbanCardDelegate::optionsFor(const QModelIndex &index) const
{
    return { .compact = _context.compact,
        .showDaysInStage = !_context.compact,
        .showCounts = !_context.compact,
        .isPending = index.data(KanbanColumnModel::PendingRole).toBool(),
        .reorderable = true };
}

void KanbanCardDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The cast is unchecked: the view must show a `KanbanColumnModel` directly, with no proxy
    // model between.
    const auto *model = static_cast<const KanbanColumnModel *>(index.model());
    const ProjectKanbanCard card(
        model->project(index.row()), _context.prefs, optionsFor(index), *_context.l10n);
    // The gap under the card belongs to the row; `sizeHint` adds the same amount.
    const QRectF box(option.rect.left(), option.rect.top(), option.rect.width(),
        option.rect.height() - ProjectKanbanCard::kGap);
    painter->save();
    if (index.row() == _liftedRow)
        painter->setOpacity(0.3);
    _areas.insert(index.row(), card.paint(*painter, box, _context.pictures));
    painter->restore();
}

QSize KanbanCardDelegate::sizeHint(
    const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(option);
    const int width = _context.cardWidth;
    // Card key and width, such as "abc@306". A change of the look settings or language is not part
    // of it and needs `forgetSizes()`.
    const QString key
        = index.data(KanbanColumnModel::KeyRole).toString() + u'@' + QString::number(width);
    auto found = _heights.constFind(key);
    if (found == _heights.cend()) {
        const auto *model = static_cast<const KanbanColumnModel *>(index.model());
        const ProjectKanbanCard card(
            model->project(index.row()), _context.prefs, optionsFor(index), *_context.l10n);
        found = _heights.insert(key, card.heightForWidth(width) + ProjectKanbanCard::kGap);
    }
    return { width, *found };
}

void KanbanCardDelegate::forgetSizes()
{
    _heights.clear();
    _areas.clear();
}
