#pragma once

#include "presentation/common/files/full_window_page.h"

#include <QString>

class ZoomablePicturePage;

/// A picture on a black page over the whole window, with its title and a back control; the
/// picture pans and zooms between half and four times its size.
class ImagePreviewScreen : public FullWindowPage {
    Q_OBJECT
public:
    /// Covers the window of `context` with the preview of the picture at `url`.
    static ImagePreviewScreen *open(QWidget *context, const QString &url, const QString &title);

    ImagePreviewScreen(const QString &url, const QString &title, QWidget *parent);

private:
    ZoomablePicturePage *_page;
};
