/*
 * Shows all member cards in one widget that paints them itself and keeps only the avatars as child
 * widgets. `place` computes the card rectangles and layouts for a width, `placedAt` caches them,
 * and painting, hit testing, tooltips and scrolling all read that result, so they agree on where
 * things are. Card rectangles are in grid coordinates, while the parts inside a `TeamCardLayout`
 * count from the card's corner and must be shifted between the two. Mouse and keyboard share
 * `_current` and end in `runEdit` or `openMenu`.
 */
#include "presentation/features/team/team_page/team_member_grid.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QToolTip>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kGridBadgeRadius = 6;
// Equal to the icon size in the card layout, which makes each metadata line at least this tall; a
// larger icon here would stick out of its line.
constexpr int kGridMetadataIcon = 12;
constexpr int kGridMetadataGap = 4;

QColor badgeInk(const TeamCardBadge &badge, TeamRole role)
{
    // There is no `default`, so a compiler that checks enum switches can point out a new kind; the
    // return below covers values outside the enumerators.
    switch (badge.kind) {
    case TeamCardBadge::Kind::role:
        return teammembercard::roleColor(role);
    case TeamCardBadge::Kind::you:
        return ui::theme().colors.primary;
    case TeamCardBadge::Kind::timeClock:
        return argb(fixedcolors::kGreen600);
    case TeamCardBadge::Kind::blocked:
        return argb(fixedcolors::kBrick);
    }
    return ui::theme().colors.primary;
}

void paintBadge(QPainter &painter, const TeamCardBadge &badge, const QColor &ink)
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(badge.rect), kGridBadgeRadius, kGridBadgeRadius);
    painter.fillPath(shape, ui::withAlpha(ink, 0.1));
    painter.setFont(badge.font);
    painter.setPen(readableAccent(ink));
    painter.drawText(badge.rect, Qt::AlignCenter, badge.text);
}

void paintLine(QPainter &painter, const TeamCardLine &line, const QColor &accent)
{
    const QColor ink = readableAccent(accent);
    const QRect &rect = line.rect;
    painter.drawPixmap(rect.left(), rect.top() + (rect.height() - kGridMetadataIcon) / 2,
        ui::icon(line.icon, ink, kGridMetadataIcon).pixmap(kGridMetadataIcon, kGridMetadataIcon));
    // The text gives up 16 pixels on the left to the icon and its gap, and is cut to what remains,
    // so a long name never runs past the line's rectangle.
    const QRect text = rect.adjusted(kGridMetadataIcon + kGridMetadataGap, 0, 0, 0);
    painter.setFont(line.font);
    painter.setPen(ink);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(line.font).elidedText(line.text, Qt::ElideRight, text.width()));
}

void paintMenuButton(QPainter &painter, const QRect &button, qreal opacity)
{
    const QColor content = ui::theme().colors.onSurfaceVariant;
    // The visible circle is 4 pixels smaller than the area that reacts: a 44 pixel button gets a
    // 40 pixel circle and a 24 pixel icon.
    const qreal side = std::min(button.width(), button.height()) - 4;
    const QRectF shape(
        QPointF(button.center()) + QPointF(0.5 - side / 2, 0.5 - side / 2), QSizeF(side, side));
    ui::paintStateLayer(painter, ui::roundedPath(shape, side / 2), content, opacity);
    const qreal icon = side * 0.6;
    ui::paintIcon(painter,
        QRectF(shape.center().x() - icon / 2, shape.center().y() - icon / 2, icon, icon),
        u"more_vert"_s, content);
}

} // namespace

