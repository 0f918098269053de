/*
 * Applies the settings' element styles to the document's texts, looking each one up by its element
 * key. An element without a style is visible, has no text of its own and keeps its base style. The
 * settings are held by reference and must outlive this object.
 */
#include "presentation/common/quotes/pdf/quote_pdf_elements.h"

#include "presentation/common/quotes/pdf/quote_pdf_context.h"

using namespace Qt::StringLiterals;

namespace {

bool isBoldFace(pdf::Face face)
{
    return face == pdf::Face::bold || face == pdf::Face::boldItalic;
}

bool isItalicFace(pdf::Face face)
{
    return face == pdf::Face::italic || face == pdf::Face::boldItalic;
}

pdf::Face faceOf(bool bold, bool italic)
{
    if (bold)
        return italic ? pdf::Face::boldItalic : pdf::Face::bold;
    return italic ? pdf::Face::italic : pdf::Face::regular;
}

} // namespace

PdfFamily pdfFamilyOf(const QString &stored)
{
    const QString family = stored.toLower();
    if (family == u"times"_s)
        return PdfFamily::serif;
    if (family == u"courier"_s)
        return PdfFamily::mono;
    return PdfFamily::sans;
}

QuotePdfElements::QuotePdfElements(const QuotePdfSettings &settings)
    : _settings(settings)
{ }

bool QuotePdfElements::visible(const QString &key) const
{
    const PdfElementStyle *style = _settings.elementStyles.value(key);
    return !style || style->visible;
}

std::optional<QString> QuotePdfElements::textOverride(const QString &key) const
{
    const PdfElementStyle *style = _settings.elementStyles.value(key);
    if (!style || !style->textOverride || style->textOverride->isEmpty())
        return std::nullopt;
    return style->textOverride;
}

pdf::TextStyle QuotePdfElements::text(
    const QString &key, pdf::TextStyle base, const Kept &kept) const
{
    const PdfElementStyle *style = _settings.elementStyles.value(key);
    if (!style)
        return base;
    // The family has no flag in Kept, so a style that names one replaces the base's in each case.
    if (style->fontFamily)
        base.family = pdfFamilyOf(*style->fontFamily);
    // A stored size of zero or less counts as unset.
    if (style->fontSize && *style->fontSize > 0 && !kept.size)
        base.size = *style->fontSize;
    if (style->fontColor && !kept.color)
        base.color = hexToPdfColor(*style->fontColor, base.color);
    // Weight and slant are settled apart and then joined into one face, so setting one leaves the
    // other: an italic base with isBold true becomes boldItalic.
    const bool bold = style->isBold && !kept.weight ? *style->isBold : isBoldFace(base.face);
    const bool italic = style->isItalic && !kept.slant ? *style->isItalic : isItalicFace(base.face);
    base.face = faceOf(bold, italic);
    return base;
}
