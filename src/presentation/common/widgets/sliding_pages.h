#pragma once

#include <QList>
#include <QWidget>

#include <chrono>

class QVariantAnimation;

/// Pages side by side, one on screen at a time: a page can be shown at once or slid into view,
/// the pages between passing by on the way.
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
    /// The slide's clock: tests step it instead of waiting.
    [[nodiscard]] QVariantAnimation *slide() const { return _slide; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    /// Lays the pages out `offset` pages from the first; only those in view are shown.
    void placePages(qreal offset);

    QList<QWidget *> _pages;
    QVariantAnimation *_slide;
    qreal _offset = 0;
    int _target = 0;
};
