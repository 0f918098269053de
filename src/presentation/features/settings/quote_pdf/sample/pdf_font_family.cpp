/*
 * Maps a stored PDF family to the base face of the shared PDF font theme.
 */
#include "presentation/features/settings/quote_pdf/sample/pdf_font_family.h"

#include "core/utils/pdf_fonts.h"
#include "presentation/common/quotes/pdf/quote_pdf_elements.h"

QString onScreenFontFamily(const QString &stored)
{
    return PdfFonts::shared().loadTheme().faces(pdfFamilyOf(stored)).base.family();
}
