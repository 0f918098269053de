// Each test process keeps what it writes in folders of its own (support/test_main.cpp).

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Set for the second process: the first one marked its folders.
const char *const kMarkedByAnother = "TORVANEL_TEST_FOLDERS_MARKED";

// The folders the application writes into.
const QStandardPaths::StandardLocation kWrittenLocations[] = { QStandardPaths::AppLocalDataLocation,
    QStandardPaths::CacheLocation, QStandardPaths::AppConfigLocation,
    QStandardPaths::DocumentsLocation, QStandardPaths::DownloadLocation };

QString markIn(QStandardPaths::StandardLocation location)
{
    return QDir(QStandardPaths::writableLocation(location)).filePath(u"marked-by-a-test"_s);
}

// Marks each folder, then runs this case again in a second process of this program, which must
// find none of the marks: two processes of a program that CTest runs side by side, or one after
// the other, share no local store, cache or settings.
TEST(TestProcessFolders, HoldNothingOfAnotherProcess)
{
    if (qEnvironmentVariableIsSet(kMarkedByAnother)) {
        for (const QStandardPaths::StandardLocation location : kWrittenLocations)
            EXPECT_FALSE(QFile::exists(markIn(location))) << markIn(location).toStdString();
        return;
    }
    for (const QStandardPaths::StandardLocation location : kWrittenLocations) {
        ASSERT_TRUE(QDir().mkpath(QStandardPaths::writableLocation(location)));
        QFile mark(markIn(location));
        ASSERT_TRUE(mark.open(QIODevice::WriteOnly)) << markIn(location).toStdString();
    }
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kMarkedByAnother), u"1"_s);
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QCoreApplication::applicationFilePath(),
        { u"--gtest_filter=TestProcessFolders.HoldNothingOfAnotherProcess"_s });
    ASSERT_TRUE(second.waitForFinished(60'000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().toStdString();
}

} // namespace
