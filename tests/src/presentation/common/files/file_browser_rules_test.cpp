/*
 * Tests the rules behind the file browser as plain functions and values, with no browser widget on
 * screen. FileBrowserOwner turns the inputs and a scope index into the owner whose files are
 * listed; folder lookup, export filtering and breadcrumbs work on a ProjectFilesResponse tree
 * built by the file() and folder() helpers. Further tests choose a viewer for a file, collect its
 * gallery, name and check the local copy of a PDF, and decide which addresses count as web
 * addresses. The PDF check and the copies folder test work on the real disk.
 */
#include "presentation/common/files/file_browser_rules.h"
#include "presentation/common/files/file_opening.h"
#include "presentation/common/files/folder_picker_dialog.h"
#include "presentation/common/files/image_gallery_viewer.h"
#include "presentation/common/files/stored_file_fetch.h"

#include "support/temporary_data_folder.h"

#include "state/container.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace filebrowserrulestest {

const FileScope kClientDocuments { .label = u"Documents"_s, .clientId = u"c1"_s };
const FileScope kKitchen { .label = u"Kitchen"_s, .projectId = u"p1"_s };
const FileScope kPiece { .label = u"Island"_s, .projectId = u"p1"_s, .pieceId = u"41"_s };

struct OwnerCase {
    const char *name;
    FileBrowserInputs inputs;
    int scopeIndex;
    FileOwner key;
    bool folders;
    bool portal;
    bool details;
};

class BrowserOwner : public testing::TestWithParam<OwnerCase> { };

TEST_P(BrowserOwner, NamesTheOwnerOfTheListingAndWhatApplies)
{
    const OwnerCase &c = GetParam();
    const FileBrowserOwner owner(c.inputs, c.scopeIndex);
    EXPECT_EQ(owner.key(), c.key);
    EXPECT_EQ(owner.supportsFolders(), c.folders);
    EXPECT_EQ(owner.showsPortalVisibility(), c.portal);
    EXPECT_EQ(owner.keepsDocumentDetails(), c.details);
}

