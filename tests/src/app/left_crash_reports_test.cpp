/*
 * Checks how crash reports left in a folder are found, sent and cleared away, against a scripted
 * HTTP server on the local machine. The parameterized test writes the files, lets
 * findLeftCrashReports choose and log them, passes the result to sendLeftCrashReports and then
 * compares three traces: the requests recorded, the files still in the folder and the lines
 * logged. The two plain tests cover a folder that is not there and a session whose send call
 * returns before the service has answered.
 */
#include "app/crash_reporter.h"
#include "app/left_crash_reports.h"
#include "core/errors/crash_reporting.h"

#include "reporter/reporter.h"

#include "support/scripted_server.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;
using testsupport::ScriptedServer;

namespace {

// A report a run of `release` left when it ended with SIGSEGV.
QByteArray wholeReport(const char *release)
{
    // Three parts of this text come back in the checks: the signal's name as the event's exception
    // type, its name and number as "SIGSEGV (signal 11)" in the log line, and the version as the
    // event's release.
    return QByteArray("Torvanel crash report\nsignal: SIGSEGV 11\nversion: ") + release
        + "\ntime: 1714557300\nstack:\n/opt/torvanel/torvanel_app(+0x376df37)[0x559b92fdef37]\n";
}

struct LeftFile {
    const char *name;
    const char *release; // null: a file that is not a whole report
};

// `sent` runs from the newest report to the oldest, while `left` is in name order, which for these
// dated names is oldest first.
struct LeftReportsCase {
    const char *name;
    std::vector<LeftFile> files;
    int status; // what the reporting service answers
    QStringList sent; // the releases of the events it receives, in order
    QStringList left; // the files in the folder afterwards
};

class LeftCrashReports : public testing::TestWithParam<LeftReportsCase> {
protected:
    // The port is known here because the members, the server among them, are built before this
    // body runs. The 42 that ends the DSN is the project in the path the test scripts,
    // /api/42/store/.
    LeftCrashReports() { settings.dsn = u"http://key@127.0.0.1:%1/42"_s.arg(server.port()); }

    [[nodiscard]] QString reports() const { return folder.filePath(u"crash-reports"_s); }

    QStringList sentReleases() const
    {
        QStringList releases;
        // A wrong level or type is recorded without stopping the loop, so the releases are still
        // collected and compared as a whole.
        for (const testsupport::RecordedRequest &request : server.requests()) {
            const nlohmann::ordered_json event = request.json();
            EXPECT_EQ(event["level"], "fatal");
            EXPECT_EQ(event["exception"]["values"][0]["type"], "SIGSEGV");
            releases.append(QString::fromStdString(event["release"]));
        }
        return releases;
    }

