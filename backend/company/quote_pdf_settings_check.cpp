#include "backend/company/quote_pdf_settings_check.h"

#include <cctype>

namespace backend {

namespace {

using Shape = FieldShape;

constexpr std::size_t kPdfNote = 2000;
constexpr std::size_t kPdfLongText = 20000;

const char *const kColourKeys[] = { "primary_color", "accent_color", "text_color",
    "header_bg_color", "table_header_color", "border_color" };

Shape pdfFontFamily()
{
    return Shape::choice({ "helvetica", "times", "courier" });
}

// A colour is checked for its form apart, as a shape knows no patterns.
Shape pdfColour()
{
    return Shape::text(7);
}

bool isHexColour(const Json &value)
{
    if (!value.is_string())
        return false;
    const std::string text = value.get<std::string>();
    if (text.size() != 7 || text[0] != '#')
        return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

const BodyShape &elementStyleShape()
{
    static const BodyShape shape {
        optional("font_family", pdfFontFamily().orNull()),
        optional("font_size", Shape::number(6, 32).orNull()),
        optional("font_color", pdfColour().orNull()),
        optional("is_bold", Shape::boolean().orNull()),
        optional("is_italic", Shape::boolean().orNull()),
        optional("visible", Shape::boolean()),
        optional("text_override", Shape::text(kPdfNote).orNull()),
    };
    return shape;
}

const BodyShape &elementStylesShape()
{
    static const BodyShape shape = BodyShape::mapOf(Shape::object(elementStyleShape()), 64);
    return shape;
}

} // namespace

const BodyShape &quotePdfSettingsShape()
{
    static const BodyShape shape {
        optional("primary_color", pdfColour()),
        optional("accent_color", pdfColour()),
        optional("text_color", pdfColour()),
        optional("header_bg_color", pdfColour()),
        optional("table_header_color", pdfColour()),
        optional("border_color", pdfColour()),
        optional("font_family", pdfFontFamily()),
        optional("header_font_size", Shape::integer(14, 28)),
        optional("body_font_size", Shape::integer(8, 14)),
        optional("footer_font_size", Shape::integer(6, 12)),
        optional("logo_width", Shape::number(20, 200)),
        optional("logo_height", Shape::number(20, 200)),
        optional("logo_position", Shape::choice({ "left", "center", "right" })),
        optional("margin_size", Shape::number(20, 60)),
        optional("page_format", Shape::choice({ "a4", "letter" })),
        optional("show_logo", Shape::boolean()),
        optional("show_company_address", Shape::boolean()),
        optional("show_company_contacts", Shape::boolean()),
        optional("show_company_phone", Shape::boolean()),
        optional("show_company_email", Shape::boolean()),
        optional("show_client_info", Shape::boolean()),
        optional("show_project_info", Shape::boolean()),
        optional("show_project_address", Shape::boolean()),
        optional("show_project_description", Shape::boolean()),
        optional("project_description_in_notes_box", Shape::boolean()),
        optional("show_notes", Shape::boolean()),
        optional("show_valid_until", Shape::boolean()),
        optional("show_footer", Shape::boolean()),
        optional("show_page_numbers", Shape::boolean()),
        optional("show_portal_qr_code", Shape::boolean()),
        optional("show_salesperson", Shape::boolean()),
        optional("show_assigned_user", Shape::boolean()),
        optional("show_purchase_order", Shape::boolean()),
        optional("default_pricing_mode", Shape::choice({ "detailed", "per_area", "total_only" })),
        optional("default_show_drawing", Shape::boolean()),
        optional("default_show_cabinet_layout", Shape::boolean()),
        optional("default_show_price_details", Shape::boolean()),
        optional("default_group_cutout_line_items", Shape::boolean()),
        optional("cutout_line_detail", Shape::text(32)),
        optional("show_zero_price_cutouts", Shape::boolean()),
        optional("cutout_line_names_cut_type", Shape::boolean()),
        optional("drawing_dimension_font_scale", Shape::number(0.5, 3)),
        optional("default_edge_finish_id", Shape::text()),
        optional("hide_exports_in_files", Shape::boolean()),
        optional("piece_label_prefix", Shape::text(32)),
        optional("material_options_under_area", Shape::boolean()),
        optional("material_options_as_versions", Shape::boolean()),
        optional("items_as_table", Shape::boolean()),
        optional("header_title", Shape::text().orNull()),
        optional("header_address_text", Shape::text(kPdfNote).orNull()),
        optional("header_custom_text", Shape::text(kPdfNote).orNull()),
        optional("header_custom_text_font_size", Shape::integer(6, 14).orNull()),
        optional("header_custom_text_justify", Shape::boolean()),
        optional("assigned_user_label", Shape::text().orNull()),
        optional("pdf_logo_url", Shape::text(kPdfNote).orNull()),
        optional("footer_text", Shape::text(kPdfLongText).orNull()),
        optional("terms_text", Shape::text(kPdfLongText).orNull()),
        optional("thank_you_message", Shape::text(kPdfNote).orNull()),
        optional("element_styles", Shape::object(elementStylesShape()).orNull()),
        optional("show_quantities", Shape::boolean()),
        optional("show_signature", Shape::boolean()),
        optional("show_dimensions", Shape::boolean()),
        optional("include_attachments", Shape::boolean()),
        optional("document_title", Shape::text().orNull()),
        optional("preset_group", Shape::text(64)),
        optional("created_at", Shape::text(64).orNull()),
        optional("updated_at", Shape::text(64).orNull()),
    };
    return shape;
}

void checkQuotePdfSettings(const Json &settings, const std::string &prefix, FieldErrors &errors)
{
    if (!settings.is_object()) {
        errors.emplace_back(prefix.substr(0, prefix.size() - 1), "The settings are an object.");
        return;
    }
    const std::size_t before = errors.size();
    quotePdfSettingsShape().checkObject(settings, prefix, errors);
    if (errors.size() != before)
        return;
    for (const char *key : kColourKeys) {
        if (settings.contains(key) && !isHexColour(settings[key]))
            errors.emplace_back(prefix + key, "The colour is # and six hexadecimal digits.");
    }
    const auto styles = settings.find("element_styles");
    if (styles == settings.end() || !styles->is_object())
        return;
    for (const auto &[element, style] : styles->items()) {
        const auto color = style.find("font_color");
        if (color != style.end() && !color->is_null() && !isHexColour(*color))
            errors.emplace_back(prefix + "element_styles." + element + ".font_color",
                "The colour is # and six hexadecimal digits.");
    }
}

} // namespace backend