// Portal visibility applies to a whole project only: adding an activity or a piece turns it off.
// Document details belong to clients and accounts, and a piece is the one owner here without
// folders. When scopes are given they win over accountId and activityId, and the index is capped
// at the last entry: 7 with two scopes picks index 1, the kitchen project.
INSTANTIATE_TEST_SUITE_P(Owners, BrowserOwner,
    testing::Values(OwnerCase { "project", { .projectId = u"p1"_s }, 0, { .projectId = u"p1"_s },
                        true, true, false },
        OwnerCase { "activityInItsProject", { .projectId = u"p1"_s, .activityId = u"a1"_s }, 0,
            { .projectId = u"p1"_s, .activityId = u"a1"_s }, true, false, false },
        OwnerCase {
            "account", { .accountId = u"ac1"_s }, 0, { .accountId = u"ac1"_s }, true, false, true },
        OwnerCase { "clientScope", { .scopes = { kClientDocuments, kKitchen } }, 0,
            { .clientId = u"c1"_s }, true, false, true },
        OwnerCase { "scopesIgnoreAccountAndActivity",
            { .scopes = { kClientDocuments, kKitchen },
                .activityId = u"a1"_s,
                .accountId = u"ac1"_s },
            1, { .projectId = u"p1"_s }, true, true, false },
        OwnerCase { "indexPastTheEndIsTheLastScope", { .scopes = { kClientDocuments, kKitchen } },
            7, { .projectId = u"p1"_s }, true, true, false },
        OwnerCase { "pieceHasNoFoldersNorPortal", { .scopes = { kPiece } }, 0,
            { .projectId = u"p1"_s, .pieceId = u"41"_s }, false, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

// current is the open folder and initial the one the browser started in; an absent value means the
// root. rootFolder, when set, names a folder that takes the root's place.
struct FallBackCase {
    const char *name;
    bool fellBack;
    std::optional<QString> current;
    bool viewEmpty;
    std::optional<QString> initial;
    bool rootHasContent;
    std::optional<QString> rootFolder;
    bool expected;
};

class JobRootFallBack : public testing::TestWithParam<FallBackCase> { };

TEST_P(JobRootFallBack, HappensOnceFromAnEmptyStartingFolder)
{
    const FallBackCase &c = GetParam();
    EXPECT_EQ(shouldFallBackToJobRoot(
                  c.fellBack, c.current, c.viewEmpty, c.initial, c.rootHasContent, c.rootFolder),
        c.expected);
}

// The first row meets every condition; the next five each change one input and so must refuse. In
// the last row the browser started at the root, so it has nowhere to fall back to.
INSTANTIATE_TEST_SUITE_P(Cases, JobRootFallBack,
    testing::Values(
        FallBackCase { "emptyStartWithFullRoot", false, u"f1"_s, true, u"f1"_s, true, {}, true },
        FallBackCase { "emptyStartWithEmptyRoot", false, u"f1"_s, true, u"f1"_s, false, {}, false },
        FallBackCase { "alreadyFellBack", true, u"f1"_s, true, u"f1"_s, true, {}, false },
        FallBackCase { "startHoldsFiles", false, u"f1"_s, false, u"f1"_s, true, {}, false },
        FallBackCase { "anotherFolder", false, u"f2"_s, true, u"f1"_s, true, {}, false },
        FallBackCase { "rootFolderStandsIn", false, u"f1"_s, true, u"f1"_s, true, u"f1"_s, false },
        FallBackCase { "atTheRoot", false, {}, true, {}, true, {}, false }),
    [](const auto &info) { return std::string(info.param.name); });

ProjectFile file(const QString &id, std::optional<QString> category = std::nullopt)
{
    ProjectFile made;
    made.id = id;
    made.name = id;
    made.category = std::move(category);
    return made;
}

ProjectFolder folder(
    const QString &id, QList<ProjectFolder> children = {}, QList<ProjectFile> files = {})
{
    ProjectFolder made;
    made.id = id;
    made.name = u"Folder "_s + id;
    made.children = std::move(children);
    made.files = std::move(files);
    return made;
}

TEST(QuoteExports, AreTakenOutAtEveryDepthAndFromTheTotalButNotFromAFoldersOwnCount)
{
    ProjectFolder inner = folder(u"inner"_s, {}, { file(u"e2"_s, u"export"_s), file(u"k3"_s) });
    ProjectFolder top = folder(u"top"_s, { inner }, { file(u"e3"_s, u"export"_s) });
    // Set before top is copied into the listing; a later change would not reach the copy.
    top.filesCount = 4;
    ProjectFilesResponse listing;
    listing.folders = { top };
    listing.files = { file(u"e1"_s, u"export"_s), file(u"k1"_s), file(u"k2"_s, u"contract"_s) };
    for (int extra = 0; extra < 4; ++extra)
        listing.files.append(file(u"x"_s + QString::number(extra)));
    // Seven files at the root, one in top and two in inner make 10; e1, e2 and e3 are exports,
    // which leaves 7 in total and 6 at the root.
    listing.totalFiles = 10;

    const ProjectFilesResponse kept = withoutExports(listing);
    EXPECT_EQ(kept.totalFiles, 7);
    EXPECT_EQ(kept.files.size(), 6);
    EXPECT_TRUE(kept.folders[0].files.isEmpty());
    EXPECT_EQ(kept.folders[0].children[0].files.size(), 1);
    EXPECT_EQ(kept.folders[0].filesCount, 4);

    // Three exports taken from a stated total of 1 would give -2, so the total stops at 0.
    listing.totalFiles = 1;
    EXPECT_EQ(withoutExports(listing).totalFiles, 0);
}

TEST(FolderNavigation, CrumbsFollowOpeningAndGoingBack)
{
    const ProjectFolder b = folder(u"b"_s);
    const ProjectFolder a = folder(u"a"_s, { b });
    ProjectFilesResponse listing;
    listing.folders = { a };

    FolderPath path;
    path.open(a);
    path.open(b);
    EXPECT_EQ(path.names, (QStringList { u"Folder a"_s, u"Folder b"_s }));
    EXPECT_EQ(path.currentFolderId, u"b"_s);
    // The argument is the index of a crumb: 0 keeps the first one and drops those after it.
    path.backTo(0);
    EXPECT_EQ(path.currentFolderId, u"a"_s);
    EXPECT_EQ(path.ids, QStringList { u"a"_s });
    EXPECT_EQ(folderViewOf(listing, path.currentFolderId).folders.size(), 1);
    // An unknown folder id gives an empty view, not the root's content.
    EXPECT_TRUE(folderViewOf(listing, u"gone"_s).isEmpty());
    path.goToRoot();
    EXPECT_EQ(path, FolderPath {});
    EXPECT_EQ(findFolder(listing.folders, u"b"_s)->name, u"Folder b"_s);
}

TEST(FileDetails, NameMetaLineAndFolderColour)
{
    ProjectFile upload = file(u"f"_s);
    upload.originalName.clear();
    upload.name = u"stored.pdf"_s;
    upload.humanSize = u"2.1 MB"_s;
    upload.clientId = u"c1"_s;
    EXPECT_EQ(displayNameOf(upload), u"stored.pdf"_s);
    EXPECT_EQ(
        fileMetaLine(upload, u"Uploaded by the client"_s), u"2.1 MB · Uploaded by the client"_s);
    // The client's note needs a clientId and no uploadedBy; once a user is recorded as uploader,
    // only the size remains.
    upload.uploadedBy = u"u1"_s;
    EXPECT_EQ(fileMetaLine(upload, u"Uploaded by the client"_s), u"2.1 MB"_s);

    // Six hex digits after a # become an opaque colour with alpha FF; a missing # or only five
    // digits give none.
    EXPECT_EQ(folderColorOf(u"#12ab34"_s), 0xFF12AB34u);
    EXPECT_EQ(folderColorOf(u"12ab34"_s), std::nullopt);
    EXPECT_EQ(folderColorOf(u"#12ab3"_s), std::nullopt);
    EXPECT_EQ(folderColorOf(std::nullopt), std::nullopt);
}

TEST(FolderPicker, LeavesOutTheMovedFolderWithEverythingBelowIt)
{
    const QList<ProjectFolder> folders { folder(u"a"_s, { folder(u"a1"_s, { folder(u"a11"_s) }) }),
        folder(u"b"_s) };
    QStringList listed;
    for (const FolderPickerEntry &entry : folderPickerEntries(folders, u"a1"_s))
        listed.append(entry.folderId + u':' + QString::number(entry.depth));
    // A folder cannot be moved into itself or below, so with a1 moved both a1 and a11 drop out;
    // the number after the colon is the depth, 0 at the root.
    EXPECT_EQ(listed, (QStringList { u"a:0"_s, u"b:0"_s }));
    EXPECT_EQ(folderPickerEntries(folders, std::nullopt).size(), 4);
}

struct ViewerCase {
    const char *name;
    ProjectFileType type;
    bool isImage;
    std::optional<QString> mime;
    bool previewable;
    FileViewerKind expected;
};

class ViewerChoice : public testing::TestWithParam<ViewerCase> { };

TEST_P(ViewerChoice, FollowsTheFirstRuleThatHolds)
{
    const ViewerCase &c = GetParam();
    ProjectFile stored = file(u"f"_s);
    stored.fileType = c.type;
    stored.isImage = c.isImage;
    stored.mimeType = c.mime;
    stored.isPreviewable = c.previewable;
    EXPECT_EQ(viewerKindOf(stored), c.expected);
}

// The order of the rules matters: imageFlag and pdfByMime are previewable too, yet they must reach
// Gallery and Pdf, not Browser. Either the flag or the image type is enough for the gallery.
INSTANTIATE_TEST_SUITE_P(Kinds, ViewerChoice,
    testing::Values(
        ViewerCase { "imageFlag", ProjectFileType::Other, true, {}, true, FileViewerKind::Gallery },
        ViewerCase {
            "imageType", ProjectFileType::Image, false, {}, false, FileViewerKind::Gallery },
        ViewerCase { "pdfByMime", ProjectFileType::Other, false, u"application/pdf"_s, true,
            FileViewerKind::Pdf },
        ViewerCase {
            "previewable", ProjectFileType::Document, false, {}, true, FileViewerKind::Browser },
        ViewerCase {
            "other", ProjectFileType::Cad, false, {}, false, FileViewerKind::AskBeforeBrowser }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Gallery, PagesThroughThePicturesOfTheFolderOnly)
{
    QList<ProjectFile> files;
    for (const char *id : { "i1", "pdf", "i2", "i3" }) {
        ProjectFile each = file(QString::fromLatin1(id));
        each.isImage = each.id.startsWith(u'i');
        files.append(each);
    }
    const auto [images, start] = galleryOf(files[2], files);
    EXPECT_EQ(images.size(), 3);
    // The start is the position among the pictures, not in the folder: i2 is at index 2 in files
    // but at 1 among i1, i2, i3.
    EXPECT_EQ(start, 1);
    // The chosen file is no picture here, so the gallery starts at 0.
    EXPECT_EQ(galleryOf(files[1], files).second, 0);
}

struct CopyNameCase {
    const char *name;
    QString id;
    std::optional<DateTime> updatedAt;
    QString expected;
};

class PdfCopyName : public testing::TestWithParam<CopyNameCase> { };

TEST_P(PdfCopyName, IsPlainAndFollowsTheLastChange)
{
    ProjectFile stored = file(GetParam().id);
    stored.updatedAt = GetParam().updatedAt;
    EXPECT_EQ(pdfCopyPath(u"/tmp/copies"_s, stored), u"/tmp/copies/"_s + GetParam().expected);
}

// Slashes and blanks turn into underscores while dots stay, so ../../x becomes the single file
// name pdf_.._.._x.pdf. The last change, when known, is added in microseconds since the epoch, so
// a replaced file does not reuse the older copy.
INSTANTIATE_TEST_SUITE_P(Names, PdfCopyName,
    testing::Values(CopyNameCase { "plainId", u"42"_s, {}, u"pdf_42.pdf"_s },
        CopyNameCase { "slashesAndBlanks", u"a/b c"_s, {}, u"pdf_a_b_c.pdf"_s },
        CopyNameCase { "parentSteps", u"../../x"_s, {}, u"pdf_.._.._x.pdf"_s },
        CopyNameCase { "replacedFileHasItsOwnCopy", u"42"_s,
            DateTime::fromMicrosecondsSinceEpoch(1700000000000000, true),
            u"pdf_42_1700000000000000.pdf"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// The file must begin with the five bytes %PDF-. Four bytes are too few, and in webPage the marker
// is there but starts at offset 6.
TEST(PdfCheck, TakesOnlyFilesThatStartAsAPdf)
{
    testsupport::TemporaryDataFolder folder;
    const struct {
        const char *name;
        QByteArray bytes;
        bool pdf;
    } cases[] = { { "pdf", "%PDF-1.7 rest", true }, { "shorterThanFive", "%PDF", false },
        { "webPage", "<html>%PDF-</html>", false }, { "empty", "", false } };
    for (const auto &c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        // Closing flushes the written bytes, so the check, which is given only the path, sees
        // them.
        out.close();
        EXPECT_EQ(isValidPdf(path), c.pdf) << c.name;
    }
    EXPECT_FALSE(isValidPdf(folder.filePath(u"missing"_s)));
}

TEST(WebAddresses, OnlyHttpAndHttpsAreFetchedOrOpened)
{
    EXPECT_TRUE(isWebAddress(u"https://files.test/a.pdf"_s));
    EXPECT_TRUE(isWebAddress(u"http://127.0.0.1:8080/x"_s));
    // The last one has the right scheme but no host, which is not enough.
    for (const QString &refused : { u"file:///etc/passwd"_s, u"javascript:alert(1)"_s,
             u"ftp://files.test/a"_s, u"/relative/path"_s, u"https://"_s })
        EXPECT_FALSE(isWebAddress(refused)) << refused.toStdString();
}

TEST(FileCopies, GoToAFolderOfTheUsersOwnThatNoOneElseCanRead)
{
    state::Container container;
    const QString folder = container.read(fileCopiesFolderProvider);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // The added slash keeps a sibling folder whose name merely begins like the cache folder's from
    // passing.
    EXPECT_TRUE(folder.startsWith(cache + u'/')) << folder.toStdString();
    EXPECT_FALSE(folder.startsWith(QDir::tempPath())) << folder.toStdString();
    ASSERT_TRUE(QFileInfo(folder).isDir());
    // Qt reports the current user's rights next to the owner's, so the User bits are masked out.
    // What is left must equal the three Owner bits; a Group or Other bit makes the comparison
    // fail.
    EXPECT_EQ(
        QFileInfo(folder).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace filebrowserrulestest
