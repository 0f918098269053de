/*
 * Checks the rules of the file picker: how sizes are written, when a selection goes over the
 * limit, how a search walks the folder tree and which owners can be browsed. The functions work on
 * plain data, so listings and projects are built by hand with fileOf() and projectOf(). The owners
 * come from a FilePickerStart plus a project list, which the owners test fills only when
 * pickerListsProjects asks for it.
 */
#include "presentation/common/files/file_picker_rules.h"
#include "presentation/common/files/file_size_text.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace filepickerrulestest {

// Leaving size out makes a file of unknown size, which reads as 0 B and adds nothing to the picked
// bytes.
ProjectFile fileOf(const QString &id, const QString &name, std::optional<qint64> size = {})
{
    ProjectFile file;
    file.id = id;
    file.name = name;
    file.originalName = name;
    file.size = size;
    return file;
}

TEST(FilePickerRules, SizesReadWithOneDecimalInTheLanguagesMark)
{
    struct Case {
        qint64 bytes;
        QString english;
        QString other; // Portuguese and Spanish
    };
    // Units step by 1024 and whole bytes have no decimal: 1536 / 1024 = 1.5 KB. GB is the largest
    // unit, so 2 x 1024 GB reads as 2048.0 GB.
    const QList<Case> cases { { 0, u"0 B"_s, u"0 B"_s }, { 1023, u"1023 B"_s, u"1023 B"_s },
        { 1536, u"1.5 KB"_s, u"1,5 KB"_s }, { kPickedFilesLimit, u"20.0 MB"_s, u"20,0 MB"_s },
        { 2LL * 1024 * 1024 * 1024 * 1024, u"2048.0 GB"_s, u"2048,0 GB"_s } };
    const AppLocalizations english(u"en"_s, u"US"_s);
    for (const Case &c : cases) {
        EXPECT_EQ(fileSizeText(c.bytes, english), c.english) << c.bytes;
        for (const AppLocalizations &other :
            { AppLocalizations(u"pt"_s, u"BR"_s), AppLocalizations(u"es"_s, u"ES"_s) })
            EXPECT_EQ(fileSizeText(c.bytes, other), c.other) << c.bytes;
    }
    EXPECT_EQ(pickerFileSize(fileOf(u"a"_s, u"a"_s), english), u"0 B"_s);
}

TEST(FilePickerRules, TheLimitHoldsAtExactlyTwentyMegabytes)
{
    // Only a sum above the limit counts as over: the limit less 1, plus 2, is one byte too many,
    // while the limit itself plus a file without a size still fits.
    const QList<std::pair<QList<ProjectFile>, bool>> cases {
        { { fileOf(u"a"_s, u"a"_s, kPickedFilesLimit) }, false },
        { { fileOf(u"a"_s, u"a"_s, kPickedFilesLimit - 1), fileOf(u"b"_s, u"b"_s, 2) }, true },
        { { fileOf(u"a"_s, u"a"_s, kPickedFilesLimit), fileOf(u"b"_s, u"b"_s) }, false },
    };
    for (const auto &[files, over] : cases)
        EXPECT_EQ(pickedBytes(files) > kPickedFilesLimit, over);
}

TEST(FilePickerRules, SearchFindsRootFilesFirstThenEachFolderBeforeItsChildren)
{
    ProjectFolder photos;
    photos.id = u"f2"_s;
    photos.name = u"Photos"_s;
    photos.files = { fileOf(u"3"_s, u"plan-photo.jpg"_s) };
    ProjectFolder kitchen;
    kitchen.id = u"f1"_s;
    kitchen.name = u"Kitchen"_s;
    kitchen.children = { photos };
    kitchen.files = { fileOf(u"2"_s, u"Plan v2.pdf"_s), fileOf(u"4"_s, u"quote.pdf"_s) };
    ProjectFilesResponse listing;
    listing.folders = { kitchen };
    listing.files = { fileOf(u"1"_s, u"PLAN.dwg"_s) };
    // The query is trimmed and compared without regard to case, so it matches PLAN.dwg, Plan
    // v2.pdf and plan-photo.jpg but not quote.pdf.
    const QList<PickerMatch> matches = pickerMatches(listing, u"  plan "_s);
    ASSERT_EQ(matches.size(), 3);
    EXPECT_EQ(matches.at(0).file.id, u"1"_s);
    EXPECT_EQ(matches.at(0).folderPath, QString());
    EXPECT_EQ(matches.at(1).folderPath, u"Kitchen"_s);
    EXPECT_EQ(matches.at(2).folderPath, u"Kitchen / Photos"_s);
    EXPECT_EQ(pickerFolder(listing.folders, u"f2"_s)->name, u"Photos"_s);
    EXPECT_FALSE(pickerFolder(listing.folders, u"gone"_s));
}

Project projectOf(const QString &id, std::optional<QString> code, const QString &title)
{
    Project project;
    project.id = id;
    project.code = std::move(code);
    project.title = title;
    return project;
}

TEST(FilePickerRules, OwnersAreTheProjectTheClientThenTheClientsOtherProjects)
{
    const AppLocalizations l10n(u"en"_s);
    const QList<Project> projects { projectOf(u"p1"_s, u"P-1"_s, u"Kitchen"_s),
        projectOf(u"p2"_s, u"P-2"_s, u"Laundry"_s), projectOf(u"p3"_s, {}, u"Garage"_s) };
    struct Case {
        FilePickerStart start;
        bool listsProjects;
        QStringList labels;
    };
    // A start with only a project offers that project's files and no others. With a client as
    // well, p1 is listed once as Project Files and skipped among the other projects; with no
    // project at the start, it appears under its code and title. Garage has no code, so its label
    // is the title alone.
    const QList<Case> cases {
        { { .projectId = u"p1"_s, .clientId = u"c1"_s }, true,
            { u"Project Files"_s, u"Client Files"_s, u"P-2 · Laundry"_s, u"Garage"_s } },
        { { .projectId = u"p1"_s }, false, { u"Project Files"_s } },
        { { .clientId = u"c1"_s }, true,
            { u"Client Files"_s, u"P-1 · Kitchen"_s, u"P-2 · Laundry"_s, u"Garage"_s } },
        { {}, true, { u"P-1 · Kitchen"_s, u"P-2 · Laundry"_s, u"Garage"_s } },
    };
    for (const Case &each : cases) {
        EXPECT_EQ(pickerListsProjects(each.start), each.listsProjects);
        const QList<Project> listed = each.listsProjects ? projects : QList<Project>();
        QStringList labels;
        for (const FileScope &scope : pickerScopes(each.start, listed, l10n))
            labels.append(scope.label);
        EXPECT_EQ(labels, each.labels);
    }
    const QList<FileScope> scopes
        = pickerScopes({ .projectId = u"p1"_s, .clientId = u"c1"_s }, projects, l10n);
    // A scope here names a single owner: the client's entry has no projectId, and another
    // project's entry no clientId even though the start had one.
    EXPECT_EQ(scopes.at(1).clientId, u"c1"_s);
    EXPECT_FALSE(scopes.at(1).projectId);
    EXPECT_EQ(scopes.at(2).projectId, u"p2"_s);
    EXPECT_FALSE(scopes.at(2).clientId);
}

} // namespace filepickerrulestest
