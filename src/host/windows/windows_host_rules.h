#pragma once

// What the Windows layer decides, apart from the calls that carry it out, so that it is checked
// on any system.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace windowshost {

/// Whether the title bar is drawn dark for the user's app mode ("AppsUseLightTheme": 0 is dark,
/// any other value light); none when the value could not be read, and the title bar keeps the
/// system's look.
std::optional<bool> darkTitleBarFor(std::optional<std::uint32_t> appsUseLightTheme);

/// The entry arguments of a split command line: every argument after the program's own name, in
/// order, each converted by `toUtf8`, which gives an empty text for one that is not valid UTF-16
/// so that the others keep their places.
std::vector<std::string> entryArguments(const std::vector<std::wstring> &split,
    const std::function<std::string(const std::wstring &)> &toUtf8);

/// One value the registry holds under the current user's classes.
struct RegistryValue {
    std::wstring key; // below HKEY_CURRENT_USER
    std::wstring name; // empty for the key's default value
    std::wstring data;

    bool operator==(const RegistryValue &) const = default;
};

/// The values that make the program at `programPath` open links of the "torvanel" scheme for
/// the current user, as the desktop entry does on Linux: the link is its one argument.
std::vector<RegistryValue> urlSchemeValues(const std::wstring &programPath);

} // namespace windowshost
