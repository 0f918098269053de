/*
 * Builds one planner card and turns mouse input on it into a reorder or a move to another column.
 * The lead, the text labels and the grip let mouse events through, so a press on them arrives at
 * the card's own handlers. A press on the grip of a card with a position starts a reorder at once;
 * any other left press is only remembered, and a drag starts once the pointer has gone far enough.
 * From then on moves and the release are handed to the shared PlannerDrag. The menu button emits
 * signals and changes nothing itself.
 */
#include "presentation/features/scheduling/planner/planner_activity_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/scheduling/planner/planner_drag.h"

#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLeadSize = 22;
// What is left of a 250-wide column beside the number, the menu and the grip.
constexpr int kCardTextWidth = 100;

// The stop's number in a filled circle of the accent colour, or the activity type's icon.
class CardLead : public QWidget {
public:
    // A number wins over the icon: route stops pass a number and leave the icon empty, unassigned
    // activities pass only an icon.
    CardLead(std::optional<int> number, QString icon, QColor accent, QWidget *parent = nullptr)
        : QWidget(parent)
        , _number(number)
        , _icon(std::move(icon))
        , _accent(std::move(accent))
    {
        setFixedSize(kLeadSize, kLeadSize);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!_number) {
            ui::paintIcon(painter, QRectF(rect()), _icon, _accent);
            return;
        }
        // Without a pen the circle has no outline and its fill reaches the edge of the square.
        painter.setPen(Qt::NoPen);
        painter.setBrush(_accent);
        painter.drawEllipse(QRectF(rect()));
        QFont bold = ui::theme().font(ui::theme().text.labelSmall);
        bold.setBold(true);
        painter.setFont(bold);
        // Text is drawn with the pen, which was switched off for the circle; without this line the
        // number would not appear.
        painter.setPen(argb(fixedcolors::kWhite));
        painter.drawText(rect(), Qt::AlignCenter, QString::number(*_number));
    }

private:
    std::optional<int> _number;
    QString _icon;
    QColor _accent;
};

