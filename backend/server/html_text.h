#pragma once

#include <string>

namespace backend {

/// `text` made safe to stand inside HTML: markup characters and both quotes become entities
/// (the escape the program uses too, `platform/template_text`).
std::string escapeHtml(const std::string &text);
/// `text` with every `from` replaced by `to`; a `to` that holds `from` is not replaced again.
std::string replaceAll(std::string text, const std::string &from, const std::string &to);

} // namespace backend
