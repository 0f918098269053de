/*
 * Shows an activity's photos one at a time over the whole window, with a bar above and a strip of
 * thumbnails below. Arrows, keys and thumbnails all go through slideToPage(); the pager then
 * reports its new page to follow(), which brings title, arrows, strip and swiping in line with it.
 * rebuild() creates the pages and thumbnails from `_photos`, at the start and again after a
 * deletion. Pages, thumbnails and `_photos` share the same indexes, so a change to the list needs
 * a rebuild().
 */
#include "presentation/features/calendar/activity_detail/activity_photo_gallery.h"

#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/files/dark_page_bar.h"
#include "presentation/common/files/gallery_parts.h"
#include "presentation/common/files/zoomable_picture_page.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/sliding_pages.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int kStripSpacing = 8;
constexpr int kPhotoArrowInset = 12;
constexpr auto kPhotoSlide = 250ms;

QString fullPictureOf(const ActivityPhoto &photo)
{
    // The thumbnail stands in when there is no full address; with neither, the result is empty.
    return photo.url.value_or(photo.thumbnailUrl.value_or(QString()));
}

} // namespace

// `context` is dereferenced to find its window, so it must not be null.
ActivityPhotoGallery *ActivityPhotoGallery::open(
    QWidget *context, QList<ActivityPhoto> photos, int start, Delete onDelete)
{
    auto *gallery = new ActivityPhotoGallery(
        std::move(photos), start, std::move(onDelete), context->window());
    gallery->present();
    return gallery;
}

ActivityPhotoGallery::ActivityPhotoGallery(
    QList<ActivityPhoto> photos, int start, Delete onDelete, QWidget *window)
    : FullWindowPage(window)
    , _photos(std::move(photos))
    , _onDelete(std::move(onDelete))
    , _bar(new DarkPageBar(QString(), this))
    , _stage(new QWidget(this))
    , _previous(new GalleryArrow(u"chevron_left"_s, u"galleryPrevious"_s, _stage))
    , _next(new GalleryArrow(u"chevron_right"_s, u"galleryNext"_s, _stage))
    , _strip(new QScrollArea(this))
{
    setObjectName(u"activityPhotoGallery"_s);
    QPalette black = palette();
    black.setColor(QPalette::Window, argb(fixedcolors::kBlack));
    setPalette(black);
    const AppLocalizations l10n = AppLocalizations::of(window);
    _previous->setToolTip(texts::previous(l10n));
    _next->setToolTip(texts::next(l10n));
    // Without a callback there is no delete button, so deleteShown(), reached from that button,
    // can call `_onDelete` unchecked.
    if (_onDelete) {
        auto *remove = new ui::IconButton(u"delete"_s, ui::IconButton::Variant::Standard, this);
        remove->setObjectName(u"galleryDelete"_s);
        remove->setContentColor(argb(fixedcolors::kWhite));
        remove->setToolTip(texts::delete_(l10n));
        _bar->addAction(remove);
        connect(remove, &ui::IconButton::clicked, this,
            [this] { runForOwner(this, [this] { return deleteShown(); }); });
    }
    auto *stageLayout = new QVBoxLayout(_stage);
    stageLayout->setContentsMargins(0, 0, 0, 0);
    // The arrows float over the stage outside its layout, so its resizes have to be watched to
    // place them again.
    _stage->installEventFilter(this);
    _strip->setObjectName(u"galleryThumbnails"_s);
    _strip->setFrameShape(QFrame::NoFrame);
    _strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _strip->setAlignment(Qt::AlignHCenter);
    _strip->setFixedHeight(GalleryThumbnail::kSize);
    _strip->viewport()->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, ui::theme().spacing.lg);
    layout->addWidget(_bar);
    layout->addWidget(_stage, 1);
    layout->addWidget(_strip);
    connect(_bar, &DarkPageBar::backClicked, this, &QWidget::close);
    connect(_previous, &QAbstractButton::clicked, this, [this] { slideToPage(_currentIndex - 1); });
    connect(_next, &QAbstractButton::clicked, this, [this] { slideToPage(_currentIndex + 1); });
    // The inner max keeps the upper bound from falling below 0 for an empty list, which std::clamp
    // does not allow. With 3 photos a start of 7 becomes 2.
    rebuild(std::clamp(start, 0, std::max(0, int(_photos.size()) - 1)));
}

