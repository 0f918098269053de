#include "presentation/common/files/zoomable_picture_page.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/media/swipe_dismiss_zoomable.h"
#include "presentation/common/widgets/network_image_cache.h"

#include "ui/circular_progress.h"
#include "ui/icons.h"
#include "ui/network_picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

enum PicturePage { pictureLoadingPage, pictureFailedPage, pictureShownPage };

constexpr qreal kPictureMinScale = 0.5;
constexpr qreal kPictureMaxScale = 4.0;
constexpr int kBrokenPictureIconSize = 64;

} // namespace

ZoomablePicturePage::ZoomablePicturePage(
    const QString &url, std::function<void()> onDismiss, QWidget *parent)
    : QWidget(parent)
    , _onDismiss(std::move(onDismiss))
    , _body(new QStackedWidget(this))
    , _picture(new ui::NetworkPicture(&networkImageCache(), this))
    , _loader(new ui::CircularProgress(_body))
{
    _loader->setObjectName(u"imagePreviewLoader"_s);
    _loader->setColor(argb(fixedcolors::kWhite));
    auto *loadingPage = new QWidget(_body);
    new QHBoxLayout(loadingPage);
    loadingPage->layout()->addWidget(_loader);
    loadingPage->layout()->setAlignment(_loader, Qt::AlignCenter);
    auto *broken = new QLabel(_body);
    broken->setObjectName(u"imagePreviewBroken"_s);
    broken->setAlignment(Qt::AlignCenter);
    QColor faded = argb(fixedcolors::kWhite);
    faded.setAlphaF(0.7);
    broken->setPixmap(ui::icon(u"broken_image"_s, faded, kBrokenPictureIconSize)
                          .pixmap(kBrokenPictureIconSize, kBrokenPictureIconSize));
    _body->insertWidget(pictureLoadingPage, loadingPage);
    _body->insertWidget(pictureFailedPage, broken);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_body);

    connect(_picture, &ui::NetworkPicture::changed, this, &ZoomablePicturePage::showPicture);
    connect(_picture, &ui::NetworkPicture::progressed, this,
        [this] { _loader->setValue(_picture->fractionReceived()); });
    _picture->setUrl(url);
    showPicture();
}

bool ZoomablePicturePage::isLoaded() const
{
    return _picture->state() == ui::NetworkPicture::State::Loaded;
}

bool ZoomablePicturePage::hasFailed() const
{
    return _picture->state() == ui::NetworkPicture::State::Failed;
}

void ZoomablePicturePage::showPicture()
{
    switch (_picture->state()) {
    case ui::NetworkPicture::State::None:
    case ui::NetworkPicture::State::Loading:
        _body->setCurrentIndex(pictureLoadingPage);
        return;
    case ui::NetworkPicture::State::Failed:
        _body->setCurrentIndex(pictureFailedPage);
        return;
    case ui::NetworkPicture::State::Loaded:
        break;
    }
    if (_body->count() <= pictureShownPage) {
        auto *zoomable = new SwipeDismissZoomable(
            QPixmap::fromImage(_picture->image()), kPictureMinScale, [this] { _onDismiss(); },
            kPictureMaxScale, _body);
        zoomable->setObjectName(u"imagePreviewPicture"_s);
        _body->insertWidget(pictureShownPage, zoomable);
    }
    _body->setCurrentIndex(pictureShownPage);
}