// The grip at the card's end; presses on it reach the card, which starts the reorder.
class CardGrip : public QWidget {
public:
    explicit CardGrip(bool reorders, QWidget *parent = nullptr)
        : QWidget(parent)
        , _reorders(reorders)
    {
        setFixedSize(24, 24);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        if (reorders)
            setCursor(Qt::OpenHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The inset of 2 on each side leaves a 20 by 20 icon inside the 24 by 24 grip.
        ui::paintIcon(painter, QRectF(rect()).adjusted(2, 2, -2, -2),
            _reorders ? u"drag_handle"_s : u"drag_indicator"_s,
            ui::theme().colors.onSurfaceVariant);
    }

private:
    bool _reorders;
};

// Callers that elide pass an empty text first, because the width must be measured with the font
// set here.
QLabel *cardMutedLine(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

// The card is a snapshot of `args`: nothing here changes them later. `drag` is held weakly and may
// be null, in which case the mouse handlers start no drag.
PlannerActivityCard::PlannerActivityCard(PlannerCardArgs args, PlannerDrag *drag, QWidget *parent)
    : QFrame(parent)
    , _args(std::move(args))
    , _drag(drag)
{
    setObjectName(u"plannerCard"_s);
    setFrameShape(QFrame::StyledPanel);
    setCursor(Qt::OpenHandCursor);
    setAccessibleName(_args.title);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm, ui::theme().spacing.xs,
        ui::theme().spacing.sm);
    row->setSpacing(ui::theme().spacing.sm);
    row->addWidget(new CardLead(_args.number, _args.icon, _args.accent, this), 0, Qt::AlignTop);

    auto *text = new QVBoxLayout;
    text->setSpacing(ui::theme().spacing.xxs);
    auto *title = new QLabel(this);
    title->setObjectName(u"plannerCardTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.labelLarge));
    // Elided after the font is set, since the metrics come from the label itself. A title wider
    // than 100 pixels ends in an ellipsis, and the tooltip keeps the whole of it.
    title->setText(title->fontMetrics().elidedText(_args.title, Qt::ElideRight, kCardTextWidth));
    title->setToolTip(_args.title);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    text->addWidget(title);
    if (!_args.subtitle.isEmpty()) {
        QLabel *subtitle = cardMutedLine(QString(), this);
        subtitle->setText(
            subtitle->fontMetrics().elidedText(_args.subtitle, Qt::ElideRight, kCardTextWidth));
        text->addWidget(subtitle);
    }
    // No address and an empty one are treated alike: no label is added, so no blank line is left.
    if (_args.address && !_args.address->isEmpty()) {
        QLabel *address = cardMutedLine(QString(), this);
        address->setText(
            address->fontMetrics().elidedText(*_args.address, Qt::ElideRight, kCardTextWidth));
        text->addWidget(address);
    }
    if (!_args.area.isEmpty()) {
        QLabel *area = cardMutedLine(_args.area, this);
        area->setObjectName(u"plannerCardArea"_s);
        QFont semibold = area->font();
        semibold.setWeight(QFont::DemiBold);
        area->setFont(semibold);
        text->addWidget(area);
    }
    row->addLayout(text, 1);

    // The menu button exists only when it has something to offer. Otherwise `_menu` stays null,
    // which openMenu can rely on because this button is its only caller.
    if (_args.canMove || _args.canEditTime) {
        auto *menu = new ui::IconButton(u"more_vert"_s);
        menu->setObjectName(u"plannerCardMenu"_s);
        connect(menu, &ui::IconButton::clicked, this, &PlannerActivityCard::openMenu);
        row->addWidget(menu, 0, Qt::AlignTop);
        _menu = menu;
    }
    // Without a position the grip shows the other icon, and a press on it counts as a press on the
    // body.
    auto *grip = new CardGrip(_args.position.has_value(), this);
    grip->setObjectName(u"plannerCardHandle"_s);
    row->addWidget(grip, 0, Qt::AlignVCenter);
    _handle = grip;
}

void PlannerActivityCard::openMenu()
{
    const AppLocalizations l10n = pageTexts(this);
    // On the window: the lists may reload, and this card go, while the menu is open.
    QPointer<PlannerActivityCard> self(this);
    ui::PopupMenu menu(window());
    if (_args.canMove)
        menu.addItem(u"swap_horiz"_s, texts::moveToAnotherRoute(l10n), u"move"_s);
    if (_args.canEditTime)
        menu.addItem(u"schedule"_s, texts::changeStopTime(l10n), u"time"_s);
    // Opens at the button's lower left corner. The card may be gone when this returns, so `self`
    // is checked before any member is used or a signal emitted.
    const auto chosen = menu.choose(_menu->mapToGlobal(QPoint(0, _menu->height())));
    if (!chosen || !self)
        return;
    if (chosen->toString() == u"move")
        emit moveRequested();
    else if (chosen->toString() == u"time")
        emit editTimeRequested();
}

void PlannerActivityCard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !_drag) {
        QFrame::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    // Both the handle's geometry and the press point are in the card's coordinates, so they
    // compare directly. A reorder needs no minimum distance, and `_pressedAt` stays unset so that
    // no move drag follows from the same press.
    if (_args.position && _handle->geometry().contains(at)) {
        _drag->start(this, _args.payload, PlannerDrag::Kind::Reorder, *_args.position, at,
            event->globalPosition().toPoint());
        return;
    }
    // The base handler is not called, since it would ignore the press and pass it on to the
    // parent.
    _pressedAt = at;
}

void PlannerActivityCard::mouseMoveEvent(QMouseEvent *event)
{
    if (!_drag)
        return;
    const QPoint global = event->globalPosition().toPoint();
    if (_drag->active()) {
        _drag->move(global);
        return;
    }
    // Small shakes of a click must not start a drag. With a start distance of 10, a shift of 6
    // across and 4 down starts it, while 6 and 3 does not.
    if (_pressedAt
        && (event->position().toPoint() - *_pressedAt).manhattanLength()
            >= QApplication::startDragDistance()) {
        // Passes the point first pressed, not the current one, and -1 as the position of a card
        // that is off a route.
        _drag->start(this, _args.payload, PlannerDrag::Kind::Move, _args.position.value_or(-1),
            *_pressedAt, global);
        _pressedAt.reset();
    }
}

void PlannerActivityCard::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    // A press carried away and let go without a move in between still moves the card.
    if (_drag && !_drag->active() && _pressedAt
        && (event->position().toPoint() - *_pressedAt).manhattanLength()
            >= QApplication::startDragDistance())
        _drag->start(this, _args.payload, PlannerDrag::Kind::Move, _args.position.value_or(-1),
            *_pressedAt, global);
    // Cleared before the drop, because the card may no longer exist after it.
    _pressedAt.reset();
    if (_drag && _drag->active()) {
        // The drop may rebuild the columns, this card with them.
        QPointer<PlannerDrag> drag = _drag;
        // No member is touched after this call and the base handler is skipped, as the card may
        // already be destroyed.
        drag->finish(global);
        return;
    }
    QFrame::mouseReleaseEvent(event);
}
