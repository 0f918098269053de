#include "presentation/common/widgets/labels/theme_text.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/color_blend.h"

#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QLabel>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

double channel(double value)
{
    value /= 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &color)
{
    return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green())
        + 0.0722 * channel(color.blue());
}

double contrast(const QColor &first, const QColor &second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Normal text needs 4.5:1; a little more leaves room for the surfaces around cards.
constexpr double kReadable = 4.8;

} // namespace

QLabel *styledLabel(const QString &text, const ui::TextStyle &style)
{
    auto *label = new QLabel(text);
    label->setFont(ui::theme().font(style));
    return label;
}

// The application's style sheet colours every label, so a label of its own colour says so in a
// style sheet of its own.
void setTextColor(QLabel *label, const QColor &color)
{
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(color.name(QColor::HexArgb)));
}

QColor readableAccent(const QColor &accent)
{
    // Cards lie on the container colours, the nearest of which to the text is the highest.
    const QColor surface = ui::theme().colors.surfaceContainerHighest;
    const QColor towards
        = ui::theme().isDark() ? argb(fixedcolors::kWhite) : argb(fixedcolors::kBlack);
    QColor shown = accent;
    for (double share = 0.1; contrast(shown, surface) < kReadable && share < 1.0; share += 0.1)
        shown = colorBetween(accent, towards, share);
    return shown;
}

void keepTextColor(QLabel *label, std::function<QColor()> color)
{
    const auto apply = [label, color = std::move(color)] { setTextColor(label, color()); };
    apply();
    QObject::connect(
        &ui::ThemeController::instance(), &ui::ThemeController::themeChanged, label, apply);
}

// The application's style sheet holds the muted tone, so a change of theme recolours the label
// with nothing to do here, and no label parses a style sheet of its own.
void keepMutedText(QLabel *label)
{
    label->setProperty("tone", QStringLiteral("muted"));
    if (label->testAttribute(Qt::WA_WState_Polished)) {
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
}

void keepIconColor(QLabel *label, const QString &name, int size, std::function<QColor()> color)
{
    const auto apply = [label, name, size, color = std::move(color)] {
        label->setPixmap(ui::icon(name, color(), size).pixmap(size, size));
    };
    apply();
    QObject::connect(
        &ui::ThemeController::instance(), &ui::ThemeController::themeChanged, label, apply);
}

void keepAccentIcon(QLabel *label, const QString &name, int size, const QColor &accent)
{
    keepIconColor(label, name, size, [accent] { return readableAccent(accent); });
}

void keepAccentText(QLabel *label, const QColor &accent)
{
    const auto apply = [label, accent] { setTextColor(label, readableAccent(accent)); };
    apply();
    QObject::connect(
        &ui::ThemeController::instance(), &ui::ThemeController::themeChanged, label, apply);
}
