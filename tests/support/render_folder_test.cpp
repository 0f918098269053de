// Pictures a test leaves for people go into the build folder, or into a temporary folder of the
// program's own that it names: never beside the program, nor at the file system's root.

#include "support/render_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Set for the copy of this program: it prints its folder and ends.
const char *const kPrintFolder = "TORVANEL_PRINT_RENDER_FOLDER";

TEST(RenderFolder, InABuildFolderIsItsUiRendersAndOutsideOneATemporaryFolderItNames)
{
    if (qEnvironmentVariableIsSet(kPrintFolder)) {
        std::printf("%s\n", qPrintable(testsupport::renderFolder()));
        return;
    }
    QDir build(QCoreApplication::applicationDirPath());
    while (!build.exists(u"CMakeCache.txt"_s))
        ASSERT_TRUE(build.cdUp()) << "the test program lies in no build folder";
    EXPECT_EQ(testsupport::renderFolder(), build.filePath(u"ui-renders"_s));

    // The same program, copied where no build folder lies above it.
    const QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString copy = elsewhere.filePath(u"copied_tests"_s);
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kPrintFolder), u"1"_s);
    run.setProcessEnvironment(environment);
    run.start(copy, { u"--gtest_filter=RenderFolder.*"_s });
    ASSERT_TRUE(run.waitForFinished(60'000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const QString err = QString::fromLocal8Bit(run.readAllStandardError());
    const QStringList out = QString::fromLocal8Bit(run.readAllStandardOutput()).split(u'\n');
    const auto printed = std::find_if(out.begin(), out.end(),
        [](const QString &line) { return line.startsWith(QDir::tempPath() + u'/'); });
    ASSERT_NE(printed, out.end()) << out.join(u'\n').toStdString();
    const QFileInfo folder(*printed);
    EXPECT_TRUE(folder.isDir());
    EXPECT_NE(folder.absoluteFilePath(), elsewhere.path());
    EXPECT_EQ(folder.permissions() & (QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
    EXPECT_TRUE(err.contains(u"The pictures of this run are in "_s + *printed))
        << err.toStdString();
    QDir(*printed).removeRecursively();
}

} // namespace
