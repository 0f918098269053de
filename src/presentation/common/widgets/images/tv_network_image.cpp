#include "presentation/common/widgets/images/tv_network_image.h"

#include "presentation/common/widgets/images/network_image_cache.h"

#include "ui/network_picture.h"

#include <QPainter>

using namespace Qt::StringLiterals;

TvNetworkImage::TvNetworkImage(Args args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
    , _picture(new ui::NetworkPicture(_args.loader ? _args.loader : &networkImageCache(), this))
{
    setObjectName(u"tvNetworkImage"_s);
    for (QWidget *view : { _args.placeholder, _args.errorView }) {
        if (view)
            view->setParent(this);
    }
    if (_args.width)
        setFixedWidth(*_args.width);
    setFixedHeight(_args.height);
    connect(_picture, &ui::NetworkPicture::changed, this, &TvNetworkImage::follow);
    _picture->setUrl(_args.imageUrl);
    // Sets the views for the state at hand, without waiting for a signal.
    follow();
}

bool TvNetworkImage::showsPicture() const
{
    return _picture->state() == ui::NetworkPicture::State::Loaded;
}

QSize TvNetworkImage::sizeHint() const
{
    // Without a width the hint is a square of the height.
    return { _args.width.value_or(_args.height), _args.height };
}

void TvNetworkImage::follow()
{
    const auto state = _picture->state();
    if (_args.placeholder)
        _args.placeholder->setVisible(state == ui::NetworkPicture::State::Loading);
    if (_args.errorView) {
        // A picture with no state yet counts as failed, so the error view also stands where there
        // is nothing to load.
        const bool failed = state == ui::NetworkPicture::State::Failed
            || state == ui::NetworkPicture::State::None;
        _args.errorView->setVisible(failed);
    }
    update();
}

void TvNetworkImage::paintEvent(QPaintEvent *)
{
    if (!showsPicture())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage &image = _picture->image();
    // With the default fit a 200 by 100 image in a 100 by 100 widget stays 200 wide and is drawn
    // from x = -50, so the widget's edges crop both sides equally.
    const QSizeF scaled = QSizeF(image.size()).scaled(size(), _args.fit);
    painter.drawImage(QRectF((width() - scaled.width()) / 2, (height() - scaled.height()) / 2,
                          scaled.width(), scaled.height()),
        image);
}

void TvNetworkImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (QWidget *view : { _args.placeholder, _args.errorView }) {
        if (view)
            view->setGeometry(rect());
    }
}
