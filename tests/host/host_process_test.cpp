#include "backend_process.h"

#include "secure_storage/file_backend.h"
#include "secure_storage/secure_storage.h"
#include "support/outside_program.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

#include <sys/resource.h>

#ifdef TORVANEL_HOST_XCB_TEST
#include "xvfb_display.h"
#endif

#include <algorithm>
#include <csignal>

using namespace Qt::StringLiterals;

namespace {

struct ProcessRun {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray out;
    QByteArray err;
};

// Folders of its own for a run's settings, caches and data: no run touches the user's.
class PrivateHome {
public:
    [[nodiscard]] QString filePath(const QString &name) const { return _home.filePath(name); }

    [[nodiscard]] QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        for (const QString &folder : { u"HOME"_s, u"XDG_CONFIG_HOME"_s, u"XDG_DATA_HOME"_s,
                 u"XDG_CACHE_HOME"_s, u"XDG_STATE_HOME"_s })
            environment.insert(folder, _home.filePath(folder));
        return environment;
    }

private:
    QTemporaryDir _home;
};

ProcessRun runToEnd(
    const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        process.kill();
    return { process.exitCode(), process.exitStatus(), process.readAllStandardOutput(),
        process.readAllStandardError() };
}

// Reads the process's standard error into `err` until it holds `text`; false when the process
// ends or falls silent first.
bool readErrorUntil(QProcess &process, QByteArray &err, const QByteArray &text)
{
    while (!err.contains(text) && process.waitForReadyRead(30000))
        err += process.readAllStandardError();
    return err.contains(text);
}

QJsonObject probeReport(const QStringList &arguments)
{
    const PrivateHome home;
    const ProcessRun run
        = runToEnd(QString::fromUtf8(HOST_ENTRY_PROBE), arguments, home.environment());
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out.trimmed()).object();
}

struct PassThroughCase {
    const char *name;
    QStringList arguments;
};

class HostPassesArguments : public testing::TestWithParam<PassThroughCase> { };

TEST_P(HostPassesArguments, ExactlyAsGiven)
{
    const QStringList &arguments = GetParam().arguments;
    const QJsonObject report = probeReport(arguments);
    QStringList received;
    for (const auto &value : report.value(u"arguments"_s).toArray())
        received.append(value.toString());
    EXPECT_EQ(received, arguments);
}

