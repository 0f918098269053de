/*
 * Places a surface at the bottom edge of an overlay, with a drag handle above content that scrolls
 * when it is too tall. The height comes from _fraction, a share of the overlay's height, or from
 * the size hint when no share is set. One event filter serves the handle, the sheet and the body:
 * mouse events on the handle drive dragTo and endDrag, and layout requests from the other two can
 * place the sheet again. A drag resizes only when both a range and a starting share exist;
 * otherwise it can just dismiss the sheet.
 */
#include "ui/bottom_sheet.h"

#include "ui/surface_frame.h"
#include "ui/theme_controller.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

// Downward travel in pixels beyond which a release closes the sheet; exactly 80 keeps it open.
constexpr int kDragToClose = 80;

class DragHandle final : public QWidget {
public:
    explicit DragHandle(QWidget *parent)
        : QWidget(parent)
    {
        // The 4 px bar with 16 px above and below it, so the strip to grab is 36 px high.
        setFixedHeight(4 + 2 * 16);
        setCursor(Qt::SizeVerCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(theme().colors.onSurfaceVariant, 0.4));
        painter.drawRoundedRect(QRectF(width() / 2.0 - 16, height() / 2.0 - 2, 32, 4), 2, 2);
    }
};

// The sheet's content, scrolled where it is taller than the window leaves it: it asks for the
// content's whole height, which the sheet then keeps within the window.
class SheetScroll final : public QScrollArea {
public:
    explicit SheetScroll(QWidget *parent)
        : QScrollArea(parent)
    {
        setObjectName(u"bottomSheetScroll"_s);
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // The sheet's own colour shows through, where a scroll area fills its content's ground.
    void setContent(QWidget *content)
    {
        setWidget(content);
        // setWidget() turns this flag on, so it has to be cleared afterwards.
        content->setAutoFillBackground(false);
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        // QScrollArea's own hint is capped at a multiple of the font height, which would cut tall
        // content short.
        return widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
    }
};

} // namespace

BottomSheet::BottomSheet(QWidget *parent)
    : ModalOverlay(parent)
    , _sheet(new SurfaceFrame(surface()))
    , _content(new QVBoxLayout)
{
    const Theme &t = theme();
    auto *sheet = _sheet;
    sheet->setObjectName(u"bottomSheetSurface"_s);
    auto *outer = new QVBoxLayout(surface());
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(sheet);
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(t.spacing.xl, 0, t.spacing.xl, t.spacing.xl);
    _handle = new DragHandle(sheet);
    _handle->setObjectName(u"bottomSheetHandle"_s);
    _handle->installEventFilter(this);
    // A sheet as tall as its content follows the content when it grows or shrinks.
    sheet->installEventFilter(this);
    layout->addWidget(_handle);
    auto *scroll = new SheetScroll(sheet);
    auto *body = new QWidget;
    body->setObjectName(u"bottomSheetBody"_s);
    // The layout was created without a parent; from here the body owns it.
    body->setLayout(_content);
    _content->setContentsMargins(0, 0, 0, 0);
    scroll->setContent(body);
    // The content's own changes of height reach the sheet through the scroll.
    body->installEventFilter(this);
    _body = body;
    layout->addWidget(scroll, 1);
    // The signal below reports later theme changes only, so the first styling is done here.
    restyle();
    connect(
        &ThemeController::instance(), &ThemeController::themeChanged, this, &BottomSheet::restyle);
}

void BottomSheet::restyle()
{
    const Theme &t = theme();
    const BottomSheetTheme &b = t.components.bottomSheet;
    _sheet->setColors(b.background.value_or(t.colors.surfaceContainerLow), Qt::transparent);
    _sheet->setRadius(b.radius, true);
}

void BottomSheet::setHeightFraction(std::optional<qreal> fraction)
{
    // An empty fraction returns the sheet to its content's height.
    _fraction = fraction;
    placeSurface();
}

QRect BottomSheet::surfaceGeometry(const QSize &overlay) const
{
    const int width = qMin(overlay.width(), theme().components.bottomSheet.maxWidth);
    const int wanted
        = _fraction ? int(overlay.height() * *_fraction) : surface()->sizeHint().height();
    // The limit of 56 px below the overlay's height wins over the minimum hint too. In an 800 px
    // overlay a share of 0.5 asks for 400 px, and a share of 1.0 is cut to 744.
    const int height
        = qMin(qMax(surface()->minimumSizeHint().height(), wanted), qMax(0, overlay.height() - 56));
    return { (overlay.width() - width) / 2, overlay.height() - height, width, height };
}

void BottomSheet::setDragRange(qreal minimum, qreal maximum)
{
    // The minimum must not exceed the maximum, as std::clamp is undefined for a reversed range.
    _dragRange = std::pair(minimum, maximum);
}

// The share that follows the pointer while the handle is dragged, kept within the range.
void BottomSheet::dragTo(int globalY)
{
    // A starting share exists only while _dragStart is set, so this check covers reading both; the
    // height is a divisor below.
    if (!_dragRange || !_dragStartFraction || height() <= 0)
        return;
    // Measured from where the drag began, not from the last move, so clamping on the way loses
    // nothing. At a height of 800, a drag from 0.5 gives 0.4 when 80 px down and 0.5 again once
    // back.
    const qreal share = *_dragStartFraction - qreal(globalY - *_dragStart) / height();
    _fraction = std::clamp(share, _dragRange->first, _dragRange->second);
    placeSurface();
}

void BottomSheet::endDrag(int globalY)
{
    const int moved = globalY - _dragStart.value_or(globalY);
    // Copied before the reset, so that every way out of here leaves no drag under way.
    const std::optional<qreal> startFraction = _dragStartFraction;
    _dragStart.reset();
    _dragStartFraction.reset();
    if (!_dragRange || !startFraction || height() <= 0) {
        if (moved > kDragToClose)
            done(Dismissed);
        return;
    }
    // Pulled further down than the smallest share by more than the closing distance: close.
    const qreal pulledShare = *startFraction - qreal(moved) / height();
    // The unclamped share tells how far the pull went past the minimum. With a minimum of 0.4, a
    // height of 800 and a start at 0.5, releasing 150 px down is 70 px past it and settles at 0.4;
    // 170 px down is 90 px past it and closes.
    if ((_dragRange->first - pulledShare) * height() > kDragToClose) {
        done(Dismissed);
        return;
    }
    _fraction = std::clamp(pulledShare, _dragRange->first, _dragRange->second);
    placeSurface();
}

bool BottomSheet::eventFilter(QObject *watched, QEvent *event)
{
    // Once a share is set, by a caller or by a drag, layout requests no longer place the sheet
    // from here.
    if ((watched == _sheet || watched == _body) && event->type() == QEvent::LayoutRequest
        && !_fraction && isVisible())
        placeSurface();
    if (watched == _handle) {
        // Global, because the handle moves with the sheet during a drag and local positions would
        // shift with it. Called only after the event type is checked, as the cast holds for mouse
        // events alone.
        const auto globalY
            = [event] { return int(static_cast<QMouseEvent *>(event)->globalPosition().y()); };
        if (event->type() == QEvent::MouseButtonPress) {
            _dragStart = globalY();
            // Empty for a sheet sized by its content, which leaves this drag able only to dismiss.
            _dragStartFraction = _fraction;
        } else if (event->type() == QEvent::MouseMove && _dragStart) {
            dragTo(globalY());
        } else if (event->type() == QEvent::MouseButtonRelease && _dragStart) {
            endDrag(globalY());
        }
    }
    return ModalOverlay::eventFilter(watched, event);
}

} // namespace ui
