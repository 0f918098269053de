/*
 * Looks up the reader by its exported name in the media module and gives the caller ownership of
 * what it returns; when the function is not found, NoPdfPages stands in with zero pages.
 */
#include "core/pdf/pdf_pages.h"

#include "core/utils/media_module.h"

namespace {

// What a document shows when the media module is missing.
class NoPdfPages final : public PdfPages {
public:
    [[nodiscard]] int pageCount() const override { return 0; }
    [[nodiscard]] QSizeF pagePointSize(int) const override { return {}; }
    [[nodiscard]] QImage render(int, QSize) override { return {}; }
};

} // namespace

std::unique_ptr<PdfPages> openPdfPages(const QByteArray &bytes)
{
    const auto open = mediaModuleFunction<OpenPdfPages>("torvanel_open_pdf_pages");
    if (!open)
        return std::make_unique<NoPdfPages>();
    return std::unique_ptr<PdfPages>(open(bytes));
}
