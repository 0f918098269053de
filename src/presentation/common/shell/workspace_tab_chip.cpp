/*
 * Draws a tab as a rounded chip with an icon, a label and optional minimize and close buttons, and
 * turns mouse input into signals. The size hint, the button positions and the painting each add up
 * the same constants and `labelWidth()`, so a change to the layout has to be made in all three.
 * Selection switches the text colour at once, while the background fades through `_highlight`,
 * which the animation drives.
 */
#include "presentation/common/shell/workspace_tab_chip.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/workspace_shell_shared_views.h"

#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

constexpr int kChipHeight = 30;
constexpr int kPadding = 10;
constexpr int kChipIconSize = 15;
constexpr int kIconGap = 6;
constexpr int kLabelMaxWidth = 180;
constexpr int kChipButtonSize = 22;
constexpr int kButtonGap = 2;
constexpr int kChipRadius = 8;

ui::IconButton *chipButton(const QString &icon, const QString &tooltip, QWidget *parent)
{
    auto *button = new ui::IconButton(icon, ui::IconButton::Variant::Standard, parent);
    button->setFixedSize(kChipButtonSize, kChipButtonSize);
    button->setToolTip(tooltip);
    return button;
}

} // namespace

WorkspaceTabChip::WorkspaceTabChip(Actions actions, QWidget *parent)
    : QWidget(parent)
    , _actions(actions)
    , _animation(new QVariantAnimation(this))
{
    setCursor(Qt::PointingHandCursor);
    const AppLocalizations l10n = AppLocalizations::of(parent);
    if (_actions.minimize) {
        _minimize = chipButton(u"remove"_s, texts::minimize(l10n), this);
        _minimize->setObjectName(u"workspaceTabMinimize"_s);
        connect(_minimize, &ui::IconButton::clicked, this, &WorkspaceTabChip::minimizeRequested);
    }
    if (_actions.close) {
        _close = chipButton(u"close"_s, texts::close(l10n), this);
        _close->setObjectName(u"workspaceTabClose"_s);
        connect(_close, &ui::IconButton::clicked, this, &WorkspaceTabChip::closeRequested);
    }
    // A button exists only for an action that was asked for, hence the null test here and in the
    // other loops.
    for (ui::IconButton *button : { _minimize, _close }) {
        if (button)
            button->setContentColor(contentColor());
    }
    _animation->setDuration(200);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _highlight = value.toReal();
        update();
    });
}

void WorkspaceTabChip::setContent(const QString &icon, const QString &label)
{
    if (icon == _icon && label == _label)
        return;
    _icon = icon;
    _label = label;
    setAccessibleName(label);
    // A new label changes the width: the parent layout has to ask for the size hint again, and the
    // buttons, which no layout manages, are moved by hand.
    updateGeometry();
    placeButtons();
    update();
}

void WorkspaceTabChip::setSelected(bool selected)
{
    if (selected == _selected)
        return;
    _selected = selected;
    _animation->stop();
    // Starting from the present value avoids a jump when the selection flips during a fade: at 0.4
    // it turns back from 0.4.
    _animation->setStartValue(_highlight);
    _animation->setEndValue(selected ? 1.0 : 0.0);
    _animation->start();
    const QColor color = contentColor();
    for (ui::IconButton *button : { _minimize, _close }) {
        if (button)
            button->setContentColor(color);
    }
    update();
}

QColor WorkspaceTabChip::contentColor() const
{
    const ui::Theme &t = ui::theme();
    return _selected ? t.colors.primary : t.colors.onSurfaceVariant;
}

QFont WorkspaceTabChip::labelFont(bool selected)
{
    const ui::Theme &t = ui::theme();
    QFont font = t.font(t.text.labelLarge);
    font.setWeight(selected ? QFont::DemiBold : QFont::Medium);
    return font;
}

int WorkspaceTabChip::labelWidth() const
{
    // Measured in the selected weight whatever the state, so selecting a chip does not change its
    // width or shift its neighbours. A text 99 wide gives 100, one 250 wide is held at 180.
    return qMin(QFontMetrics(labelFont(true), this).horizontalAdvance(_label) + 1, kLabelMaxWidth);
}

QSize WorkspaceTabChip::sizeHint() const
{
    // A label width of 100 gives 10 + 15 + 6 + 100 + 10 = 141, and each button adds 24, so 189
    // with both.
    int width = kPadding + kChipIconSize + kIconGap + labelWidth() + kPadding;
    for (const ui::IconButton *button : { _minimize, _close }) {
        if (button)
            width += kButtonGap + kChipButtonSize;
    }
    return { width, kChipHeight };
}

void WorkspaceTabChip::placeButtons()
{
    // With a label width of 100 the buttons start at 133 and 157, 4 from the top; an absent button
    // leaves no gap.
    int x = kPadding + kChipIconSize + kIconGap + labelWidth();
    for (ui::IconButton *button : { _minimize, _close }) {
        if (!button)
            continue;
        x += kButtonGap;
        button->move(x, (kChipHeight - kChipButtonSize) / 2);
        x += kChipButtonSize;
    }
}

void WorkspaceTabChip::paintEvent(QPaintEvent *)
{
    const ui::Theme &t = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (_highlight > 0) {
        painter.setPen(Qt::NoPen);
        // The highlight scales the tint, which reaches an opacity of 0.12 at the end of the fade.
        painter.setBrush(ui::withAlpha(t.colors.primary, 0.12 * _highlight));
        painter.drawRoundedRect(QRectF(rect()), kChipRadius, kChipRadius);
    }
    const QColor color = contentColor();
    const qreal top = (height() - kChipIconSize) / 2.0;
    ui::paintIcon(painter, QRectF(kPadding, top, kChipIconSize, kChipIconSize), _icon, color);
    const QFont font = labelFont(_selected);
    painter.setFont(font);
    painter.setPen(color);
    const int width = labelWidth();
    // Cut to the same width that the size hint reserved, so a long label ends in an ellipsis
    // before it reaches the buttons.
    const QString shown = QFontMetrics(font, this).elidedText(_label, Qt::ElideRight, width);
    painter.drawText(QRect(kPadding + kChipIconSize + kIconGap, 0, width, height()),
        Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shown);
}

void WorkspaceTabChip::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the chip calls the click off, as with an ordinary button.
    if (!rect().contains(event->position().toPoint()))
        return;
    if (event->button() == Qt::LeftButton)
        emit tapped();
    else if (event->button() == Qt::RightButton && _actions.rename)
        emit renameRequested();
}

void WorkspaceTabChip::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers one release before this event and another after it, so a double click inside the
    // chip also emits `tapped` on both sides of the rename request.
    if (event->button() == Qt::LeftButton && _actions.rename)
        emit renameRequested();
}
