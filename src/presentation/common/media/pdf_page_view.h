#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QWidget>

#include <memory>

class PdfPages;

/// Every page of a PDF one below the other at a given page width, each rendered when it is first
/// painted.
class PdfPageView : public QWidget {
    Q_OBJECT
public:
    PdfPageView(const QByteArray &bytes, int pageWidth, QWidget *parent = nullptr);
    ~PdfPageView() override;

    [[nodiscard]] int pageCount() const;
    [[nodiscard]] int pageWidth() const { return _pageWidth; }
    /// The pages rendered so far.
    [[nodiscard]] int renderedPages() const { return int(_rendered.size()); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int pageHeight(int page) const;

    std::unique_ptr<PdfPages> _pages;
    int _pageWidth;
    QHash<int, QImage> _rendered;
};
