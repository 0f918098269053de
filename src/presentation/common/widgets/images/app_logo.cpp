#include "presentation/common/widgets/images/app_logo.h"

#include "ui/theme.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kHorizontalRatio = 3.098927047516467;

bool isHorizontal(AppLogoVariant variant)
{
    return variant == AppLogoVariant::horizontal || variant == AppLogoVariant::whiteHorizontal;
}

bool paintVector(QPainter &painter, const QRectF &box, const QString &path)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return false;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, box);
    painter.restore();
    return true;
}

bool paintRaster(QPainter &painter, const QRectF &box, const QString &path)
{
    const QImage image(path);
    if (image.isNull())
        return false;
    QSizeF fitted = image.size();
    fitted.scale(box.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), fitted);
    target.moveCenter(box.center());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
    return true;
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

AppLogoAssets appLogoAssets(AppLogoVariant variant)
{
    switch (variant) {
    case AppLogoVariant::color:
        return { u":/assets/images/logo/logo.svg"_s, u":/assets/images/logo/logo.png"_s };
    case AppLogoVariant::white:
        return { u":/assets/images/logo/logo-branca.svg"_s,
            u":/assets/images/logo/logo-branca.png"_s };
    case AppLogoVariant::horizontal:
        return { u":/assets/images/logo/logo-horizontal.svg"_s,
            u":/assets/images/logo/logo-horizontal.png"_s };
    case AppLogoVariant::whiteHorizontal:
        return { u":/assets/images/logo/logo-branca-horizontal.svg"_s,
            u":/assets/images/logo/logo-branca-horizontal.png"_s };
    }
    return {};
}

qreal appLogoWidth(AppLogoVariant variant, qreal height)
{
    return isHorizontal(variant) ? height * kHorizontalRatio : height;
}

AppLogoSource paintAppLogo(QPainter &painter, const QRectF &box, const AppLogoAssets &assets)
{
    if (paintVector(painter, box, assets.vector))
        return AppLogoSource::vector;
    if (paintRaster(painter, box, assets.raster))
        return AppLogoSource::raster;
    return AppLogoSource::none;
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
    return { int(std::ceil(appLogoWidth(_variant, _height))), int(std::ceil(_height)) };
}

void AppLogo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintAppLogo(painter, QRectF(0, 0, appLogoWidth(_variant, _height), _height),
        appLogoAssets(effectiveLogoVariant(_variant, ui::theme().isDark())));
}