INSTANTIATE_TEST_SUITE_P(Host, HostPassesArguments,
    testing::Values(PassThroughCase { "none", {} },
        PassThroughCase { "spacesAndEmpty", { u"a"_s, u"b c"_s, u""_s } },
        PassThroughCase { "nonAscii", { u"orçamento"_s, u"diseño"_s } },
        // Qt's own options reach the module untouched and are never read by Qt.
        PassThroughCase { "qtOptions",
            { u"-platform"_s, u"nowhere"_s, u"-platformpluginpath"_s, u"/nonexistent"_s,
                u"-style"_s, u"bogus"_s, u"-reverse"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Host, OpensTheMainWindowTitled)
{
    const QJsonObject report = probeReport({});
    EXPECT_EQ(report.value(u"title"_s).toString(), u"Torvanel"_s);
    // The build number is never empty: the version line always has one to show.
    EXPECT_EQ(report.value(u"version"_s).toString(),
        QStringLiteral(TORVANEL_VERSION "+" TORVANEL_BUILD_NUMBER));
    EXPECT_FALSE(QStringLiteral(TORVANEL_BUILD_NUMBER).isEmpty());
}

// A screen of the size given, the window system framing windows or not.
struct ScreenCase {
    const char *name;
    QSize screen;
    bool framed;
    QRect frame; // where the window's frame goes
    QSize window; // the window inside it
};

class HostPlacesTheWindow : public testing::TestWithParam<ScreenCase> { };

TEST_P(HostPlacesTheWindow, WhollyOnTheScreen)
{
    const ScreenCase &c = GetParam();
    const QTemporaryDir folder;
    const QString configuration = folder.filePath(u"screen.json"_s);
    QFile file(configuration);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(
        QJsonObject { { u"windowFrameMargins"_s, c.framed },
            { u"screens"_s,
                QJsonArray { QJsonObject { { u"name"_s, u"only"_s }, { u"x"_s, 0 }, { u"y"_s, 0 },
                    { u"width"_s, c.screen.width() }, { u"height"_s, c.screen.height() } } } } })
                   .toJson());
    file.close();
    const PrivateHome home;
    QProcessEnvironment environment = home.environment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen:configfile="_s + configuration);
    const ProcessRun run = runToEnd(QString::fromUtf8(HOST_ENTRY_PROBE), {}, environment);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(run.out.trimmed()).object();
    const auto rectOf = [](const QJsonValue &value) {
        const QJsonArray a = value.toArray();
        return QRect(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt());
    };
    EXPECT_EQ(rectOf(report.value(u"screen"_s)), QRect(QPoint(0, 0), c.screen));
    EXPECT_EQ(rectOf(report.value(u"frame"_s)), c.frame);
    EXPECT_EQ(QSize(report.value(u"width"_s).toInt(), report.value(u"height"_s).toInt()), c.window);
}

INSTANTIATE_TEST_SUITE_P(Screens, HostPlacesTheWindow,
    testing::Values(
        ScreenCase { "wideScreen", { 1920, 1080 }, false, { 10, 10, 1280, 720 }, { 1280, 720 } },
        ScreenCase {
            "wideScreenFramed", { 1920, 1080 }, true, { 10, 10, 1284, 724 }, { 1280, 720 } },
        ScreenCase { "justRoomForIt", { 1285, 725 }, false, { 5, 5, 1280, 720 }, { 1280, 720 } },
        ScreenCase { "smallScreen", { 1024, 600 }, false, { 0, 0, 1024, 600 }, { 1024, 600 } },
        ScreenCase {
            "smallScreenFramed", { 1024, 600 }, true, { 0, 0, 1024, 600 }, { 1020, 596 } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Host, ApplicationExitsWithZeroWhenTheWindowCloses)
{
    const PrivateHome home;
    QProcessEnvironment environment = home.environment();
    environment.insert(u"TORVANEL_QUIT_AFTER_FIRST_FRAME"_s, u"1"_s);
    const ProcessRun run = runToEnd(QString::fromUtf8(TORVANEL_APP), {}, environment);
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("[Host] first frame after")) << run.err.toStdString();
}

// The pages, the media facilities and the local store are loaded on first use: the first frame is
// painted before any of their libraries is in the process. The dynamic loader names each file it
// opens.
TEST(Host, PaintsTheFirstFrameWithoutTheMediaLibraries)
{
    const PrivateHome home;
    QProcessEnvironment environment = home.environment();
    environment.insert(u"TORVANEL_QUIT_AFTER_FIRST_FRAME"_s, u"1"_s);
    environment.insert(u"LD_DEBUG"_s, u"files"_s);
    const ProcessRun run = runToEnd(QString::fromUtf8(TORVANEL_APP), {}, environment);
    ASSERT_EQ(run.exitCode, 0);
    const qsizetype firstFrame = run.err.indexOf("[Host] first frame after");
    ASSERT_GE(firstFrame, 0) << run.err.toStdString();
    const QByteArray start = run.err.left(firstFrame);
    ASSERT_TRUE(start.contains("file=libQt6Widgets")) << "the loader named no library";
    for (const char *library : { "libtorvanel_pages", "libtorvanel_media", "libQt6Multimedia",
             "libQt6Pdf", "libQt6PrintSupport", "libQt6Positioning", "libsqlite3" })
        EXPECT_FALSE(start.contains(library)) << library << " is loaded at start";
}

// The sign-in page is the program's own: a start signed out shows it, and takes a key typed into
// its e-mail field, before the pages module is loaded; the module then comes behind that first
// key. Every symbol the module takes from the program is bound as it loads (LD_BIND_NOW), so
// that one the program does not export stops the load there.
TEST(Host, ShowsTheSignInThenLoadsThePages)
{
    const PrivateHome home;
    QProcessEnvironment environment = home.environment();
    environment.insert(u"LD_BIND_NOW"_s, u"1"_s);
    environment.insert(u"LD_DEBUG"_s, u"files"_s);
    environment.insert(u"TORVANEL_TYPE_INTO"_s, u"loginEmail"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    process.start(QString::fromUtf8(TORVANEL_APP), {});
    QByteArray err;
    const QByteArray pagesLoaded = "calling init: " TORVANEL_PAGES_MODULE;
    readErrorUntil(process, err, pagesLoaded);
    readErrorUntil(process, err, "[Host] typed into loginEmail after");
    process.kill();
    process.waitForFinished();
    const qsizetype firstFrame = err.indexOf("[Host] first frame after");
    // The sign-in page asks for the sign-in choices it offers as it is made.
    const qsizetype signIn = err.indexOf("Apple Sign In available");
    const qsizetype pages = err.indexOf(pagesLoaded);
    ASSERT_GE(firstFrame, 0) << err.right(4000).toStdString();
    ASSERT_GT(signIn, firstFrame) << "no sign-in page: " << err.right(4000).toStdString();
    EXPECT_GT(pages, signIn) << "the pages module was loaded before the sign-in page was made";
    const qsizetype typed = err.indexOf("[Host] typed into loginEmail after");
    ASSERT_GE(typed, 0) << err.right(4000).toStdString();
    EXPECT_GT(pages, typed) << "the pages module was loaded before the key arrived";
}

// A run asked to measure its sign-in page ends once the key typed into the e-mail field has
// arrived there, after its first frame, as a run measuring its first frame ends after it. What is
// resident is read at that moment alone, not on the way to it at the first frame.
TEST(Host, AMeasuredRunEndsOnceTheSignInPageHasTakenTheKey)
{
    const PrivateHome home;
    QProcessEnvironment environment = home.environment();
    environment.insert(u"TORVANEL_QUIT_AFTER_FIRST_FRAME"_s, u"1"_s);
    environment.insert(u"TORVANEL_TYPE_INTO"_s, u"loginEmail"_s);
    environment.insert(u"TORVANEL_REPORT_RESIDENT"_s, u"1"_s);
    const ProcessRun run = runToEnd(QString::fromUtf8(TORVANEL_APP), {}, environment);
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const qsizetype firstFrame = run.err.indexOf("[Host] first frame after");
    const qsizetype typed = run.err.indexOf("[Host] typed into loginEmail after");
    ASSERT_GE(firstFrame, 0) << run.err.toStdString();
    EXPECT_GT(typed, firstFrame) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("[Host] resident at first frame")) << run.err.toStdString();
    EXPECT_TRUE(QRegularExpression(u"\\[Host\\] resident when typed into: program code \\d+ KiB, "
                                   u"program \\d+ KiB, all [1-9]\\d* KiB"_s)
                    .match(QString::fromUtf8(run.err))
                    .hasMatch())
        << run.err.toStdString();
}

// A run asked to measure a page's data ends once the named label is painted showing the text
// awaited, after its first frame: here the sign-in page's line before its sign-up link.
TEST(Host, AMeasuredRunEndsOnceTheNamedLabelShowsItsText)
{
    const PrivateHome home;
    QProcessEnvironment environment = home.environment();
    environment.insert(u"TORVANEL_QUIT_AFTER_FIRST_FRAME"_s, u"1"_s);
    // The label's English text, with the space it keeps before the link.
    environment.insert(u"TORVANEL_AWAIT_LABEL"_s, u"noAccountText=Don't have an account? "_s);
    environment.insert(u"TORVANEL_REPORT_RESIDENT"_s, u"1"_s);
    const ProcessRun run = runToEnd(QString::fromUtf8(TORVANEL_APP), {}, environment);
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const qsizetype firstFrame = run.err.indexOf("[Host] first frame after");
    const qsizetype shown = run.err.indexOf("[Host] label showed Don't have an account?  after");
    ASSERT_GE(firstFrame, 0) << run.err.toStdString();
    EXPECT_GT(shown, firstFrame) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("[Host] resident at first frame")) << run.err.toStdString();
    EXPECT_TRUE(QRegularExpression(u"\\[Host\\] resident when the label showed: program code \\d+ "
                                   u"KiB, program \\d+ KiB, all [1-9]\\d* KiB"_s)
                    .match(QString::fromUtf8(run.err))
                    .hasMatch())
        << run.err.toStdString();
}

// The program as a shop runs it carries its own files: every one of the tree's assets (the
// interface's fonts under their own folder, the rest at their paths) and the PDF faces, each
// read as its kind; and the documents it writes carry their text in embedded subset fonts, which
// outside readers find.
TEST(Host, TheRunningProgramFindsEveryAssetAndWritesDocumentsWithText)
{
    const PrivateHome home;
    QProcessEnvironment environment = home.environment();
    const QString documents = home.filePath(u"documents"_s);
    environment.insert(u"TORVANEL_SELF_CHECK"_s, documents);
    const ProcessRun run = runToEnd(QString::fromUtf8(TORVANEL_APP), {}, environment);
    const QString err = QString::fromUtf8(run.err);
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0) << err.toStdString();
    EXPECT_FALSE(err.contains(u"PdfFonts:"_s)) << err.toStdString();
    EXPECT_FALSE(err.contains(u"unreadable"_s)) << err.toStdString();

    QStringList expected { u":/assets/fonts/Roboto-Regular.ttf"_s,
        u":/assets/fonts/Roboto-Bold.ttf"_s, u":/assets/fonts/Roboto-Italic.ttf"_s,
        u":/assets/fonts/Roboto-BoldItalic.ttf"_s };
    const QDir tree(QStringLiteral(TORVANEL_SOURCE_DIR));
    QDirIterator assets(tree.filePath(u"assets"_s), QDir::Files, QDirIterator::Subdirectories);
    while (assets.hasNext()) {
        const QString path = tree.relativeFilePath(assets.next());
        if (path.endsWith(u".txt"_s)) // the fonts' licences travel beside the program
            continue;
        expected.append(path.startsWith(u"assets/fonts/"_s)
                ? u":/torvanel/fonts/"_s + path.section(u'/', -1)
                : u":/"_s + path);
    }
    ASSERT_GT(expected.size(), 40);
    for (const QString &asset : std::as_const(expected))
        EXPECT_TRUE(err.contains(u"[SelfCheck] found "_s + asset + u" ("_s))
            << asset.toStdString() << " in\n"
            << err.toStdString();

    struct Document {
        const char *file;
        QStringList texts;
    };
    for (const Document &document :
        { Document { "quote.pdf",
              { u"Q-1001"_s, u"Base cabinet B24"_s, u"Wall cabinet W3030"_s, u"Installation"_s,
                  u"Total: $2,943.14"_s } },
            Document { "cutting-plan.pdf",
                { u"Cutting plan · Sheet 1 of"_s, u"Side"_s, u"Shelf"_s, u"34.5 × 23.25"_s } } }) {
        SCOPED_TRACE(document.file);
        const QString path = QDir(documents).filePath(QString::fromLatin1(document.file));
        // The program read it back as its preview does, through the media module.
        EXPECT_TRUE(QRegularExpression(u"\\[SelfCheck\\] wrote "_s
            + QRegularExpression::escape(path) + u" \\(\\d+ bytes, [1-9]\\d* pages drawn\\)"_s)
                        .match(err)
                        .hasMatch())
            << err.toStdString();
        const QString fonts = testsupport::runProgram(u"pdffonts"_s, { path }).out;
        // Every face the page draws with is embedded as a subset ("ABCDEF+Roboto-...", yes yes).
        const QRegularExpression subset(
            u"^[A-Z]{6}\\+Roboto-\\S+.*\\byes\\s+yes\\b"_s, QRegularExpression::MultilineOption);
        EXPECT_TRUE(subset.match(fonts).hasMatch()) << fonts.toStdString();
        const QString text = testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, path, u"-"_s })
                                 .out.simplified();
        for (const QString &expectedText : document.texts)
            EXPECT_TRUE(text.contains(expectedText))
                << expectedText.toStdString() << " in " << text.toStdString();
    }
}

