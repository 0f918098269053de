#include "presentation/common/widgets/fields/selector_row_parts.h"

#include "core/theme/radius_scale_theme.h"
#include "core/utils/color_blend.h"
#include "core/utils/readable_color.h"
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

// Normal text needs 4.5:1; a little more leaves room for the surfaces around the tag.
constexpr double kReadableTag = 4.8;

// The theme's roles a row's text is written in: a text given one of them takes that role's colour
// again when the theme changes.
constexpr QColor ui::ColorScheme::*kTextRoles[] = { &ui::ColorScheme::onSurface,
    &ui::ColorScheme::onSurfaceVariant, &ui::ColorScheme::outline, &ui::ColorScheme::outlineVariant,
    &ui::ColorScheme::primary, &ui::ColorScheme::secondary, &ui::ColorScheme::tertiary,
    &ui::ColorScheme::error, &ui::ColorScheme::onPrimary, &ui::ColorScheme::onPrimaryContainer,
    &ui::ColorScheme::onSecondaryContainer, &ui::ColorScheme::onTertiaryContainer,
    &ui::ColorScheme::onErrorContainer, &ui::ColorScheme::onInverseSurface };

// A palette of its own would lose to the application's style sheet, which colours every label:
// the text says its colour in a sheet of its own.
void showTextColor(QLabel *label, const QColor &color)
{
    for (const auto role : kTextRoles) {
        if (ui::theme().colors.*role == color) {
            keepTextColor(label, [role] { return ui::theme().colors.*role; });
            return;
        }
    }
    setTextColor(label, color);
}

QLabel *plainRowText(const QString &text, const ui::TextStyle &style, QWidget *parent)
{
    auto *label = new ElidedLabel(text, parent);
    label->setFont(ui::theme().font(style));
    return label;
}

} // namespace

QLabel *rowText(
    const QString &text, const ui::TextStyle &style, const QColor &color, QWidget *parent)
{
    QLabel *label = plainRowText(text, style, parent);
    showTextColor(label, color);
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

// The tag and its text, the text's colour the caller's to give.
QWidget *taggedText(const QString &text, const QColor &background, const ui::TextStyle &style,
    int radius, QWidget *parent, QLabel **shown)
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
    QLabel *label = plainRowText(text, style, tag);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout->addWidget(label);
    tag->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    *shown = label;
    return tag;
}

} // namespace

QWidget *rowTag(const QString &iconName, const QString &text, const QColor &color,
    const ui::TextStyle &style, qreal opacity, int radius, QWidget *parent)
{
    QLabel *label = nullptr;
    QWidget *tag = taggedText(text, ui::withAlpha(color, opacity), style, radius, parent, &label);
    // The text lies on a faint tint of its own colour: it takes the shade of that colour that
    // reads on the tint, in the theme in force.
    keepTextColor(label, [color, opacity] {
        const QColor ground
            = colorBetween(ui::theme().colors.surfaceContainerHighest, color, opacity);
        return ReadableColor::readableOn(readableAccent(color), ground, kReadableTag);
    });
    if (!iconName.isEmpty()) {
        const int size = int(style.size) + 1;
        auto *icon = new QLabel(tag);
        icon->setFixedSize(size, size);
        keepAccentIcon(icon, iconName, size, color);
        static_cast<QHBoxLayout *>(tag->layout())->insertWidget(0, icon);
    }
    return tag;
}

QWidget *rowPill(const QString &text, const QColor &background, const QColor &foreground,
    const ui::TextStyle &style, int radius, QWidget *parent)
{
    QLabel *label = nullptr;
    QWidget *pill = taggedText(text, background, style, radius, parent, &label);
    showTextColor(label, foreground);
    return pill;
}