// At least one column is forced, since `place` divides by `_columns` and steps its row loop by it;
// zero would divide by zero. An empty grid takes no focus, as it has no card to put the ring on.
TeamMemberGrid::TeamMemberGrid(const AppLocalizations &l10n, QList<TeamMemberGridEntry> entries,
    int columns, bool narrow, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _entries(std::move(entries))
    , _columns(std::max(1, columns))
    , _narrow(narrow)
{
    setObjectName(u"teamGrid"_s);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(_entries.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    // Its height follows its width, also straight inside a scroll area.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    _avatars.reserve(_entries.size());
    // One avatar per entry, in the same order, as `resizeEvent` pairs them with the cards by
    // index.
    for (const TeamMemberGridEntry &entry : _entries) {
        const TeamMember &member = entry.member;
        const bool named = member.user && !member.user->name.isEmpty();
        auto *avatar = new UserAvatar(
            { .avatarUrl = member.user ? member.user->avatar.value_or(QString()) : QString(),
                .name = named ? member.user->name : u"?"_s,
                .radius = TeamCardLayout::kAvatarRadius },
            this);
        avatar->setObjectName(u"teamMemberAvatar"_s);
        // Lets clicks and hover pass through to the grid; otherwise the avatar would be a dead
        // spot in its card.
        avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
        _avatars.append(avatar);
    }
}

// Works row by row: lays out each card at its cell width, then gives the whole row the height of
// its tallest card. It changes no member, so it can measure a width the widget does not have.
TeamMemberGrid::Placed TeamMemberGrid::place(int width) const
{
    const ui::Spacing &spacing = ui::theme().spacing;
    const int columnGap = _columns > 1 ? spacing.sm : 0;
    const int available = std::max(0, width - (_columns - 1) * columnGap);
    Placed placed;
    placed.cards.reserve(_entries.size());
    placed.rects.reserve(_entries.size());
    int top = 0;
    for (int first = 0; first < count(); first += _columns) {
        const int last = std::min(count(), first + _columns);
        int rowHeight = 0;
        int left = 0;
        for (int index = first; index < last; ++index) {
            const int column = index - first;
            // The pixels left by the division go one each to the first columns: 1001 over 3
            // columns gives 334, 334 and 333, so the row fills the width exactly.
            const int cellWidth = available / _columns + (column < available % _columns ? 1 : 0);
            const TeamMemberGridEntry &entry = _entries.at(index);
            placed.cards.append(TeamCardLayout::of(_l10n, entry.member, entry.isSelf,
                entry.actions.any(), _narrow, cellWidth, font()));
            placed.rects.append(QRect(left, top, cellWidth, 0));
            rowHeight = std::max(rowHeight, placed.cards.last().height);
            left += cellWidth + columnGap;
        }
        // A second pass is needed because the row's height is known only after its last card is
        // laid out.
        for (int index = first; index < last; ++index)
            placed.rects[index].setHeight(rowHeight);
        top += rowHeight + spacing.md;
    }
    // Takes back the gap added after the last row; with no cards there was none to take back.
    placed.height = count() > 0 ? top - spacing.md : 0;
    return placed;
}

// Keeps two results: `_shown` for the widget's own width and `_measured` for widths a parent
// layout asks about, so that such a question does not throw away the placement in use. A measured
// width that becomes the real one is served from `_measured` without a new layout. The reference
// returned points into these slots, so do not hold it across a call for another width.
const TeamMemberGrid::Placed &TeamMemberGrid::placedAt(int width) const
{
    if (width == _shownWidth)
        return _shown;
    if (width == _measuredWidth)
        return _measured;
    if (width == this->width()) {
        _shown = place(width);
        _shownWidth = width;
        return _shown;
    }
    _measured = place(width);
    _measuredWidth = width;
    return _measured;
}

int TeamMemberGrid::heightForWidth(int width) const
{
    return placedAt(width).height;
}

QSize TeamMemberGrid::sizeHint() const
{
    // A widget not yet sized, or a narrow one, is measured at 500 pixels, so the hint does not ask
    // for the great height of very thin cards.
    const int width = std::max(this->width(), 500);
    return { width, heightForWidth(width) };
}

void TeamMemberGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const Placed &cards = placed();
    // The avatars are widgets and do not follow the painting, so each is moved to its card's
    // corner plus the avatar's place in the card.
    for (int index = 0; index < count(); ++index)
        _avatars.at(index)->move(
            cards.rects.at(index).topLeft() + cards.cards.at(index).avatar.topLeft());
    update();
}

QRect TeamMemberGrid::cardRect(int index) const
{
    // `value` gives an empty rectangle for an index out of range, so callers may pass -1 for "no
    // card" and the `update` on it repaints nothing.
    return placed().rects.value(index);
}

const TeamCardLayout &TeamMemberGrid::cardLayout(int index) const
{
    // Unlike `cardRect`, this needs a valid index; callers test for -1 first.
    return placed().cards.at(index);
}

int TeamMemberGrid::cardAt(const QPoint &point) const
{
    // A point in a gap between cards belongs to none and gives -1.
    for (int index = 0; index < int(placed().rects.size()); ++index) {
        if (placed().rects.at(index).contains(point))
            return index;
    }
    return -1;
}

void TeamMemberGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < int(placed().rects.size()); ++index) {
        // Cards outside the exposed area are skipped, which keeps the single-card `update` calls
        // of hover, press and focus cheap.
        if (placed().rects.at(index).intersects(event->rect()))
            paintCard(painter, index);
    }
}