void ActivityPhotoGallery::rebuild(int index)
{
    if (_pages)
        _pages->deleteLater();
    _pages = new SlidingPages(kPhotoSlide, _stage);
    _pages->setObjectName(u"galleryPages"_s);
    for (const ActivityPhoto &photo : _photos) {
        auto *page = new ZoomablePicturePage(
            fullPictureOf(photo), [this] { close(); }, _pages);
        _pages->addPage(page);
        // A zoomed picture pans instead of turning the page or closing the gallery.
        connect(page, &ZoomablePicturePage::zoomedInChanged, this, [this, page](bool zoomedIn) {
            // A zoom change on a page other than the current one must not affect swiping; follow()
            // reads that page's state when it is turned to.
            if (_pages->page(_currentIndex) == page)
                _pages->setSwipeEnabled(!zoomedIn);
        });
    }
    _stage->layout()->addWidget(_pages);
    // The new pages were added to the stage after the arrows and would cover them.
    _previous->raise();
    _next->raise();
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(ui::theme().spacing.lg, 0, ui::theme().spacing.lg, 0);
    row->setSpacing(kStripSpacing);
    // Emptied before setWidget() below deletes the old strip with its thumbnails, so the list
    // keeps no dangling pointers.
    _thumbnails.clear();
    for (int each = 0; each < _photos.size(); ++each) {
        auto *thumbnail = new GalleryThumbnail(fullPictureOf(_photos.at(each)), strip);
        thumbnail->setObjectName(u"galleryThumbnail"_s + QString::number(each));
        // The captured index stays right because a deletion remakes every thumbnail.
        connect(thumbnail, &QAbstractButton::clicked, this, [this, each] { slideToPage(each); });
        row->addWidget(thumbnail);
        _thumbnails.append(thumbnail);
    }
    _strip->setWidget(strip);
    // The scroll area fills its widget with the theme's window colour: the black page shows
    // between the thumbnails instead.
    strip->setAutoFillBackground(false);
    _strip->setVisible(_photos.size() > 1);
    // Positioned before the signal is connected; the explicit follow() below then sets up the rest
    // once, whether or not this call changed the page.
    _pages->setCurrentIndex(index);
    connect(_pages, &SlidingPages::currentChanged, this, &ActivityPhotoGallery::follow);
    follow(index);
    placeArrows();
}

QString ActivityPhotoGallery::title() const
{
    // The third of five photos reads "3 / 5". A single photo shows its caption, or the general
    // word when that is missing or empty; value(0) also copes with an empty list.
    if (_photos.size() > 1)
        return QString::number(_currentIndex + 1) + u" / "_s + QString::number(_photos.size());
    const std::optional<QString> &caption = _photos.value(0).caption;
    return caption && !caption->isEmpty() ? *caption : texts::photo(AppLocalizations::of(this));
}

void ActivityPhotoGallery::follow(int index)
{
    // Set first, because title() reads it.
    _currentIndex = index;
    // The cast relies on rebuild() adding no other kind of page. The null check covers an empty
    // gallery, where index 0 has no page.
    if (auto *page = static_cast<ZoomablePicturePage *>(_pages->page(index)))
        _pages->setSwipeEnabled(!page->isZoomedIn());
    _bar->setTitle(title());
    const bool several = _photos.size() > 1;
    _previous->setVisible(several && index > 0);
    _next->setVisible(several && index < _photos.size() - 1);
    for (int each = 0; each < _thumbnails.size(); ++each)
        _thumbnails.at(each)->setChecked(each == index);
    // `several` also guards the lookup: with more than one photo there is a thumbnail for the
    // index. The extra margin lets part of the neighbouring thumbnail show.
    if (several)
        _strip->ensureWidgetVisible(_thumbnails.at(index), kStripSpacing + 8, 0);
}

void ActivityPhotoGallery::slideToPage(int index)
{
    // Callers pass the current index plus or minus one unchecked, so stepping past either end
    // stops here. `_currentIndex` is not changed here but in follow(), once the pager reports the
    // page.
    if (index < 0 || index >= _photos.size() || index == _currentIndex)
        return;
    _pages->slideTo(index);
}

bool ActivityPhotoGallery::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _stage && event->type() == QEvent::Resize)
        placeArrows();
    return FullWindowPage::eventFilter(watched, event);
}

void ActivityPhotoGallery::placeArrows()
{
    // Centred vertically: a stage 600 high and an arrow side of 48 give a top of 276.
    const int top = (_stage->height() - GalleryArrow::kSide) / 2;
    _previous->move(kPhotoArrowInset, top);
    _next->move(_stage->width() - kPhotoArrowInset - GalleryArrow::kSide, top);
}

void ActivityPhotoGallery::keyPressEvent(QKeyEvent *event)
{
    // The arrows are the gallery's: a held one turns no more pages than a pressed one, and
    // neither reaches the page below.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        if (!event->isAutoRepeat())
            slideToPage(_currentIndex + (event->key() == Qt::Key_Left ? -1 : 1));
        event->accept();
        return;
    }
    FullWindowPage::keyPressEvent(event);
}

QCoro::Task<> ActivityPhotoGallery::deleteShown()
{
    // The gallery may be closed and destroyed during either wait, so `self` is tested before
    // members are used again.
    QPointer<ActivityPhotoGallery> self(this);
    const AppLocalizations l10n = AppLocalizations::of(this);
    const std::optional<bool> confirmed
        = co_await ConfirmationDialog::ask(this, texts::deletePhoto(l10n),
            texts::deletePhotoConfirmation(l10n), ConfirmationDialog::deleteOptions(this));
    // Both a declined question and one closed without an answer compare unequal to true.
    if (confirmed != true || !self || _photos.isEmpty())
        co_return;
    // Copied out of the list, so the id does not depend on the list during the wait.
    const QString id = _photos.at(_currentIndex).id;
    auto deleting = _onDelete(id);
    const bool gone = co_await std::move(deleting);
    // A refused deletion leaves the gallery as it was.
    if (!gone || !self)
        co_return;
    // The last photo is gone, so there is nothing left to show.
    if (_photos.size() <= 1) {
        close();
        co_return;
    }
    _photos.removeAt(_currentIndex);
    // The following photo moves into the freed index and is shown. Deleting the last of four,
    // index 3, leaves three photos and min(3, 2) = 2, the new last one.
    rebuild(std::min(_currentIndex, int(_photos.size()) - 1));
}