// A fatal signal leaves its report in the application's private folder and ends the process as
// it would have; the next start names the signal and where the report lies.
TEST(Host, AFatalSignalLeavesAReportThatTheNextStartOffers)
{
    const PrivateHome home;
    QProcess process;
    process.setProcessEnvironment(home.environment());
    // The deliberate crash dumps no core into the test's folder.
    process.setChildProcessModifier([] {
        const rlimit none { 0, 0 };
        setrlimit(RLIMIT_CORE, &none);
    });
    process.setReadChannel(QProcess::StandardError);
    process.start(QString::fromUtf8(TORVANEL_APP), {});
    QByteArray err;
    ASSERT_TRUE(readErrorUntil(process, err, "[Host] first frame after")) << err.toStdString();
    ASSERT_EQ(kill(pid_t(process.processId()), SIGSEGV), 0);
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(process.exitCode(), SIGSEGV);
    err += process.readAllStandardError();

    constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QDir folder(home.filePath(u"XDG_DATA_HOME/torvanel_app/crash-reports"_s));
    EXPECT_EQ(QFileInfo(folder.path()).permissions() & kOthers, QFile::Permissions());
    const QStringList reports = folder.entryList(QDir::Files);
    ASSERT_EQ(reports.size(), 1);
    const QString path = folder.filePath(reports.first());
    EXPECT_EQ(QFileInfo(path).permissions() & (kOthers | QFile::ExeOwner), QFile::Permissions());
    EXPECT_TRUE(
        err.trimmed().endsWith("torvanel: the run ended with SIGSEGV (signal 11); its report is at "
            + QFile::encodeName(path)))
        << err.toStdString();
    QFile report(path);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = report.readAll().trimmed().split('\n');
    ASSERT_GT(lines.size(), 5);
    EXPECT_EQ(lines[1], "signal: SIGSEGV 11");
    EXPECT_EQ(lines[2], "version: " TORVANEL_VERSION "+" TORVANEL_BUILD_NUMBER);
    EXPECT_TRUE(QRegularExpression(u"^time: [1-9][0-9]*$"_s)
                    .match(QString::fromLatin1(lines[3]))
                    .hasMatch())
        << lines[3].toStdString();
    EXPECT_EQ(lines[4], "stack:");
    for (const QByteArray &frame : lines.mid(5))
        EXPECT_TRUE(frame.endsWith(']') && frame.contains("[0x")) << frame.toStdString();

    QProcessEnvironment environment = home.environment();
    environment.insert(u"TORVANEL_QUIT_AFTER_FIRST_FRAME"_s, u"1"_s);
    const ProcessRun next = runToEnd(QString::fromUtf8(TORVANEL_APP), {}, environment);
    EXPECT_EQ(next.exitCode, 0);
    const QList<QByteArray> offers = next.err.split('\n');
    EXPECT_TRUE(std::ranges::any_of(offers, [&path](const QByteArray &line) {
        return line.contains("SIGSEGV") && line.contains(QFile::encodeName(path));
    })) << next.err.toStdString();
    EXPECT_TRUE(QFile::exists(path)) << "nothing sent the report, yet it is gone";
}

