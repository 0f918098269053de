/*
 * Builds an outlined button from a row of icon, label over value, and a nested clear button. The
 * whole field reports clicked, while the clear button is wired to the separate cleared signal, so
 * the owner can tell opening from emptying. The field changes nothing on either signal: the owner
 * calls setValue and setClearable afterwards.
 */
#include "presentation/features/calendar/quick_view/schedule_field_button.h"

#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kFieldRadius = 8;

} // namespace

ScheduleFieldButton::ScheduleFieldButton(const QString &icon, const QString &label, QWidget *parent)
    : QAbstractButton(parent)
    , _value(nullptr)
    , _clear(new ui::IconButton(u"close"_s))
{
    const ui::Theme &theme = ui::theme();
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(label);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.sm);
    row->setSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
    row->addWidget(new IconView(icon, 20, theme.colors.onSurfaceVariant));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xxs);
    texts->addWidget(rowText(label, theme.text.labelSmall, theme.colors.onSurfaceVariant));
    // Not elided by width: the value changes after the field is laid out.
    _value = new QLabel;
    _value->setTextFormat(Qt::PlainText);
    _value->setFont(theme.font(theme.text.bodyMedium.withWeight(600)));
    // The colour is given as a function, so it can be read again from the theme in force instead
    // of being fixed here.
    keepTextColor(_value, [] { return ui::theme().colors.onSurface; });
    texts->addWidget(_value);
    row->addLayout(texts, 1);
    // Starts hidden; the owner shows it through setClearable once there is something to clear.
    _clear->setVisible(false);
    connect(_clear, &ui::IconButton::clicked, this, &ScheduleFieldButton::cleared);
    // The clear button was created without a parent; joining this layout makes it a child that is
    // deleted with the field.
    row->addWidget(_clear);
}

void ScheduleFieldButton::setValue(const QString &value)
{
    _value->setText(value);
    // The accessible name stays the label, so the value goes into the description and both can be
    // announced.
    setAccessibleDescription(value);
}

QString ScheduleFieldButton::value() const
{
    // The label holds the sole copy of the value.
    return _value->text();
}

void ScheduleFieldButton::setClearable(bool clearable)
{
    _clear->setVisible(clearable);
}

QSize ScheduleFieldButton::sizeHint() const
{
    return layout()->sizeHint();
}

void ScheduleFieldButton::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool focused = hasFocus() || underMouse();
    painter.setPen(QPen(focused ? theme.colors.primary : theme.colors.outline, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the 1 px pen inside the widget: at a width of 100 the outline
    // runs from 0.5 to 99.5 and is not cut off.
    painter.drawRoundedRect(
        QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kFieldRadius, kFieldRadius);
}
