/*
 * Works out the argument list, the title bar's look and the link scheme's registry values from
 * plain inputs, without calling Windows.
 */
#include "host/windows/windows_host_rules.h"

namespace windowshost {

namespace {

const std::wstring kSchemeKey = L"Software\\Classes\\torvanel";

} // namespace

std::optional<bool> darkTitleBarFor(std::optional<std::uint32_t> appsUseLightTheme)
{
    if (!appsUseLightTheme)
        return std::nullopt;
    return *appsUseLightTheme == 0;
}

std::vector<std::string> entryArguments(const std::vector<std::wstring> &split,
    const std::function<std::string(const std::wstring &)> &toUtf8)
{
    std::vector<std::string> arguments;
    // An empty split skips the loop and gives an empty list.
    for (std::size_t i = 1; i < split.size(); ++i)
        arguments.push_back(toUtf8(split[i]));
    return arguments;
}

std::vector<RegistryValue> urlSchemeValues(const std::wstring &programPath)
{
    // The quotes keep a path with spaces in one piece; those around %1 do the same for the link.
    const std::wstring quoted = L"\"" + programPath + L"\"";
    return {
        { kSchemeKey, L"", L"URL:Torvanel" },
        { kSchemeKey, L"URL Protocol", L"" },
        { kSchemeKey + L"\\DefaultIcon", L"", quoted + L",0" },
        { kSchemeKey + L"\\shell\\open\\command", L"", quoted + L" \"%1\"" },
    };
}

} // namespace windowshost