void TeamMemberGrid::paintCard(QPainter &painter, int index) const
{
    const ui::Theme &theme = ui::theme();
    const ui::CardTheme &look = theme.components.card;
    const QRect rect = placed().rects.at(index);
    const TeamCardLayout &card = placed().cards.at(index);
    const TeamMemberGridEntry &entry = _entries.at(index);
    // The half pixel inset puts the middle of a one pixel border on pixel centres, so it stays
    // sharp and inside the card.
    const QRectF shape = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath path = ui::roundedPath(shape, look.radius);
    painter.fillPath(path, look.color.value_or(theme.colors.surface));
    if (look.borderWidth > 0) {
        QPen border(look.border.value_or(theme.colors.outlineVariant), look.borderWidth);
        // A hairline takes the raster engine's quick path.
        border.setCosmetic(look.borderWidth == 1);
        painter.setPen(border);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    const bool focused = hasFocus() && index == _current;
    if (entry.actions.edit) {
        // The strongest state wins: pressed, then focus, then hover. A press on the menu button
        // does not count as a press on the card; the button shows that one itself. Cards without
        // an edit action get no tint.
        const qreal opacity = _pressed == index && !_pressedMenu ? ui::kPressedOpacity
            : focused                                            ? ui::kFocusOpacity
            : _hovered == index                                  ? ui::kHoverOpacity
                                                                 : 0;
        ui::paintStateLayer(painter, path, theme.colors.onSurface, opacity);
    }
    if (focused)
        ui::paintFocusRing(painter, shape.adjusted(2, 2, -2, -2), look.radius, theme);

    // From here on the origin is the card's corner, as the layout's rectangles expect; the border,
    // tint and ring above used grid coordinates and must stay before this.
    painter.save();
    painter.translate(rect.topLeft());
    painter.setFont(card.nameFont);
    painter.setPen(theme.colors.onSurface);
    // The layout made the name's rectangle as tall as the line count times this same height, so
    // the lines fill it exactly.
    const int lineHeight = QFontMetrics(card.nameFont).height();
    for (int line = 0; line < int(card.nameLines.size()); ++line) {
        painter.drawText(QRect(card.nameRect.left(), card.nameRect.top() + line * lineHeight,
                             card.nameRect.width(), lineHeight),
            Qt::AlignLeft | Qt::AlignVCenter, card.nameLines.at(line));
    }
    painter.setFont(card.emailFont);
    painter.setPen(theme.colors.onSurfaceVariant);
    painter.drawText(card.emailRect, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(card.emailFont)
            .elidedText(card.email, Qt::ElideRight, card.emailRect.width()));
    if (card.facility)
        paintLine(painter, *card.facility, theme.colors.primary);
    if (card.department)
        paintLine(painter, *card.department,
            teammembercard::departmentColor(entry.member.departmentColor));
    paintBadge(painter, card.role, badgeInk(card.role, entry.member.role));
    for (const TeamCardBadge &badge : card.badges)
        paintBadge(painter, badge, badgeInk(badge, entry.member.role));
    if (!card.menu.isEmpty()) {
        const qreal opacity = _pressed == index && _pressedMenu ? ui::kPressedOpacity
            : _hovered == index && _menuHovered                 ? ui::kHoverOpacity
                                                                : 0;
        paintMenuButton(painter, card.menu, opacity);
    }
    painter.restore();
}

void TeamMemberGrid::setHover(int card, bool onMenu)
{
    // Mouse moves within the same part of a card end here, without a repaint.
    if (card == _hovered && onMenu == _menuHovered)
        return;
    // The card being left is repainted before `_hovered` changes, the new one after, as both calls
    // look the card up through it.
    update(cardRect(_hovered));
    _hovered = card;
    _menuHovered = onMenu;
    update(cardRect(_hovered));
    // The hand appears just where a click does something: on the menu button, or on a card that
    // can be edited.
    const bool reacts = card >= 0 && (onMenu || _entries.at(card).actions.edit);
    setCursor(reacts ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TeamMemberGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    const int card = cardAt(point);
    setHover(card, card >= 0 && cardLayout(card).menu.contains(point - cardRect(card).topLeft()));
    QWidget::mouseMoveEvent(event);
}

void TeamMemberGrid::leaveEvent(QEvent *event)
{
    setHover(-1, false);
    QWidget::leaveEvent(event);
}

void TeamMemberGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    const int card = cardAt(point);
    if (event->button() != Qt::LeftButton || card < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press only records the card and the part hit; the action waits for the release. The card
    // also becomes current, so the arrow keys go on from it.
    _pressed = card;
    _pressedMenu = cardLayout(card).menu.contains(point - cardRect(card).topLeft());
    if (_current != card) {
        update(cardRect(_current));
        _current = card;
    }
    update(cardRect(card));
}

void TeamMemberGrid::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before anything runs, so the pressed look does not stay while the menu is open.
    const int pressed = std::exchange(_pressed, -1);
    if (pressed < 0) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    update(cardRect(pressed));
    const QPoint point = event->position().toPoint();
    if (cardAt(point) != pressed)
        return;
    const bool onMenu = cardLayout(pressed).menu.contains(point - cardRect(pressed).topLeft());
    // A click counts only when press and release hit the same card and the same part; dragging
    // from the menu button onto the card does nothing.
    if (onMenu != _pressedMenu)
        return;
    if (onMenu)
        openMenu(pressed);
    else
        runEdit(pressed);
}

void TeamMemberGrid::runEdit(int index)
{
    if (index < 0 || index >= count())
        return;
    // The action may rebuild the page and this grid with it.
    const std::function<void()> edit = _entries.at(index).actions.edit;
    if (edit)
        edit();
}

void TeamMemberGrid::openMenu(int index)
{
    // The layout leaves the menu rectangle empty for a member with no action, so the menu key does
    // nothing there.
    if (index < 0 || index >= count() || cardLayout(index).menu.isEmpty())
        return;
    // The popup is filled and the choice run from this one copy, so a chosen value is looked up in
    // the very set that offered it.
    const TeamMemberActions actions = _entries.at(index).actions;
    const QRect button = cardLayout(index).menu.translated(cardRect(index).topLeft());
    ui::PopupMenu menu(this);
    menu.setObjectName(u"teamMemberMenuPopup"_s);
    fillTeamMemberMenu(menu, _l10n, actions);
    const std::optional<QVariant> chosen
        = menu.choose(mapToGlobal(QPoint(button.left(), button.bottom() + 1)));
    // Nothing is chosen when the popup is dismissed, and then no action runs.
    if (chosen)
        actions.run(chosen->toString());
}

void TeamMemberGrid::moveCurrent(int step)
{
    // A step past either end stops at the first or last card: with 6 cards in 3 columns, Down from
    // index 4 goes to 5, Up from 1 to 0. Needs at least one card, as the upper bound would
    // otherwise be below the lower.
    const int next = std::clamp(_current + step, 0, count() - 1);
    if (next == _current)
        return;
    update(cardRect(_current));
    _current = next;
    update(cardRect(_current));
    showCurrent();
}

// Scrolls the page so that the focused card is in view.
void TeamMemberGrid::showCurrent()
{
    // Climbs to the nearest scroll area that holds a widget and scrolls that one alone; without
    // any, nothing happens.
    for (QWidget *above = parentWidget(); above; above = above->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(above);
        if (!area || !area->widget())
            continue;
        const QRect card = cardRect(_current);
        const QPoint centre = mapTo(area->widget(), card.center());
        // Half the card's size as margin around its centre asks for the whole card, not just the
        // middle point.
        area->ensureVisible(centre.x(), centre.y(), card.width() / 2, card.height() / 2);
        return;
    }
}

void TeamMemberGrid::keyPressEvent(QKeyEvent *event)
{
    // Also guards `moveCurrent`, whose clamp has no valid range without cards.
    if (count() == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Keys handled here return without the base class, so the event stays accepted and an arrow
    // key does not also scroll the page, even when the current card cannot move further.
    switch (event->key()) {
    case Qt::Key_Left:
        moveCurrent(-1);
        return;
    case Qt::Key_Right:
        moveCurrent(1);
        return;
    case Qt::Key_Up:
        moveCurrent(-_columns);
        return;
    case Qt::Key_Down:
        moveCurrent(_columns);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        runEdit(_current);
        return;
    case Qt::Key_Menu:
        openMenu(_current);
        return;
    case Qt::Key_F10:
        if (event->modifiers() & Qt::ShiftModifier) {
            openMenu(_current);
            return;
        }
        // F10 without Shift is left to the base class.
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void TeamMemberGrid::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The ring depends on `hasFocus()`, so the current card is repainted when focus comes and when
    // it goes.
    update(cardRect(_current));
    showCurrent();
}

void TeamMemberGrid::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update(cardRect(_current));
}

bool TeamMemberGrid::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // The facility and department names in full, as they may be cut.
    auto *help = static_cast<QHelpEvent *>(event);
    const int card = cardAt(help->pos());
    if (card >= 0) {
        const TeamCardLayout &layout = cardLayout(card);
        const QPoint inCard = help->pos() - cardRect(card).topLeft();
        for (const std::optional<TeamCardLine> *line : { &layout.facility, &layout.department }) {
            if (*line && (*line)->rect.contains(inCard)) {
                // The rectangle, shifted back to grid coordinates, makes the tooltip vanish once
                // the pointer leaves that line.
                QToolTip::showText(help->globalPos(), (*line)->text, this,
                    (*line)->rect.translated(cardRect(card).topLeft()));
                return true;
            }
        }
    }
    QToolTip::hideText();
    // An ignored tooltip event goes on to the parent widget, which may have a tooltip of its own.
    event->ignore();
    return true;
}
