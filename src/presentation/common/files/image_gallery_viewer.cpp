/*
 * Shows a list of pictures as sliding pages with a title bar, arrows and a strip of thumbnails,
 * and fetches the current picture for saving. `open` picks the pictures out of the given files,
 * builds the viewer and presents it. Arrows and thumbnails ask `_pages` to slide; `_pages` then
 * reports its new index to `follow`, which sets `_currentIndex` and brings the rest of the page
 * into line with it. Saving and opening in the browser both act on the picture at `_currentIndex`.
 */
#include "presentation/common/files/image_gallery_viewer.h"

#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/file_download_helper.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/dark_page_bar.h"
#include "presentation/common/files/file_browser_rules.h"
#include "presentation/common/files/gallery_parts.h"
#include "presentation/common/files/open_outside.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/files/zoomable_picture_page.h"
#include "presentation/common/widgets/images/network_image_cache.h"
#include "presentation/common/widgets/sliding_pages.h"

#include "state/container.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/network_picture.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int kThumbnailSpacing = 8;
constexpr int kArrowInset = 12;
constexpr auto kPageSlide = 300ms;

// Either mark is enough, so a file flagged as an image counts even when its type says something
// else.
bool isPicture(const ProjectFile &file)
{
    return file.isImage || file.fileType == ProjectFileType::Image;
}

ui::IconButton *roundArrow(const QString &icon, const QString &name, QWidget *parent)
{
    auto *button = new ui::IconButton(icon, ui::IconButton::Variant::Standard, parent);
    button->setObjectName(name);
    button->setContentColor(argb(fixedcolors::kWhite));
    return button;
}

} // namespace

std::pair<QList<ProjectFile>, int> galleryOf(
    const ProjectFile &file, const QList<ProjectFile> &files)
{
    QList<ProjectFile> images;
    int start = 0;
    for (const ProjectFile &candidate : files) {
        if (!isPicture(candidate))
            continue;
        // The size before the append is the index this picture is about to get. With a document,
        // picture A and picture B in `files`, and B asked for, the document is skipped, A takes 0,
        // and B finds a size of 1.
        if (candidate.id == file.id)
            start = int(images.size());
        images.append(candidate);
    }
    return { images, start };
}

ImageGalleryViewer *ImageGalleryViewer::open(state::Scope &scope, QWidget *context,
    const ProjectFile &file, const std::optional<QList<ProjectFile>> &files)
{
    auto [images, start] = galleryOf(file, files.value_or(QList<ProjectFile> { file }));
    // `galleryOf` drops a file that does not count as a picture, even the one asked for. Falling
    // back to that file keeps the list from being empty, which the constructor and `follow` need
    // because they read the picture at the current index.
    if (images.isEmpty())
        images = { file };
    auto *viewer = new ImageGalleryViewer(scope, images, start, context->window());
    viewer->present();
    // The viewer deletes itself when it closes, as `FullWindowPage` sets it up, so a caller that
    // keeps this pointer has to expect it to die.
    return viewer;
}

