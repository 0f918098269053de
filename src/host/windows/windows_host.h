#pragma once

// The host's calls into Windows itself, in plain Win32: the console, COM, the command line, the
// title bar's theme and the link scheme. Qt does the rest (DPI, focus, the event loop).

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace windowshost {

/// Output goes to the console of the process that started this one; under a debugger without
/// one, to a new console; else nowhere.
void attachConsole();
/// Opens a console of the process's own and sends the standard streams to it; nothing changes
/// when no console can be opened.
void openDebugConsole();

/// COM for the main thread, apartment-threaded, while the value lives.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;
};

/// `text` as UTF-8; empty for no text and for a text that is not valid UTF-16.
std::string wideToUtf8(const wchar_t *text);
/// The process's arguments after the program's own name, each as UTF-8 (empty in its place when
/// it is not valid UTF-16); none when the command line cannot be split.
std::vector<std::string> commandLineArguments();

/// The program's icon (icon group 101 of its resources), large and small; none when the program
/// holds none.
HICON programIcon(bool small);
/// Gives `window` the program's icon in its title bar and task bar button.
void applyProgramIcon(HWND window);

/// The user's "AppsUseLightTheme" value; none when it cannot be read as a DWORD.
std::optional<DWORD> appsUseLightTheme();
/// Draws the title bar of `window` dark or light as the user's app mode says.
void applySystemTheme(HWND window);
/// Whether `message` says the colours of the desktop changed, and the title bar is drawn again.
bool isColorizationChange(UINT message);

/// Registers the program at `programPath` for links of the "torvanel" scheme, for the current
/// user only; false when a value could not be written.
bool registerUrlScheme(const std::wstring &programPath);
/// The full path of this program.
std::wstring programPath();

} // namespace windowshost
