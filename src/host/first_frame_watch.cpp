#include "host/first_frame_watch.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

using namespace Qt::StringLiterals;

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

void reportResident(const char *moment)
{
    if (!qEnvironmentVariableIsSet("TORVANEL_REPORT_RESIDENT"))
        return;
    const Resident resident = residentNow();
    std::fprintf(stderr, "[Host] resident %s: program code %ld KiB, program %ld KiB, all %ld KiB\n",
        moment, resident.programCodeKiB, resident.programKiB, resident.allKiB);
}

// The named widget the painted one is, or is inside; null when it is in none.
QWidget *namedAround(QWidget *painted, const QString &name)
{
    for (QWidget *widget = painted; widget; widget = widget->parentWidget()) {
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

QLineEdit *lineEditOf(QWidget &widget)
{
    if (auto *field = qobject_cast<QLineEdit *>(&widget))
        return field;
    return widget.findChild<QLineEdit *>();
}

} // namespace

FirstFrameWatch::FirstFrameWatch(QWidget &window, QElapsedTimer sinceStart)
    : QObject(&window)
    , _window(window)
    , _sinceStart(sinceStart)
    , _field(qEnvironmentVariable("TORVANEL_TYPE_INTO"))
{
    const QString awaited = qEnvironmentVariable("TORVANEL_AWAIT_LABEL");
    if (const qsizetype split = awaited.indexOf(u'='); split > 0) {
        _label = awaited.left(split);
        _labelText = awaited.mid(split + 1);
    }
    // The window's first frame may be painted by its children alone, one of them opaque over the
    // whole window: any paint inside the window counts.
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstFrameWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *painted = static_cast<QWidget *>(watched);
    if (painted->window() != &_window)
        return QObject::eventFilter(watched, event);
    if (!_seen) {
        _seen = true;
        // The frame is on screen once this paint has finished: report on the next turn.
        QTimer::singleShot(0, this, &FirstFrameWatch::onFirstFrame);
    }
    if (!_field.isEmpty() && !_typedInto) {
        QWidget *named = namedAround(painted, _field);
        if (QLineEdit *field = named ? lineEditOf(*named) : nullptr) {
            _typedInto = field;
            QTimer::singleShot(0, this, [this] {
                if (_typedInto)
                    typeInto(*_typedInto);
            });
        }
    }
    if (!_label.isEmpty() && painted->objectName() == _label) {
        const auto *label = qobject_cast<QLabel *>(painted);
        if (label && label->text() == _labelText) {
            _label.clear();
            // Shown once this paint has finished: report on the next turn.
            QTimer::singleShot(0, this, &FirstFrameWatch::onLabelShown);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrameWatch::onFirstFrame()
{
    std::fprintf(stderr, "[Host] first frame after %lld ms\n",
        static_cast<long long>(_sinceStart.elapsed()));
    // What is resident is read only at the moment measured: the read walks every mapping, which
    // a later moment's time would carry.
    const bool measured = _field.isEmpty() && _labelText.isEmpty();
    if (measured)
        reportResident("at first frame");
    std::fflush(stderr);
    if (measured)
        finish();
}

void FirstFrameWatch::typeInto(QLineEdit &field)
{
    // As a click on the field would, then a key as the system hands it to the window: to its
    // focused widget, through the event loop, behind whatever the loop has yet to do.
    field.setFocus(Qt::MouseFocusReason);
    connect(&field, &QLineEdit::textEdited, this, &FirstFrameWatch::onKeyArrived,
        Qt::SingleShotConnection);
    QWindow *window = _window.windowHandle();
    QCoreApplication::postEvent(
        window, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s));
    QCoreApplication::postEvent(
        window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, u"a"_s));
}

void FirstFrameWatch::onKeyArrived()
{
    std::fprintf(stderr, "[Host] typed into %s after %lld ms\n", qPrintable(_field),
        static_cast<long long>(_sinceStart.elapsed()));
    reportResident("when typed into");
    std::fflush(stderr);
    finish();
}

void FirstFrameWatch::onLabelShown()
{
    std::fprintf(stderr, "[Host] label showed %s after %lld ms\n", qPrintable(_labelText),
        static_cast<long long>(_sinceStart.elapsed()));
    reportResident("when the label showed");
    std::fflush(stderr);
    finish();
}

void FirstFrameWatch::finish()
{
    QCoreApplication::instance()->removeEventFilter(this);
    if (!qEnvironmentVariableIsSet("TORVANEL_QUIT_AFTER_FIRST_FRAME"))
        return;
    // The run ends at the moment measured: what the moment queued behind itself (the pages
    // module, after the first key) is left undone, so the figures are those of that moment.
    // The window closes last, so that a run that ends otherwise on its close (a refused one)
    // says so.
    QCoreApplication::exit(0);
    _window.close();
}
