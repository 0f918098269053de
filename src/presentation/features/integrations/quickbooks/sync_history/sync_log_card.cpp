/*
 * Lays out and paints sync log entries as cards in a list view. syncLogList puts together the
 * view, the model holding the entries and the delegate drawing them. The delegate takes whole
 * entries from the model by row, while the model's data() offers just a short text for the display
 * role. sizeHint and paint go through the same blocks in the same order, sharing the fonts and the
 * helpers for error lines, text width and ids; a change to one needs the same change in the other,
 * or cards are cut off or leave gaps.
 */
#include "presentation/features/integrations/quickbooks/sync_history/sync_log_card.h"

#include "core/services/timezone_service.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "presentation/common/widgets/colors/alert_colors.h"
#include "presentation/common/widgets/painted_text.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/integrations/quickbooks/shared/card_list.h"
#include "presentation/features/integrations/quickbooks/sync_history/sync_log_labels.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QListView>
#include <QPainter>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

// Fetched through cardFonts by both sizeHint and paint, so text is measured in the fonts it is
// drawn in.
struct CardFonts {
    QFont title;
    QFont body;
    QFont pill;
    QFont small;
};

CardFonts cardFonts(const ui::Theme &theme)
{
    return { .title = theme.font(theme.text.titleSmall.withWeight(600)),
        .body = theme.font(theme.text.bodyMedium),
        .pill = theme.font(theme.text.labelMedium.withWeight(700)),
        .small = theme.font(theme.text.bodySmall) };
}

// The error's room: its lines (at most two) in the alert's width.
int errorLines(const QFont &font, const QString &message, int width)
{
    // Compares the message's length on a single line with the room: in a width of 300, a message
    // of 280 takes one line, while 301 and 900 both take two, the excess being elided by
    // drawTwoLines.
    return QFontMetrics(font).horizontalAdvance(message) > width ? 2 : 1;
}

int alertTextWidth(int cardWidth, const ui::Theme &theme, const QFont &body)
{
    // The alert's icon is a square as tall as one line of text. Taken off the card are its own
    // padding, the alert box's padding, the icon and the gap after it: with md 16, sm 8, xs 4 and
    // a line of 20, a card of 400 leaves 400 - 32 - 16 - 20 - 4 = 328.
    const int icon = QFontMetrics(body).height();
    return cardWidth - 2 * theme.spacing.md - 2 * theme.spacing.sm - icon - theme.spacing.xs;
}

// Draws `text` in at most two lines into `box`, the second ending in an ellipsis when cut.
void drawTwoLines(QPainter &painter, const QRect &box, const QString &text, const QFont &font,
    const QColor &colour)
{
    const QFontMetrics metrics(font);
    // The layout serves only to find where the first line breaks; the drawing is done with plain
    // drawText calls.
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLineWidth(box.width());
    const int firstLength = first.textLength();
    layout.endLayout();
    painter.setFont(font);
    painter.setPen(colour);
    // Trimming drops the space at the break, so the second line does not start with an indent.
    const QString head = text.left(firstLength).trimmed();
    painter.drawText(QRect(box.left(), box.top(), box.width(), metrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, head);
    const QString rest = text.mid(firstLength).trimmed();
    // The whole text fitted on the first line.
    if (rest.isEmpty())
        return;
    painter.drawText(QRect(box.left(), box.top() + metrics.height(), box.width(), metrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(rest, Qt::ElideRight, box.width()));
}

} // namespace

QString syncLogIdsText(const QuickBooksSyncLog &entry, const AppLocalizations &l10n)
{
    // An id that is absent or empty is left out. With neither id the result is empty, which
    // sizeHint and paint both take to mean that the card has no id row.
    QStringList parts;
    if (entry.localId && !entry.localId->isEmpty())
        parts << texts::syncLogLocalId(l10n, shortLocalId(*entry.localId));
    if (entry.quickbooksId && !entry.quickbooksId->isEmpty())
        parts << u"QB: "_s + *entry.quickbooksId;
    return parts.join(u"   "_s);
}

SyncLogRowsModel::SyncLogRowsModel(
    std::function<QString(const QDateTime &)> time, const AppLocalizations &l10n, QObject *parent)
    : QAbstractListModel(parent)
    , _time(std::move(time))
    , _l10n(l10n)
{ }

void SyncLogRowsModel::setEntries(QList<QuickBooksSyncLog> entries)
{
    // The reset makes attached views drop their indexes and sizes; the entries may be swapped only
    // between these two calls.
    beginResetModel();
    _entries = std::move(entries);
    endResetModel();
}

QString SyncLogRowsModel::timeOf(const QuickBooksSyncLog &entry) const
{
    // Without a time function the text is empty, as calling an empty std::function would throw.
    return _time ? _time(entry.createdAt.toQDateTime()) : QString();
}

int SyncLogRowsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so an entry has no rows beneath it.
    return parent.isValid() ? 0 : int(_entries.size());
}

