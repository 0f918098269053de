#include "presentation/common/widgets/images/app_image.h"

#include "presentation/common/widgets/images/tv_network_image.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kDefaultRadius = 12;

/// The box shown without a picture: an icon centred on the highest surface colour.
class AppImagePlaceholder : public QWidget {
public:
    AppImagePlaceholder(QString icon, qreal iconSize, qreal radius, QWidget *parent = nullptr)
        : QWidget(parent)
        , _icon(std::move(icon))
        , _iconSize(iconSize)
        , _radius(radius)
    {
        setObjectName(u"appImagePlaceholder"_s);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &t = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()), _radius, _radius);
        painter.fillPath(box, t.colors.surfaceContainerHighest);
        const QRectF icon(
            (width() - _iconSize) / 2, (height() - _iconSize) / 2, _iconSize, _iconSize);
        ui::paintIcon(painter, icon, _icon, t.colors.onSurfaceVariant);
    }

private:
    QString _icon;
    qreal _iconSize;
    qreal _radius;
};

/// The loading box: the highest surface colour fading into the surface colour.
class AppImageShimmer : public QWidget {
public:
    AppImageShimmer(qreal radius, QWidget *parent = nullptr)
        : QWidget(parent)
        , _radius(radius)
    {
        setObjectName(u"appImageShimmer"_s);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &t = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
        gradient.setColorAt(0, t.colors.surfaceContainerHighest);
        gradient.setColorAt(1, t.colors.surface);
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()), _radius, _radius);
        painter.fillPath(box, gradient);
    }

private:
    qreal _radius;
};

} // namespace

AppImage::AppImage(Args args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
    , _radius(_args.borderRadius.value_or(kDefaultRadius))
{
    setObjectName(u"appImage"_s);
    if (_args.width)
        setFixedWidth(*_args.width);
    setFixedHeight(_args.height);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (_args.imageUrl.trimmed().isEmpty()) {
        layout->addWidget(placeholderBox());
        return;
    }
    layout->addWidget(new TvNetworkImage({ .imageUrl = _args.imageUrl,
        .width = _args.width,
        .height = _args.height,
        .fit = _args.fit,
        .placeholder = new AppImageShimmer(_radius),
        .errorView = placeholderBox(),
        .loader = _args.loader }));
}

qreal AppImage::placeholderIconSize(std::optional<int> width, int height)
{
    return 0.4 * (width ? std::min(*width, height) : height);
}

QWidget *AppImage::placeholderBox()
{
    return new AppImagePlaceholder(
        _args.placeholderIcon, placeholderIconSize(_args.width, _args.height), _radius);
}

void AppImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(rect()), _radius, _radius);
    setMask(QRegion(rounded.toFillPolygon().toPolygon()));
}
