/*
 * Holds the queue's rows with their ticks in a list model and paints each row as a card. The model
 * keeps the chosen order ids as a set beside the rows and answers the check state from it, so a
 * tick belongs to an order and not to a position. The delegate reads rows and texts straight from
 * QueueRowsModel, and takes tick and enabled state through the index. sizeHint and paint must
 * agree on fonts and spacing, since paint lays its three lines out in the height sizeHint asked
 * for.
 */
#include "presentation/features/integrations/quickbooks/export_queue/queue_item_tile.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/painted_text.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/integrations/quickbooks/shared/card_list.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// One set of fonts for measuring and painting, so the line heights are the same in both.
struct TileFonts {
    QFont title;
    QFont body;
    QFont amount;
    QFont badge;
};

TileFonts tileFonts(const ui::Theme &theme)
{
    return { .title = theme.font(theme.text.titleSmall.withWeight(600)),
        .body = theme.font(theme.text.bodyMedium),
        .amount = theme.font(theme.text.bodyMedium.withWeight(600)),
        .badge = theme.font(theme.text.labelSmall) };
}

// The text and colour of a row's status mark.
std::pair<QString, QColor> statusMark(const QueueTileTexts &texts, const QString &status)
{
    // The comparison is exact and case-sensitive; any other status is shown as it came,
    // untranslated and in grey.
    if (status == u"pending"_s)
        return { texts.pending, argb(fixedcolors::kUmber) };
    if (status == u"failed"_s)
        return { texts.failed, argb(fixedcolors::kBrick) };
    if (status == u"success"_s)
        return { texts.success, argb(fixedcolors::kForest) };
    return { status, argb(fixedcolors::kGrey500) };
}

void paintCheck(
    QPainter &painter, const QRectF &box, bool ticked, bool enabled, const ui::Theme &theme)
{
    const qreal radius = theme.spacing.xxs;
    // The enabled state changes only the outline of an unticked box; a ticked one looks the same
    // either way.
    const QColor edge
        = enabled ? theme.colors.onSurfaceVariant : ui::withAlpha(theme.colors.onSurface, 0.38);
    if (!ticked) {
        painter.setPen(QPen(edge, theme.spacing.xxs));
        painter.setBrush(Qt::NoBrush);
        // A stroke is centred on its path, so the inset makes room for its outer half.
        painter.drawPath(ui::roundedPath(box.adjusted(1, 1, -1, -1), radius));
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.colors.primary);
    painter.drawPath(ui::roundedPath(box, radius));
    QPainterPath mark;
    // The tick's points are fractions of the box, so it scales along: in a box of 20 by 20 they
    // lie at (4.4, 10.4), (8.4, 14.4) and (15.6, 6).
    mark.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
    mark.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
    mark.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.30);
    painter.setPen(QPen(
        theme.colors.onPrimary, theme.spacing.xxs, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(mark);
}

} // namespace

QueueRowsModel::QueueRowsModel(QueueTileTexts texts, QObject *parent)
    : QAbstractListModel(parent)
    , _texts(std::move(texts))
{ }

// Replaces rows and ticks within one reset, so a view never sees the new rows with the old ticks.
void QueueRowsModel::setRows(QList<QueueRow> rows, const QStringList &selection)
{
    beginResetModel();
    _rows = std::move(rows);
    _selected = QSet<QString>(selection.begin(), selection.end());
    endResetModel();
}

// Announces a changed check state instead of a reset, so the view keeps its scroll position.
void QueueRowsModel::setSelection(const QStringList &selection)
{
    _selected = QSet<QString>(selection.begin(), selection.end());
    // With no rows the last index would be -1, which is no valid range to announce.
    if (!_rows.isEmpty())
        emit dataChanged(index(0), index(int(_rows.size()) - 1), { Qt::CheckStateRole });
}

QString QueueRowsModel::titleOf(int row) const
{
    const QueueRow &queued = _rows.at(row);
    // Positions are counted from 1 for the reader: row 0 without a title asks for the text of
    // position 1. Without an `untitled` function the title stays empty.
    return queued.title.isEmpty() && _texts.untitled ? _texts.untitled(row + 1) : queued.title;
}

int QueueRowsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant QueueRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _rows.size())
        return {};
    const QueueRow &row = _rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return titleOf(index.row());
    case Qt::CheckStateRole:
        // Looked up by order id, so two rows of the same order are ticked together.
        return _selected.contains(row.orderId) ? Qt::Checked : Qt::Unchecked;
    case Qt::UserRole:
        // The order id is how a view gets from an index to the order; it is empty for a row that
        // names none.
        return row.orderId;
    default:
        return {};
    }
}

// Rows are enabled but never selectable in Qt's sense: choosing is the tick held in _selected,
// apart from the view's own selection.
Qt::ItemFlags QueueRowsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= _rows.size())
        return Qt::NoItemFlags;
    // A row that names no order can be seen but not chosen.
    Qt::ItemFlags flags = Qt::ItemNeverHasChildren;
    if (!_rows.at(index.row()).orderId.isEmpty())
        flags |= Qt::ItemIsEnabled;
    return flags;
}

QueueItemTile::QueueItemTile(QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , _view(view)
{ }

// Gives the same height for each row, whatever its content, since only fonts and spacing count.
QSize QueueItemTile::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    const int width = _view ? listCardWidth(*_view) : option.rect.width();
    const ui::Theme &theme = ui::theme();
    const TileFonts fonts = tileFonts(theme);
    const int lines = QFontMetrics(fonts.title).height() + QFontMetrics(fonts.body).height()
        + QFontMetrics(fonts.amount).height();
    // Three text lines, two gaps between them, the card's padding above and below, and the gap
    // under the card. If the lines were 20 each with xs 4, sm 8 and md 12, that makes 60 + 8 + 24
    // + 8 = 100.
    const int height = lines + 2 * theme.spacing.xs + 2 * theme.spacing.md + theme.spacing.sm;
    return { width, height };
}