// `_stage` has to exist before `_pages` and the arrows, which take it as their parent. Members are
// initialised in the order the class declares them, so that order must be kept there.
ImageGalleryViewer::ImageGalleryViewer(
    state::Scope &scope, QList<ProjectFile> images, int startIndex, QWidget *window)
    : FullWindowPage(window)
    , _scope(scope)
    , _images(std::move(images))
    , _bar(new DarkPageBar(QString(), this))
    , _stage(new QWidget(this))
    , _pages(new SlidingPages(kPageSlide, _stage))
    , _previous(new GalleryArrow(u"chevron_left"_s, u"galleryPrevious"_s, _stage))
    , _next(new GalleryArrow(u"chevron_right"_s, u"galleryNext"_s, _stage))
    , _download(roundArrow(u"download"_s, u"galleryDownload"_s, this))
    , _downloading(new ui::CircularProgress(this))
    , _strip(new QScrollArea(this))
{
    setObjectName(u"imageGalleryViewer"_s);
    _pages->setObjectName(u"galleryPages"_s);
    QPalette black = palette();
    black.setColor(QPalette::Window, argb(fixedcolors::kBlack));
    setPalette(black);
    const AppLocalizations l10n = AppLocalizations::of(window);
    _download->setToolTip(texts::download(l10n));
    _downloading->setColor(argb(fixedcolors::kWhite));
    _downloading->hide();
    auto *browser = roundArrow(u"open_in_new"_s, u"galleryOpenInBrowser"_s, this);
    browser->setToolTip(texts::openInBrowser(l10n));
    _bar->addAction(_downloading);
    _bar->addAction(_download);
    _bar->addAction(browser);
    for (const ProjectFile &image : _images) {
        auto *page = new ZoomablePicturePage(
            image.url, [this] { close(); }, _pages);
        _pages->addPage(page);
        // A zoomed picture turns the sideways swipe off. Pages off screen can report a change too,
        // so the signal counts only when it comes from the page now shown; `follow` sets the swipe
        // again for the page it moves to.
        connect(page, &ZoomablePicturePage::zoomedInChanged, this, [this, page](bool zoomedIn) {
            if (_pages->page(_currentIndex) == page)
                _pages->setSwipeEnabled(!zoomedIn);
        });
    }
    auto *stageLayout = new QVBoxLayout(_stage);
    stageLayout->setContentsMargins(0, 0, 0, 0);
    stageLayout->addWidget(_pages);
    // The arrows lie over the pages and outside the layout, so they must be on top in the stacking
    // order and are placed by hand in `placeArrows`.
    _previous->raise();
    _next->raise();
    _stage->installEventFilter(this);
    auto *strip = new QWidget;
    // The strip gets its layout and thumbnails before `setWidget`, because a scroll area does not
    // show a widget whose layout is added afterwards.
    buildThumbnails(strip);
    _strip->setObjectName(u"galleryThumbnails"_s);
    _strip->setFrameShape(QFrame::NoFrame);
    _strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _strip->setAlignment(Qt::AlignHCenter);
    _strip->setFixedHeight(GalleryThumbnail::kSize);
    _strip->viewport()->setAutoFillBackground(false);
    _strip->setWidget(strip);
    // The scroll area fills its widget with the theme's window colour: the black page shows
    // between the thumbnails instead.
    strip->setAutoFillBackground(false);
    _strip->setVisible(_images.size() > 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, ui::theme().spacing.lg);
    layout->addWidget(_bar);
    layout->addWidget(_stage, 1);
    layout->addWidget(_strip);

    connect(_bar, &DarkPageBar::backClicked, this, &QWidget::close);
    connect(_previous, &QAbstractButton::clicked, this, [this] { slideToPage(_currentIndex - 1); });
    connect(_next, &QAbstractButton::clicked, this, [this] { slideToPage(_currentIndex + 1); });
    connect(_download, &ui::IconButton::clicked, this, &ImageGalleryViewer::downloadAndShare);
    connect(browser, &ui::IconButton::clicked, this,
        [this] { openOutside(_scope, _images.at(_currentIndex).url); });
    // `follow` is called by hand for the first page, so the title, arrows and strip are set up
    // whether or not the start index counts as a change. The signal is connected after that, and
    // the pages and thumbnails must already be in place because `follow` reads both.
    _pages->setCurrentIndex(startIndex);
    follow(_pages->currentIndex());
    connect(_pages, &SlidingPages::currentChanged, this, &ImageGalleryViewer::follow);
}

bool ImageGalleryViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _stage && event->type() == QEvent::Resize)
        placeArrows();
    // The base class watches the window through this same filter. Without this call the viewer
    // would stop following the window's size.
    return FullWindowPage::eventFilter(watched, event);
}

void ImageGalleryViewer::placeArrows()
{
    const int top = (_stage->height() - GalleryArrow::kSide) / 2;
    _previous->move(kArrowInset, top);
    // With a stage 1000 wide, the arrow's left edge is at 1000 - 12 - 40 = 948, which leaves 12
    // free on its right.
    _next->move(_stage->width() - kArrowInset - GalleryArrow::kSide, top);
}

