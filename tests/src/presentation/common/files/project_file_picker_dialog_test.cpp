/*
 * Checks the file picker dialog against listings placed straight into the state container, and its
 * uploads against a scripted server. FilePickerDialogTest overrides the listing providers for one
 * project and one client, so that ticks, scopes, folders and search have fixed data.
 * FilePickerUpload also replaces the upload file picker with a function that returns fixed paths,
 * clicks the upload button and reads the snack bar that follows. One test calls readChosenFiles()
 * directly, without a dialog. The overrides are placed before the dialog is made from the
 * container.
 */
#include "presentation/common/files/chosen_upload_files.h"
#include "presentation/common/files/file_picker_rules.h"
#include "presentation/common/files/project_file_picker_dialog.h"
#include "presentation/common/files/project_files_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/widgets/files/file_drop_zone.h"

#include "core/providers/http_client_provider.h"
#include "l10n/localization_scope.h"

#include "../../../core/network/network_fixture.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace filepickerdialogtest {

ProjectFile stored(const QString &id, const QString &name, qint64 size)
{
    ProjectFile file;
    file.id = id;
    file.name = name;
    file.originalName = name;
    file.size = size;
    return file;
}

class FilePickerDialogTest : public testing::Test {
protected:
    FilePickerDialogTest()
    {
        ProjectFolder photos;
        photos.id = u"f1"_s;
        photos.name = u"Photos"_s;
        photos.files = { stored(u"2"_s, u"wall.jpg"_s, 1024) };
        ProjectFilesResponse project;
        project.folders = { photos };
        project.files = { stored(u"1"_s, u"plan.pdf"_s, 15LL * 1024 * 1024) };
        ProjectFilesResponse client;
        client.files = { stored(u"9"_s, u"contract.pdf"_s, 6LL * 1024 * 1024) };
        // Each override is for one provider key. The client's listing below therefore needs a
        // FileOwner with an empty projectId as well as the client's id.
        container.overrideWithValue(
            projectFilesProvider(FileOwner { .projectId = u"p1"_s }), project);
        container.overrideWithValue(
            projectFilesProvider(FileOwner { .projectId = QString(), .clientId = u"c1"_s }),
            client);
        // The client has no other projects.
        container.overrideWithValue(
            projectsListProvider(ProjectsListKey { .clientId = u"c1"_s, .perPage = 200 }),
            QList<Project>());
        window.resize(900, 800);
        window.show();
    }

    // The window is the dialog's parent and deletes it with the fixture if it is still there.
    ProjectFilePickerDialog *open(QList<ProjectFile> selection)
    {
        auto *dialog = new ProjectFilePickerDialog(container,
            { .projectId = u"p1"_s, .clientId = u"c1"_s, .selection = std::move(selection) },
            &window);
        dialog->show();
        return dialog;
    }