QVariant SyncLogRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _entries.size() || role != Qt::DisplayRole)
        return {};
    // The label of the kind and that of the outcome, joined by a dot; the card itself is painted
    // from the entry instead.
    const QuickBooksSyncLog &entry = _entries.at(index.row());
    return syncTypeMark(entry.syncType, _l10n).label + u" · "_s
        + syncStatusLabel(entry.status, _l10n);
}

SyncLogCard::SyncLogCard(QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , _view(view)
{ }

QSize SyncLogCard::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const SyncLogRowsModel *>(index.model());
    if (!model)
        return {};
    const ui::Theme &theme = ui::theme();
    const CardFonts fonts = cardFonts(theme);
    const QuickBooksSyncLog &entry = model->entries().at(index.row());
    // The width comes from the view where there is one, so it does not depend on the option's
    // rectangle.
    const int cardWidth = _view ? listCardWidth(*_view) : option.rect.width();
    const int body = QFontMetrics(fonts.body).height();
    // With md 16, sm 8 and lines of 20, the base is 32 + 20 + 8 + 20 = 80. A one-line error adds 8
    // + 16 + 20 = 44, and an id row with a line of 16 adds 8 + 16 = 24.
    int height
        = 2 * theme.spacing.md + QFontMetrics(fonts.title).height() + theme.spacing.sm + body;
    if (entry.errorMessage && !entry.errorMessage->isEmpty()) {
        const int width = alertTextWidth(cardWidth, theme, fonts.body);
        // One sm is the gap above the alert box, the other two its padding at top and bottom.
        height += theme.spacing.sm + 2 * theme.spacing.sm
            + errorLines(fonts.body, *entry.errorMessage, width) * body;
    }
    if (!syncLogIdsText(entry, model->l10n()).isEmpty())
        height += theme.spacing.sm + QFontMetrics(fonts.small).height();
    // The extra sm is the gap below the card, which paint takes off again: the 148 of the full
    // example becomes an item 156 high.
    return { cardWidth, height + theme.spacing.sm };
}

