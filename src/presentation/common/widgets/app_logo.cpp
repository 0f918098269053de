/*
 * Draws the logo from an SVG resource in a box whose size is fixed at construction. The requested
 * form sets the size, and the theme picks the form drawn at paint time; this works because a form
 * and its white counterpart have the same proportions here.
 */
#include "presentation/common/widgets/app_logo.h"

#include "ui/theme.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Width over height of the forms with the name: a height of 40 gives about 123.96.
constexpr qreal kHorizontalRatio = 3.098927047516467;

bool isHorizontal(AppLogoVariant variant)
{
    return variant == AppLogoVariant::horizontal || variant == AppLogoVariant::whiteHorizontal;
}

} // namespace

AppLogoVariant effectiveLogoVariant(AppLogoVariant requested, bool dark)
{
    if (!dark)
        return requested;
    switch (requested) {
    case AppLogoVariant::color:
        return AppLogoVariant::white;
    case AppLogoVariant::horizontal:
        return AppLogoVariant::whiteHorizontal;
    case AppLogoVariant::white:
    case AppLogoVariant::whiteHorizontal:
        break;
    }
    return requested;
}

QString appLogoAsset(AppLogoVariant variant)
{
    switch (variant) {
    case AppLogoVariant::color:
        return u":/assets/images/logo/logo.svg"_s;
    case AppLogoVariant::white:
        return u":/assets/images/logo/logo-branca.svg"_s;
    case AppLogoVariant::horizontal:
        return u":/assets/images/logo/logo-horizontal.svg"_s;
    case AppLogoVariant::whiteHorizontal:
        return u":/assets/images/logo/logo-branca-horizontal.svg"_s;
    }
    // Reached only by a value outside the enum; the empty path then leaves the renderer invalid
    // and nothing is painted.
    return {};
}

qreal appLogoWidth(AppLogoVariant variant, qreal height)
{
    return isHorizontal(variant) ? height * kHorizontalRatio : height;
}

AppLogo::AppLogo(qreal height, AppLogoVariant variant, QWidget *parent)
    : QWidget(parent)
    , _height(height)
    , _variant(variant)
{
    setObjectName(u"appLogo"_s);
    setFixedSize(sizeHint());
}

QSize AppLogo::sizeHint() const
{
    // Rounded up so the picture is not cut off: 123.96 becomes 124.
    return { int(std::ceil(appLogoWidth(_variant, _height))), int(std::ceil(_height)) };
}

void AppLogo::paintEvent(QPaintEvent *)
{
    // The theme is read at each paint, so a repaint is enough to follow a theme change.
    QSvgRenderer renderer(appLogoAsset(effectiveLogoVariant(_variant, ui::theme().isDark())));
    if (!renderer.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, appLogoWidth(_variant, _height), _height));
}
