#include "presentation/features/crm/widgets/kanban/kanban_card_delegate.h"

#include "presentation/features/crm/widgets/kanban/kanban_column_model.h"

#include "ui/theme.h"

#include <QPainter>

namespace {

constexpr int kPaintedCardsKilobytes = 64 * 1024;

KanbanCardHitAreas movedBy(KanbanCardHitAreas areas, const QPointF &offset)
{
    areas.card.translate(offset);
    if (!areas.reorderHandle.isNull())
        areas.reorderHandle.translate(offset);
    if (!areas.retryPill.isNull())
        areas.retryPill.translate(offset);
    return areas;
}

} // namespace

KanbanCardDelegate::KanbanCardDelegate(const KanbanCardContext &context, QObject *parent)
    : QStyledItemDelegate(parent)
    , _context(context)
    , _painted(kPaintedCardsKilobytes)
{ }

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
    const auto *model = static_cast<const KanbanColumnModel *>(index.model());
    const Project &project = model->project(index.row());
    const KanbanCardOptions options = optionsFor(index);
    const QSize size(option.rect.width(), option.rect.height() - ProjectKanbanCard::kGap);
    const qreal ratio = painter->device()->devicePixelRatioF();
    const size_t key = qHashMulti(0, qHash(project), options.isPending, size.width(), size.height(),
        ui::theme().isDark(), ratio);
    const PaintedCard *painted = _painted.object(key);
    if (!painted) {
        // A margin around the card keeps its shadow.
        auto *card = new PaintedCard;
        card->pixmap = QPixmap((QSizeF(size.width() + 8, size.height() + 8) * ratio).toSize());
        card->pixmap.setDevicePixelRatio(ratio);
        card->pixmap.fill(Qt::transparent);
        QPainter cardPainter(&card->pixmap);
        card->areas
            = ProjectKanbanCard(project, _context.prefs, options, *_context.l10n)
                  .paint(cardPainter, QRectF(4, 2, size.width(), size.height()), _context.pictures);
        cardPainter.end();
        card->areas = movedBy(card->areas, QPointF(-4, -2));
        const int cost = int(card->pixmap.width() * card->pixmap.height() * 4 / 1024) + 1;
        painted = card;
        _painted.insert(key, card, cost);
    }
    painter->save();
    if (index.row() == _liftedRow)
        painter->setOpacity(0.3);
    painter->drawPixmap(QPointF(option.rect.left() - 4, option.rect.top() - 2), painted->pixmap);
    painter->restore();
    _areas.insert(index.row(), movedBy(painted->areas, QPointF(option.rect.topLeft())));
}

QSize KanbanCardDelegate::sizeHint(
    const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(option);
    const int width = _context.cardWidth;
    const auto *model = static_cast<const KanbanColumnModel *>(index.model());
    const Project &project = model->project(index.row());
    const KanbanCardOptions options = optionsFor(index);
    const size_t key = qHashMulti(0, qHash(project), options.isPending, width, _context.compact);
    auto found = _heights.constFind(key);
    if (found == _heights.cend()) {
        const ProjectKanbanCard card(project, _context.prefs, options, *_context.l10n);
        found = _heights.insert(key, card.heightForWidth(width) + ProjectKanbanCard::kGap);
    }
    return { width, *found };
}

void KanbanCardDelegate::forgetSizes()
{
    _heights.clear();
    _areas.clear();
    _painted.clear();
}
