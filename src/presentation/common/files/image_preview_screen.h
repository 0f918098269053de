#pragma once

#include "presentation/common/files/full_window_page.h"
#include "presentation/common/files/zoomable_picture_page.h"

#include <QString>

/// A picture on a black page over the whole window, with its title and a back control; the
/// picture pans and zooms between `minScale` (half its size unless told) and four times it.
class ImagePreviewScreen : public FullWindowPage {
    Q_OBJECT
public:
    /// Covers the window of `context` with the preview of the picture at `url`.
    static ImagePreviewScreen *open(QWidget *context, const QString &url, const QString &title,
        qreal minScale = ZoomablePicturePage::kDefaultMinScale);

    ImagePreviewScreen(const QString &url, const QString &title, QWidget *parent,
        qreal minScale = ZoomablePicturePage::kDefaultMinScale);

    [[nodiscard]] ZoomablePicturePage *picturePage() const { return _page; }

private:
    ZoomablePicturePage *_page;
};
