/*
 * Drives the project file picker with simulated mouse clicks while its data comes from a running
 * backend. The fixture puts the live clients into one container, creates a client and shows a
 * parent window; a test then seeds projects with plain requests and opens a dialog on that window.
 * Seeding comes before opening, so the dialog finds the data when it loads. Scopes, rows and
 * upload results arrive later, so the tests poll for them with waitUntil before they click or
 * compare.
 */
#include "live_client.h"
#include "render_each_look.h"

#include "core/providers/http_client_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/files/chosen_upload_files.h"
#include "presentation/common/files/project_file_picker_dialog.h"

#include "support/render_folder.h"
#include "support/wait.h"

#include "state/container.h"
#include "ui/snack_bar.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

// The file picker of the e-mail dialog over the application's own client against the stand-in.
namespace filepickerendtoend {

using backendtest::Json;

class FilePickerEndToEnd : public backendtest::LiveClientTest {
protected:
    // The provider overrides come before any dialog exists, because each dialog is handed this
    // container when it is built.
    FilePickerEndToEnd()
    {
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWithValue(httpClientProvider, live);
        client = idOf(
            backend.json("POST", u"/clients"_s, Json { { "name", "Rita Lopes" } }, ownerToken));
        window.resize(1000, 800);
        window.show();
    }

    // Accepts both forms of id, so callers can put the result straight into a path: the string "7"
    // and the number 7 both give "7". An id that is neither makes the number conversion throw.
    static QString idOf(const backendtest::Reply &reply)
    {
        const Json id = reply.data()["id"];
        return id.is_string() ? QString::fromStdString(id.get<std::string>())
                              : QString::number(id.get<std::int64_t>());
    }

    QString projectOfClient(const std::string &title, const std::string &code)
    {
        const Json body { { "title", title }, { "code", code },
            { "client_id", client.toStdString() } };
        return idOf(backend.json("POST", u"/projects"_s, body, ownerToken));
    }

    // The window is the dialog's parent and deletes it at the end. A test may delete it earlier,
    // since a destroyed child leaves its parent's list.
    ProjectFilePickerDialog *open(FilePickerStart start)
    {
        auto *dialog = new ProjectFilePickerDialog(container, std::move(start), &window);
        dialog->show();
        return dialog;
    }

    // Finds a widget by object name at any depth and gives null when it is missing or hidden. That
    // makes it fit for polling: a row that exists but isn't displayed yet counts as not there.
    template <typename T> T *shown(QWidget *in, const QString &name)
    {
        T *found = in->findChild<T *>(name);
        return found && found->isVisible() ? found : nullptr;
    }

