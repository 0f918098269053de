/*
 * Follows a crash report from the text file to the event that is sent. The reading tests write
 * files to a temporary folder and check which are accepted and what is taken from them; the
 * listing test checks which files of a folder count as reports, and in what order. The last tests
 * build a CrashReport by hand and look at the event made from it, first at the frame read from a
 * single stack line, then at the whole JSON.
 */
#include "reporter/crash_report.h"

#include "reporter/event.h"

#include "support/temporary_data_folder.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The head as the handler writes it, then two frames of glibc's form.
constexpr const char *kWholeReport = "Torvanel crash report\n"
                                     "signal: SIGSEGV 11\n"
                                     "version: 1.4.0+812\n"
                                     "time: 1714557300\n"
                                     "stack:\n"
                                     "/opt/torvanel/torvanel_app(+0x376df37)[0x559b92fdef37]\n"
                                     "/lib/x86_64-linux-gnu/libc.so.6(poll+0x4f)[0x7fa86511a26f]\n";

TEST(CrashReportRead, GivesTheSignalTheRunAndItsStack)
{
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(u"crash-20240501-095500-7.txt"_s, kWholeReport);

    const std::optional<reporter::CrashReport> report = reporter::readCrashReport(path);

    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->path, path);
    EXPECT_EQ(report->signalName, u"SIGSEGV"_s);
    EXPECT_EQ(report->signalNumber, 11);
    EXPECT_EQ(report->release, u"1.4.0+812"_s);
    EXPECT_EQ(report->time, QDateTime::fromSecsSinceEpoch(1714557300, Qt::UTC));
    EXPECT_EQ(report->stack,
        (QStringList { u"/opt/torvanel/torvanel_app(+0x376df37)[0x559b92fdef37]"_s,
            u"/lib/x86_64-linux-gnu/libc.so.6(poll+0x4f)[0x7fa86511a26f]"_s }));
}

// A case with a count is a readable report with that many stack lines. Zero is still a report,
// which is why a refusal is written as an empty optional and not as 0.
struct ReadCase {
    const char *name;
    const char *text;
    std::optional<qsizetype> stackLines; // none: not read as a report
};

class CrashReportForms : public testing::TestWithParam<ReadCase> { };

TEST_P(CrashReportForms, AreReadOnlyWithAWholeHead)
{
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(u"crash-20240501-095500-7.txt"_s, GetParam().text);

    const std::optional<reporter::CrashReport> report = reporter::readCrashReport(path);

    // Stops the test when only one of the two has a value, so the count below is read only when it
    // is there.
    ASSERT_EQ(report.has_value(), GetParam().stackLines.has_value());
    if (report)
        EXPECT_EQ(report->stack.size(), *GetParam().stackLines);
}

