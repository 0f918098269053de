#include "reporter/fatal_signal_report.h"

#include "reporter/crash_report.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string_view>

namespace reporter {

namespace {

struct FatalSignal {
    int number;
    std::string_view name;
};

constexpr FatalSignal kFatalSignals[] = { { SIGSEGV, "SIGSEGV" }, { SIGBUS, "SIGBUS" },
    { SIGILL, "SIGILL" }, { SIGFPE, "SIGFPE" }, { SIGABRT, "SIGABRT" } };
constexpr int kMaxFrames = 128;
// Room for the handler and the unwinder when the crash is the stack running out.
constexpr std::size_t kHandlerStackBytes = 64 * 1024;

// Everything the handler reads, filled before the handlers go in. Plain arrays: a crash while
// the process's statics are being destroyed still finds them whole.
struct PreparedReport {
    char path[PATH_MAX] = {};
    char versionLine[256] = {};
    std::size_t versionLineLength = 0;
    std::atomic_flag writing = ATOMIC_FLAG_INIT;
    alignas(16) char handlerStack[kHandlerStackBytes] = {};
};

PreparedReport prepared;

// From here to the handler, only what is safe inside a signal handler: write(2) and no
// allocation, lock or formatting function of the C library.

void writeAll(int fd, const char *text, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text += written;
        length -= std::size_t(written);
    }
}

void writeText(int fd, std::string_view text)
{
    writeAll(fd, text.data(), text.size());
}

void writeNumber(int fd, unsigned long long value)
{
    char digits[24];
    std::size_t first = sizeof digits;
    do {
        digits[--first] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    writeAll(fd, digits + first, sizeof digits - first);
}

std::string_view signalName(int number)
{
    for (const FatalSignal &signal : kFatalSignals) {
        if (signal.number == number)
            return signal.name;
    }
    return "SIGNAL";
}

// The run's last line on its error output names the signal and where its report lies.
void tellTheEnd(int number, bool reportWritten)
{
    writeText(STDERR_FILENO, "torvanel: the run ended with ");
    writeText(STDERR_FILENO, signalName(number));
    writeText(STDERR_FILENO, " (signal ");
    writeNumber(STDERR_FILENO, unsigned(number));
    if (reportWritten) {
        writeText(STDERR_FILENO, "); its report is at ");
        writeText(STDERR_FILENO, prepared.path);
        writeText(STDERR_FILENO, "\n");
    } else {
        writeText(STDERR_FILENO, "); no report could be written\n");
    }
}

bool writeReport(int number)
{
    const int fd
        = ::open(prepared.path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    writeText(fd, crashreportform::kFirstLine);
    writeText(fd, crashreportform::kSignal);
    writeText(fd, signalName(number));
    writeText(fd, " ");
    writeNumber(fd, unsigned(number));
    writeText(fd, "\n");
    writeAll(fd, prepared.versionLine, prepared.versionLineLength);
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    writeText(fd, crashreportform::kTime);
    writeNumber(fd, static_cast<unsigned long long>(now.tv_sec));
    writeText(fd, "\n");
    writeText(fd, crashreportform::kStack);
    void *frames[kMaxFrames];
    ::backtrace_symbols_fd(frames, ::backtrace(frames, kMaxFrames), fd);
    ::close(fd);
    return true;
}

void onFatalSignal(int number)
{
    // One report: a fatal signal of another thread meanwhile only ends the process.
    if (!prepared.writing.test_and_set())
        tellTheEnd(number, writeReport(number));
    // The action is the default again (SA_RESETHAND) and the signal blocked until the handler
    // returns: raised again, it then ends the process as it would have. A fault inside the
    // handler, its signal blocked, ends the process at once instead of coming back here.
    ::raise(number);
}

// The handler runs on its own stack where it can: a crash from the stack running out has no
// room left on it.
void giveHandlerItsStack()
{
    stack_t handlerStack {};
    handlerStack.ss_sp = prepared.handlerStack;
    handlerStack.ss_size = sizeof prepared.handlerStack;
    ::sigaltstack(&handlerStack, nullptr);
}

bool makePrivateFolder(const QString &folder)
{
    constexpr QFile::Permissions kOwnerOnly
        = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QDir dir;
    if (!dir.exists(folder)
        && (!dir.mkpath(QFileInfo(folder).absolutePath()) || !dir.mkdir(folder, kOwnerOnly)))
        return false;
    // A folder made by someone else's rules is narrowed: its reports name the user's files.
    return QFile::setPermissions(folder, kOwnerOnly);
}

template <std::size_t N> bool copyInto(char (&target)[N], const QByteArray &text)
{
    if (std::size_t(text.size()) >= N)
        return false;
    std::memcpy(target, text.constData(), std::size_t(text.size()));
    target[text.size()] = '\0';
    return true;
}

} // namespace

bool installFatalSignalReport(const QString &folder, const QString &release)
{
    if (folder.isEmpty() || !makePrivateFolder(folder))
        return false;
    const QString name
        = crashReportFileName(QDateTime::currentDateTimeUtc(), QCoreApplication::applicationPid());
    const QByteArray versionLine = crashreportform::kVersion + release.toUtf8() + '\n';
    if (!copyInto(prepared.path, QFile::encodeName(QDir(folder).filePath(name)))
        || !copyInto(prepared.versionLine, versionLine))
        return false;
    prepared.versionLineLength = std::size_t(versionLine.size());

    // The first call loads the unwinder's library, which the handler cannot do.
    void *frame = nullptr;
    ::backtrace(&frame, 1);
    giveHandlerItsStack();

    struct sigaction action { };
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const FatalSignal &signal : kFatalSignals)
        sigaddset(&action.sa_mask, signal.number);
    for (const FatalSignal &signal : kFatalSignals)
        ::sigaction(signal.number, &action, nullptr);
    return true;
}

} // namespace reporter
