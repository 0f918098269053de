#pragma once

#include "data/models/calendar/activity_photo.h"
#include "presentation/common/files/full_window_page.h"

#include <QList>

#include <functional>

#include <qcoro/qcorofwd.h>

class DarkPageBar;
class QAbstractButton;
class QScrollArea;
class SlidingPages;
namespace ui {
class IconButton;
}

// An activity's photos over the whole window, one page each: arrows, the arrow keys and a strip
// of thumbnails move between them, the picture zooms, and a photo can be deleted when the
// gallery allows it. It keeps its own list: a deletion takes the photo from it, and the last
// one's deletion closes it; a deletion that did not go through leaves the photo shown.
class ActivityPhotoGallery : public FullWindowPage {
    Q_OBJECT
public:
    /// Deletes the photo; answers whether it is gone.
    using Delete = std::function<QCoro::Task<bool>(QString photoId)>;

    // Opened on `photos[start]` (clamped to the list) over `context`'s window.
    static ActivityPhotoGallery *open(
        QWidget *context, QList<ActivityPhoto> photos, int start, Delete onDelete);

    ActivityPhotoGallery(QList<ActivityPhoto> photos, int start, Delete onDelete, QWidget *window);

    [[nodiscard]] int currentIndex() const { return _currentIndex; }
    [[nodiscard]] int count() const { return int(_photos.size()); }
    [[nodiscard]] QString title() const;
    void slideToPage(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void rebuild(int index);
    void follow(int index);
    void placeArrows();
    QCoro::Task<> deleteShown();

    QList<ActivityPhoto> _photos;
    int _currentIndex = 0;
    Delete _onDelete;
    DarkPageBar *_bar;
    QWidget *_stage;
    SlidingPages *_pages = nullptr;
    QAbstractButton *_previous;
    QAbstractButton *_next;
    QScrollArea *_strip;
    QList<QAbstractButton *> _thumbnails;
};
