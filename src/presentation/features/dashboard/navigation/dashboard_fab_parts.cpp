/*
 * Draws the pieces of the dashboard's floating menu: the round button and the entries with their
 * label chip and icon disc. The button paints itself from a single openness value that its owner
 * sets, mixing colours and turning the plus accordingly. An entry is a row of two passive widgets;
 * it handles the mouse itself and reports a click through the callback it was given.
 */
#include "presentation/features/dashboard/navigation/dashboard_fab_parts.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFabSize = 56;
constexpr int kFabIconSize = 24;
constexpr qreal kOpenTurnDegrees = 45; // an eighth of a turn
constexpr int kEntryDiscSize = 40;
constexpr int kEntryIconSize = 20;
constexpr int kFabChipRadius = 8;

// Linear mix per channel: a share of 0 gives the first colour, 1 the second, and a red going from
// 0.2 to 0.6 is 0.3 at a share of 0.25. Alpha is not carried over, so the result is opaque.
QColor mixed(const QColor &from, const QColor &to, qreal share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
        float(from.greenF() + (to.greenF() - from.greenF()) * share),
        float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// The icon of an entry in white on its coloured disc.
class EntryDisc : public QWidget {
public:
    EntryDisc(QString icon, QColor color)
        : _icon(std::move(icon))
        , _color(std::move(color))
    {
        setFixedSize(kEntryDiscSize, kEntryDiscSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(_color);
        painter.drawEllipse(QRectF(rect()));
        // Half of what the icon leaves free, (40 - 20) / 2 = 10 pixels on each side, which centres
        // it on the disc.
        const qreal inset = (kEntryDiscSize - kEntryIconSize) / 2.0;
        ui::paintIcon(painter, QRectF(inset, inset, kEntryIconSize, kEntryIconSize), _icon,
            argb(fixedcolors::kWhite));
    }

private:
    QString _icon;
    QColor _color;
};

// The entry's label on a raised chip of the surface colour.
class EntryChip : public QLabel {
public:
    explicit EntryChip(const QString &text)
        : QLabel(text)
    {
        const ui::Theme &theme = ui::theme();
        setFont(theme.font(theme.text.labelLarge));
        setContentsMargins(theme.spacing.md, theme.spacing.xs, theme.spacing.md, theme.spacing.xs);
        setTextColor(this, theme.colors.onSurface);
        // The text colour is stored in the label and must be set again for a new theme, while the
        // chip's background reads the theme at each paint.
        connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
            [this] { setTextColor(this, ui::theme().colors.onSurface); });
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            // The inner block ends this painter before QLabel opens its own, since a widget can
            // have only one active painter at a time. The chip has to come first, as the text is
            // drawn over it.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(ui::theme().colors.outlineVariant, 1));
            painter.setBrush(ui::theme().colors.surfaceContainerHigh);
            painter.drawRoundedRect(
                QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kFabChipRadius, kFabChipRadius);
        }
        QLabel::paintEvent(event);
    }
};

} // namespace

DashboardFabButton::DashboardFabButton(QWidget *parent)
    : ui::StateButton(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void DashboardFabButton::setOpenness(qreal openness)
{
    // The value is used unclamped for the colours and the angle, so callers must stay between 0
    // and 1.
    _openness = openness;
    update();
}

QSize DashboardFabButton::sizeHint() const
{
    return { kFabSize, kFabSize };
}

// The order counts: disc, then state layer, then icon, each over the one before.
void DashboardFabButton::paintEvent(QPaintEvent *)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    const QColor container = mixed(colors.primary, colors.surfaceContainerHighest, _openness);
    const QColor content = mixed(colors.onPrimary, colors.onSurface, _openness);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath disc;
    disc.addEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    painter.fillPath(disc, container);
    ui::paintStateLayer(painter, disc, content, stateOpacity());
    // The origin moves to the centre so that the icon turns in place; this comes after the disc
    // and the layer, which use widget coordinates. At an openness of 0.5 the plus stands at 22.5
    // degrees, at 1 its 45 degrees make it a cross.
    painter.translate(QRectF(rect()).center());
    painter.rotate(kOpenTurnDegrees * _openness);
    ui::paintIcon(painter,
        QRectF(-kFabIconSize / 2.0, -kFabIconSize / 2.0, kFabIconSize, kFabIconSize), u"add"_s,
        content);
}

DashboardFabEntry::DashboardFabEntry(const QString &label, const QString &icon, const QColor &color,
    std::function<void()> onChosen, QWidget *parent)
    : QWidget(parent)
    , _onChosen(std::move(onChosen))
{
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(ui::theme().spacing.md);
    // The leading stretch pushes chip and disc to the right, so the discs of entries with labels
    // of different lengths line up.
    row->addStretch(1);
    row->addWidget(new EntryChip(label));
    row->addWidget(new EntryDisc(icon, color));
}

void DashboardFabEntry::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is dragged off the row and released outside does nothing. The callback must not
    // be empty, and it must leave this entry alive, because the base class is still called
    // afterwards.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        _onChosen();
    QWidget::mouseReleaseEvent(event);
}
