/*
 * Makes the host's Win32 calls for the console, COM, the command line, the icon, the title bar and
 * the link scheme. Which arguments are kept, whether the bar is dark and which registry values are
 * written is decided in windows_host_rules; the functions here gather the input for those rules
 * and apply the answer.
 */
#include "host/windows/windows_host.h"

#include "host/windows/windows_host_rules.h"

#include <dwmapi.h>
#include <objbase.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <io.h>
#include <iostream>

namespace windowshost {

namespace {

// The icon group of the program's resources (torvanel.rc.in).
constexpr WORD kIconGroup = 101;
// The title bar's immersive dark mode, as Windows 10 (20H1) and later name it.
constexpr DWORD kUseImmersiveDarkMode = 20;
const wchar_t *const kPersonalizeKey
    = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

} // namespace

void attachConsole()
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent())
        openDebugConsole();
}

void openDebugConsole()
{
    // AllocConsole also fails when the process already has a console, which then stays in use.
    if (!AllocConsole())
        return;
    FILE *unused = nullptr;
    if (freopen_s(&unused, "CONOUT$", "w", stdout) != 0)
        _dup2(_fileno(stdout), 1);
    if (freopen_s(&unused, "CONOUT$", "w", stderr) != 0)
        _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio();
}

ComApartment::ComApartment()
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

ComApartment::~ComApartment()
{
    CoUninitialize();
}

std::string wideToUtf8(const wchar_t *text)
{
    if (text == nullptr)
        return {};
    // The length -1 counts the terminating null too, so "abc" measures 4 for 3 bytes of text.
    // WC_ERR_INVALID_CHARS makes a lone surrogate fail with 0 instead of becoming a replacement
    // character.
    const int measured = WideCharToMultiByte(
        CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    const int length = measured - 1;
    if (measured == 0 || length <= 0)
        return {};
    std::string utf8(static_cast<std::size_t>(length), '\0');
    // Given the length without the terminator, the call fills exactly the bytes measured above.
    const int converted = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text,
        static_cast<int>(std::wcslen(text)), utf8.data(), length, nullptr, nullptr);
    return converted == 0 ? std::string() : utf8;
}

std::vector<std::string> commandLineArguments()
{
    int count = 0;
    wchar_t **split = CommandLineToArgvW(GetCommandLineW(), &count);
    if (split == nullptr)
        return {};
    // Copied first, because LocalFree releases the array and its strings together.
    const std::vector<std::wstring> arguments(split, split + count);
    LocalFree(split);
    return entryArguments(
        arguments, [](const std::wstring &argument) { return wideToUtf8(argument.c_str()); });
}

HICON programIcon(bool small)
{
    const int side = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIconGroup),
        IMAGE_ICON, side, side, LR_DEFAULTCOLOR));
}

void applyProgramIcon(HWND window)
{
    // The icon is not destroyed after the message, since the window goes on using the handle.
    if (HICON large = programIcon(false))
        SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large));
    if (HICON small = programIcon(true))
        SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

std::optional<DWORD> appsUseLightTheme()
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    // RRF_RT_REG_DWORD turns a value of another type into an error, so it reads as none.
    if (RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, L"AppsUseLightTheme", RRF_RT_REG_DWORD,
            nullptr, &value, &size)
        != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

void applySystemTheme(HWND window)
{
    const std::optional<DWORD> mode = appsUseLightTheme();
    const std::optional<bool> dark
        = darkTitleBarFor(mode ? std::optional<std::uint32_t>(*mode) : std::nullopt);
    if (!dark)
        return;
    // The attribute is passed as a four-byte BOOL; a one-byte bool would have the wrong size.
    const BOOL useDark = *dark ? TRUE : FALSE;
    DwmSetWindowAttribute(window, kUseImmersiveDarkMode, &useDark, sizeof(useDark));
}

bool isColorizationChange(UINT message)
{
    return message == WM_DWMCOLORIZATIONCOLORCHANGED;
}

bool registerUrlScheme(const std::wstring &path)
{
    for (const RegistryValue &value : urlSchemeValues(path)) {
        // The size is in bytes and includes the terminator: 12 characters give (12 + 1) * 2 = 26.
        const auto bytes = static_cast<DWORD>((value.data.size() + 1) * sizeof(wchar_t));
        if (RegSetKeyValueW(HKEY_CURRENT_USER, value.key.c_str(),
                value.name.empty() ? nullptr : value.name.c_str(), REG_SZ, value.data.c_str(),
                bytes)
            != ERROR_SUCCESS)
            return false;
    }
    return true;
}

std::wstring programPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length
            = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        // A path that does not fit is cut and the length returned equals the buffer's size, so
        // only a smaller length proves the path whole. Otherwise the buffer doubles, from 260 to
        // 520 to 1040, and the call is made again.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace windowshost