#ifdef TORVANEL_HOST_XCB_TEST
// Another program may destroy the window outright, which closes nothing: the run ends as it
// would had the window been closed, instead of going on with no window.
TEST(Host, AWindowTheWindowSystemDestroysEndsTheRun)
{
    XvfbDisplay server;
    if (!server.started())
        GTEST_SKIP() << "no Xvfb on this machine";
    const QString display = server.name();

    const PrivateHome home;
    QProcessEnvironment environment = home.environment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"DISPLAY"_s, display);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QString::fromUtf8(HOST_ENTRY_PROBE), { u"--keep-window"_s });
    QByteArray out;
    while (!out.contains('\n') && program.waitForReadyRead(30000))
        out += program.readAllStandardOutput();
    const QJsonObject report = QJsonDocument::fromJson(out.trimmed()).object();
    const xcb_window_t window = report.value(u"window"_s).toString().toUInt();
    ASSERT_NE(window, 0u) << out.toStdString() << program.readAllStandardError().toStdString();

    xcb_connection_t *connection = server.connection();
    ASSERT_EQ(xcb_connection_has_error(connection), 0);
    xcb_destroy_window(connection, window);
    xcb_flush(connection);
    const bool ended = program.waitForFinished(30000);
    if (!ended)
        program.kill();
    ASSERT_TRUE(ended) << "the program went on without its window";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardError().contains(
        "[Host] the window system destroyed the window; the run ends"));
}
#endif

