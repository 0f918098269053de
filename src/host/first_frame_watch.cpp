#include "host/first_frame_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Resident {
    long programCodeKiB = 0;
    long programKiB = 0;
    long allKiB = 0;
};

std::string programPath()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

// What is resident now, from the kernel's list of this process's mappings: the program's own
// pages, the part of them that is code, and everything.
Resident residentNow()
{
    Resident resident;
    const std::string program = programPath();
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    bool ofProgram = false;
    bool code = false;
    while (std::getline(maps, line)) {
        if (line.rfind("Rss:", 0) == 0) {
            const long kib = std::stol(line.substr(4));
            resident.allKiB += kib;
            if (ofProgram) {
                resident.programKiB += kib;
                if (code)
                    resident.programCodeKiB += kib;
            }
            continue;
        }
        // A mapping's head: "start-end perms offset device inode [path]".
        std::istringstream head(line);
        std::string range, perms, offset, device, inode, path;
        if (!(head >> range >> perms >> offset >> device >> inode) || perms.size() != 4
            || range.find('-') == std::string::npos)
            continue;
        head >> path;
        ofProgram = !program.empty() && path == program;
        code = perms[2] == 'x';
    }
    return resident;
}

} // namespace

FirstFrameWatch::FirstFrameWatch(QWidget &window, QElapsedTimer sinceStart)
    : QObject(&window)
    , _window(window)
    , _sinceStart(sinceStart)
{
    // The window's first frame may be painted by its children alone, one of them opaque over the
    // whole window: any paint inside the window counts.
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstFrameWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (!_seen && event->type() == QEvent::Paint && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == &_window) {
        _seen = true;
        // The frame is on screen once this paint has finished: report on the next turn.
        QTimer::singleShot(0, this, &FirstFrameWatch::onFirstFrame);
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrameWatch::onFirstFrame()
{
    QCoreApplication::instance()->removeEventFilter(this);
    std::fprintf(stderr, "[Host] first frame after %lld ms\n",
        static_cast<long long>(_sinceStart.elapsed()));
    if (qEnvironmentVariableIsSet("TORVANEL_REPORT_RESIDENT")) {
        const Resident resident = residentNow();
        std::fprintf(stderr,
            "[Host] resident at first frame: program code %ld KiB, program %ld KiB, all %ld KiB\n",
            resident.programCodeKiB, resident.programKiB, resident.allKiB);
    }
    std::fflush(stderr);
    if (qEnvironmentVariableIsSet("TORVANEL_QUIT_AFTER_FIRST_FRAME"))
        _window.close();
}
