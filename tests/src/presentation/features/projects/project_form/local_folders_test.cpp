/*
 * Checks the in-memory tree of files and folders behind the project form, and the size texts and
 * icons of its tiles. New folders and files go into the folder that is open, so a tree is built by
 * alternating createFolder(), open() and addFiles(). Folders get ids from a running counter, and
 * the tests address them by those ids, so the order of the createFolder() calls matters.
 */
#include "presentation/common/files/file_size_text.h"
#include "presentation/features/projects/project_form/local_folders.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace localfolderstest {

QList<LocalFile> filesNamed(std::initializer_list<const char *> names)
{
    QList<LocalFile> files;
    for (const char *name : names)
        files.append({ .bytes = QByteArray(name), .name = QString::fromLatin1(name) });
    return files;
}

QStringList namesOf(const QList<LocalFile> &files)
{
    QStringList names;
    for (const LocalFile &file : files)
        names.append(file.name);
    return names;
}

/// Root file r1; folder A (local_folder_0) with a1 and, inside it, B (local_folder_1) with b1.
LocalFileTree nestedTree()
{
    LocalFileTree tree;
    tree.addFiles(filesNamed({ "r1" }));
    // The blanks around the name are trimmed, so the folder is called "A".
    tree.createFolder(u" A "_s);
    // Creating a folder does not open it; without this call a1 would land in the root.
    tree.open(u"local_folder_0"_s);
    tree.addFiles(filesNamed({ "a1" }));
    tree.createFolder(u"B"_s);
    tree.open(u"local_folder_1"_s);
    tree.addFiles(filesNamed({ "b1" }));
    // B is still open in the returned tree, so a test that wants to start elsewhere has to
    // navigate first.
    return tree;
}

TEST(LocalFileTree, FoldersNestUnderTheOpenFolderAndFilesLandInIt)
{
    LocalFileTree tree = nestedTree();
    EXPECT_EQ(tree.totalFiles(), 3);
    ASSERT_EQ(tree.folders().size(), 1);
    const LocalFolder &a = tree.folders()[0];
    EXPECT_EQ(a.name, u"A"_s);
    EXPECT_EQ(a.parentId, std::nullopt);
    ASSERT_EQ(a.children.size(), 1);
    EXPECT_EQ(a.children[0].parentId, u"local_folder_0"_s);
    EXPECT_EQ(namesOf(a.children[0].files), QStringList { u"b1"_s });
    // Counts nested folders too: a1 in A itself and b1 in B.
    EXPECT_EQ(countFilesInFolder(a), 2);
    EXPECT_EQ(namesOf(tree.rootFiles()), QStringList { u"r1"_s });
    // A name of blanks is empty after trimming and is refused, so B gets no subfolder.
    EXPECT_FALSE(tree.createFolder(u"   "_s));
    EXPECT_EQ(tree.currentSubfolders().size(), 0);
}

TEST(LocalFileTree, ThePathAlwaysRunsFromTheRootToTheOpenFolder)
{
    LocalFileTree tree = nestedTree();
    tree.openRoot();
    // Jumps from the root straight to B, and the path still gets A, its parent.
    tree.open(u"local_folder_1"_s);
    EXPECT_EQ(tree.pathIds(), (QStringList { u"local_folder_0"_s, u"local_folder_1"_s }));
    EXPECT_EQ(tree.pathNames(), (QStringList { u"A"_s, u"B"_s }));
    tree.open(u"local_folder_0"_s);
    EXPECT_EQ(tree.pathNames(), QStringList { u"A"_s }) << "a jump up the tree shortens the path";
    tree.open(u"local_folder_1"_s);
    // Crumb 0 is the first folder below the root, here A, not the root itself.
    tree.openCrumb(0);
    EXPECT_EQ(tree.currentFolderId(), u"local_folder_0"_s);
    EXPECT_EQ(namesOf(tree.currentFiles()), QStringList { u"a1"_s });
    // An unknown id leaves the open folder as it was.
    tree.open(u"missing"_s);
    EXPECT_EQ(tree.currentFolderId(), u"local_folder_0"_s);
}

