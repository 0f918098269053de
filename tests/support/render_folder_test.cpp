// Pictures a test leaves for people go into the build folder, or into a temporary folder of the
// program's own that it names: never beside the program, nor at the file system's root.

#include "support/render_folder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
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

// What Qt's own PNG writer makes of the picture at a quality (-1: its default).
QByteArray qtPng(const QImage &picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG", quality);
    return bytes;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(RenderFolder, ItsPicturesAreWrittenAtTheFastestCompressionAndOthersAsQtWritesThem)
{
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 12; ++i)
        painter.drawEllipse(QPointF(20.0 * i + 10, 7.0 * i + 40), 30.0 + i, 18.0);
    painter.drawText(QRectF(0, 150, 320, 50), u"Base cabinet 24 x 34.5"_s);
    painter.end();

    const QString inFolder = testsupport::renderFolder() + u"/render-folder-writer.png"_s;
    const QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString outside = elsewhere.filePath(u"picture.png"_s);
    ASSERT_TRUE(picture.save(inFolder));
    ASSERT_TRUE(picture.save(outside));
    EXPECT_EQ(fileBytes(inFolder), qtPng(picture, 80));
    EXPECT_NE(qtPng(picture, 80), qtPng(picture, -1));
    EXPECT_EQ(fileBytes(outside), qtPng(picture, -1));
    EXPECT_EQ(QImage(inFolder).convertToFormat(QImage::Format_RGB32), picture);

    // A quality the caller names is kept.
    ASSERT_TRUE(picture.save(inFolder, nullptr, 0));
    EXPECT_EQ(fileBytes(inFolder), qtPng(picture, 0));
    QFile::remove(inFolder);
}

} // namespace
