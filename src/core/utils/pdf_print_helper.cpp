/*
 * Fetches the print function from the media module on each call and throws when the lookup gives
 * none.
 */
#include "core/utils/pdf_print_helper.h"

#include "core/utils/media_module.h"

#include <stdexcept>

void printPrebuiltPdf(const QByteArray &pdf, const QString &jobName)
{
    const auto print = mediaModuleFunction<PrintPrebuiltPdf>("torvanel_print_pdf");
    if (!print)
        throw std::runtime_error("printing is not available");
    print(pdf, jobName);
}
