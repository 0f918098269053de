/*
 * Shows one attached picture on a black page that covers the window, with a bar for going back and
 * for the caller's save action. open() creates the page over the window of the given widget and
 * presents it. The constructor decodes the bytes once and picks the body from the result: a
 * zoomable picture, or a broken image mark when they cannot be read. The bar is the same in both
 * cases, so saving stays available for a file that cannot be shown.
 */
#include "presentation/features/support/detail/attachment_image_viewer.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/files/dark_page_bar.h"
#include "presentation/common/media/swipe_dismiss_zoomable.h"

#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kMinScale = 0.5;
constexpr qreal kMaxScale = 4;
constexpr int kUndecodedIconSize = 64;
constexpr qreal kUndecodedIconAlpha = 0.54;

// Made without a parent; the page's layout adopts it when it is added.
QWidget *brokenPicture()
{
    auto *mark = new QLabel;
    mark->setObjectName(u"attachmentImageBroken"_s);
    mark->setAlignment(Qt::AlignCenter);
    mark->setPixmap(ui::icon(u"broken_image"_s,
        ui::withAlpha(argb(fixedcolors::kWhite), kUndecodedIconAlpha), kUndecodedIconSize)
                        .pixmap(kUndecodedIconSize, kUndecodedIconSize));
    return mark;
}

} // namespace

AttachmentImageViewer *AttachmentImageViewer::open(QWidget *context, const QByteArray &bytes,
    const QString &fileName, std::function<void()> onSave)
{
    // The context must not be null, since its window is looked up here and becomes the page's
    // parent.
    auto *viewer = new AttachmentImageViewer(bytes, fileName, std::move(onSave), context->window());
    viewer->present();
    return viewer;
}

AttachmentImageViewer::AttachmentImageViewer(
    const QByteArray &bytes, const QString &fileName, std::function<void()> onSave, QWidget *window)
    : FullWindowPage(window)
{
    setObjectName(u"attachmentImageViewer"_s);
    // palette() is copied, changed and set back, which limits the black to this page. It is
    // painted only because autoFillBackground is turned on as well.
    QPalette black = palette();
    black.setColor(QPalette::Window, argb(fixedcolors::kBlack));
    setPalette(black);
    setAutoFillBackground(true);
    auto *bar = new DarkPageBar(fileName, this);
    auto *save = new ui::IconButton(u"share"_s);
    save->setObjectName(u"attachmentImageSave"_s);
    save->setToolTip(texts::share(AppLocalizations::of(window)));
    save->setContentColor(argb(fixedcolors::kWhite));
    connect(save, &ui::IconButton::clicked, this, [onSave = std::move(onSave)] {
        // An empty function is allowed: the button still shows, but a click does nothing.
        if (onSave)
            onSave();
    });
    bar->addAction(save);
    // Decoded here, by its content alone: the name and the server's word decide nothing.
    const QImage picture = QImage::fromData(bytes);
    // A null image covers empty bytes as well as a format Qt cannot read, and the flag keeps that
    // outcome after the local image is gone.
    _showsPicture = !picture.isNull();
    // The picture can be scaled from half to four times, and it is handed a callback that closes
    // the page, as the back button does.
    QWidget *body = _showsPicture ? static_cast<QWidget *>(new SwipeDismissZoomable(
                        QPixmap::fromImage(picture), kMinScale, [this] { close(); }, kMaxScale))
                                  : brokenPicture();
    if (_showsPicture)
        body->setObjectName(u"attachmentImagePicture"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    // The body takes all the height the bar leaves, which also centres the broken image mark in
    // the remaining space.
    layout->addWidget(body, 1);
    connect(bar, &DarkPageBar::backClicked, this, &QWidget::close);
}
