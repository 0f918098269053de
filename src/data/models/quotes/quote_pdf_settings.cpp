/*
 * Reads, writes, copies, prints and hashes a company's PDF look by one table of fields, and turns
 * colour texts into ARGB numbers. The table takes its fallbacks from a default-built settings
 * object, so a key that was never stored reads as the struct's own initial value. Reading checks
 * shape and nesting depth before the table is applied, inside a wrapper that is given the record's
 * name. Element styles have their own reader because they form a map of records and may arrive in
 * a shape that is no map. Colours are read and written as plain text; their form is checked only
 * when hexToInt converts them.
 */
#include "data/models/quotes/quote_pdf_settings.h"

#include "core/utils/json/json_nesting.h"
#include "core/utils/record_failure.h"
#include "data/models/text_key_map_json.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// An object of styles by element key. An empty list stands for an empty object; any other value
// that is no object gives no styles and is kept as it arrived.
jsonio::Lenient<TextKeyMap<PdfElementStyle>> readElementStyles(
    const Json &json, std::string_view key)
{
    // A missing key and an empty list both give an empty map without the flag used below, so they
    // count as read normally.
    const Json *value = jsonio::find(json, key);
    if (!value || (value->is_array() && value->empty()))
        return { {} };
    // The false marks the value as one that could not be read, which is what lets it be written
    // back later. A text or a list with entries ends here: the map is empty, but the stored value
    // is not lost.
    if (!value->is_object())
        return { {}, false };
    // Passes the surrounding object and the key rather than the value found, since the map reader
    // does its own lookup.
    return { jsonio::readTextKeyMap<PdfElementStyle>(
        json, key, jsonio::recordMember<PdfElementStyle>) };
}

