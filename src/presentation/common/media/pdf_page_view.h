#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QWidget>

#include <memory>

class PdfPages;

/// Every page of a PDF one below the other at a given page width, or each fitted inside a box,
/// each rendered when it is first painted.
class PdfPageView : public QWidget {
    Q_OBJECT
public:
    PdfPageView(const QByteArray &bytes, int pageWidth, QWidget *parent = nullptr);
    ~PdfPageView() override;

    [[nodiscard]] int pageCount() const;
    [[nodiscard]] int pageWidth() const { return _pageWidth; }
    /// Fits each page inside `box`, its width and its height, centred across the box's width;
    /// the view is as wide as the box.
    void fitPagesInto(QSize box);
    /// Where the page lies in the view.
    [[nodiscard]] QRect pageRect(int page) const;
    /// The pages rendered so far.
    [[nodiscard]] int renderedPages() const { return int(_rendered.size()); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QSize pageSize(int page) const;
    [[nodiscard]] int viewWidth() const;

    std::unique_ptr<PdfPages> _pages;
    int _pageWidth;
    /// Empty while every page is `_pageWidth` wide.
    QSize _fitBox;
    QHash<int, QImage> _rendered;
};
