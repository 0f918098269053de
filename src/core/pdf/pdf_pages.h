#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <memory>

/// The pages of a finished PDF, read to be drawn on screen.
class PdfPages {
public:
    virtual ~PdfPages() = default;

    /// 0 when the bytes are no readable PDF.
    [[nodiscard]] virtual int pageCount() const = 0;
    [[nodiscard]] virtual QSizeF pagePointSize(int page) const = 0;
    /// The page drawn at `size` pixels.
    [[nodiscard]] virtual QImage render(int page, QSize size) = 0;
};

/// The pages of `bytes` through Qt PDF, in the media module, loaded at the first document;
/// without the module a document has no pages.
std::unique_ptr<PdfPages> openPdfPages(const QByteArray &bytes);

/// The media module's reader, exported as `torvanel_open_pdf_pages`.
using OpenPdfPages = PdfPages *(const QByteArray &bytes);
