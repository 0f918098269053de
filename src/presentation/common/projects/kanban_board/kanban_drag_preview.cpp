/*
 * Draws the card that stands for a project during a drag, with its possible target stages.
 * paintContent() holds the layout in one place: the constructor runs it without a painter to
 * measure the height and size the widget, and paintEvent() runs it again to draw over the shadow,
 * background and border. Each step therefore has to advance y equally with and without a painter,
 * or the content would no longer fit the card. The targets and the title are worked out once, in
 * the constructor, before the measuring that needs them.
 */
#include "presentation/common/projects/kanban_board/kanban_drag_preview.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/projects/kanban_card/kanban_card_badges.h"
#include "presentation/common/projects/kanban_card/project_kanban_card.h"

#include "core/theme/radius_scale_theme.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QFontMetricsF>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kPad = 12;
constexpr qreal kArrow = 16;

KanbanChip stageChip(const KanbanStage &stage, bool withIcon)
{
    const ui::Theme &theme = ui::theme();
    const QColor color = QColor::fromRgba(stage.color());
    ui::TextStyle style = theme.text.labelSmall.withWeight(600);
    // The stage's colour serves the icon as it is and the background at 15 %. The text takes a
    // lighter shade in a dark theme and a darker one in a light theme, so that it stands out from
    // its own tint.
    return { .icon = withIcon ? stage.icon() : QString(),
        .iconSize = 14,
        .iconColor = color,
        .gap = 4,
        .text = stage.name,
        .font = theme.font(style),
        .textColor = ui::theme().isDark() ? color.lighter(140) : color.darker(130),
        .background = ui::withAlpha(color, 0.15),
        .radius = 8,
        .padX = 8,
        .padY = 3 };
}

/// Wraps chips into lines inside `width`; answers the height and paints when asked.
qreal flowChips(QPainter *painter, const QList<KanbanStage> &stages, QRectF area, bool alignEnd)
{
    qreal y = area.top();
    qreal lineHeight = 0;
    QList<std::pair<KanbanChip, QSizeF>> line;
    // Ends a line. The total counts a gap of 4 after every chip, so the last gap is given back
    // when aligning right: chips of 50 and 30 total 88, and in an area ending at 200 they start at
    // 116 and 170, the second ending at 200.
    auto flush = [&] {
        qreal total = 0;
        for (const auto &item : line)
            total += item.second.width() + 4;
        qreal x = alignEnd ? area.right() - total + 4 : area.left();
        for (const auto &item : line) {
            if (painter)
                paintKanbanChip(*painter,
                    QRectF(x, y, std::min(item.second.width(), area.width()), item.second.height()),
                    item.first);
            x += item.second.width() + 4;
        }
        y += lineHeight + 4;
        line.clear();
        lineHeight = 0;
    };
    qreal used = 0;
    for (const KanbanStage &stage : stages) {
        const KanbanChip chip = stageChip(stage, false);
        const QSizeF size = kanbanChipSize(chip);
        // An empty line accepts any chip, so one wider than the area gets a line of its own and is
        // painted at the area's width. In an area of 100, chips of 60 and 30 share a line (64 + 30
        // = 94), and a third of 40 wraps (98 + 40 = 138).
        if (!line.isEmpty() && used + size.width() > area.width()) {
            flush();
            used = 0;
        }
        line.append({ chip, size });
        used += size.width() + 4;
        lineHeight = std::max(lineHeight, size.height());
    }
    if (!line.isEmpty())
        flush();
    // Every flush adds a gap of 4 below its line and the last one is taken off: two lines of 20
    // give 44. An empty list would give -4, so callers test for that first.
    return y - area.top() - 4;
}

} // namespace