// Paints from back to front: card, hover layer, check box, then the three lines, with `top` moving
// down after each of the first two.
void QueueItemTile::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const QueueRowsModel *>(index.model());
    // Rows and texts come from this model class alone, so behind a proxy model nothing would be
    // painted.
    if (!model)
        return;
    const ui::Theme &theme = ui::theme();
    const TileFonts fonts = tileFonts(theme);
    const QueueRow &row = model->rows().at(index.row());
    const QueueTileTexts &texts = model->texts();
    const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    const bool enabled = index.flags().testFlag(Qt::ItemIsEnabled);

    // Paired with the restore at the end, so pen, brush and render hint don't leak into the next
    // row.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Leaves free at the bottom the gap that sizeHint added, which separates the cards.
    const QRect card = option.rect.adjusted(0, 0, 0, -theme.spacing.sm);
    painter->setPen(QPen(theme.colors.outlineVariant, 1));
    painter->setBrush(theme.colors.surfaceContainerLow);
    // Half a pixel of inset puts the one-pixel outline on pixel centres, which keeps it sharp
    // under antialiasing.
    painter->drawPath(
        ui::roundedPath(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), theme.spacing.md));
    // Only rows that can be chosen react to the pointer.
    if (option.state.testFlag(QStyle::State_MouseOver) && enabled)
        ui::paintStateLayer(*painter, ui::roundedPath(QRectF(card), theme.spacing.md),
            theme.colors.onSurface, 0.08);

    const QRect inner
        = card.adjusted(theme.spacing.md, theme.spacing.md, -theme.spacing.md, -theme.spacing.md);
    const int box = theme.spacing.lg + theme.spacing.xxs;
    // The box is centred on the height of the whole card, not on the title line.
    paintCheck(*painter, QRectF(inner.left(), inner.center().y() - box / 2.0, box, box), ticked,
        enabled, theme);

    const int left = inner.left() + box + theme.spacing.md;
    const int titleHeight = QFontMetrics(fonts.title).height();
    const int bodyHeight = QFontMetrics(fonts.body).height();
    const int amountHeight = QFontMetrics(fonts.amount).height();
    int top = inner.top();

    // The status mark, then the title in the room left of it.
    const auto [statusText, statusColor] = statusMark(texts, row.status);
    const BadgeColors badge = tonalPair(statusColor, theme.isDark());
    const int badgeWidth = paintedTextWidth(fonts.badge, statusText) + 2 * theme.spacing.sm;
    // QRect::right() is left + width - 1, hence the + 1: with a right edge of 99 and a width of 30
    // the badge starts at 70 and covers 70 to 99.
    const QRect badgeRect(inner.right() - badgeWidth + 1, top, badgeWidth, titleHeight);
    painter->setPen(QPen(badge.foreground, 1));
    painter->setBrush(badge.background);
    painter->drawPath(
        ui::roundedPath(QRectF(badgeRect).adjusted(0.5, 0.5, -0.5, -0.5), titleHeight / 2.0));
    drawPaintedText(
        *painter, badgeRect, statusText, fonts.badge, badge.foreground, Qt::AlignCenter);
    // The badge is measured first because the title gets only the width that remains before it.
    drawPaintedText(*painter,
        QRect(left, top, badgeRect.left() - theme.spacing.sm - left, titleHeight),
        model->titleOf(index.row()), fonts.title, theme.colors.onSurface,
        Qt::AlignLeft | Qt::AlignVCenter);
    // This step and the one after the client line are the two xs gaps counted in sizeHint.
    top += titleHeight + theme.spacing.xs;

    const QColor muted = theme.colors.onSurfaceVariant;
    const int icon = bodyHeight - theme.spacing.xxs;
    ui::paintIcon(
        *painter, QRectF(left, top + (bodyHeight - icon) / 2.0, icon, icon), u"person"_s, muted);
    const int clientLeft = left + icon + theme.spacing.xs;
    // The + 1 makes the rectangle reach the inner edge's last pixel, as with the badge.
    drawPaintedText(*painter, QRect(clientLeft, top, inner.right() - clientLeft + 1, bodyHeight),
        row.clientName.isEmpty() ? texts.unknownClient : row.clientName, fonts.body, muted,
        Qt::AlignLeft | Qt::AlignVCenter);
    top += bodyHeight + theme.spacing.xs;

    // Without a money function the amount is empty and takes no width.
    const QString amount = texts.money ? texts.money(row.amount) : QString();
    const int amountWidth = paintedTextWidth(fonts.amount, amount);
    drawPaintedText(*painter, QRect(left, top, amountWidth, amountHeight), amount, fonts.amount,
        theme.colors.primary, Qt::AlignLeft | Qt::AlignVCenter);
    // The date is right-aligned in the room after the amount; a row without a readable time leaves
    // that room blank.
    if (row.createdAt && texts.date) {
        const int dateLeft = left + amountWidth + theme.spacing.md;
        drawPaintedText(*painter, QRect(dateLeft, top, inner.right() - dateLeft + 1, amountHeight),
            texts.date(*row.createdAt), fonts.body, muted, Qt::AlignRight | Qt::AlignVCenter);
    }
    painter->restore();
}
