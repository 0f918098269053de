#include "ui/bottom_sheet.h"

#include "ui/surface_frame.h"
#include "ui/theme_controller.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

constexpr int kDragToClose = 80;

class DragHandle final : public QWidget {
public:
    explicit DragHandle(QWidget *parent)
        : QWidget(parent)
    {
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
    layout->addWidget(_handle);
    layout->addLayout(_content);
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
    _fraction = fraction;
    placeSurface();
}

QRect BottomSheet::surfaceGeometry(const QSize &overlay) const
{
    const int width = qMin(overlay.width(), theme().components.bottomSheet.maxWidth);
    const int wanted
        = _fraction ? int(overlay.height() * *_fraction) : surface()->sizeHint().height();
    const int height
        = qMin(qMax(surface()->minimumSizeHint().height(), wanted), qMax(0, overlay.height() - 56));
    return { (overlay.width() - width) / 2, overlay.height() - height, width, height };
}

bool BottomSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _handle) {
        if (event->type() == QEvent::MouseButtonPress) {
            _dragStart = int(static_cast<QMouseEvent *>(event)->globalPosition().y());
        } else if (event->type() == QEvent::MouseButtonRelease && _dragStart) {
            const int moved
                = int(static_cast<QMouseEvent *>(event)->globalPosition().y()) - *_dragStart;
            _dragStart.reset();
            if (moved > kDragToClose)
                done(Dismissed);
        }
    }
    return ModalOverlay::eventFilter(watched, event);
}

} // namespace ui
