/*
 * Shows a task's photos as a flow of square thumbnails and opens the clicked one on a page of its
 * own. The strip filters the events of its thumbnails, finds the clicked one's position in its
 * list and takes the photo at the same position. The two lists must therefore keep the same order
 * and length, which the constructor ensures by appending one thumbnail for each photo.
 */
#include "presentation/common/tasks/task_photo_strip.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "presentation/common/widgets/images/app_image.h"

#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kThumbnailRadius = 6;

} // namespace

TaskPhotoStrip::TaskPhotoStrip(const QList<TaskPhoto> &photos, int size, QWidget *parent)
    : QWidget(parent)
    , _photos(photos)
{
    setObjectName(u"taskPhotoStrip"_s);
    auto *flow = new ui::FlowLayout(this, 4);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const TaskPhoto &photo : photos) {
        // A photo without a thumbnail address falls back to its full picture, scaled into the same
        // square.
        auto *thumbnail = new AppImage({ .imageUrl = photo.thumbUrl.value_or(photo.url),
                                           .width = size,
                                           .height = size,
                                           .borderRadius = kThumbnailRadius,
                                           .placeholderIcon = u"broken_image"_s },
            this);
        thumbnail->setObjectName(u"taskPhotoThumbnail"_s);
        thumbnail->setFixedSize(size, size);
        thumbnail->setCursor(Qt::PointingHandCursor);
        thumbnail->installEventFilter(this);
        _thumbnails.append(thumbnail);
        flow->addWidget(thumbnail);
    }
    setVisible(!photos.isEmpty());
}

bool TaskPhotoStrip::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested before the cast, which holds only for mouse events.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The filter is installed on the thumbnails, so the watched object is a widget. For one
        // that is not in the list the index is -1, and the event goes on to the base class.
        const qsizetype index = _thumbnails.indexOf(static_cast<QWidget *>(watched));
        if (index >= 0) {
            openFullScreen(_photos.at(index));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TaskPhotoStrip::openFullScreen(const TaskPhoto &photo)
{
    QWidget *window = this->window();
    auto *page = new QDialog(window);
    page->setObjectName(u"taskPhotoPage"_s);
    // open() returns at once and nobody keeps the page, so it has to delete itself when the back
    // button or Escape closes it.
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, argb(fixedcolors::kBlack));
    page->setPalette(palette);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QHBoxLayout;
    auto *back = new ui::IconButton(u"arrow_back"_s, ui::IconButton::Variant::Standard, page);
    back->setObjectName(u"taskPhotoBack"_s);
    back->setContentColor(argb(fixedcolors::kWhite));
    back->setToolTip(texts::back(AppLocalizations::of(this)));
    connect(back, &ui::IconButton::clicked, page, &QDialog::reject);
    bar->addWidget(back);
    bar->addStretch();
    column->addLayout(bar);
    // The picture gets the window less the bar's height: with a window of 800 by 600 and a button
    // 40 high, that is 800 by 560.
    const QSize room = window->size() - QSize(0, back->sizeHint().height());
    column->addWidget(new AppImage({ .imageUrl = photo.url,
                                       .width = room.width(),
                                       .height = room.height(),
                                       .fit = Qt::KeepAspectRatio,
                                       .placeholderIcon = u"broken_image"_s },
                          page),
        1);
    page->setGeometry(window->geometry());
    page->open();
}
