/*
 * Serves a PDF's pages through Qt's PDF module. The constructor opens a buffer over the bytes and
 * loads the document from it; a load that fails throws nothing and shows as a page count of 0.
 */
#include "core/pdf/pdf_pages.h"

#include <QBuffer>
#include <QPdfDocument>

#include <type_traits>

namespace {

// Reads the document from its own copy of the bytes, which it keeps while it is open.
class QtPdfPages final : public PdfPages {
public:
    explicit QtPdfPages(const QByteArray &bytes)
        : _bytes(bytes)
        , _buffer(&_bytes)
    {
        _buffer.open(QIODevice::ReadOnly);
        _document.load(&_buffer);
    }

    ~QtPdfPages() override { _document.close(); }

    [[nodiscard]] int pageCount() const override
    {
        return _document.status() == QPdfDocument::Status::Ready ? _document.pageCount() : 0;
    }

    [[nodiscard]] QSizeF pagePointSize(int page) const override
    {
        return _document.pagePointSize(page);
    }

    [[nodiscard]] QImage render(int page, QSize size) override
    {
        return _document.render(page, size);
    }

private:
    // Destruction runs from the last member to the first, so the document goes before the buffer
    // it reads and the buffer before its bytes. Keep this order.
    QByteArray _bytes;
    QBuffer _buffer;
    QPdfDocument _document;
};

} // namespace

extern "C" Q_DECL_EXPORT PdfPages *torvanel_open_pdf_pages(const QByteArray &bytes)
{
    return new QtPdfPages(bytes);
}
// The exported C name carries no parameter types, so this check stops the build when the signature
// and `OpenPdfPages` drift apart.
static_assert(std::is_same_v<decltype(torvanel_open_pdf_pages), OpenPdfPages>);
