#include "host/windows/windows_host_rules.h"

#include <gtest/gtest.h>

namespace windowshostrulestest {

using windowshost::RegistryValue;

// The user's app mode as the registry holds it, and the title bar drawn for it.
TEST(WindowsTitleBar, FollowsTheAppModeAndKeepsTheSystemsLookWithoutOne)
{
    const std::vector<std::pair<std::optional<std::uint32_t>, std::optional<bool>>> cases {
        { std::nullopt, std::nullopt }, { 0u, true }, { 1u, false }, { 2u, false }
    };
    for (const auto &[mode, dark] : cases)
        EXPECT_EQ(windowshost::darkTitleBarFor(mode), dark) << (mode ? int(*mode) : -1);
}

// The split command line without the program's name, each argument in its place, one that could
// not be converted empty where it stood.
TEST(WindowsArguments, KeepEveryArgumentButTheProgramsNameInItsPlace)
{
    const auto convert = [](const std::wstring &argument) {
        return argument == L"\xfffd?" ? std::string()
                                      : std::string(argument.begin(), argument.end());
    };
    EXPECT_TRUE(windowshost::entryArguments({}, convert).empty());
    EXPECT_TRUE(windowshost::entryArguments({ L"torvanel_app.exe" }, convert).empty());
    EXPECT_EQ(
        windowshost::entryArguments(
            { L"torvanel_app.exe", L"a", L"b c", L"", L"\xfffd?", L"torvanel://q/1" }, convert),
        (std::vector<std::string> { "a", "b c", "", "", "torvanel://q/1" }));
}

// A program in a folder with blanks opens the link it is given as its one argument.
TEST(WindowsUrlScheme, NamesTheProgramQuotedWithTheLinkAsItsArgument)
{
    const std::wstring key = L"Software\\Classes\\torvanel";
    EXPECT_EQ(windowshost::urlSchemeValues(L"C:\\Program Files\\Torvanel\\torvanel_app.exe"),
        (std::vector<RegistryValue> { { key, L"", L"URL:Torvanel" }, { key, L"URL Protocol", L"" },
            { key + L"\\DefaultIcon", L"", L"\"C:\\Program Files\\Torvanel\\torvanel_app.exe\",0" },
            { key + L"\\shell\\open\\command", L"",
                L"\"C:\\Program Files\\Torvanel\\torvanel_app.exe\" \"%1\"" } }));
}

} // namespace windowshostrulestest
