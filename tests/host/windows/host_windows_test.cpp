// The host's Windows layer on Windows itself (or Wine): the command line as the program reads
// it, exit codes, the app mode's value and the link scheme's registration. Exits 0 when every
// check holds, 1 otherwise, printing each failed one.
// Usage: host_windows_test.exe, or, as the child it starts of itself,
// host_windows_test.exe --child <exit code> [arguments...]

#include "host/windows/windows_host.h"
#include "host/windows/windows_host_rules.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Shared by all the checks below; wmain turns it into the last line printed and the exit code.
int failures = 0;

// Counts and prints a failure but does not stop, so one run lists each check that fails.
void check(bool holds, const char *what)
{
    if (!holds) {
        ++failures;
        std::printf("FAILED: %s\n", what);
    }
}

// Hex keeps an argument to one line of plain ASCII, whatever bytes it holds, even a line break. An
// empty argument becomes "-", so it still has a visible line of its own; "b c" becomes "622063".
std::string hexOf(const std::string &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    // The bytes are taken as unsigned because a negative char would index before the digits: 0xc3
    // gives 12 and 3, so "c3".
    for (const unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex.empty() ? "-" : hex;
}

// The child's part: its arguments, one a line in hex, and the exit code it was told.
int child()
{
    const std::vector<std::string> arguments = windowshost::commandLineArguments();
    for (const std::string &argument : arguments)
        std::printf("%s\n", hexOf(argument).c_str());
    std::fflush(stdout);
    // The program's name is not among these arguments: the first is "--child" and the second the
    // exit code. Without a code the child ends with 2.
    return arguments.size() >= 2 ? std::atoi(arguments[1].c_str()) : 2;
}

struct ChildRun {
    DWORD exitCode = 0;
    std::vector<std::string> lines;
};

// Starts this program with `tail` after its own quoted path, and reads what it printed.
ChildRun runChild(const std::wstring &tail)
{
    // TRUE makes both ends of the pipe inheritable, which the child needs to write into it.
    SECURITY_ATTRIBUTES inherit { sizeof(inherit), nullptr, TRUE };
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    CreatePipe(&readEnd, &writeEnd, &inherit, 0);
    // The reading end stays with the parent: it is taken out of what the child inherits.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    // CreateProcessW may write into the command line it is given, so this is a string of its own
    // and not a literal. The quotes keep a program path with blanks together as the first
    // argument.
    std::wstring commandLine = L"\"" + windowshost::programPath() + L"\" " + tail;
    PROCESS_INFORMATION process {};
    ChildRun run;
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
            &startup, &process)) {
        check(false, "the child starts");
        return run;
    }
    // The parent's copy of the writing end has to go before the reading starts. ReadFile reports
    // the end of the pipe only when no writing handle is left, so the loop below would otherwise
    // wait forever.
    CloseHandle(writeEnd);
    std::string output;
    char buffer[512];
    DWORD read = 0;
    // The pipe is emptied before the wait for the child: a child with more output than the pipe
    // holds would block on writing while the parent blocked on its end.
    while (ReadFile(readEnd, buffer, sizeof(buffer), &read, nullptr) && read > 0)
        output.append(buffer, read);
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    CloseHandle(readEnd);
    std::size_t start = 0;
    // Cuts the output at each line feed and drops the carriage return that text mode puts before
    // it: "2d2d\r\n30\r\n" gives "2d2d" and "30". A last line without a line feed runs to the end
    // of the output.
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos)
            end = output.size();
        std::string line = output.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        run.lines.push_back(line);
        start = end + 1;
    }
    return run;
}

void checkArguments()
{
    // "ação" in UTF-16, and an unpaired surrogate between two plain arguments.
    const ChildRun run = runChild(L"--child 0 a \"b c\" \"\" a\u00e7\u00e3o x \xd800 y");
    // The quoted "b c" arrives as one argument. The empty argument and the unpaired surrogate both
    // read "-", each in its place, so the ones after them do not move up.
    const std::vector<std::string> expected { hexOf("--child"), hexOf("0"), hexOf("a"),
        hexOf("b c"), "-", hexOf("a\xc3\xa7\xc3\xa3o"), hexOf("x"), "-", hexOf("y") };
    check(run.exitCode == 0, "the child ends with exit code 0");
    check(run.lines == expected, "the arguments arrive as UTF-8, in order, an invalid one empty");
    // A second run with another code shows that the code is passed on, which a child that ended
    // with 0 either way would not.
    check(runChild(L"--child 1").exitCode == 1, "the child ends with exit code 1");
}

