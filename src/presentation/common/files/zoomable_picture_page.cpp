/*
 * Shows one network picture on a black page and follows it from loading to display or failure. The
 * constructor builds the loader and the broken-picture mark up front, then gives the picture its
 * address. From then on each change the picture signals runs showPicture, which chooses the stack
 * page from the picture's state. The zoomable view is built once the picture has loaded, since it
 * needs the pixels, and its swipe signal is turned into the page's own zoomed-in flag and signal.
 */
#include "presentation/common/files/zoomable_picture_page.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "presentation/common/media/swipe_dismiss_zoomable.h"
#include "presentation/common/widgets/images/network_image_cache.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/network_picture.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Used as indices into the page stack, so the order here must match the order of insertion:
// loading is 0, failed is 1, shown is 2. The last one is also compared with the page count to tell
// whether the zoomable view exists yet.
enum PicturePage { pictureLoadingPage, pictureFailedPage, pictureShownPage };

constexpr qreal kPictureMaxScale = 4.0;
constexpr int kBrokenPictureIconSize = 64;

// The error icon over "Error loading image" in white, centred.
QWidget *brokenPicturePage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(u"imagePreviewBroken"_s);
    auto *column = new QVBoxLayout(page);
    column->setSpacing(ui::theme().spacing.sm);
    column->addStretch();
    auto *icon = new QLabel(page);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(ui::icon(u"error_outline"_s, argb(fixedcolors::kRed500), kBrokenPictureIconSize)
                        .pixmap(kBrokenPictureIconSize, kBrokenPictureIconSize));
    column->addWidget(icon);
    auto *text = new QLabel(texts::errorLoadingImage(AppLocalizations::of(parent)), page);
    text->setObjectName(u"imagePreviewBrokenText"_s);
    text->setAlignment(Qt::AlignCenter);
    setTextColor(text, argb(fixedcolors::kWhite));
    column->addWidget(text);
    column->addStretch();
    return page;
}

} // namespace

// The loader takes `_body` as its parent, so `_body` must stay declared before `_loader` in the
// class: members are initialised in the order of their declaration. `onDismiss` must hold a
// callable, because the swipe calls it unchecked and an empty std::function throws.
ZoomablePicturePage::ZoomablePicturePage(
    const QString &url, std::function<void()> onDismiss, QWidget *parent, qreal minScale)
    : QWidget(parent)
    , _onDismiss(std::move(onDismiss))
    , _minScale(minScale)
    , _body(new QStackedWidget(this))
    , _picture(new ui::NetworkPicture(&networkImageCache(), this))
    , _loader(new ui::CircularProgress(_body))
{
    // Black around the picture in both themes; the view's own background is the theme's base.
    QPalette black = palette();
    black.setColor(QPalette::Window, argb(fixedcolors::kBlack));
    black.setColor(QPalette::Base, argb(fixedcolors::kBlack));
    setPalette(black);
    setAutoFillBackground(true);
    _loader->setObjectName(u"imagePreviewLoader"_s);
    _loader->setColor(argb(fixedcolors::kWhite));
    auto *loadingPage = new QWidget(_body);
    new QHBoxLayout(loadingPage);
    loadingPage->layout()->addWidget(_loader);
    loadingPage->layout()->setAlignment(_loader, Qt::AlignCenter);
    _body->insertWidget(pictureLoadingPage, loadingPage);
    _body->insertWidget(pictureFailedPage, brokenPicturePage(_body));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_body);

    connect(_picture, &ui::NetworkPicture::changed, this, &ZoomablePicturePage::showPicture);
    connect(_picture, &ui::NetworkPicture::progressed, this,
        [this] { _loader->setValue(_picture->fractionReceived()); });
    // The address is set after the signals are connected, so a change signalled during this call
    // is not missed.
    _picture->setUrl(url);
    // Brings the stack in line with the picture's state at once, without relying on a signal
    // having come.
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
    // With the two fixed pages the count is 2, so 2 <= 2 builds the view; after that the count is
    // 3, and another Loaded change shows the same view again.
    if (_body->count() <= pictureShownPage) {
        auto *zoomable = new SwipeDismissZoomable(
            QPixmap::fromImage(_picture->image()), _minScale, [this] { _onDismiss(); },
            kPictureMaxScale, _body);
        zoomable->setObjectName(u"imagePreviewPicture"_s);
        // Swiping is enabled while the picture is not zoomed in, hence the inversion. The flag is
        // set before the signal goes out, so a slot that asks isZoomedIn() gets the new value.
        connect(zoomable, &SwipeDismissZoomable::swipeEnabledChanged, this, [this](bool enabled) {
            _zoomedIn = !enabled;
            emit zoomedInChanged(_zoomedIn);
        });
        _body->insertWidget(pictureShownPage, zoomable);
    }
    _body->setCurrentIndex(pictureShownPage);
}