    // Flips the box, so a second call with the same id unticks it. The row must be in the scope on
    // screen. ASSERT_TRUE needs the void return type and leaves only this helper, not the test
    // that called it.
    static void tick(ProjectFilePickerDialog *dialog, const QString &id)
    {
        auto *row = dialog->findChild<QWidget *>(u"pickerFile_"_s + id);
        ASSERT_TRUE(row) << id.toStdString();
        auto *box = row->findChild<ui::Checkbox *>();
        box->setCheckState(box->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }

    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    state::Container container;
};

TEST_F(FilePickerDialogTest, TicksAcrossOwnersAreHeldToTwentyMegabytes)
{
    ProjectFilePickerDialog *dialog = open({ stored(u"1"_s, u"plan.pdf"_s, 15LL * 1024 * 1024) });
    ASSERT_EQ(dialog->scopes().size(), 2);
    auto *attach = dialog->findChild<ui::Button *>(u"pickerAttach"_s);
    auto *summary = dialog->findChild<QLabel *>(u"pickerSummary"_s);
    EXPECT_EQ(summary->text(), u"1 · 15.0 MB / 20.0 MB"_s);
    EXPECT_TRUE(attach->isEnabled());
    // 15 MB ticked in the project and 6 MB in the client add up to 21.0 MB, which shows that ticks
    // of scope 0 still count while scope 1 is on screen. Going over the limit keeps the ticks and
    // only disables the attach button.
    dialog->switchScope(1);
    tick(dialog, u"9"_s);
    EXPECT_EQ(summary->text(), u"2 · 21.0 MB / 20.0 MB"_s);
    EXPECT_FALSE(attach->isEnabled());
    dialog->switchScope(0);
    // Unticking the project's file leaves 6 MB, under the limit, with the client's file still
    // selected from the other scope.
    tick(dialog, u"1"_s);
    EXPECT_TRUE(attach->isEnabled());
    ASSERT_EQ(dialog->selected().size(), 1);
    EXPECT_EQ(dialog->selected().first().id, u"9"_s);
}

struct PickCase {
    const char *name;
    QString button;
    // No value means the dialog was closed without an answer, which is not the same as attaching
    // an empty list.
    std::optional<QStringList> picked;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// PickCase to be used when a case is printed.
void PrintTo(const PickCase &c, std::ostream *out)
{
    *out << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class FilePickerAnswer : public FilePickerDialogTest,
                         public testing::WithParamInterface<PickCase> { };

TEST_P(FilePickerAnswer, GivesTheTickedFilesOnlyWhenAttached)
{
    auto picking = ProjectFilePickerDialog::pick(&window, container,
        { .projectId = u"p1"_s,
            .clientId = u"c1"_s,
            .selection = { stored(u"1"_s, u"plan.pdf"_s, 15LL * 1024 * 1024) } });
    // The dialog has to exist as soon as pick() returns, because its button is clicked before the
    // task is awaited; awaiting first would wait for an answer nobody gives. The QPointer turns
    // null once the dialog is deleted, which the last check relies on.
    const QPointer<ProjectFilePickerDialog> dialog = window.findChild<ProjectFilePickerDialog *>();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->findChild<QAbstractButton *>(GetParam().button), Qt::LeftButton);
    const std::optional<QList<ProjectFile>> picked = testsupport::awaitTask(std::move(picking));
    std::optional<QStringList> ids;
    if (picked) {
        ids.emplace();
        for (const ProjectFile &file : *picked)
            ids->append(file.id);
    }
    EXPECT_EQ(ids, GetParam().picked);
    EXPECT_TRUE(testsupport::waitUntil([&dialog] { return !dialog; }));
}

INSTANTIATE_TEST_SUITE_P(Buttons, FilePickerAnswer,
    testing::Values(PickCase { "attach", u"pickerAttach"_s, QStringList { u"1"_s } },
        PickCase { "close", u"pickerClose"_s, std::nullopt }),
    [](const testing::TestParamInfo<PickCase> &info) { return std::string(info.param.name); });

TEST_F(FilePickerDialogTest, FoldersOpenAndASearchLooksThroughTheWholeOwner)
{
    ProjectFilePickerDialog *dialog = open({});
    EXPECT_TRUE(dialog->findChild<QWidget *>(u"pickerFolder_f1"_s));
    EXPECT_FALSE(dialog->findChild<QWidget *>(u"pickerFile_2"_s));
    // This copy carries only an id and a name, so the row for file 2 has to come from the listing
    // in the container.
    ProjectFolder photos;
    photos.id = u"f1"_s;
    photos.name = u"Photos"_s;
    dialog->openFolder(photos);
    ASSERT_TRUE(testsupport::waitUntil(
        [dialog] { return dialog->findChild<QWidget *>(u"pickerFile_2"_s) != nullptr; }));
    EXPECT_TRUE(dialog->findChild<QWidget *>(u"pickerCrumbRoot"_s));
    dialog->returnTo(-1);
    // "WALL" has to match wall.jpg, so the search ignores case. The match lies inside a folder, so
    // its row must name that folder before the size, and 1024 bytes read as 1.0 KB.
    dialog->findChild<ui::TextField *>(u"pickerSearch"_s)->setText(u"WALL"_s);
    ASSERT_TRUE(testsupport::waitUntil([dialog] {
        auto *row = dialog->findChild<QWidget *>(u"pickerFile_2"_s);
        return row && !row->findChildren<QLabel *>().isEmpty();
    }));
    bool pathShown = false;
    for (QLabel *label : dialog->findChild<QWidget *>(u"pickerFile_2"_s)->findChildren<QLabel *>())
        pathShown = pathShown || label->text() == u"Photos · 1.0 KB"_s;
    EXPECT_TRUE(pathShown);
}

// Uploads from the dialog against a scripted backend that keeps what it is told to.
class FilePickerUpload : public nettest::SharedClientTest {
protected:
    FilePickerUpload()
    {
        // The client, context, container and server are inherited from SharedClientTest.
        container.overrideWithValue(
            apiClientProvider, std::make_shared<ApiClient>(client, context));
        container.overrideWithValue(
            projectFilesProvider(FileOwner { .projectId = u"p1"_s }), ProjectFilesResponse {});
        container.overrideWithValue(
            projectsListProvider(ProjectsListKey { .clientId = u"c1"_s, .perPage = 200 }),
            QList<Project>());
        const QStringList paths { folder.write(u"a.pdf"_s, "%PDF-1.4"),
            folder.write(u"b.pdf"_s, "%PDF-1.4") };
        // Returns the paths without asking anyone. They are captured by value, as the function is
        // called after this constructor has returned.
        container.overrideWithValue(
            uploadFilesPickerProvider, UploadFilesPicker([paths](QWidget *) { return paths; }));
        window.resize(900, 800);
        window.show();
    }

