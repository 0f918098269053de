#pragma once

#include "backend/server/body_shape.h"

#include <string>

namespace backend {

/// The members of a quote PDF look (the company's quote PDF settings, a print template's
/// `settings`), each of its kind and within what a page prints (sizes a little wider than the
/// customizer's sliders, so that one stored elsewhere goes back unchanged); colours are "#" and
/// six hexadecimal digits; "page_format", "logo_position", "font_family" and
/// "default_pricing_mode" take only their words.
const BodyShape &quotePdfSettingsShape();

/// Adds to `errors` what of the look `settings` does not fit its shape; `prefix` names the
/// object ("settings.").
void checkQuotePdfSettings(const Json &settings, const std::string &prefix, FieldErrors &errors);

} // namespace backend