// A shop's owner at a stand-in on a port of the test's own, her session kept in the run's home as
// the program keeps it where no system keyring answers: a run that reaches that stand-in opens on
// the dashboard with the shop's three projects.
class HostAgainstAServer : public testing::Test {
protected:
    void SetUp() override
    {
        const QString email = u"ana@larkspur.example"_s;
        token = backend.ownerWithCompany(email, u"Larkspur Cabinets"_s);
        backend.verifyEmail(email, token);
        ASSERT_EQ(backend
                      .json("PUT", u"/auth/user-type"_s,
                          { { "user_type", "fabricator" }, { "skip_settings", true } }, token)
                      .status,
            200);
        for (const char *title : { "Cozinha Conceição", "Oak galley", "Walnut island" })
            ASSERT_EQ(
                backend.json("POST", u"/projects"_s, { { "title", title } }, token).status, 201);
        securestorage::SecureStorage storage(std::make_shared<securestorage::FileBackend>(
            home.filePath(u"XDG_DATA_HOME/torvanel_app/credentials/session.json"_s)));
        QCoro::waitFor(storage.write(u"auth_token"_s, token));
    }

    // The stand-in's origin, without the API's path.
    [[nodiscard]] QString origin() const
    {
        return QUrl(backend.baseUrl()).adjusted(QUrl::RemovePath).toString();
    }

