/*
 * Declares which members a quote PDF look may hold, with the kind and range of each, and checks a
 * given settings object against that table. The shapes nest: the look has an element_styles
 * object, whose entries share one style shape. The tables are function-local statics, built on
 * first use and handed out by reference. Both checks append to the caller's error list instead of
 * throwing. One judges form alone, while the other asks the company's uploads whether the logo is
 * there.
 */
#include "backend/company/quote_pdf_settings_check.h"

#include "backend/server/uploads.h"

namespace backend {

namespace {

using Shape = FieldShape;

constexpr std::size_t kPdfNote = 2000;
// Bounds footer_text and terms_text; the notes, header texts and element overrides take the
// smaller kPdfNote.
constexpr std::size_t kPdfLongText = 20000;

// Shared by the look as a whole and by the single elements, so a font added here is accepted in
// both places.
Shape pdfFontFamily()
{
    return Shape::choice({ "helvetica", "times", "courier" });
}

// Points of type any page prints: wider than the customizer's sliders, so that a size stored
// by another client goes back unchanged with the rest of the settings.
Shape typeSize()
{
    // Serves the page-wide sizes and the header's custom text; an element's own font_size has a
    // separate range, 6 to 32.
    return Shape::integer(4, 48);
}

// The style of one page element. Null is accepted for its members except "visible", which has to
// be a boolean when it is sent.
const BodyShape &elementStyleShape()
{
    static const BodyShape shape {
        optional("font_family", pdfFontFamily().orNull()),
        optional("font_size", Shape::number(6, 32).orNull()),
        optional("font_color", Shape::colour().orNull()),
        optional("is_bold", Shape::boolean().orNull()),
        optional("is_italic", Shape::boolean().orNull()),
        optional("visible", Shape::boolean()),
        optional("text_override", Shape::text(kPdfNote).orNull()),
    };
    return shape;
}

// One style for each element of the page, by its key; no other key is stored.
const BodyShape &elementStylesShape()
{
    // The lambda runs once, when the static is initialised. A loop fills the list because the
    // elements differ in key alone; a new element needs its key here before a style for it can
    // pass.
    static const BodyShape shape = [] {
        std::vector<BodyField> elements;
        for (const char *key : { "logo", "company_name", "company_info", "quote_badge", "bill_to",
                 "project_info", "drawing", "table_header", "table_items", "totals", "notes",
                 "valid_until", "terms", "thank_you", "footer" })
            elements.push_back(optional(key, Shape::object(elementStyleShape())));
        return BodyShape(std::move(elements));
    }();
    return shape;
}

} // namespace

// Members marked orNull() may be sent as null, the others may not: a null header_title passes, a
// null primary_color is an error. A member added to the look needs its line here.
const BodyShape &quotePdfSettingsShape()
{
    static const BodyShape shape {
        optional("primary_color", Shape::colour()),
        optional("accent_color", Shape::colour()),
        optional("text_color", Shape::colour()),
        optional("header_bg_color", Shape::colour()),
        optional("table_header_color", Shape::colour()),
        optional("border_color", Shape::colour()),
        optional("font_family", pdfFontFamily()),
        optional("header_font_size", typeSize()),
        optional("body_font_size", typeSize()),
        optional("footer_font_size", typeSize()),
        // Twice the editor's largest box: the pages bound it further to what they can hold.
        optional("logo_width", Shape::number(1, 400)),
        optional("logo_height", Shape::number(1, 400)),
        optional("logo_position", Shape::choice({ "left", "center", "right" })),
        optional("margin_size", Shape::number(1, 200)),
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
        optional("header_custom_text_font_size", typeSize().orNull()),
        optional("header_custom_text_justify", Shape::boolean()),
        optional("assigned_user_label", Shape::text().orNull()),
        optional("pdf_logo_url",
            Shape::webAddress(kPdfNote).orNull().naming("a picture uploaded for the company")),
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
    // Anything but an object is reported once, under the name of the object itself, and the member
    // checks are skipped because there are no members to look at.
    if (!settings.is_object()) {
        // The prefix ends in a dot, which is cut off here: "settings." names the field "settings".
        errors.emplace_back(prefix.substr(0, prefix.size() - 1), "The settings are an object.");
        return;
    }
    quotePdfSettingsShape().checkObject(settings, prefix, errors);
}

void checkPdfLogo(const Json &settings, const std::string &prefix, Uploads &uploads,
    std::int64_t companyId, FieldErrors &errors)
{
    // Passed over in silence, since checkQuotePdfSettings already reports settings that are no
    // object; a second error here would repeat it.
    if (!settings.is_object())
        return;
    const auto logo = settings.find("pdf_logo_url");
    // A missing, null or empty logo names no picture and is accepted. The string test has to come
    // before get(), which throws on any other JSON type.
    if (logo == settings.end() || !logo->is_string() || logo->get<std::string>().empty())
        return;
    // The shape lets through a web address of the right form; this narrows it to pictures held for
    // this very company. The error carries the full path, such as "settings.pdf_logo_url".
    if (!uploads.holdsPicture(companyId, logo->get<std::string>()))
        errors.emplace_back(
            prefix + "pdf_logo_url", "The PDF logo must be a picture uploaded for the company.");
}

} // namespace backend
