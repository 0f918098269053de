/*
 * Paints a state's icon and label side by side on a rounded chip, in one colour taken from the
 * state. sizeHint and paintEvent repeat the same measures (margin 4, icon 9, gap 2, margin 4) and
 * share stateChipFont, so a change to one must be made in the other.
 */
#include "presentation/features/calendar/widgets/current_state_chip.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/features/calendar/schedule/week_schedule_chip_painter.h"
#include "presentation/features/calendar/widgets/calendar_card_face.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

QFont stateChipFont()
{
    const ui::Theme &theme = ui::theme();
    QFont font = theme.font(theme.text.labelSmall);
    font.setPixelSize(10);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

CurrentStateChip::CurrentStateChip(ActivityCurrentState state, QString label, QWidget *parent)
    : QWidget(parent)
    , _state(state)
    , _label(std::move(label))
{
    setObjectName(u"currentStateChip"_s);
    // Maximum lets a layout squeeze the chip but not stretch it beyond its hint.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QSize CurrentStateChip::sizeHint() const
{
    const QFontMetricsF metrics(stateChipFont());
    // Rounded up so that the label fits whole at the preferred width: a text 30.2 wide gives 49.2,
    // hence 50.
    return { int(std::ceil(4 + 9 + 2 + metrics.horizontalAdvance(_label) + 4)),
        int(std::ceil(metrics.height() + 2)) };
}

void CurrentStateChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 3, 3);
    painter.fillPath(shape, ui::withAlpha(argb(fixedcolors::kWhite), 0.92));
    const QColor color = schedulechip::stateColor(_state);
    ui::paintIcon(
        painter, QRectF(4, height() / 2.0 - 4.5, 9, 9), calendarcard::stateIconName(_state), color);
    painter.setFont(stateChipFont());
    painter.setPen(color);
    const QRectF text(4 + 9 + 2, 0, width() - (4 + 9 + 2 + 4), height());
    // The label gets what the icon and margins leave, and is elided once the chip is narrower than
    // its hint.
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(stateChipFont()).elidedText(_label, Qt::ElideRight, text.width()));
}