KanbanDragPreview::KanbanDragPreview(const Project &project, const KanbanStage &stage,
    const QList<KanbanStage> &stages, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _project(project)
    , _stage(stage)
    , _targets(kanbanDragTargets(stage, stages))
    , _title(kanbanCardTitle(project, l10n))
{
    setObjectName(u"kanbanDragPreview"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The widget has no final size yet at this point. That does no harm, because paintContent()
    // uses height() only for the card's own height, which does not enter its result.
    resize(kKanbanColumnWidth + 16, int(paintContent(nullptr)) + 16);
}

qreal KanbanDragPreview::paintContent(QPainter *painter)
{
    const ui::Theme &theme = ui::theme();
    const QRectF card(8, 6, kKanbanColumnWidth, height() - 16);
    const qreal inner = kKanbanColumnWidth - 2 * kPad;
    qreal y = card.top() + kPad;
    if (_project.code) {
        const KanbanChip code { .text = *_project.code,
            .font = theme.font(theme.text.labelSmall.withWeight(700)),
            .textColor = theme.colors.onPrimary,
            .background = theme.colors.primary,
            .radius = 3,
            .padX = 6,
            .padY = 1 };
        const QSizeF size = kanbanChipSize(code);
        if (painter)
            paintKanbanChip(
                *painter, QRectF(card.left() + kPad, y, size.width(), size.height()), code);
        y += size.height() + 4;
    }
    const QFont titleFont = theme.font(theme.text.titleSmall.withWeight(600));
    const QFontMetricsF titleMetrics(titleFont);
    if (painter) {
        painter->setFont(titleFont);
        painter->setPen(theme.colors.onSurface);
        painter->drawText(QRectF(card.left() + kPad, y, inner, titleMetrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter,
            titleMetrics.elidedText(_title, Qt::ElideRight, inner));
    }
    y += titleMetrics.height() + 4;
    if (_project.client) {
        const KanbanChip client { .icon = u"person"_s,
            .iconSize = 14,
            .iconColor = theme.colors.onSurfaceVariant,
            .gap = 4,
            .text = _project.client->name,
            .font = theme.font(theme.text.bodySmall),
            .textColor = theme.colors.onSurfaceVariant };
        const QSizeF size = kanbanChipSize(client);
        if (painter)
            paintKanbanChip(*painter,
                QRectF(card.left() + kPad, y, std::min(size.width(), inner), size.height()),
                client);
        y += size.height() + 6;
    }
    const KanbanChip stage = stageChip(_stage, true);
    const QSizeF stageSize = kanbanChipSize(stage);
    if (painter)
        paintKanbanChip(*painter,
            QRectF(card.left() + kPad, y, std::min(stageSize.width(), inner), stageSize.height()),
            stage);
    y += stageSize.height();
    // Without targets the card ends below the stage chip, with the padding but without the gap
    // that would part it from the target row.
    if (_targets.back.isEmpty() && _targets.forward.isEmpty())
        return y + kPad - card.top();
    y += 8;
    const bool both = !_targets.back.isEmpty() && !_targets.forward.isEmpty();
    // Two directions share the row with 8 between them, while one alone takes all of it: an inner
    // width of 256 gives halves of 124, of which 124 - 16 - 2 = 106 is left for chips beside the
    // arrow.
    const qreal half = both ? (inner - 8) / 2 : inner;
    qreal height = 0;
    if (!_targets.back.isEmpty()) {
        // The area's height stays 0 because flowChips() reads only its top, sides and width and
        // answers the height itself.
        const QRectF area(card.left() + kPad + kArrow + 2, y, half - kArrow - 2, 0);
        height = std::max(height, flowChips(painter, _targets.back, area, false));
        if (painter)
            ui::paintIcon(*painter, QRectF(card.left() + kPad, y + 2, kArrow, kArrow),
                u"arrow_back"_s, theme.colors.onSurfaceVariant);
    }
    if (!_targets.forward.isEmpty()) {
        const qreal right = card.left() + kPad + inner;
        const QRectF area(right - half, y, half - kArrow - 2, 0);
        // Aligned to the right, so that the chips lie against the arrow at the card's edge. The
        // taller of the two sides sets the height of the row.
        height = std::max(height, flowChips(painter, _targets.forward, area, true));
        if (painter)
            ui::paintIcon(*painter, QRectF(right - kArrow, y + 2, kArrow, kArrow),
                u"arrow_forward"_s, theme.colors.onSurfaceVariant);
    }
    return y + height + kPad - card.top();
}

void KanbanDragPreview::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Must match the rectangle in paintContent(). It leaves 8 px at the sides, 6 above and 10
    // below, enough for the shadow, whose largest shape reaches 6 px out at the sides, 3 above and
    // 9 below.
    const QRectF card(8, 6, kKanbanColumnWidth, height() - 16);
    const qreal r = scaledRadius(CornerRadii::circular(12)).topLeft.width();
    for (int i = 1; i <= 6; ++i)
        painter.fillPath(ui::roundedPath(card.adjusted(-i, -i + 3, i, i + 3), r + i),
            argb(fixedcolors::kBlack, 16 - 2 * i));
    // Painted after the shadow, whose shapes also cover the card's own area.
    const QPainterPath shape = ui::roundedPath(card, r);
    painter.fillPath(shape, kanbanCardBackgroundColor(theme));
    painter.setPen(QPen(ui::withAlpha(QColor::fromRgba(_stage.color()), 0.5), 1.5));
    painter.drawPath(shape);
    paintContent(&painter);
}