// A new setting takes a member with an initialiser in the struct and one entry here. The quoted
// key is the stored name: if it changes, values saved under the old key no longer reach the
// member.
const auto &quotePdfSettingsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuotePdfSettings;
    // Has to be declared before the table, whose initialiser reads it. Because the fallbacks are
    // taken from here, changing an initialiser in the struct also changes what a missing key reads
    // as: without header_font_size the size is 20, straight from headerFontSize.
    static const R defaults;
    // Entries with an "Or" reader name a fallback from defaults. The optional members use readers
    // without one, so a text that was never set stays distinct from a text set to empty, and the
    // code that uses the settings can tell the two apart.
    static const auto fields = describe("QuotePdfSettings",
        field("primary_color", &R::primaryColor, readStringOr, defaults.primaryColor),
        field("accent_color", &R::accentColor, readStringOr, defaults.accentColor),
        field("text_color", &R::textColor, readStringOr, defaults.textColor),
        field("header_bg_color", &R::headerBgColor, readStringOr, defaults.headerBgColor),
        field("table_header_color", &R::tableHeaderColor, readStringOr, defaults.tableHeaderColor),
        field("border_color", &R::borderColor, readStringOr, defaults.borderColor),
        field("font_family", &R::fontFamily, readStringOr, defaults.fontFamily),
        field("header_font_size", &R::headerFontSize, readIntOr, defaults.headerFontSize),
        field("body_font_size", &R::bodyFontSize, readIntOr, defaults.bodyFontSize),
        field("footer_font_size", &R::footerFontSize, readIntOr, defaults.footerFontSize),
        field("logo_width", &R::logoWidth, readDoubleOr, defaults.logoWidth),
        field("logo_height", &R::logoHeight, readDoubleOr, defaults.logoHeight),
        field("logo_position", &R::logoPosition, readStringOr, defaults.logoPosition),
        field("margin_size", &R::marginSize, readDoubleOr, defaults.marginSize),
        field("page_format", &R::pageFormat, readStringOr, defaults.pageFormat),
        field("show_logo", &R::showLogo, readBoolOr, defaults.showLogo),
        field("show_company_address", &R::showCompanyAddress, readBoolOr,
            defaults.showCompanyAddress),
        field("show_company_contacts", &R::showCompanyContacts, readBoolOr,
            defaults.showCompanyContacts),
        field("show_company_phone", &R::showCompanyPhone, readBoolOr, defaults.showCompanyPhone),
        field("show_company_email", &R::showCompanyEmail, readBoolOr, defaults.showCompanyEmail),
        field("show_client_info", &R::showClientInfo, readBoolOr, defaults.showClientInfo),
        field("show_project_info", &R::showProjectInfo, readBoolOr, defaults.showProjectInfo),
        field("show_project_address", &R::showProjectAddress, readBoolOr,
            defaults.showProjectAddress),
        field("show_project_description", &R::showProjectDescription, readBoolOr,
            defaults.showProjectDescription),
        field("project_description_in_notes_box", &R::projectDescriptionInNotesBox, readBoolOr,
            defaults.projectDescriptionInNotesBox),
        field("show_notes", &R::showNotes, readBoolOr, defaults.showNotes),
        field("show_valid_until", &R::showValidUntil, readBoolOr, defaults.showValidUntil),
        field("show_footer", &R::showFooter, readBoolOr, defaults.showFooter),
        field("show_page_numbers", &R::showPageNumbers, readBoolOr, defaults.showPageNumbers),
        field("show_portal_qr_code", &R::showPortalQrCode, readBoolOr, defaults.showPortalQrCode),
        field("show_salesperson", &R::showSalesperson, readBoolOr, defaults.showSalesperson),
        field("show_assigned_user", &R::showAssignedUser, readBoolOr, defaults.showAssignedUser),
        field("show_purchase_order", &R::showPurchaseOrder, readBoolOr, defaults.showPurchaseOrder),
        field("default_pricing_mode", &R::defaultPricingMode, readStringOr,
            defaults.defaultPricingMode),
        field("default_show_drawing", &R::defaultShowDrawing, readBoolOr,
            defaults.defaultShowDrawing),
        field("default_show_cabinet_layout", &R::defaultShowCabinetLayout, readBoolOr,
            defaults.defaultShowCabinetLayout),
        field("default_show_price_details", &R::defaultShowPriceDetails, readBoolOr,
            defaults.defaultShowPriceDetails),
        field("default_group_cutout_line_items", &R::defaultGroupCutoutLineItems, readBoolOr,
            defaults.defaultGroupCutoutLineItems),
        field("cutout_line_detail", &R::cutoutLineDetail, readStringOr, defaults.cutoutLineDetail),
        field("show_zero_price_cutouts", &R::showZeroPriceCutouts, readBoolOr,
            defaults.showZeroPriceCutouts),
        field("cutout_line_names_cut_type", &R::cutoutLineNamesCutType, readBoolOr,
            defaults.cutoutLineNamesCutType),
        field("drawing_dimension_font_scale", &R::drawingDimensionFontScale, readDoubleOr,
            defaults.drawingDimensionFontScale),
        field("default_edge_finish_id", &R::defaultEdgeFinishId, readStringOr,
            defaults.defaultEdgeFinishId),
        field("hide_exports_in_files", &R::hideExportsInFiles, readBoolOr,
            defaults.hideExportsInFiles),
        field("piece_label_prefix", &R::pieceLabelPrefix, readStringOr, defaults.pieceLabelPrefix),
        field("material_options_under_area", &R::materialOptionsUnderArea, readBoolOr,
            defaults.materialOptionsUnderArea),
        field("material_options_as_versions", &R::materialOptionsAsVersions, readBoolOr,
            defaults.materialOptionsAsVersions),
        field("items_as_table", &R::itemsAsTable, readBoolOr, defaults.itemsAsTable),
        field("header_title", &R::headerTitle, readOptionalString),
        field("header_address_text", &R::headerAddressText, readOptionalString),
        field("header_custom_text", &R::headerCustomText, readOptionalString),
        field("header_custom_text_font_size", &R::headerCustomTextFontSize, readOptionalInt),
        field("header_custom_text_justify", &R::headerCustomTextJustify, readBoolOr,
            defaults.headerCustomTextJustify),
        field("assigned_user_label", &R::assignedUserLabel, readOptionalString),
        field("pdf_logo_url", &R::pdfLogoUrl, readOptionalString),
        field("footer_text", &R::footerText, readOptionalString),
        field("terms_text", &R::termsText, readOptionalString),
        field("thank_you_message", &R::thankYouMessage, readOptionalString),
        lenientField("element_styles", &R::elementStyles, readElementStyles),
        field("show_quantities", &R::showQuantities, readBoolOr, defaults.showQuantities),
        field("show_signature", &R::showSignature, readBoolOr, defaults.showSignature),
        field("show_dimensions", &R::showDimensions, readBoolOr, defaults.showDimensions),
        field(
            "include_attachments", &R::includeAttachments, readBoolOr, defaults.includeAttachments),
        field("document_title", &R::documentTitle, readOptionalString),
        field("preset_group", &R::presetGroup, readStringOr, defaults.presetGroup),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    // The table lives in a static, so the reference stays valid and later calls reuse it without
    // building the entries again.
    return fields;
}

} // namespace

