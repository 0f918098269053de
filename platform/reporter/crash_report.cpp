#include "reporter/crash_report.h"

#include "reporter/event.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace reporter {

namespace {

const QString kReportPrefix = u"crash-"_s;
const QString kReportSuffix = u".txt"_s;
// A report of a full stack is a few kilobytes: anything much larger is not one of ours.
constexpr qint64 kMaxReportBytes = 256 * 1024;

QByteArray lineOf(const char *formLine)
{
    return QByteArray(formLine).chopped(1);
}

// The rest of `line` after `key`, or nothing when the line is another one.
std::optional<QByteArray> valueAfter(const QByteArray &line, const char *key)
{
    if (!line.startsWith(key))
        return std::nullopt;
    return line.mid(qsizetype(qstrlen(key)));
}

// "SIGSEGV 11"
bool readSignal(const QByteArray &value, CrashReport &report)
{
    const QList<QByteArray> parts = value.split(' ');
    bool isNumber = false;
    report.signalNumber = parts.size() == 2 ? parts[1].toInt(&isNumber) : 0;
    report.signalName = QString::fromLatin1(parts.value(0));
    return isNumber && report.signalNumber > 0 && report.signalName.startsWith(u"SIG"_s);
}

bool readTime(const QByteArray &value, CrashReport &report)
{
    bool isNumber = false;
    const qint64 seconds = value.toLongLong(&isNumber);
    report.time = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    return isNumber && seconds > 0;
}

// "/usr/bin/torvanel_app(+0x1a2b)[0x5581c0a0b1c2]", "/lib/libc.so.6(abort+0x85)[0x7f...]" or a
// bare "[0x7f...]" where no module is known.
std::optional<StackFrame> frameOf(const QString &line)
{
    static const QRegularExpression form(
        u"^(?<module>[^\\[]*?)(?:\\((?<symbol>[^()]*)\\))?\\s*\\[0x[0-9a-fA-F]+\\]$"_s);
    const QRegularExpressionMatch match = form.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    const QString module = match.captured(u"module"_s);
    return StackFrame { .fileName = QFileInfo(module).fileName(),
        .absolutePath = module,
        .function = match.captured(u"symbol"_s),
        .inApp = std::nullopt };
}

} // namespace

QString crashReportFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return data.isEmpty() ? QString() : data + u"/crash-reports"_s;
}

QString crashReportFileName(const QDateTime &start, qint64 processId)
{
    // The start time first, so that the names sort in the order the runs began.
    return kReportPrefix + start.toUTC().toString(u"yyyyMMdd-HHmmss"_s) + u'-'
        + QString::number(processId) + kReportSuffix;
}

QStringList crashReportFiles(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    QStringList paths;
    for (const QString &name : dir.entryList({ kReportPrefix + u'*' + kReportSuffix },
             QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name | QDir::Reversed))
        paths.append(dir.filePath(name));
    return paths;
}

std::optional<CrashReport> readCrashReport(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.read(kMaxReportBytes + 1);
    if (text.size() > kMaxReportBytes)
        return std::nullopt;
    const QList<QByteArray> lines = text.split('\n');
    // The head is written whole before the stack: a report cut short in its stack is still one.
    if (lines.size() < 5 || lines[0] != lineOf(crashreportform::kFirstLine)
        || lines[4] != lineOf(crashreportform::kStack))
        return std::nullopt;
    const auto signal = valueAfter(lines[1], crashreportform::kSignal);
    const auto version = valueAfter(lines[2], crashreportform::kVersion);
    const auto time = valueAfter(lines[3], crashreportform::kTime);
    CrashReport report { .path = path };
    if (!signal || !readSignal(*signal, report) || !version || version->isEmpty() || !time
        || !readTime(*time, report))
        return std::nullopt;
    report.release = QString::fromUtf8(*version);
    for (qsizetype i = 5; i < lines.size(); ++i) {
        if (!lines[i].isEmpty())
            report.stack.append(QString::fromLocal8Bit(lines[i]));
    }
    return report;
}

Event crashReportEvent(const CrashReport &report)
{
    ExceptionInfo exception { .type = report.signalName,
        .value = u"Fatal signal %1"_s.arg(report.signalNumber),
        .frames = {} };
    for (const QString &line : report.stack) {
        if (std::optional<StackFrame> frame = frameOf(line))
            exception.frames.append(std::move(*frame));
    }
    // The reporting service reads frames from the outermost call in.
    std::reverse(exception.frames.begin(), exception.frames.end());
    Event event;
    event.timestamp = report.time;
    event.level = u"fatal"_s;
    event.release = report.release;
    event.exceptions.append(std::move(exception));
    event.contexts = { { "app", { { "app_version", report.release.toStdString() } } } };
    return event;
}

} // namespace reporter