    QString client;
    QWidget window;
    // Declared after the window because it takes the window's address; it is also destroyed before
    // the window.
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
};

TEST_F(FilePickerEndToEnd, FilesUploadedIntoAClientFolderGoThereAndComeBackTicked)
{
    const QString kitchen = projectOfClient("Kitchen", "P-1");
    projectOfClient("Laundry", "P-2");
    const QString contracts
        = idOf(backend.json("POST", u"/clients/"_s + client + u"/document-folders"_s,
            Json { { "name", "Contracts" } }, ownerToken));
    QTemporaryDir folder;
    QStringList paths;
    // Each file holds the six bytes of "signed". The QFile is destroyed at the end of its pass,
    // which closes it and puts the content on disk before the dialog reads it.
    for (const QString &name : { u"a.txt"_s, u"b.txt"_s, u"c.txt"_s }) {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("signed");
        paths.append(file.fileName());
    }
    // Stands in for the user's choice of files: the upload button receives these three paths
    // without a system dialog that would block the test.
    container.overrideWithValue(
        uploadFilesPickerProvider, UploadFilesPicker([paths](QWidget *) { return paths; }));

    ProjectFilePickerDialog *dialog = open({ .projectId = kitchen, .clientId = client });
    // The three scopes are the project itself, its client, and the client's other project, which
    // is labelled by its code.
    ASSERT_TRUE(waitUntil([dialog] { return dialog->scopes().size() == 3; }));
    EXPECT_EQ(dialog->scopes().at(0).label, u"Project Files"_s);
    EXPECT_EQ(dialog->scopes().at(1).label, u"Client Files"_s);
    EXPECT_TRUE(dialog->scopes().at(2).label.startsWith(u"P-2 · "_s));
    ASSERT_TRUE(waitUntil([&] { return shown<QWidget>(dialog, u"pickerScope_1"_s) != nullptr; }));
    QTest::mouseClick(shown<QWidget>(dialog, u"pickerScope_1"_s), Qt::LeftButton);
    const QString folderRow = u"pickerFolder_"_s + contracts;
    ASSERT_TRUE(waitUntil([&] { return shown<QWidget>(dialog, folderRow) != nullptr; }));
    QTest::mouseClick(shown<QWidget>(dialog, folderRow), Qt::LeftButton);
    // The crumb shows that the folder has been entered. Uploading before that would not prove that
    // files go into the open folder.
    ASSERT_TRUE(waitUntil([&] { return shown<QWidget>(dialog, u"pickerCrumbRoot"_s) != nullptr; }));
    QTest::mouseClick(shown<QWidget>(dialog, u"pickerUpload"_s), Qt::LeftButton);

    // No file row has been clicked, so the three selected entries can only come from the upload.
    ASSERT_TRUE(waitUntil([dialog] { return dialog->selected().size() == 3; }));
    ASSERT_TRUE(waitUntil([&] { return ui::SnackBar::current(dialog) != nullptr; }));
    EXPECT_EQ(ui::SnackBar::current(dialog)->message(), u"3 files uploaded"_s);
    EXPECT_TRUE(waitUntil([&] { return shown<QWidget>(dialog, u"pickerUpload"_s) != nullptr; }));
    // Reads the result back without the dialog: all three files are in the folder and none lies
    // beside it.
    const Json listed = backend.get(u"/clients/"_s + client + u"/documents"_s, ownerToken).data();
    ASSERT_EQ(listed["folders"].size(), 1u);
    EXPECT_EQ(listed["folders"][0]["files"].size(), 3u);
    EXPECT_TRUE(listed["files"].empty());
    ASSERT_TRUE(waitUntil([&] {
        return shown<QWidget>(dialog, u"pickerFile_"_s + dialog->selected().at(0).id) != nullptr;
    }));
    // Three files of 6 bytes make the 18 B.
    EXPECT_EQ(shown<QLabel>(dialog, u"pickerSummary"_s)->text(), u"3 · 18 B / 20.0 MB"_s);
    dialog->grab().save(testsupport::renderFolder() + u"/file_picker.png"_s);
}

TEST_F(FilePickerEndToEnd, ThePickerReadsInEachLanguage)
{
    const QString kitchen = projectOfClient("Kitchen", "P-1");
    projectOfClient("Laundry", "P-2");
    const backendtest::Reply uploaded = backend.form(u"/projects/"_s + kitchen + u"/files"_s, {},
        { { u"files[]"_s, u"plan.pdf"_s, "application/pdf", "%PDF-1.4" },
            { u"files[]"_s, u"cuts.csv"_s, "text/csv", "a,b" } },
        ownerToken);
    ASSERT_EQ(uploaded.status, 200) << uploaded.bytes.toStdString();
    // A dialog is opened under the theme it is drawn in: nothing switches the theme under it.
    for (const QLocale &locale : backendtest::shippedLanguages()) {
        // The language is set before the dialogs of this pass are built, so their texts are
        // created in it.
        language.setLocale(locale);
        for (const bool dark : { false, true }) {
            const QString name
                = u"file_picker_"_s + locale.name() + (dark ? u"_dark"_s : u"_light"_s);
            SCOPED_TRACE(name.toStdString());
            testsupport::applyAppTheme(dark);
            ProjectFilePickerDialog *dialog = open({ .projectId = kitchen, .clientId = client });
            ASSERT_TRUE(waitUntil([dialog] { return dialog->scopes().size() == 3; }));
            ASSERT_TRUE(waitUntil([&] {
                // The file ids aren't kept here, so any visible row with the prefix will do.
                // Without this wait the picture could show a list that is still loading.
                for (QWidget *row : dialog->findChildren<QWidget *>())
                    if (row->objectName().startsWith(u"pickerFile_"_s) && row->isVisible())
                        return true;
                return false;
            }));
            backendtest::renderAsShown(*dialog, name);
            // Removes the dialog before the next theme is applied; left alone, it would stay in
            // the window and be restyled with it.
            delete dialog;
        }
    }
    // The last pass leaves the dark theme on, and it would carry over to later tests in the same
    // process.
    ui::applyTheme(ui::Theme::light());
}

TEST_F(FilePickerEndToEnd, ACompanyWithoutProjectsOffersNothingAndCloses)
{
    // The start names neither project nor client, and this test creates no project.
    ProjectFilePickerDialog *dialog = open({});
    ASSERT_TRUE(waitUntil([&] { return shown<QLabel>(dialog, u"pickerNoProjects"_s) != nullptr; }));
    EXPECT_EQ(shown<QLabel>(dialog, u"pickerNoProjects"_s)->text(), u"No projects"_s);
    QTest::mouseClick(shown<QWidget>(dialog, u"pickerNoProjectsClose"_s), Qt::LeftButton);
    // This reads the dialog after it closes, so it relies on closing to hide the dialog and not
    // delete it.
    EXPECT_TRUE(waitUntil([dialog] { return !dialog->isVisible(); }));
}

} // namespace filepickerendtoend
