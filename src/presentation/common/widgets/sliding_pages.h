#pragma once

#include <QList>
#include <QPointF>
#include <QSet>
#include <QWidget>

#include <chrono>

class QMouseEvent;
class QTouchEvent;
class QVariantAnimation;

/// Pages side by side, one on screen at a time: a page can be shown at once or slid into view,
/// the pages between passing by on the way, and one pointer (mouse or finger) drags them
/// sideways: let go a fifth of a page or more away, the next page in that direction slides in;
/// a shorter drag slides back. A mostly vertical drag stays with the page's content.
class SlidingPages : public QWidget {
    Q_OBJECT
public:
    explicit SlidingPages(std::chrono::milliseconds duration, QWidget *parent = nullptr);

    /// Takes `page` as the last page.
    void addPage(QWidget *page);
    [[nodiscard]] int count() const { return int(_pages.size()); }
    [[nodiscard]] int currentIndex() const { return _target; }
    [[nodiscard]] QWidget *page(int index) const { return _pages.value(index); }
    /// Shows the page at `index` at once, stopping a slide under way.
    void setCurrentIndex(int index);
    /// Slides from where the pages stand now to the page at `index`.
    void slideTo(int index);
    /// Off while the page on screen uses sideways drags itself (a zoomed picture pans).
    void setSwipeEnabled(bool enabled) { _swipeEnabled = enabled; }
    /// The slide's clock: tests step it instead of waiting.
    [[nodiscard]] QVariantAnimation *slide() const { return _slide; }

signals:
    /// The page to be on screen changed, by a drag, a slide or at once.
    void currentChanged(int index);

protected:
    /// Pointer events reach the innermost widget under the pointer, which may take them (a
    /// picture takes touches for its own swipe), so the pages watch them on their way there.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Drag { None, Undecided, Sideways, Refused };

    /// Lays the pages out `offset` pages from the first; only those in view are shown.
    void placePages(qreal offset);
    void setTarget(int index);
    bool watchesPointerOf(QObject *watched) const;
    /// Each answers whether the event is kept from the content: moves of a sideways drag are.
    bool takeMouse(QMouseEvent *event);
    bool takeTouch(QObject *watched, QTouchEvent *event);
    void pointerDown(int id, QPointF position);
    /// Answers whether the move belongs to a sideways drag.
    bool pointerMove(QPointF position);
    void pointerUp(int id);
    /// Slides to the page where a drag let go.
    void settle();

    QList<QWidget *> _pages;
    QVariantAnimation *_slide;
    qreal _offset = 0;
    int _target = 0;
    bool _swipeEnabled = true;
    QSet<int> _pointers;
    Drag _drag = Drag::None;
    QPointF _dragStart;
    /// Where the pages stood when the drag began, and how far it has moved them, in pixels.
    qreal _dragFrom = 0;
    qreal _dragDistance = 0;
};
