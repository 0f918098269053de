#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace templatetext {

/// A variable as a template writes it: "{{", its name, "}}", the name made of ASCII letters,
/// digits and underscores with nothing between it and the braces. "{{ client_name }}" is no
/// variable: nothing lists it and nothing fills it.
std::string variable(std::string_view name);

/// The names of the variables `text` uses, each once, in the order of their first use.
std::vector<std::string> variablesIn(std::string_view text);
/// Whether `text` holds a variable anywhere.
bool containsVariable(std::string_view text);
/// Whether `text` begins with a variable, blanks before it aside.
bool startsWithVariable(std::string_view text);

/// What a filled template is: plain text (a subject, a text message) or HTML, in which every
/// value is escaped.
enum class Into { text, html };

/// The value of a variable; nothing leaves the variable as written.
using ValueOf = std::function<std::optional<std::string>(std::string_view name)>;

/// `text` with each variable replaced by its value, in one pass: a value that holds a variable
/// itself is not filled again.
std::string filled(std::string_view text, const ValueOf &valueOf, Into into);

/// `text` made safe inside HTML, as text or as a quoted attribute: &, <, >, " and ' become
/// entities. UTF-8 passes unchanged.
std::string escapeHtml(std::string_view text);

} // namespace templatetext
