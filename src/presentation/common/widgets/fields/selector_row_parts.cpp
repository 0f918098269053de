#include "presentation/common/widgets/fields/selector_row_parts.h"

#include "core/theme/radius_scale_theme.h"
#include "presentation/common/widgets/labels/elided_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// A rounded patch of one colour behind its children.
class TagBackground : public QWidget {
public:
    TagBackground(const QColor &color, qreal radius)
        : _color(color)
        , _radius(radius)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(_color);
        painter.drawRoundedRect(QRectF(rect()), _radius, _radius);
    }

private:
    QColor _color;
    qreal _radius;
};

} // namespace

QLabel *rowText(
    const QString &text, const ui::TextStyle &style, const QColor &color, QWidget *parent)
{
    auto *label = new ElidedLabel(text, parent);
    label->setFont(ui::theme().font(style));
    // A palette of its own would lose to the application's style sheet, which colours every label.
    setTextColor(label, color);
    return label;
}

QLabel *rowIcon(const QString &name, const QColor &color, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(ui::icon(name, color, size).pixmap(size, size));
    label->setFixedSize(size, size);
    return label;
}

namespace {

QWidget *taggedText(const QString &iconName, const QString &text, const QColor &background,
    const QColor &color, const ui::TextStyle &style, int radius, QWidget *parent)
{
    auto *tag = new TagBackground(
        background, scaledRadius(CornerRadii::circular(radius)).topLeft.width());
    tag->setParent(parent);
    tag->setObjectName(u"rowTag"_s);
    auto *layout = new QHBoxLayout(tag);
    layout->setContentsMargins(ui::theme().spacing.xs + ui::theme().spacing.xxs,
        ui::theme().spacing.xxs, ui::theme().spacing.xs + ui::theme().spacing.xxs,
        ui::theme().spacing.xxs);
    layout->setSpacing(3);
    if (!iconName.isEmpty())
        layout->addWidget(rowIcon(iconName, color, int(style.size) + 1, tag));
    QLabel *label = rowText(text, style, color, tag);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout->addWidget(label);
    tag->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return tag;
}

} // namespace

QWidget *rowTag(const QString &iconName, const QString &text, const QColor &color,
    const ui::TextStyle &style, qreal opacity, int radius, QWidget *parent)
{
    // The text lies on a faint tint of its own colour: it takes the tint that reads there.
    return taggedText(iconName, text, ui::withAlpha(color, opacity), readableAccent(color), style,
        radius, parent);
}

QWidget *rowPill(const QString &text, const QColor &background, const QColor &foreground,
    const ui::TextStyle &style, int radius, QWidget *parent)
{
    return taggedText(QString(), text, background, foreground, style, radius, parent);
}