    testsupport::TemporaryDataFolder folder;
    ScriptedServer server;
    reporter::Settings settings;
    QStringList lines;
};

TEST_P(LeftCrashReports, AreSentThenRemovedAndKeptWhenNotSent)
{
    const LeftReportsCase &c = GetParam();
    server.script("POST", u"/api/42/store/"_s, ScriptedReply::json(c.status, { { "id", "e" } }));
    for (const LeftFile &file : c.files) {
        // A file without a release gets the heading line alone, which makes it the report that
        // cannot be read.
        folder.write(u"crash-reports/"_s + QString::fromUtf8(file.name),
            file.release ? wholeReport(file.release) : QByteArray("Torvanel crash report\n"));
    }

    const QList<reporter::CrashReport> found
        = findLeftCrashReports(reports(), [this](const QString &line) { lines.append(line); });
    // Waits for the whole sending to end, so the checks below see the folder after its last
    // removal.
    testsupport::awaitTask(
        sendLeftCrashReports(std::make_shared<reporter::Reporter>(settings), found));

    EXPECT_EQ(sentReleases(), c.sent);
    // Sorted by name because the order a file system lists its entries in is not fixed, and the
    // comparison is exact.
    EXPECT_EQ(QDir(reports()).entryList(QDir::Files, QDir::Name), c.left);
    // Each report that was kept to be offered is named on a line of its own.
    const qsizetype offered = std::min<qsizetype>(qsizetype(c.files.size()), kKeptCrashReports);
    // Unreadable files count too: in "unreadableIsSkipped" two files give two lines but a single
    // request. With seven files the limit decides, and the two oldest get no line.
    EXPECT_EQ(lines.size(), offered) << lines.join(u'\n').toStdString();
    for (const QString &line : lines)
        EXPECT_TRUE(line.contains(u"SIGSEGV (signal 11)"_s) || line.contains(u"cannot be read"_s))
            << line.toStdString();
}

// The cases separate the ways a file can end: removed after a 200, kept after a 500, kept unsent
// when it cannot be read, and gone unsent when it is older than the latest five.
INSTANTIATE_TEST_SUITE_P(Reports, LeftCrashReports,
    testing::Values(
        LeftReportsCase { "sentAndRemoved", { { "crash-20240501-095500-7.txt", "1.4.0+812" } }, 200,
            { u"1.4.0+812"_s }, {} },
        LeftReportsCase { "refusedIsKept", { { "crash-20240501-095500-7.txt", "1.4.0+812" } }, 500,
            { u"1.4.0+812"_s }, { u"crash-20240501-095500-7.txt"_s } },
        LeftReportsCase { "unreadableIsSkipped",
            { { "crash-20240501-095500-7.txt", "1.4.0+812" },
                { "crash-20240502-080000-9.txt", nullptr } },
            200, { u"1.4.0+812"_s }, { u"crash-20240502-080000-9.txt"_s } },
        // The two oldest go unsent; the five latest runs' are sent and, refused, kept.
        LeftReportsCase { "onlyTheLatestKept",
            { { "crash-20240501-000000-1.txt", "1.4.0+1" },
                { "crash-20240502-000000-1.txt", "1.4.0+2" },
                { "crash-20240503-000000-1.txt", "1.4.0+3" },
                { "crash-20240504-000000-1.txt", "1.4.0+4" },
                { "crash-20240505-000000-1.txt", "1.4.0+5" },
                { "crash-20240506-000000-1.txt", "1.4.0+6" },
                { "crash-20240507-000000-1.txt", "1.4.0+7" } },
            500, { u"1.4.0+7"_s, u"1.4.0+6"_s, u"1.4.0+5"_s, u"1.4.0+4"_s, u"1.4.0+3"_s },
            { u"crash-20240503-000000-1.txt"_s, u"crash-20240504-000000-1.txt"_s,
                u"crash-20240505-000000-1.txt"_s, u"crash-20240506-000000-1.txt"_s,
                u"crash-20240507-000000-1.txt"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LeftCrashReportsFound, NoFolderOffersNothing)
{
    QStringList lines;
    const auto log = [&lines](const QString &line) { lines.append(line); };
    // Two ways of having no folder: an empty path, and a path inside a real folder where nothing
    // was created. Neither may log a line.
    EXPECT_TRUE(findLeftCrashReports(u""_s, log).isEmpty());
    const testsupport::TemporaryDataFolder folder;
    EXPECT_TRUE(findLeftCrashReports(folder.filePath(u"crash-reports"_s), log).isEmpty());
    EXPECT_TRUE(lines.isEmpty());
}

// The session sends once started, and its caller goes on before the service has answered.
TEST(CrashReporterSessionReports, SendsTheLeftReportsWithoutWaiting)
{
    ScriptedServer server;
    server.script("POST", u"/api/42/store/"_s, ScriptedReply::json(200, { { "id", "e" } }));
    reporter::Settings settings;
    settings.dsn = u"http://key@127.0.0.1:%1/42"_s.arg(server.port());
    const testsupport::TemporaryDataFolder folder;
    const QString path
        = folder.write(u"crash-reports/crash-20240501-095500-7.txt"_s, wholeReport("1.4.0+812"));
    CrashReporterSession session;
    session.start(std::move(settings), std::make_shared<CrashReporting>());

    // The reports are found first and passed on as a list, so the session itself does not search
    // the folder.
    session.sendLeftReports(
        findLeftCrashReports(folder.filePath(u"crash-reports"_s), [](const QString &) {}));

    // These two checks must stay ahead of the wait below: they show that the call came back with
    // nothing received and the file still in place.
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(QFile::exists(path));
    // The file goes only after the service has accepted its report, so its absence also means that
    // the request has been recorded and can be counted.
    ASSERT_TRUE(testsupport::waitUntil([&path] { return !QFile::exists(path); }));
    EXPECT_EQ(server.requests().size(), 1);
}

} // namespace
