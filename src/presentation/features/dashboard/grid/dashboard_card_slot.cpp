/*
 * Wraps one dashboard card with an edit panel of grip and arrows, and an outline that marks it as
 * a drop target. The panel and outline are not in the slot's layout: they float over it and are
 * placed by hand on resize and whenever their state changes. setMoves() supplies the edit state
 * and the arrow callbacks, and showArrows() turns that state into the panel's visibility and the
 * top margin that makes room for it. Drags on the grip leave as signals, so the slot itself knows
 * nothing of the other cards.
 */
#include "presentation/features/dashboard/grid/dashboard_card_slot.h"

#include "presentation/common/widgets/drag_handle.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kArrowsInset = 4;
constexpr int kGripSize = 32;
constexpr int kDropMarkWidth = 2;
constexpr qreal kDropMarkRadius = 12;

// The outline over a card that a carried card would take the place of.
class DropMark : public QWidget {
public:
    explicit DropMark(QWidget *parent)
        : QWidget(parent)
    {
        // The mark covers the whole card, so it must let clicks through to the content below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ui::theme().colors.primary, kDropMarkWidth));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so moving the path in by half its width, 1 of 2 pixels,
        // keeps the outline from being cut off at the edge.
        const qreal inset = kDropMarkWidth / 2.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
            kDropMarkRadius, kDropMarkRadius);
    }
};

ui::IconButton *reorderArrowButton(const QString &icon, QWidget *parent)
{
    auto *button = new ui::IconButton(icon, ui::IconButton::Variant::Standard, parent);
    const auto paint = [button] { button->setContentColor(ui::theme().colors.primary); };
    paint();
    // The button is the connection's context, so the repaint stops being called once the button is
    // destroyed.
    QObject::connect(
        &ui::ThemeController::instance(), &ui::ThemeController::themeChanged, button, paint);
    return button;
}

void paintArrowsPanel(QWidget *panel)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, ui::theme().colors.surfaceContainerHighest);
    panel->setPalette(palette);
}

} // namespace

DashboardCardSlot::DashboardCardSlot(DashboardCardId card, QWidget *content, QWidget *parent)
    : QWidget(parent)
    , _card(card)
    , _content(content)
    , _arrows(new QFrame(this))
    , _up(reorderArrowButton(u"arrow_upward"_s, _arrows))
    , _down(reorderArrowButton(u"arrow_downward"_s, _arrows))
    , _dropMark(new DropMark(this))
{
    setObjectName(u"dashboardCard_"_s + dashboardCardName(card));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(content);
    // Lets the slot notice when the content shows or hides itself, see eventFilter().
    content->installEventFilter(this);

    _arrows->setObjectName(u"dashboardCardArrows"_s);
    _arrows->setAutoFillBackground(true);
    paintArrowsPanel(_arrows);
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, _arrows,
        [arrows = _arrows] { paintArrowsPanel(arrows); });
    auto *shadow = new QGraphicsDropShadowEffect(_arrows);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, 1);
    _arrows->setGraphicsEffect(shadow);
    auto *row = new QHBoxLayout(_arrows);
    row->setContentsMargins(ui::theme().spacing.xxs, ui::theme().spacing.xxs,
        ui::theme().spacing.xxs, ui::theme().spacing.xxs);
    row->setSpacing(0);
    _up->setObjectName(u"dashboardCardUp"_s);
    _down->setObjectName(u"dashboardCardDown"_s);
    auto *grip = new DragHandle(
        u"drag_indicator"_s, kGripSize, [this](QPoint global) { emit dropped(global); }, _arrows);
    // The handle's callbacks become the slot's signals; the grid connects to them in slotFor().
    grip->setObjectName(u"dashboardCardGrip"_s);
    grip->followDrag(
        [this](QPoint global) { emit carried(global); }, [this] { emit carryEnded(); });
    row->addWidget(grip);
    row->addWidget(_up);
    row->addWidget(_down);
    connect(_up, &ui::IconButton::clicked, this, [this] {
        if (_moveUp)
            _moveUp();
    });
    connect(_down, &ui::IconButton::clicked, this, [this] {
        if (_moveDown)
            _moveDown();
    });
    _arrows->hide();
}

// Replaces both callbacks on each call, so a card that has become first or last loses the arrow it
// can no longer use.
void DashboardCardSlot::setMoves(
    bool editing, std::function<void()> moveUp, std::function<void()> moveDown)
{
    _moveUp = std::move(moveUp);
    _moveDown = std::move(moveDown);
    _up->setEnabled(bool(_moveUp));
    _down->setEnabled(bool(_moveDown));
    _editing = editing;
    showArrows();
}

void DashboardCardSlot::showArrows()
{
    // isHidden() tells whether the content itself was hidden, not whether it is on screen, so the
    // panel is also right before the page is shown.
    const bool shown = _editing && !_content->isHidden();
    _arrows->setVisible(shown);
    // The arrows get a strip of their own above the card, so they hide none of its buttons.
    _arrows->adjustSize();
    // The height is read after adjustSize(): a panel 40 high gives a top margin of 44. Without the
    // panel the margin returns to 0.
    layout()->setContentsMargins(0, shown ? _arrows->height() + kArrowsInset : 0, 0, 0);
    if (shown) {
        placeArrows();
        _arrows->raise();
    }
}

// These two events tell of a change in the content's own visibility. The filter only looks on and
// passes the event along.
bool DashboardCardSlot::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _content
        && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        showArrows();
    return QWidget::eventFilter(watched, event);
}

void DashboardCardSlot::setDropTarget(bool target)
{
    // Placed anew each time because the top margin may have changed without a resize; raised so
    // that it lies over the card.
    placeDropMark();
    _dropMark->setVisible(target);
    _dropMark->raise();
}

bool DashboardCardSlot::isDropTarget() const
{
    // Asks relative to the slot, so the answer does not depend on the slot being on screen.
    return _dropMark->isVisibleTo(this);
}

void DashboardCardSlot::resizeEvent(QResizeEvent *event)
{
    placeDropMark();
    placeArrows();
    QWidget::resizeEvent(event);
}

// Over the card itself, below the strip of the arrows.
void DashboardCardSlot::placeDropMark()
{
    _dropMark->setGeometry(rect().adjusted(0, layout()->contentsMargins().top(), 0, 0));
}

// Keeps the panel at the top right, 4 pixels from the edge, so its size must be settled first.
void DashboardCardSlot::placeArrows()
{
    _arrows->move(width() - _arrows->width() - kArrowsInset, 0);
}