// A report needs its title, a signal with name and number, a version, a numeric time and the
// "stack:" line, in this order. From there on anything goes: an empty stack is accepted, and a
// line cut at "(+0x37" still counts as one. Cut inside the head, the text is refused whole, and no
// partly filled report comes back.
INSTANTIATE_TEST_SUITE_P(Reports, CrashReportForms,
    testing::Values(ReadCase { "whole", kWholeReport, 2 },
        // A handler ended by another thread's fatal signal leaves the head and part of the stack.
        ReadCase { "cutInItsStack",
            "Torvanel crash report\nsignal: SIGABRT 6\nversion: 1.4.0+812\ntime: 1714557300\n"
            "stack:\n/opt/torvanel/torvanel_app(+0x37",
            1 },
        ReadCase { "noStackYet",
            "Torvanel crash report\nsignal: SIGBUS 7\nversion: 1.4.0+812\ntime: 1714557300\n"
            "stack:\n",
            0 },
        ReadCase { "cutInItsHead", "Torvanel crash report\nsignal: SIGSEGV 11\nversion: 1.4", {} },
        ReadCase { "empty", "", {} },
        ReadCase { "anotherFile", "Some notes\nsignal: SIGSEGV 11\n", {} },
        ReadCase { "noSignalNumber",
            "Torvanel crash report\nsignal: SIGSEGV\nversion: 1.4.0+812\ntime: 1714557300\n"
            "stack:\n",
            {} },
        ReadCase { "noVersion",
            "Torvanel crash report\nsignal: SIGSEGV 11\nversion: \ntime: 1714557300\nstack:\n",
            {} },
        ReadCase { "timeNotANumber",
            "Torvanel crash report\nsignal: SIGSEGV 11\nversion: 1.4.0+812\ntime: soon\n"
            "stack:\n",
            {} },
        ReadCase { "linesOutOfOrder",
            "Torvanel crash report\nversion: 1.4.0+812\nsignal: SIGSEGV 11\ntime: 1714557300\n"
            "stack:\n",
            {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CrashReportRead, AMissingOrOversizedFileIsNoReport)
{
    const testsupport::TemporaryDataFolder folder;
    EXPECT_FALSE(reporter::readCrashReport(folder.filePath(u"crash-gone.txt"_s)));
    // The text begins with a whole, valid report and gets 307,200 bytes added, so only its size
    // can be the reason to refuse it.
    const QByteArray oversized = QByteArray(kWholeReport) + QByteArray(300 * 1024, 'x');
    EXPECT_FALSE(reporter::readCrashReport(folder.write(u"crash-big.txt"_s, oversized)));
}

TEST(CrashReportFiles, ListsReportsOnlyTheLatestRunFirst)
{
    const testsupport::TemporaryDataFolder folder;
    // The earlier run has the larger number, 4312 against 977, and starts one second before the
    // other. Sorting by the number would put them the wrong way round, so the time has to decide.
    const QString earlier
        = reporter::crashReportFileName(QDateTime::fromSecsSinceEpoch(1714557300, Qt::UTC), 4312);
    const QString later
        = reporter::crashReportFileName(QDateTime::fromSecsSinceEpoch(1714557301, Qt::UTC), 977);
    folder.write(earlier, kWholeReport);
    folder.write(later, kWholeReport);
    // Holds a valid report, so it is the name that keeps it off the list.
    folder.write(u"notes.txt"_s, kWholeReport);
    // A link is never followed out of the folder, neither to be read nor to be removed.
    const QString outside = folder.write(u"outside/secret.txt"_s, kWholeReport);
    // The name fits and its date is far ahead, so the link would head the list if links were
    // taken.
    ASSERT_TRUE(QFile::link(outside, folder.filePath(u"crash-20990101-000000-1.txt"_s)));

    EXPECT_EQ(reporter::crashReportFiles(folder.path()),
        (QStringList { folder.filePath(later), folder.filePath(earlier) }));
    EXPECT_TRUE(reporter::crashReportFiles(u""_s).isEmpty());
}

// A frame whose fields are empty differs from no frame at all: an address alone, as in noModule,
// still gives an entry in the stack.
struct FrameCase {
    const char *name;
    const char *line;
    std::optional<reporter::StackFrame> frame; // none: the line gives no frame
};

class CrashReportFrames : public testing::TestWithParam<FrameCase> { };

TEST_P(CrashReportFrames, AreReadFromTheStackLines)
{
    // One stack line makes for one frame at most, so the frame found is the one of this case.
    const reporter::CrashReport report { .path = {},
        .signalName = u"SIGSEGV"_s,
        .signalNumber = 11,
        .release = u"1.4.0+812"_s,
        .time = QDateTime::fromSecsSinceEpoch(1714557300, Qt::UTC),
        .stack = { QString::fromUtf8(GetParam().line) } };

    // value(0) gives a default exception if the event has none, so the test then fails on the
    // count instead of reading past the end.
    const QList<reporter::StackFrame> frames
        = reporter::crashReportEvent(report).exceptions.value(0).frames;

    // Guards the indexing below, which is reached only when a frame is expected.
    ASSERT_EQ(frames.size(), GetParam().frame ? 1 : 0);
    if (!GetParam().frame)
        return;
    EXPECT_EQ(frames[0].fileName, GetParam().frame->fileName);
    EXPECT_EQ(frames[0].absolutePath, GetParam().frame->absolutePath);
    EXPECT_EQ(frames[0].function, GetParam().frame->function);
}

// The symbol starts at the last opening parenthesis. In "/opt/app (old)/torvanel_app(+0x1a)" the
// first one would cut the path to "/opt/app " and lose the module. Mangled names are kept as they
// stand, with their offset. The last case has parentheses too but no address in brackets, so it
// gives no frame.
INSTANTIATE_TEST_SUITE_P(Lines, CrashReportFrames,
    testing::Values(FrameCase { "namedSymbol",
                        "/lib/x86_64-linux-gnu/libQt6Core.so.6(_ZN16QCoreApplication4execEv+0x98)"
                        "[0x7fa865d266a8]",
                        reporter::StackFrame { .fileName = u"libQt6Core.so.6"_s,
                            .absolutePath = u"/lib/x86_64-linux-gnu/libQt6Core.so.6"_s,
                            .function = u"_ZN16QCoreApplication4execEv+0x98"_s,
                            .inApp = std::nullopt } },
        // The program exports few symbols: the offset into it is what finds the code again.
        FrameCase { "offsetOnly", "/opt/torvanel/torvanel_app(+0x376df37)[0x559b92fdef37]",
            reporter::StackFrame { .fileName = u"torvanel_app"_s,
                .absolutePath = u"/opt/torvanel/torvanel_app"_s,
                .function = u"+0x376df37"_s,
                .inApp = std::nullopt } },
        FrameCase { "parenthesesInThePath", "/opt/app (old)/torvanel_app(+0x1a)[0x559b92fdef37]",
            reporter::StackFrame { .fileName = u"torvanel_app"_s,
                .absolutePath = u"/opt/app (old)/torvanel_app"_s,
                .function = u"+0x1a"_s,
                .inApp = std::nullopt } },
        FrameCase { "noModule", "[0x7fa865d266a8]",
            reporter::StackFrame {
                .fileName = {}, .absolutePath = {}, .function = {}, .inApp = std::nullopt } },
        FrameCase { "notAFrame", "Segmentation fault (core dumped)", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// Goes through toJson(), so it checks the names and nesting of the fields as they are sent, not
// just the members of the event.
TEST(CrashReportEvent, IsAFatalEventOfTheSignalAndTheCrashedRun)
{
    // The stack is given as the report lists it, with the crashing frame first, and the event has
    // to turn it round.
    const reporter::CrashReport report { .path = u"/private/crash-20240501-095500-7.txt"_s,
        .signalName = u"SIGSEGV"_s,
        .signalNumber = 11,
        .release = u"1.4.0+812"_s,
        .time = QDateTime::fromSecsSinceEpoch(1714557300, Qt::UTC),
        .stack = { u"/opt/torvanel/torvanel_app(+0x376df37)[0x559b92fdef37]"_s,
            u"/lib/x86_64-linux-gnu/libc.so.6(__libc_start_main+0x85)[0x7fa865045305]"_s } };

    const nlohmann::ordered_json event = reporter::crashReportEvent(report).toJson();

    EXPECT_EQ(event["level"], "fatal");
    // The report's 1714557300 seconds, written in UTC with milliseconds: the moment of the crash,
    // not of the sending.
    EXPECT_EQ(event["timestamp"], "2024-05-01T09:55:00.000Z");
    EXPECT_EQ(event["release"], "1.4.0+812");
    // The version is sent in two places, and both must name the run that crashed.
    EXPECT_EQ(event["contexts"]["app"]["app_version"], "1.4.0+812");
    const nlohmann::ordered_json &exception = event["exception"]["values"][0];
    EXPECT_EQ(exception["type"], "SIGSEGV");
    EXPECT_EQ(exception["value"], "Fatal signal 11");
    // The outermost call first: the crashing frame ends the list.
    const nlohmann::ordered_json &frames = exception["stacktrace"]["frames"];
    // Stops here on another count, before the frames are read by index.
    ASSERT_EQ(frames.size(), 2u);
    // This was the second line of the report and now comes first.
    EXPECT_EQ(frames[0]["function"], "__libc_start_main+0x85");
    EXPECT_EQ(frames[1]["function"], "+0x376df37");
    // Where the report lies on this machine is not sent.
    EXPECT_EQ(event.dump().find("/private/"), std::string::npos);
}

} // namespace
