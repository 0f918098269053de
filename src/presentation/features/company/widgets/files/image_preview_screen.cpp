/*
 * Shows one remote picture over a window, as a child widget that follows the window's size. A
 * stack holds the loading, failed and picture pages, and `showPicture` picks one from the state of
 * `_picture` each time that reports a change. The picture page is built on the first successful
 * load. The back button and the swipe both end in `close()`, which also deletes the screen.
 */
#include "presentation/features/company/widgets/files/image_preview_screen.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/media/swipe_dismiss_zoomable.h"
#include "presentation/common/widgets/network_image_cache.h"

#include "ui/circular_progress.h"
#include "ui/icon_button.h"
#include "ui/icons.h"
#include "ui/network_picture.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The values are the indexes in `_body`, so they have to match the order in which the pages are
// inserted.
enum PreviewPage { previewLoadingPage, previewFailedPage, previewPicturePage };

constexpr qreal kMinScale = 0.5;
constexpr qreal kMaxScale = 4.0;
constexpr int kBrokenIconSize = 64;

} // namespace

// The preview becomes a child of the window, so its geometry is the window's `rect()`, which
// starts at 0,0. It deletes itself on close: a caller that keeps the returned pointer has to track
// its lifetime, for example with a `QPointer`.
ImagePreviewScreen *ImagePreviewScreen::open(
    QWidget *context, const QString &url, const QString &title)
{
    QWidget *window = context->window();
    auto *preview = new ImagePreviewScreen(url, title, window);
    preview->setGeometry(window->rect());
    preview->show();
    preview->raise();
    preview->setFocus();
    return preview;
}

ImagePreviewScreen::ImagePreviewScreen(const QString &url, const QString &title, QWidget *parent)
    : QWidget(parent)
    , _body(new QStackedWidget(this))
    , _picture(new ui::NetworkPicture(&networkImageCache(), this))
{
    setObjectName(u"imagePreviewScreen"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, argb(fixedcolors::kBlack));
    black.setColor(QPalette::WindowText, argb(fixedcolors::kWhite));
    setPalette(black);

    auto *back = new ui::IconButton(u"arrow_back"_s, ui::IconButton::Variant::Standard, this);
    back->setObjectName(u"imagePreviewBack"_s);
    back->setContentColor(argb(fixedcolors::kWhite));
    auto *titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(u"imagePreviewTitle"_s);
    const ui::Theme &theme = ui::theme();
    titleLabel->setFont(theme.font(theme.text.titleLarge));
    auto *bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addWidget(titleLabel, 1);

    auto *loader = new ui::CircularProgress(_body);
    _loader = loader;
    loader->setObjectName(u"imagePreviewLoader"_s);
    loader->setColor(argb(fixedcolors::kWhite));
    auto *loadingPage = new QWidget(_body);
    new QHBoxLayout(loadingPage);
    loadingPage->layout()->addWidget(loader);
    loadingPage->layout()->setAlignment(loader, Qt::AlignCenter);
    auto *broken = new QLabel(_body);
    broken->setObjectName(u"imagePreviewBroken"_s);
    broken->setAlignment(Qt::AlignCenter);
    QColor faded = argb(fixedcolors::kWhite);
    faded.setAlphaF(0.7);
    broken->setPixmap(ui::icon(u"broken_image"_s, faded, kBrokenIconSize)
                          .pixmap(kBrokenIconSize, kBrokenIconSize));
    _body->insertWidget(previewLoadingPage, loadingPage);
    _body->insertWidget(previewFailedPage, broken);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(_body, 1);

    connect(back, &ui::IconButton::clicked, this, &QWidget::close);
    connect(_picture, &ui::NetworkPicture::changed, this, &ImagePreviewScreen::showPicture);
    connect(_picture, &ui::NetworkPicture::progressed, this,
        [this] { _loader->setValue(_picture->fractionReceived()); });
    // `parent` must not be null: it is used here without a check, and `eventFilter` relies on it
    // to follow resizes.
    parent->installEventFilter(this);
    // Set after the signals are connected, so that no change is missed. The direct call to
    // `showPicture` then covers a state that was reached without a signal.
    _picture->setUrl(url);
    showPicture();
}

void ImagePreviewScreen::showPicture()
{
    switch (_picture->state()) {
    case ui::NetworkPicture::State::None:
    case ui::NetworkPicture::State::Loading:
        _body->setCurrentIndex(previewLoadingPage);
        return;
    case ui::NetworkPicture::State::Failed:
        _body->setCurrentIndex(previewFailedPage);
        return;
    case ui::NetworkPicture::State::Loaded:
        break;
    }
    // Two pages exist before the first load, and 2 <= 2 builds the third. From then on the count
    // is 3, so a repeated signal keeps the existing page along with its zoom.
    if (_body->count() <= previewPicturePage) {
        auto *zoomable = new SwipeDismissZoomable(
            QPixmap::fromImage(_picture->image()), kMinScale, [this] { close(); }, kMaxScale,
            _body);
        zoomable->setObjectName(u"imagePreviewPicture"_s);
        _body->insertWidget(previewPicturePage, zoomable);
    }
    _body->setCurrentIndex(previewPicturePage);
}

bool ImagePreviewScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The parent already has its new size when this event arrives, so a window grown to 1024x768
    // gives the preview exactly that. The event is passed on, so the parent still handles it.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