void ImageGalleryViewer::buildThumbnails(QWidget *strip)
{
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(ui::theme().spacing.lg, 0, ui::theme().spacing.lg, 0);
    row->setSpacing(kThumbnailSpacing);
    for (int index = 0; index < _images.size(); ++index) {
        const ProjectFile &image = _images.at(index);
        // The full picture stands in when a file has no thumbnail of its own.
        auto *thumbnail = new GalleryThumbnail(image.thumbnailUrl.value_or(image.url), strip);
        thumbnail->setObjectName(u"galleryThumbnail"_s + QString::number(index));
        row->addWidget(thumbnail);
        _thumbnails.append(thumbnail);
        connect(thumbnail, &QAbstractButton::clicked, this, [this, index] { slideToPage(index); });
    }
}

void ImageGalleryViewer::showPage(int index)
{
    _pages->setCurrentIndex(index);
}

void ImageGalleryViewer::slideToPage(int index)
{
    _pages->slideTo(index);
}

// Runs for every change of page, whatever caused it, so new state that depends on the current
// picture belongs here. For index 1 of 3 pictures the subtitle is "2 / 3" and both arrows show;
// index 0 hides the left one and index 2 the right one. A single picture gets no subtitle and no
// arrows.
void ImageGalleryViewer::follow(int index)
{
    _currentIndex = index;
    // The cast holds because the constructor adds nothing but `ZoomablePicturePage` objects to
    // `_pages`.
    _pages->setSwipeEnabled(!static_cast<ZoomablePicturePage *>(_pages->page(index))->isZoomedIn());
    _bar->setTitle(displayNameOf(_images.at(index)));
    const bool several = _images.size() > 1;
    _bar->setSubtitle(several
            ? QString::number(index + 1) + u" / "_s + QString::number(_images.size())
            : QString());
    _previous->setVisible(several && index > 0);
    _next->setVisible(several && index < _images.size() - 1);
    for (int each = 0; each < _thumbnails.size(); ++each)
        static_cast<QAbstractButton *>(_thumbnails.at(each))->setChecked(each == index);
    // The margin is 8 + 8 = 16: the gap of 8 beside the thumbnail, then 8 of its neighbour, which
    // hints that the strip goes on.
    if (several)
        _strip->ensureWidgetVisible(_thumbnails.at(index), kThumbnailSpacing + 8, 0);
}

void ImageGalleryViewer::downloadAndShare()
{
    // One download at a time: a call made while another is running does nothing.
    if (_isDownloading)
        return;
    _isDownloading = true;
    _download->hide();
    _downloading->show();
    // Everything the task needs is taken now, by value. The user may slide to another picture or
    // close the viewer while the bytes are on their way, and the file saved must still be the one
    // that was on screen at the click.
    auto client = _scope.read(storedFileClientProvider);
    const QString folder = _scope.read(fileCopiesFolderProvider);
    const auto chooser = _scope.read(fileSaveChooserProvider);
    const ProjectFile image = _images.at(_currentIndex);
    const auto finish = [](ImageGalleryViewer *self) {
        self->_isDownloading = false;
        self->_downloading->hide();
        self->_download->show();
    };
    runForOwner(
        this,
        [self = QPointer(this), client, folder, chooser, image, finish]() -> QCoro::Task<> {
            const QByteArray bytes = co_await fetchProjectFileBytes(client, image.url);
            // Closing the viewer during the fetch clears `self`; the bytes are then dropped
            // without being saved.
            if (!self)
                co_return;
            // Thrown so that an empty answer ends in the same handler as a failed fetch, which
            // shows the error and puts the button back.
            if (bytes.isEmpty())
                throw std::runtime_error("The file is empty.");
            FileDownloadHelper(folder, chooser).deliverBytes(bytes, image.originalName);
            finish(self);
        },
        [self = QPointer(this), finish](const std::exception_ptr &failure) {
            if (!self)
                return;
            SnackBarHelper::showApiError(self, failure);
            finish(self);
        });
}
