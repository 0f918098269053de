/*
 * Stacks a dark title bar above one zoomable picture and shows both over the window of the calling
 * widget. The bar's back control, the callback given to the picture page and the inherited Escape
 * key all end in `close`.
 */
#include "presentation/common/files/image_preview_screen.h"

#include "presentation/common/files/dark_page_bar.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ImagePreviewScreen *ImagePreviewScreen::open(
    QWidget *context, const QString &url, const QString &title, qreal minScale)
{
    auto *preview = new ImagePreviewScreen(url, title, context->window(), minScale);
    preview->present();
    // The preview deletes itself once closed, so this pointer is good only until then.
    return preview;
}

ImagePreviewScreen::ImagePreviewScreen(
    const QString &url, const QString &title, QWidget *parent, qreal minScale)
    : FullWindowPage(parent)
    , _page(new ZoomablePicturePage(
          url, [this] { close(); }, this, minScale))
{
    setObjectName(u"imagePreviewScreen"_s);
    auto *bar = new DarkPageBar(title, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The bar meets the picture's black page: a gap would show the theme's window colour.
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(_page, 1);
    connect(bar, &DarkPageBar::backClicked, this, &QWidget::close);
}