    // Runs the program until the dashboard shows the shop's projects, or until it gives up; no
    // proxy of the machine's is named unless `environment` names its own.
    ProcessRun runToTheDashboard(
        const QStringList &arguments, QProcessEnvironment environment, bool ownProxy = false)
    {
        environment.insert(u"TORVANEL_QUIT_AFTER_FIRST_FRAME"_s, u"1"_s);
        environment.insert(u"TORVANEL_AWAIT_LABEL"_s, u"kpiFigureValue=3"_s);
        if (!ownProxy) {
            for (const QString &name : { u"http_proxy"_s, u"https_proxy"_s, u"all_proxy"_s,
                     u"HTTP_PROXY"_s, u"HTTPS_PROXY"_s, u"ALL_PROXY"_s })
                environment.remove(name);
        }
        return runToEnd(QString::fromUtf8(TORVANEL_APP), arguments, environment);
    }

    backendtest::BackendProcess backend;
    QString token;
    PrivateHome home;
};

// The stand-in runs on a port the program was not built with: the option, or the environment,
// points the program there, and it signs in with the kept session.
TEST_F(HostAgainstAServer, TheOriginGivenAtStartIsTheServerItSignsInTo)
{
    for (const bool asOption : { true, false }) {
        SCOPED_TRACE(asOption ? "--api-origin" : "TORVANEL_API_ORIGIN");
        QProcessEnvironment environment = home.environment();
        QStringList arguments;
        if (asOption)
            arguments = { u"--api-origin"_s, origin() };
        else
            environment.insert(u"TORVANEL_API_ORIGIN"_s, origin());
        const ProcessRun run = runToTheDashboard(arguments, environment);
        EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
        EXPECT_EQ(run.exitCode, 0) << run.err.right(4000).toStdString();
        EXPECT_TRUE(run.err.contains("[Host] label showed 3 after"))
            << run.err.right(4000).toStdString();
        EXPECT_TRUE(backend.log().contains("GET /api/v1/auth/user"))
            << "the stand-in was never asked";
    }
}

