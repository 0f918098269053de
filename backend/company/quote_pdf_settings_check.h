#pragma once

#include "backend/server/body_shape.h"

#include <cstdint>
#include <string>

namespace backend {

class Uploads;

/// The members of a quote PDF look (the company's quote PDF settings, a print template's
/// `settings`), each of its kind and within what a page prints (sizes a little wider than the
/// customizer's sliders, so that one stored elsewhere goes back unchanged); colours are "#" and
/// six hexadecimal digits; "page_format", "logo_position", "font_family" and
/// "default_pricing_mode" take only their words.
const BodyShape &quotePdfSettingsShape();

/// Adds to `errors` what of the look `settings` does not fit its shape; `prefix` names the
/// object ("settings.").
void checkQuotePdfSettings(const Json &settings, const std::string &prefix, FieldErrors &errors);

/// Adds to `errors` a `pdf_logo_url` of `settings` that is no file the company stored here:
/// every document fetches its logo with the member's session, so it is only ever one of the
/// company's own files. Null and the empty text name no logo.
void checkPdfLogo(const Json &settings, const std::string &prefix, Uploads &uploads,
    std::int64_t companyId, FieldErrors &errors);

} // namespace backend