    /// Uploads the two files into a backend that keeps `kept` of them, and answers what the
    /// dialog then says.
    QString upload(int kept)
    {
        // With `kept` at 1 the reply lists only n0 although two files are sent; 0 would leave an
        // empty array. The ids differ while the names are equal, so the ticked files can be told
        // apart.
        nlohmann::ordered_json files = nlohmann::ordered_json::array();
        for (int i = 0; i < kept; ++i)
            files.push_back({ { "id", "n" + std::to_string(i) }, { "name", "a.pdf" },
                { "original_name", "a.pdf" }, { "url", "https://files.example/a" } });
        server.script("POST", u"/api/v1/projects/p1/files"_s,
            testsupport::ScriptedReply::json(201, { { "data", files } }));
        auto *dialog = new ProjectFilePickerDialog(
            container, { .projectId = u"p1"_s, .clientId = u"c1"_s }, &window);
        dialog->show();
        QTest::mouseClick(dialog->findChild<ui::IconButton *>(u"pickerUpload"_s), Qt::LeftButton);
        // ASSERT_TRUE cannot be used in a function that returns a QString. If no snack bar comes,
        // the null check at the end gives an empty string and the caller's comparison fails too.
        ui::SnackBar *said = nullptr;
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return (said = ui::SnackBar::current(dialog)) != nullptr; }));
        // What ends up ticked is what the server kept, not what was sent.
        EXPECT_EQ(dialog->selected().size(), kept);
        return said ? said->message() : QString();
    }

    testsupport::TemporaryDataFolder folder;
    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
};

TEST_F(FilePickerUpload, AllKeptAreReportedUploadedAndTicked)
{
    EXPECT_EQ(upload(2), u"2 files uploaded"_s);
}

TEST_F(FilePickerUpload, FewerKeptThanSentIsAWarningWithBothCountsNotASuccess)
{
    EXPECT_EQ(upload(1), u"Only 1 of 2 were accepted, the rest are an unsupported type"_s);
}

/// A sparse file one byte above the drop zone's limit, named `name` in `folder`.
QString fileAboveTheLimit(const testsupport::TemporaryDataFolder &folder, const QString &name)
{
    QFile big(folder.filePath(name));
    big.open(QIODevice::WriteOnly);
    // resize() sets the length without writing that many bytes, and the file closes when `big`
    // goes out of scope.
    big.resize(FileDropZone::kMaxUploadBytes + 1);
    return big.fileName();
}

TEST(ChosenFiles, AreReadWholeExceptTheEmptyTheMissingAndTheTooLarge)
{
    testsupport::TemporaryDataFolder folder;
    const QStringList paths { fileAboveTheLimit(folder, u"site-video.mov"_s),
        folder.write(u"empty.pdf"_s, ""), folder.filePath(u"missing.pdf"_s),
        folder.write(u"a.pdf"_s, "%PDF-1.4") };
    const ChosenFiles chosen = testsupport::awaitTask(readChosenFiles(paths));
    // One of the four paths is read. The empty and the missing file leave no trace in tooLarge
    // either, which holds the bare name and not the path.
    ASSERT_EQ(chosen.files.size(), 1);
    EXPECT_EQ(chosen.files.at(0).name, u"a.pdf"_s);
    EXPECT_EQ(chosen.files.at(0).bytes, QByteArray("%PDF-1.4"));
    EXPECT_EQ(chosen.tooLarge, QStringList { u"site-video.mov"_s });
}

TEST_F(FilePickerUpload, AFileAboveTheLimitIsRefusedByNameAndNothingIsSent)
{
    const QStringList paths { fileAboveTheLimit(folder, u"site-video.mov"_s) };
    // Replaces the two small files that the fixture's constructor put in.
    container.overrideWithValue(
        uploadFilesPickerProvider, UploadFilesPicker([paths](QWidget *) { return paths; }));
    auto *dialog = new ProjectFilePickerDialog(
        container, { .projectId = u"p1"_s, .clientId = u"c1"_s }, &window);
    dialog->show();
    // Counted just before the click, so requests made while the dialog opened would not matter.
    const qsizetype before = server.requests().size();
    QTest::mouseClick(dialog->findChild<ui::IconButton *>(u"pickerUpload"_s), Qt::LeftButton);
    ui::SnackBar *said = nullptr;
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return (said = ui::SnackBar::current(dialog)) != nullptr; }));
    EXPECT_EQ(said->message(), u"site-video.mov is larger than 50 MB and was not added"_s);
    EXPECT_EQ(server.requests().size(), before);
    EXPECT_TRUE(dialog->findChild<ui::IconButton *>(u"pickerUpload"_s)->isVisible());
}

} // namespace filepickerdialogtest