void checkConversion()
{
    check(windowshost::wideToUtf8(nullptr).empty(), "no text is empty");
    check(windowshost::wideToUtf8(L"").empty(), "an empty text is empty");
    check(windowshost::wideToUtf8(L"Cozinha n\u00ba 3") == "Cozinha n\xc2\xba 3",
        "a text converts whole");
    // A low surrogate with no high one before it; the arguments above try the opposite half,
    // 0xd800.
    const wchar_t unpaired[] = { L'a', wchar_t(0xdc00), L'b', 0 };
    check(windowshost::wideToUtf8(unpaired).empty(), "an unpaired surrogate gives an empty text");
}

const wchar_t *const kPersonalize
    = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// Works on the current user's real setting: the value found first is kept in `before` and put back
// at the end, so nothing in between may return early.
void checkTheme()
{
    const std::optional<DWORD> before = windowshost::appsUseLightTheme();
    // 0 stands for dark apps and 1 for light ones, so the title bar is expected dark only for 0.
    for (const DWORD mode : { DWORD(0), DWORD(1) }) {
        RegSetKeyValueW(
            HKEY_CURRENT_USER, kPersonalize, L"AppsUseLightTheme", REG_DWORD, &mode, sizeof(mode));
        check(windowshost::appsUseLightTheme() == mode, "the app mode is read as set");
        check(windowshost::darkTitleBarFor(windowshost::appsUseLightTheme()) == (mode == 0),
            "the title bar follows the app mode");
    }
    // STATIC is a window class the system registers itself, so none has to be registered here.
    // Without WS_VISIBLE the window stays hidden.
    HWND window = CreateWindowExW(0, L"STATIC", L"Torvanel", WS_OVERLAPPEDWINDOW, 10, 10, 1280, 720,
        nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    check(window != nullptr, "a window is made");
    check(windowshost::programIcon(false) && windowshost::programIcon(true),
        "the program's icon group loads at both sizes");
    windowshost::applyProgramIcon(window);
    check(
        SendMessageW(window, WM_GETICON, ICON_BIG, 0) != 0, "the window shows the program's icon");
    windowshost::applySystemTheme(window);
    DestroyWindow(window);
    if (before) {
        RegSetKeyValueW(HKEY_CURRENT_USER, kPersonalize, L"AppsUseLightTheme", REG_DWORD, &*before,
            sizeof(*before));
    } else {
        // Only an account that had no app mode before lets the missing value be checked, since the
        // value is deleted here and stays so.
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kPersonalize, L"AppsUseLightTheme");
        check(!windowshost::appsUseLightTheme(), "a missing app mode reads as none");
    }
}

void checkUrlScheme()
{
    HKEY existing = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Classes\\torvanel", 0, KEY_READ, &existing)
        == ERROR_SUCCESS) {
        // An installed program's registration is left as it is.
        RegCloseKey(existing);
        return;
    }
    const std::wstring path = L"C:\\Program Files\\Torvanel\\torvanel_app.exe";
    check(windowshost::registerUrlScheme(path), "the scheme is registered");
    // Reads back each value that the rules list for this path, so the registry is compared with
    // the same list the rules test spells out.
    for (const windowshost::RegistryValue &value : windowshost::urlSchemeValues(path)) {
        wchar_t data[512] = {};
        // The size is in bytes, not characters, and RegGetValueW overwrites it, so it is set anew
        // for each value. A null name asks for the key's default value.
        DWORD size = sizeof(data);
        const LSTATUS read = RegGetValueW(HKEY_CURRENT_USER, value.key.c_str(),
            value.name.empty() ? nullptr : value.name.c_str(), RRF_RT_REG_SZ, nullptr, data, &size);
        check(read == ERROR_SUCCESS && value.data == data, "a value of the scheme is stored");
    }
    // Takes the key away with its subkeys, such as the open command, so the next run finds no
    // registration and does not skip the check.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Classes\\torvanel");
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    // This has to come before the checks: the child is this same program, and would otherwise run
    // them too and start children of its own without end.
    if (argc >= 2 && std::wstring(argv[1]) == L"--child")
        return child();
    checkConversion();
    checkArguments();
    checkTheme();
    checkUrlScheme();
    std::printf(failures == 0 ? "all checks hold\n" : "%d check(s) failed\n", failures);
    return failures == 0 ? 0 : 1;
}
