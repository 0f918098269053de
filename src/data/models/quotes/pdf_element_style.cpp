/*
 * Converts the style of a PDF element to and from JSON, and copies, prints and hashes it. One
 * field table drives all of these, so a new style member has to be entered there. Reading first
 * checks the shape and nesting of the JSON and only then applies the table.
 */
#include "data/models/quotes/pdf_element_style.h"

#include "core/utils/json/json_nesting.h"
#include "core/utils/record_failure.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

const auto &pdfElementStyleFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PdfElementStyle;
    // Visibility alone has a fallback, true, matching the struct, so a style that does not mention
    // it leaves the element shown. The others stay optional: bold set to false is a choice, bold
    // left empty is none.
    static const auto fields
        = describe("PdfElementStyle", field("font_family", &R::fontFamily, readOptionalString),
            field("font_size", &R::fontSize, readOptionalDouble),
            field("font_color", &R::fontColor, readOptionalString),
            field("is_bold", &R::isBold, readOptionalBool),
            field("is_italic", &R::isItalic, readOptionalBool),
            field("visible", &R::visible, readBoolOr, true),
            field("text_override", &R::textOverride, readOptionalString));
    return fields;
}

} // namespace

PdfElementStyle PdfElementStyle::copyWith(const std::function<void(PdfElementStyle &)> &edit) const
{
    return recordfields::copyWith(*this, edit, pdfElementStyleFields());
}

PdfElementStyle PdfElementStyle::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("PdfElementStyle", json, [&]() -> PdfElementStyle {
        // The order matters: the object check and the nesting limit come before any field is read.
        jsonio::requireObject(json, "element style");
        jsonio::requireNestingWithin(json, "element style");
        return recordfields::readFields(json, pdfElementStyleFields());
    });
}

Json PdfElementStyle::toJson() const
{
    return recordfields::writeFields(*this, pdfElementStyleFields());
}

QString PdfElementStyle::toText() const
{
    return recordfields::textFields(*this, pdfElementStyleFields());
}

std::size_t qHash(const PdfElementStyle &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, pdfElementStyleFields());
}
