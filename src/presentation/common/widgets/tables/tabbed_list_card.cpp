/*
 * Stacks a header, a thin line and a body, and switches between a bordered card and a plain
 * full-width surface as the window width changes. One flag drives both the layout margins and the
 * painting, so it is changed through setWide, which updates the two together.
 */
#include "presentation/common/widgets/tables/tabbed_list_card.h"

#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/common/widgets/window_width_watch.h"

#include "core/theme/radius_scale_theme.h"

#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// The limit itself counts as wide: 600 gives the card, 599 the plain surface.
constexpr int kListCardWideWidth = 600;

/// The 1-high line between header and list.
class ListCardDivider : public QWidget {
public:
    ListCardDivider() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), virtualTableBorderColor(ui::theme()));
    }
};

} // namespace

TabbedListCard::TabbedListCard(QWidget *header, QWidget *body, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(new ListCardDivider);
    column->addWidget(body, 1);
    // Sets margins that match the wide default before the first width is reported.
    setWide(true);
    new WindowWidthWatch(this, [this](int width) { setWide(width >= kListCardWideWidth); });
}

void TabbedListCard::setWide(bool wide)
{
    _wide = wide;
    // The outer margin, and 1 more inside it for the border.
    layout()->setContentsMargins(wide ? QMargins(17, 9, 17, 17) : QMargins());
    update();
}

void TabbedListCard::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!_wide) {
        painter.fillRect(rect(), theme.colors.surface);
        return;
    }
    const qreal radius = scaledRadius(CornerRadii::circular(16)).topLeft.width();
    painter.setPen(QPen(virtualTableBorderColor(theme), 1));
    painter.setBrush(theme.colors.surface);
    // A 1-wide pen is centred on its path, so an inset of 16.5 draws the left border from 16 to
    // 17, right where the content margin of 17 begins. The top works alike, with 8.5 and 9.
    painter.drawRoundedRect(QRectF(rect()).adjusted(16.5, 8.5, -16.5, -16.5), radius, radius);
}
