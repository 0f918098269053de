/*
 * Scrolls a row of stage cells sideways between two arrow buttons and can bring a given position
 * to the middle. The scroll bar holds the state the rest follows: its value and range decide which
 * arrows show, and a click animates its value. A centring request may come before the strip is
 * laid out, so it is stored and tried again when the range changes or the widget is shown, until
 * it succeeds once.
 */
#include "presentation/features/projects/project_page/stage_strip/stage_strip_view.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int kArrowSize = 24;
constexpr int kStripArrowIcon = 16;
constexpr int kGlideStep = 180;
constexpr int kGlideMs = 300;
constexpr int kFootRoom = 8;
constexpr int kShadowAlpha = 38;

} // namespace

/// A round arrow in the surface colour over the strip's edge.
class StripArrow : public QAbstractButton {
public:
    StripArrow(QString icon, QWidget *parent)
        : QAbstractButton(parent)
        , _icon(std::move(icon))
    {
        setFixedSize(kArrowSize, kArrowSize);
        setCursor(Qt::PointingHandCursor);
        auto *shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(4);
        shadow->setOffset(0, 1);
        shadow->setColor(argb(fixedcolors::kBlack, kShadowAlpha));
        setGraphicsEffect(shadow);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::theme().colors.surface);
        painter.drawEllipse(rect());
        // Leaves (24 - 16) / 2 = 4 pixels around the icon on each side.
        const qreal inset = (kArrowSize - kStripArrowIcon) / 2.0;
        ui::paintIcon(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset), _icon,
            ui::theme().colors.onSurfaceVariant);
    }

private:
    QString _icon;
};

StageStripView::StageStripView(QWidget *cells, int height, QWidget *parent)
    : QWidget(parent)
    , _area(new QScrollArea(this))
    , _left(new StripArrow(u"chevron_left"_s, this))
    , _right(new StripArrow(u"chevron_right"_s, this))
{
    setObjectName(u"stageStripView"_s);
    setFixedHeight(height);
    _area->setObjectName(u"stageStrip"_s);
    _area->setFrameShape(QFrame::NoFrame);
    _area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the cells. It is not set to resize them, so they keep
    // their own width, and what exceeds the viewport becomes the scroll range.
    _area->setWidget(cells);
    _left->setObjectName(u"stageStripLeft"_s);
    _right->setObjectName(u"stageStripRight"_s);
    _left->hide();
    _right->hide();
    QScrollBar *bar = _area->horizontalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &StageStripView::updateArrows);
    // A new range can reveal or retire an arrow without the value changing, and it is also the
    // first moment a waiting centring request can succeed.
    connect(bar, &QScrollBar::rangeChanged, this, [this] {
        updateArrows();
        tryCentring();
    });
    connect(_left, &QAbstractButton::clicked, this, [this] { glide(-kGlideStep); });
    connect(_right, &QAbstractButton::clicked, this, [this] { glide(kGlideStep); });
}

void StageStripView::centreOn(int x, std::function<void()> centred)
{
    // A newer request replaces one still waiting, along with its callback.
    _centreAt = x;
    _centred = std::move(centred);
    tryCentring();
}

void StageStripView::tryCentring()
{
    QScrollBar *bar = _area->horizontalScrollBar();
    // Without a layout the strip has no width and nowhere to scroll yet.
    if (!_centreAt || !isVisible() || bar->maximum() <= 0)
        return;
    // Puts x in the middle of the viewport as far as the ends allow: x 500 in a 300 wide viewport
    // scrolls to 350, or to 200 if that is the maximum.
    bar->setValue(std::clamp(*_centreAt - _area->viewport()->width() / 2, 0, bar->maximum()));
    _centreAt.reset();
    updateArrows();
    // The callback is taken out of the member before it runs, so it fires once and may itself call
    // centreOn without its new request being wiped.
    if (const std::function<void()> centred = std::exchange(_centred, {}))
        centred();
}

bool StageStripView::leftArrowShown() const
{
    // Asks whether the arrow would show within this view, so the answer holds even while the view
    // itself is hidden.
    return _left->isVisibleTo(this);
}

bool StageStripView::rightArrowShown() const
{
    return _right->isVisibleTo(this);
}

void StageStripView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The strip keeps the arrows' width free at each end.
    const int margin = ui::theme().spacing.xl;
    _area->setGeometry(rect().adjusted(margin, 0, -margin, 0));
    placeArrows();
}

void StageStripView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tryCentring();
}

void StageStripView::placeArrows()
{
    // Centres the arrows in the height above the foot room: a height of 100 gives (100 - 8 - 24) /
    // 2 = 34.
    const int top = (height() - kFootRoom - kArrowSize) / 2;
    _left->move(0, top);
    _right->move(width() - kArrowSize, top);
    _left->raise();
    _right->raise();
}

void StageStripView::updateArrows()
{
    const QScrollBar *bar = _area->horizontalScrollBar();
    _left->setVisible(bar->value() > 0);
    _right->setVisible(bar->value() < bar->maximum());
}

void StageStripView::glide(int by)
{
    QScrollBar *bar = _area->horizontalScrollBar();
    // No start value is set, so the glide begins at the bar's current value. Each step goes
    // through the bar's value property, which keeps the arrows up to date on the way.
    auto *animation = new QPropertyAnimation(bar, "value", this);
    animation->setDuration(kGlideMs);
    animation->setEasingCurve(QEasingCurve::InOutCubic);
    // Near an end the step is shortened: from 100, a glide to the left stops at 0 instead of -80.
    animation->setEndValue(std::clamp(bar->value() + by, 0, bar->maximum()));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
