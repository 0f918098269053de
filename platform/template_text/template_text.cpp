/*
 * Finds {{name}} variables in a template, lists them, and replaces them with values, escaped when
 * the result is HTML. One scanner, nextVariable, decides what counts as a variable, so listing,
 * testing and filling agree on it. Each scan resumes at the end of the previous match in the
 * template itself, so matches cannot overlap and inserted values are not scanned.
 */
#include "template_text/template_text.h"

#include <algorithm>

namespace templatetext {

namespace {

bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Byte offsets of a match, with end one past the closing braces; begin stays npos when there is
// none. The name is a view into the scanned text and must not outlive it.
struct Found {
    std::size_t begin = std::string_view::npos;
    std::size_t end = std::string_view::npos;
    std::string_view name;
};

// The first variable at or after `from`.
Found nextVariable(std::string_view text, std::size_t from)
{
    // A failed opening moves the search on by one character, not two: in "{{{a}}" the try at 0
    // fails on the third brace and the one at 1 matches.
    for (std::size_t open = text.find("{{", from); open != std::string_view::npos;
         open = text.find("{{", open + 1)) {
        std::size_t at = open + 2;
        while (at < text.size() && isNameCharacter(text[at]))
            ++at;
        // An empty name is refused, so "{{}}" stays plain text.
        if (at > open + 2 && text.substr(at, 2) == "}}")
            return { open, at + 2, text.substr(open + 2, at - open - 2) };
    }
    return {};
}

} // namespace

std::string variable(std::string_view name)
{
    return "{{" + std::string(name) + "}}";
}

std::vector<std::string> variablesIn(std::string_view text)
{
    std::vector<std::string> names;
    for (Found found = nextVariable(text, 0); found.begin != std::string_view::npos;
         found = nextVariable(text, found.end)) {
        if (std::find(names.begin(), names.end(), found.name) == names.end())
            names.emplace_back(found.name);
    }
    return names;
}

bool containsVariable(std::string_view text)
{
    return nextVariable(text, 0).begin != std::string_view::npos;
}

bool startsWithVariable(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // In " Hi {{a}}" the first non-blank is at 1 but the variable at 4, so the answer is no.
    return first != std::string_view::npos && nextVariable(text, first).begin == first;
}

std::string filled(std::string_view text, const ValueOf &valueOf, Into into)
{
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (Found found = nextVariable(text, 0); found.begin != std::string_view::npos;
         found = nextVariable(text, found.end)) {
        result.append(text.substr(from, found.begin - from));
        const std::optional<std::string> value = valueOf(found.name);
        if (!value)
            result.append(text.substr(found.begin, found.end - found.begin));
        else
            result.append(into == Into::html ? escapeHtml(*value) : *value);
        from = found.end;
    }
    result.append(text.substr(from));
    return result;
}

std::string escapeHtml(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    // Each input character is looked at once, so the ampersands of the entities written here are
    // not escaped again.
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace templatetext
