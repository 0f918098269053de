#pragma once

#include "backend/server/body_shape.h"

#include <string>

namespace backend {

/// The members of a quote PDF look (the company's quote PDF settings, a print template's
/// `settings`), each of its kind and within the range the customizer offers; "page_format",
/// "logo_position", "font_family" and "default_pricing_mode" take only their words.
const BodyShape &quotePdfSettingsShape();

/// Adds to `errors` what of the look `settings` does not fit its shape, and every colour that is
/// not "#" and six hexadecimal digits (the element styles' font colours included); `prefix`
/// names the object ("settings.").
void checkQuotePdfSettings(const Json &settings, const std::string &prefix, FieldErrors &errors);

} // namespace backend
