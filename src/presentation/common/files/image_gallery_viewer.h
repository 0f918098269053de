#pragma once

#include "data/models/files/project_file.h"
#include "presentation/common/files/full_window_page.h"

#include <QList>

class DarkPageBar;
class QAbstractButton;
class QScrollArea;
class SlidingPages;
class QWidget;
namespace ui {
class CircularProgress;
class IconButton;
} // namespace ui
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The pictures of a folder over the whole window, one page each: a sideways swipe, arrows and a
/// strip of thumbnails move between them, and the picture on screen can be saved or opened in the
/// browser.
class ImageGalleryViewer : public FullWindowPage {
    Q_OBJECT
public:
    /// Opens on `file` among the pictures of `files` (the file alone without them).
    static ImageGalleryViewer *open(state::Scope &scope, QWidget *context, const ProjectFile &file,
        const std::optional<QList<ProjectFile>> &files = std::nullopt);

    ImageGalleryViewer(
        state::Scope &scope, QList<ProjectFile> images, int startIndex, QWidget *window);

    [[nodiscard]] int currentIndex() const { return _currentIndex; }
    [[nodiscard]] int count() const { return int(_images.size()); }
    /// Shows the page at `index` at once.
    void showPage(int index);
    /// Slides to the page at `index`, as the arrows and the thumbnails do.
    void slideToPage(int index);
    void downloadAndShare();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildThumbnails(QWidget *strip);
    /// The arrows over the pages, 12 in from each side, centred down them.
    void placeArrows();
    /// The title, position, arrows, strip and swipe of the page at `index`.
    void follow(int index);

    state::Scope &_scope;
    QList<ProjectFile> _images;
    int _currentIndex = 0;
    bool _isDownloading = false;
    DarkPageBar *_bar;
    QWidget *_stage;
    SlidingPages *_pages;
    QAbstractButton *_previous;
    QAbstractButton *_next;
    ui::IconButton *_download;
    ui::CircularProgress *_downloading;
    /// The thumbnails, scrolled sideways when they are wider than the window.
    QScrollArea *_strip;
    QList<QWidget *> _thumbnails;
};

/// The pictures among `files`, in their order, and where `file` stands among them (0 when it
/// is not one of them).
std::pair<QList<ProjectFile>, int> galleryOf(
    const ProjectFile &file, const QList<ProjectFile> &files);
