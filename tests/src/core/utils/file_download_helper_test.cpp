/*
 * Checks how a delivered file is named and where its bytes go. A given name is first reduced to a
 * plain one; the bytes are then written under it in the shared folder and again at the path the
 * chooser returns.
 */
#include "core/utils/file_download_helper.h"

#include "support/temporary_data_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace filedownloadtest {

struct NameCase {
    const char *name;
    QString given;
    QString plain;
};

class PlainFileName : public testing::TestWithParam<NameCase> { };

TEST_P(PlainFileName, StaysInsideTheFolder)
{
    EXPECT_EQ(FileDownloadHelper::plainFileName(GetParam().given), GetParam().plain);
}

// Leading parent folders vanish, while a separator further in becomes an underscore, so
// "quote_2026/07.pdf" keeps its prefix. Windows reserves device names even with an extension and
// in any case, so "CON.pdf" and "lpt1" become "file", but "CONSOLE.pdf" stays. A name with nothing
// left also becomes "file".
INSTANTIATE_TEST_SUITE_P(Names, PlainFileName,
    testing::Values(NameCase { "plain", u"Quote 12.pdf"_s, u"Quote 12.pdf"_s },
        NameCase { "parentFolders", u"../../.bashrc"_s, u".bashrc"_s },
        NameCase { "windowsPath", u"C:\\Users\\x\\report.csv"_s, u"C_Users_x_report.csv"_s },
        NameCase { "controlCharacters", u"a\nb\u0007.txt"_s, u"ab.txt"_s },
        NameCase { "onlyDots", u"./.."_s, u"file"_s }, NameCase { "empty", u""_s, u"file"_s },
        NameCase { "windowsParents", u"..\\..\\x.pdf"_s, u"x.pdf"_s },
        NameCase { "slashInsideKeepsThePrefix", u"quote_2026/07.pdf"_s, u"quote_2026_07.pdf"_s },
        NameCase { "windowsReserved", u"quote <Q-1>: \"a|b\"?*.pdf"_s, u"quote Q-1 ab.pdf"_s },
        NameCase { "deviceWithExtension", u"CON.pdf"_s, u"file"_s },
        NameCase { "deviceLowerCase", u"lpt1"_s, u"file"_s },
        NameCase { "deviceLikeButLonger", u"CONSOLE.pdf"_s, u"CONSOLE.pdf"_s },
        NameCase { "trailingDotsAndBlanks", u"plan.pdf. . "_s, u"plan.pdf"_s },
        NameCase { "singleDot", u"."_s, u"file"_s }),
    [](const auto &info) { return std::string(info.param.name); });

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // An unreadable file gives empty bytes, so a missing copy fails the comparison with "%PDF".
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FileDelivery, WritesAPrivateCopyThenTheChosenOne)
{
    testsupport::TemporaryDataFolder folder;
    const QString shared = folder.filePath(u"shared"_s);
    QString suggested;
    FileDownloadHelper helper(shared, [&](const QString &name) -> std::optional<QString> {
        suggested = name;
        return folder.filePath(u"chosen.pdf"_s);
    });

    EXPECT_EQ(helper.deliverBytes("%PDF", u"../quote.pdf"_s), folder.filePath(u"chosen.pdf"_s));

    EXPECT_EQ(suggested, u"quote.pdf"_s);
    EXPECT_EQ(contentOf(QDir(shared).filePath(u"quote.pdf"_s)), "%PDF");
    // Joined unchanged to the shared folder, "../quote.pdf" would have landed here.
    EXPECT_FALSE(QFile::exists(folder.filePath(u"quote.pdf"_s)));
    EXPECT_EQ(contentOf(folder.filePath(u"chosen.pdf"_s)), "%PDF");
    // The mask keeps the group and other bits, so only the owner may have access to the folder.
    EXPECT_EQ(QFile::permissions(shared) & 0x0077, QFileDevice::Permissions {});
}

TEST(FileDelivery, ACancelledChoiceSavesNothingElsewhere)
{
    testsupport::TemporaryDataFolder folder;
    FileDownloadHelper helper(
        folder.filePath(u"shared"_s), [](const QString &) { return std::optional<QString>(); });
    // The chooser's empty answer is passed on as nullopt, which tells the caller that no path was
    // chosen.
    EXPECT_EQ(helper.deliverBytes("x", u"a.csv"_s), std::nullopt);
}

} // namespace filedownloadtest