TEST(LocalFileTree, RemovingAFolderOnThePathOpensTheFolderBeforeIt)
{
    struct Case {
        const char *name;
        QString open;
        QString removed;
        std::optional<QString> opensAfter;
        int filesLeft;
    };
    // Removing B from the three files takes b1 and leaves 2; removing A takes a1 and b1 and leaves
    // 1. With A gone nothing is before it on the path, so the root opens.
    const Case cases[] = {
        { "the open folder", u"local_folder_1"_s, u"local_folder_1"_s, u"local_folder_0"_s, 2 },
        { "a parent of the open folder", u"local_folder_1"_s, u"local_folder_0"_s, std::nullopt,
            1 },
        { "a folder off the path", u"local_folder_2"_s, u"local_folder_1"_s, u"local_folder_2"_s,
            2 },
    };
    for (const Case &c : cases) {
        LocalFileTree tree = nestedTree();
        // Without this, C would be made inside B, which nestedTree() leaves open, and would go
        // with it.
        tree.openRoot();
        tree.createFolder(u"C"_s);
        tree.open(c.open);
        tree.removeFolder(c.removed);
        EXPECT_EQ(tree.currentFolderId(), c.opensAfter) << c.name;
        EXPECT_EQ(tree.totalFiles(), c.filesLeft) << c.name;
        // Had the removed folder stayed open, this file would have nowhere to go and the total
        // would not grow.
        tree.addFiles(filesNamed({ "late" }));
        EXPECT_EQ(tree.totalFiles(), c.filesLeft + 1) << c.name << ": later files land somewhere";
    }
}

TEST(LocalFileTree, TwentyFilesAtMostAndTheRestIsCounted)
{
    LocalFileTree tree;
    QList<LocalFile> many;
    for (int index = 0; index < 17; ++index)
        many.append({ .bytes = "x", .name = u"f"_s + QString::number(index) });
    EXPECT_EQ(tree.addFiles(many), 0);
    // addFiles() returns how many files did not fit: 17 are there, 3 of the 5 fill the tree up to
    // 20, and 2 are left out.
    EXPECT_EQ(tree.addFiles(filesNamed({ "p1", "p2", "p3", "p4", "p5" })), 2);
    EXPECT_EQ(tree.totalFiles(), kMaxLocalFiles);
    EXPECT_EQ(namesOf(tree.rootFiles()).mid(17), (QStringList { u"p1"_s, u"p2"_s, u"p3"_s }));
    EXPECT_EQ(tree.addFiles(filesNamed({ "late" })), 1);
    // The limit counts files, so a full tree still takes folders.
    EXPECT_TRUE(tree.createFolder(u"Still works"_s));
    tree.removeFile(0);
    EXPECT_EQ(tree.freeRoom(), 1);
}

TEST(LocalFileTree, FolderIdsCountOnAfterARemoval)
{
    LocalFileTree tree;
    tree.createFolder(u"One"_s);
    tree.removeFolder(u"local_folder_0"_s);
    tree.createFolder(u"Two"_s);
    tree.createFolder(u"Two"_s);
    ASSERT_EQ(tree.folders().size(), 2);
    // The id of the removed folder is not given out again, and two folders may share a name.
    EXPECT_EQ(tree.folders()[0].id, u"local_folder_1"_s);
    EXPECT_EQ(tree.folders()[1].id, u"local_folder_2"_s);
}

TEST(LocalFileLook, SizesAndTypesAsTheTilesShowThem)
{
    const std::pair<qint64, const char *> sizes[]
        = { { 1023, "1023 B" }, { 1024, "1.0 KB" }, { 1536, "1.5 KB" }, { 1048576, "1.0 MB" } };
    for (const auto &[bytes, text] : sizes)
        EXPECT_EQ(fileSizeText(bytes, AppLocalizations(u"en"_s)), QString::fromLatin1(text));
    struct Look {
        const char *name;
        const char *icon;
        std::optional<std::uint32_t> color;
        bool image;
    };
    // Upper case does not matter, a name without a dot is taken as an extension itself, and an
    // unlisted type gets the general icon with no colour.
    const Look looks[] = { { "PLAN.PDF", "picture_as_pdf", 0xFFA63A2B, false },
        { "a.tar.gz", "insert_drive_file", std::nullopt, false },
        { "zip", "folder_zip", 0xFFFFC107, false }, { "wall.jpeg", "image", 0xFF2196F3, true },
        { "site.dxf", "architecture", 0xFF7B1FA2, false } };
    for (const Look &look : looks) {
        const LocalFileLook shown = localFileLook(QString::fromLatin1(look.name));
        EXPECT_EQ(shown.icon, QString::fromLatin1(look.icon)) << look.name;
        EXPECT_EQ(shown.color, look.color) << look.name;
        EXPECT_EQ(shown.image, look.image) << look.name;
    }
}

} // namespace localfolderstest