// The edit works on a copy, and this object stays as it was. The table goes along so that the
// fields can be handled one by one: a plain copy with assignments would carry unread over whole,
// and an old unreadable value could then be written back in place of the newly set one.
QuotePdfSettings QuotePdfSettings::copyWith(
    const std::function<void(QuotePdfSettings &)> &edit) const
{
    return recordfields::copyWith(*this, edit, quotePdfSettingsFields());
}

QuotePdfSettings QuotePdfSettings::fromJson(const Json &json)
{
    // The checks and the field reading both run inside the lambda, so a failure in either passes
    // through the wrapper that knows the record's name. A check moved out in front would fail
    // without that name.
    return jsonio::readNamingRecord("QuotePdfSettings", json, [&]() -> QuotePdfSettings {
        jsonio::requireObject(json, "quote PDF settings");
        // Depth is checked after the shape and before the fields, so the readers, including the
        // one for element styles, only meet nesting within the limit.
        jsonio::requireNestingWithin(json, "quote PDF settings");
        return recordfields::readFields(json, quotePdfSettingsFields());
    });
}

Json QuotePdfSettings::toJson() const
{
    return recordfields::writeFields(*this, quotePdfSettingsFields());
}

QString QuotePdfSettings::toText() const
{
    return recordfields::textFields(*this, quotePdfSettingsFields());
}

// Equal settings have to give equal hashes for use as a key in QHash or QSet. A field left out of
// the table would not break that; it would only let settings that differ there share a hash.
std::size_t qHash(const QuotePdfSettings &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, quotePdfSettingsFields());
}

// Traced with the default primary colour: "#586F7D" loses its "#", becomes "FF586F7D" and returns
// 0xFF586F7D, with FF as the alpha byte on top.
quint32 QuotePdfSettings::hexToInt(const QString &color)
{
    // Works on a copy, because the failure message below quotes the text as the caller gave it.
    QString digits = color;
    const qsizetype hash = digits.indexOf(u'#');
    // Takes out one "#" only; a second one stays in the text and fails the digit check.
    if (hash >= 0)
        digits.remove(hash, 1);
    digits.prepend(u"FF"_s);
    // "FF" and at most six more digits: anything longer does not fit in 32 bits.
    bool ok = digits.size() <= 8;
    // std::as_const keeps the loop from detaching the string. The length verdict is carried along
    // in ok, so one bad character or too many digits is enough to refuse the text. Only ASCII
    // digits and letters pass, not the digits of other scripts.
    for (const QChar c : std::as_const(digits))
        ok = ok
            && ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'));
    if (!ok)
        throw JsonFormatError("'" + color.toStdString() + "' is not a colour of the form #RRGGBB");
    // Needs no status from toUInt: the text is now at most eight hexadecimal digits, and the
    // largest, FFFFFFFF, still fits in a quint32.
    return digits.toUInt(nullptr, 16);
}