// A name under "localhost" is no address of this machine: a resolver or the system's proxy may
// take it elsewhere, and the session's token would go with every request in clear. Started at
// one, behind a proxy the system names, the run is refused before any request, and its window
// says so in the user's language; nothing reaches the proxy.
TEST_F(HostAgainstAServer, APlainNameUnderLocalhostBehindAProxyIsRefusedInAWindow)
{
    QProcess proxy;
    proxy.start(u"python3"_s,
        { QStringLiteral(TORVANEL_SOURCE_DIR "/tests/host/forwarding_proxy.py"), u"127.0.0.1"_s });
    const auto stopProxy = qScopeGuard([&proxy] {
        if (proxy.state() != QProcess::NotRunning) {
            proxy.kill();
            proxy.waitForFinished();
        }
    });
    while (!proxy.canReadLine() && proxy.waitForReadyRead(30000)) { }
    const QByteArray first = proxy.readLine().trimmed();
    ASSERT_TRUE(first.startsWith("port ")) << first.toStdString();
    const QString named = u"http://shop.localhost:"_s + QString::number(QUrl(origin()).port());
    const qsizetype logged = backend.log().size();
    const QString port = QString::number(QUrl(origin()).port());
    const std::pair<QString, QString> kLanguages[] = {
        { u"en_US.UTF-8"_s,
            u"Torvanel will not connect to http://shop.localhost:%1: your session would travel "
            "unprotected. Give an https address, such as https://shop.example, or "
            "http://localhost for a server on this computer."_s.arg(port) },
        { u"pt_BR.UTF-8"_s,
            u"O Torvanel não vai se conectar a http://shop.localhost:%1: sua sessão viajaria sem "
            "proteção. Informe um endereço https, como https://shop.example, ou http://localhost "
            "para um servidor neste computador."_s.arg(port) },
    };
    for (const auto &[language, words] : kLanguages) {
        SCOPED_TRACE(language.toStdString());
        QProcessEnvironment environment = home.environment();
        environment.insert(
            u"http_proxy"_s, u"http://127.0.0.1:"_s + QString::fromLatin1(first.mid(5)));
        environment.remove(u"no_proxy"_s);
        environment.remove(u"NO_PROXY"_s);
        environment.insert(u"LANG"_s, language);
        environment.insert(u"LC_ALL"_s, language);
        environment.insert(u"TORVANEL_QUIT_AFTER_FIRST_FRAME"_s, u"1"_s);
        environment.insert(u"TORVANEL_AWAIT_LABEL"_s, u"apiOriginRefused="_s + words);
        const ProcessRun run
            = runToEnd(QString::fromUtf8(TORVANEL_APP), { u"--api-origin"_s, named }, environment);
        EXPECT_TRUE(
            run.err.contains("torvanel: --api-origin: \"" + named.toUtf8() + "\" must use https"))
            << run.err.right(4000).toStdString();
        EXPECT_TRUE(run.err.contains("[Host] label showed")) << run.err.right(4000).toStdString();
    }
    proxy.terminate();
    proxy.waitForFinished();
    EXPECT_FALSE(proxy.readAllStandardOutput().contains("proxied"));
    EXPECT_FALSE(backend.log().mid(logged).contains("/api/v1/")) << "no request left the program";
}

// An origin it cannot use says why in its window; closing the window ends the run (2).
TEST(HostOrigin, AnOriginItCannotUseEndsTheRunAndSaysWhy)
{
    const PrivateHome home;
    QProcessEnvironment environment = home.environment();
    environment.insert(u"TORVANEL_QUIT_AFTER_FIRST_FRAME"_s, u"1"_s);
    environment.insert(u"TORVANEL_AWAIT_LABEL"_s,
        u"apiOriginRefused=Torvanel will not connect to http://192.0.2.10:8787: your session would "
        "travel unprotected. Give an https address, such as https://shop.example, or "
        "http://localhost for a server on this computer."_s);
    environment.insert(u"LANG"_s, u"en_US.UTF-8"_s);
    environment.insert(u"LC_ALL"_s, u"en_US.UTF-8"_s);
    const ProcessRun run = runToEnd(QString::fromUtf8(TORVANEL_APP),
        { u"--api-origin"_s, u"http://192.0.2.10:8787"_s }, environment);
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(
        run.err.contains("torvanel: --api-origin: \"http://192.0.2.10:8787\" must use https"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("[Host] label showed")) << run.err.toStdString();
}

} // namespace
