/*
 * Draws a column's head by hand from the stage, count and limit state that setState() stores; the
 * add button is the sole child widget. The badge's text and colours come from small methods that
 * read this state, and both painting and button placement measure the same badge text. The main
 * row has a fixed height, 40 when compact and 48 otherwise, and the warning line lies below it.
 * sizeHint(), resizeEvent() and paintEvent() each use these row heights, so they must change
 * together.
 */
#include "presentation/common/projects/kanban_board/kanban_column_header.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 kAtLimit = fixedcolors::kUmber;

} // namespace

// Without an add button the pointer stays null, and the other methods test for that. The button
// gets its icon in setState(), since the icon takes the stage's colour.
KanbanColumnHeader::KanbanColumnHeader(
    const AppLocalizations &l10n, bool compact, bool withAdd, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _compact(compact)
{
    setObjectName(u"kanbanColumnHeader"_s);
    if (withAdd) {
        _add = new QToolButton(this);
        _add->setObjectName(u"kanbanColumnAdd"_s);
        _add->setAutoRaise(true);
        _add->setToolTip(texts::newProject(l10n));
        _add->setCursor(Qt::PointingHandCursor);
        connect(_add, &QToolButton::clicked, this, &KanbanColumnHeader::addRequested);
    }
}

// Crossing the limit changes the height the header asks for, so the layout is told as well as the
// painter.
void KanbanColumnHeader::setState(const KanbanStage &stage, qsizetype count, const KanbanWip &wip)
{
    _stage = stage;
    _count = count;
    _wip = wip;
    if (_add)
        _add->setIcon(ui::icon(u"add"_s, QColor::fromRgba(stage.color()), 20));
    updateGeometry();
    update();
}

QString KanbanColumnHeader::stageName() const
{
    return getLocalizedName(_stage, _l10n);
}

// With a limit the badge shows the count against it, otherwise the bare count.
QString KanbanColumnHeader::badgeText() const
{
    if (_wip.limit)
        return texts::wipLimitStatus(_l10n, int(_count), int(*_wip.limit));
    return QString::number(_count);
}

// The first match wins: over the limit beats at the limit, and both beat the look of an empty
// column. Otherwise the fill is a faint tint of the stage's colour.
QColor KanbanColumnHeader::badgeColor() const
{
    const ui::ColorScheme &colors = ui::theme().colors;
    if (_wip.overLimit)
        return colors.error;
    if (_wip.atLimit)
        return QColor::fromRgba(kAtLimit);
    if (_count == 0)
        return colors.surfaceContainerHighest;
    return ui::withAlpha(QColor::fromRgba(_stage.color()), 0.15);
}

// The cases follow badgeColor() so that text and fill stay a readable pair: white on the solid
// limit colours, a muted tone for an empty column, the full stage colour on its own tint. A new
// case there needs its match here.
QColor KanbanColumnHeader::badgeTextColor() const
{
    if (_wip.overLimit || _wip.atLimit)
        return argb(fixedcolors::kWhite);
    if (_count == 0)
        return ui::theme().colors.onSurfaceVariant;
    return QColor::fromRgba(_stage.color());
}

// The extra 22 make room for the warning line: 48 becomes 70, and 40 becomes 62 when compact.
QSize KanbanColumnHeader::sizeHint() const
{
    const int row = _compact ? 40 : 48;
    return { 330, _wip.overLimit ? row + 22 : row };
}

void KanbanColumnHeader::resizeEvent(QResizeEvent *)
{
    if (!_add)
        return;
    const int row = _compact ? 40 : 48;
    const QFontMetricsF metrics(ui::theme().font(ui::theme().text.labelMedium.withWeight(700)));
    const int badge = int(metrics.horizontalAdvance(badgeText())) + 20;
    // Placed from the right edge: margin, badge, a gap of 4, then the 32 wide button. At a width
    // of 330 with badge text 20 wide, the left edge is 330 - 12 - 40 - 4 - 32 = 242. The vertical
    // place uses the row, not the widget's height, so the warning line does not push the button
    // down.
    _add->setGeometry(width() - 12 - badge - 4 - 32, (row - 32) / 2, 32, 32);
}

void KanbanColumnHeader::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int row = _compact ? 40 : 48;
    const qreal pad = _compact ? 10 : 12;
    const QColor stageColor = QColor::fromRgba(_stage.color());
    const qreal iconSize = _compact ? 16 : 20;
    ui::paintIcon(painter, QRectF(pad, (row - iconSize) / 2, iconSize, iconSize), _stage.icon(),
        _wip.overLimit ? theme.colors.error : stageColor);

    const QFont badgeFont = theme.font(theme.text.labelMedium.withWeight(700));
    const QFontMetricsF badgeMetrics(badgeFont);
    // The text gets 8 on either side, and a corner radius of half the height gives the badge round
    // ends.
    const qreal badgeWidth = badgeMetrics.horizontalAdvance(badgeText()) + 16;
    const qreal badgeHeight = badgeMetrics.height() + 4;
    const QRectF badge(
        width() - pad - badgeWidth, (row - badgeHeight) / 2, badgeWidth, badgeHeight);
    painter.fillPath(ui::roundedPath(badge, badgeHeight / 2), badgeColor());
    painter.setFont(badgeFont);
    painter.setPen(badgeTextColor());
    painter.drawText(badge, Qt::AlignCenter, badgeText());

    const qreal nameLeft = pad + iconSize + 8;
    // The name ends 8 before whatever stands to its right, the add button if there is one, else
    // the badge.
    const qreal nameRight = (_add ? _add->geometry().left() : badge.left()) - 8;
    ui::TextStyle nameStyle = _compact ? theme.text.titleSmall : theme.text.titleMedium;
    const QFont nameFont = theme.font(nameStyle.withWeight(600));
    painter.setFont(nameFont);
    painter.setPen(theme.colors.onSurface);
    // In a very narrow header the right limit can fall left of the start; the width then becomes 0
    // instead of negative.
    const QRectF nameBox(nameLeft, 0, std::max(0.0, nameRight - nameLeft), row);
    painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(nameFont).elidedText(stageName(), Qt::ElideRight, nameBox.width()));

    if (!_wip.overLimit)
        return;
    const QRectF warning(pad, row - 2, 14, 14);
    ui::paintIcon(painter, warning, u"warning"_s, theme.colors.error);
    const QFont small = theme.font(theme.text.labelSmall);
    painter.setFont(small);
    painter.setPen(theme.colors.error);
    const QRectF line(warning.right() + 6, row - 4, width() - warning.right() - 6 - pad, 18);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(small).elidedText(
            texts::wipLimitReached(_l10n, stageName()), Qt::ElideRight, line.width()));
}