void SyncLogCard::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const SyncLogRowsModel *>(index.model());
    if (!model)
        return;
    const ui::Theme &theme = ui::theme();
    const CardFonts fonts = cardFonts(theme);
    const QuickBooksSyncLog &entry = model->entries().at(index.row());
    const QColor status = syncStatusColor(entry.status);
    const QColor muted = theme.colors.onSurfaceVariant;

    // The painter is shared with the view's other items, so the pen, brush and hints changed below
    // must be put back by the restore at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Leaves the gap to the next card unpainted.
    const QRect card = option.rect.adjusted(0, 0, 0, -theme.spacing.sm);
    // Half a pixel inwards puts the one-pixel outline on pixel centres, so it stays sharp and
    // inside the card.
    const QPainterPath shape
        = ui::roundedPath(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), theme.spacing.md);
    painter->setPen(QPen(theme.colors.outlineVariant, 1));
    painter->setBrush(theme.colors.surfaceContainerLow);
    painter->drawPath(shape);
    if (option.state.testFlag(QStyle::State_MouseOver))
        ui::paintStateLayer(*painter, shape, theme.colors.onSurface, 0.08);

    const QRect inner
        = card.adjusted(theme.spacing.md, theme.spacing.md, -theme.spacing.md, -theme.spacing.md);
    // The running upper edge of the next block; each block moves it on by its own height and the
    // gap.
    int top = inner.top();

    // Kind and status.
    const int titleHeight = QFontMetrics(fonts.title).height();
    const SyncLogMark type = syncTypeMark(entry.syncType, model->l10n());
    const BadgeColors pill = tonalPair(status, theme.isDark());
    const int icon = titleHeight;
    // The icon's shape tells the kind, while its colour is that of the status pill.
    ui::paintIcon(*painter, QRectF(inner.left(), top, icon, icon), type.icon, pill.foreground);
    const QString statusText = syncStatusLabel(entry.status, model->l10n());
    const int pillWidth = paintedTextWidth(fonts.pill, statusText) + 2 * theme.spacing.sm;
    // QRect::right() is the last column inside the rectangle, hence the + 1 that sets the pill
    // flush with the inner edge.
    const QRect pillRect(inner.right() - pillWidth + 1, top, pillWidth, titleHeight);
    painter->setPen(Qt::NoPen);
    painter->setBrush(pill.background);
    painter->drawPath(ui::roundedPath(QRectF(pillRect), theme.spacing.md));
    drawPaintedText(*painter, pillRect, statusText, fonts.pill, pill.foreground, Qt::AlignCenter);
    // The title gets what the icon and the pill leave between them, so a longer status label
    // narrows it.
    const int titleLeft = inner.left() + icon + theme.spacing.sm;
    drawPaintedText(*painter,
        QRect(titleLeft, top, pillRect.left() - theme.spacing.sm - titleLeft, titleHeight),
        type.label, fonts.title, theme.colors.onSurface, Qt::AlignLeft | Qt::AlignVCenter);
    top += titleHeight + theme.spacing.sm;

    // Direction and time.
    const int body = QFontMetrics(fonts.body).height();
    // The icon is smaller than the line by xxs, and half of that is added above it to centre it.
    const int small = body - theme.spacing.xxs;
    const SyncLogMark direction = syncDirectionMark(entry.direction, model->l10n());
    ui::paintIcon(*painter, QRectF(inner.left(), top + theme.spacing.xxs / 2.0, small, small),
        direction.icon, muted);
    int left = inner.left() + small + theme.spacing.xs;
    const int directionWidth = paintedTextWidth(fonts.body, direction.label);
    drawPaintedText(*painter, QRect(left, top, directionWidth, body), direction.label, fonts.body,
        muted, Qt::AlignLeft | Qt::AlignVCenter);
    left += directionWidth + theme.spacing.lg;
    ui::paintIcon(
        *painter, QRectF(left, top + theme.spacing.xxs / 2.0, small, small), u"schedule"_s, muted);
    left += small + theme.spacing.xs;
    // The time takes the rest of the row, with + 1 again because right() is inclusive.
    drawPaintedText(*painter, QRect(left, top, inner.right() - left + 1, body),
        model->timeOf(entry), fonts.body, muted, Qt::AlignLeft | Qt::AlignVCenter);
    top += body;

    // The failure.
    if (entry.errorMessage && !entry.errorMessage->isEmpty()) {
        top += theme.spacing.sm;
        const AlertColors alert = AlertColors::of(argb(fixedcolors::kRed500));
        const int width = alertTextWidth(option.rect.width(), theme, fonts.body);
        const int lines = errorLines(fonts.body, *entry.errorMessage, width);
        // The height matches what sizeHint reserves for the alert: the lines plus padding at top
        // and bottom.
        const QRect box(inner.left(), top, inner.width(), lines * body + 2 * theme.spacing.sm);
        painter->setPen(QPen(alert.border, 1));
        painter->setBrush(alert.fill);
        painter->drawPath(
            ui::roundedPath(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), theme.spacing.xs));
        ui::paintIcon(*painter,
            QRectF(box.left() + theme.spacing.sm, box.top() + theme.spacing.sm, body, body),
            u"error"_s, alert.foreground);
        const int textLeft = box.left() + theme.spacing.sm + body + theme.spacing.xs;
        drawTwoLines(*painter, QRect(textLeft, box.top() + theme.spacing.sm, width, lines * body),
            *entry.errorMessage, fonts.body, alert.foreground);
        // bottom() is the last row inside the box, so the next block starts one below it.
        top = box.bottom() + 1;
    }

    // The ids.
    if (const QString ids = syncLogIdsText(entry, model->l10n()); !ids.isEmpty()) {
        top += theme.spacing.sm;
        drawPaintedText(*painter,
            QRect(inner.left(), top, inner.width(), QFontMetrics(fonts.small).height()), ids,
            fonts.small, muted, Qt::AlignLeft | Qt::AlignVCenter);
    }
    painter->restore();
}

QListView *syncLogList(
    QList<QuickBooksSyncLog> entries, const AppLocalizations &l10n, const QString &timeZone)
{
    // Built once and copied into the time function below, which therefore refers to nothing local
    // to this call.
    const DateFormatContext format
        = DateFormatContext::fromLocale(LocaleCode::parse(l10n.languageCode()));
    auto *list = new QListView;
    list->setObjectName(u"syncHistoryList"_s);
    auto *model = new SyncLogRowsModel(
        [format, timeZone](const QDateTime &moment) {
            // The moment is moved to the given time zone before formatting, so the card shows that
            // zone's date and time.
            return format.formatShortDateWithTime(
                TimezoneService::convertToTimezone(moment, timeZone));
        },
        l10n, list);
    model->setEntries(std::move(entries));
    list->setModel(model);
    // A view does not take ownership of its model or delegate; being children of the list, both
    // are deleted with it. The list itself is returned without a parent, for the caller to place.
    list->setItemDelegate(new SyncLogCard(list));
    setUpCardList(list);
    return list;
}
