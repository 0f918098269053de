/*
 * Builds the black crop page around an ImageCropper and turns the chosen square into encoded
 * bytes. The picture is decoded here for display, while the untouched encoded bytes are kept for
 * the job, which decodes them again on a worker thread. Pressing "Done" runs crop(), whose watcher
 * brings the result back to the GUI thread; that result and the close button both end in finish(),
 * which hands over the outcome and disposes of the page.
 */
#include "presentation/common/media/image_crop_screen.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/media/image_cropper.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/limited_image.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

// Equal to the limit cropAndEncode decodes with. The square is chosen in the pixels of this
// decoding and cut out of that one, so the two limits have to change together.
constexpr int kLargestCropSide = 8192;

// Opacity runs from 0 to 1 and becomes the alpha byte: 0.6 gives 153. HexArgb keeps that byte in
// the colour's name, where the default form would drop it.
QLabel *whiteLabel(const QString &text, qreal opacity, int pixelSize, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // The application's style sheet colours labels by the theme; this page is black in both.
    label->setStyleSheet(
        u"color: %1; font-size: %2px;"_s
            .arg(argb(fixedcolors::kWhite, qRound(opacity * 255)).name(QColor::HexArgb))
            .arg(pixelSize));
    return label;
}

} // namespace

ImageCropScreen::ImageCropScreen(QByteArray bytes, Done done, ImageCropJob job, QWidget *parent)
    : QWidget(parent)
    , _bytes(std::move(bytes))
    , _done(std::move(done))
    , _job(std::move(job))
{
    setObjectName(u"imageCropScreen"_s);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, argb(fixedcolors::kBlack));
    setPalette(palette);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTopBar());
    _cropper = new ImageCropper(
        ui::decodeLimitedImage(_bytes, { kLargestCropSide, kLargestCropSide }, _bytes.size()),
        this);
    layout->addWidget(_cropper, 1);
    layout->addWidget(buildBottomBar());
}

// The page becomes a child of the window, outside any layout, so its geometry is set by hand here
// and kept up to date by eventFilter().
ImageCropScreen *ImageCropScreen::show(QWidget *context, QByteArray bytes, Done done)
{
    QWidget *window = context->window();
    auto *screen = new ImageCropScreen(std::move(bytes), std::move(done), cropAndEncode, window);
    screen->setGeometry(window->rect());
    window->installEventFilter(screen);
    screen->show();
    screen->raise();
    return screen;
}

QWidget *ImageCropScreen::buildTopBar()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm, ui::theme().spacing.lg,
        ui::theme().spacing.sm);
    auto *close = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, bar);
    close->setObjectName(u"cropClose"_s);
    close->setContentColor(argb(fixedcolors::kWhite));
    connect(close, &QAbstractButton::clicked, this, [this] { finish(std::nullopt); });
    row->addWidget(close);
    auto *title = whiteLabel(texts::adjustProfilePhoto(l10n), 1, 18, bar);
    row->addWidget(title, 1);
    _doneSlot = new QStackedWidget(bar);
    auto *doneButton = new ui::Button(texts::done(l10n), ui::Button::Variant::Text, _doneSlot);
    doneButton->setObjectName(u"cropDone"_s);
    doneButton->setIconName(u"check"_s);
    doneButton->setContentColor(argb(fixedcolors::kWhite));
    connect(doneButton, &QAbstractButton::clicked, this, &ImageCropScreen::crop);
    auto *spinner = new ui::CircularProgress(_doneSlot);
    spinner->setObjectName(u"cropProgress"_s);
    spinner->setDiameter(20);
    spinner->setColor(argb(fixedcolors::kWhite));
    // The order sets the indexes crop() switches between: 0 is the button, 1 the spinner.
    _doneSlot->addWidget(doneButton);
    _doneSlot->addWidget(spinner);
    // Held at the button's size, so the title beside it does not shift when the spinner takes its
    // place.
    _doneSlot->setFixedSize(doneButton->sizeHint());
    row->addWidget(_doneSlot);
    return bar;
}

QWidget *ImageCropScreen::buildBottomBar()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.md, ui::theme().spacing.lg,
        ui::theme().spacing.lg);
    row->addStretch();
    auto *icon = new QLabel(bar);
    icon->setPixmap(
        ui::icon(u"touch_app"_s, ui::withAlpha(argb(fixedcolors::kWhite), 0.6), 20).pixmap(20, 20));
    row->addWidget(icon);
    row->addWidget(whiteLabel(texts::dragToAdjustPinchToZoom(pageTexts(this)), 0.6, 13, bar));
    row->addStretch();
    return bar;
}

void ImageCropScreen::crop()
{
    // One cut at a time: a further press while the worker runs is ignored.
    if (_cropping)
        return;
    _cropping = true;
    _doneSlot->setCurrentIndex(1);
    auto *watcher = new QFutureWatcher<QByteArray>(this);
    // Connected before setFuture(), so that even a job that ends at once is noticed. With the page
    // as the receiver, the handler runs on the GUI thread and is dropped if the page is destroyed
    // first.
    connect(watcher, &QFutureWatcher<QByteArray>::finished, this, [this, watcher] {
        const QByteArray result = watcher->result();
        watcher->deleteLater();
        _cropping = false;
        _doneSlot->setCurrentIndex(0);
        // A failed cut leaves the page open; "Done" can be pressed again.
        if (!result.isEmpty())
            finish(result);
    });
    // The job, the bytes and the square are copied for the worker, so dragging on during the cut
    // does not change it, and closing the page does not pull data from under it.
    watcher->setFuture(QtConcurrent::run(_job, _bytes, _cropper->cropArea()));
}

// Runs its body once. Taking _done out first leaves it empty, so a cut that completes after the
// page was closed finds nothing to call. Deletion is deferred because this may be running inside a
// click handler of one of the page's own buttons. The callback comes last, when the page is
// already hidden.
void ImageCropScreen::finish(std::optional<QByteArray> result)
{
    if (!_done)
        return;
    const Done done = std::exchange(_done, {});
    hide();
    deleteLater();
    done(std::move(result));
}

bool ImageCropScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The resize is only observed; passing it on lets the window handle it as usual.
    return QWidget::eventFilter(watched, event);
}
