/*
 * Opens the file browser section in a real window, works it through drops, clicks, menus and
 * dialogs, and checks both the widgets and what the backend stored. The fixture wires a provider
 * container to the live client, keeps downloaded copies in a temporary folder and collects listing
 * expiries for a test to fire by hand. A test usually calls open, drops files, waits for the
 * listing to change and then picks entries from a tile's context menu. Handlers that answer a
 * dialog are registered before the click that raises it, and results are polled because replies
 * arrive while the event loop runs.
 */
#include "live_client.h"
#include "render_each_look.h"

#include "core/providers/http_client_provider.h"
#include "core/services/timezone_service.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/files/document_details_dialog.h"
#include "presentation/common/files/file_browser_tiles.h"
#include "presentation/common/files/file_pdf_viewer.h"
#include "presentation/common/files/folder_picker_dialog.h"
#include "presentation/common/files/image_gallery_viewer.h"
#include "presentation/common/files/project_files_provider.h"
#include "presentation/common/files/project_files_section.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/media/pdf_page_view.h"
#include "presentation/common/media/swipe_dismiss_zoomable.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/fields/picker_opening_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/error_state.h"

#include "support/render_folder.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "state/container.h"
#include "ui/list_tile.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_field.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollArea>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::waitUntil;

// The file browser over the application's own client against the stand-in, driven with the
// mouse.
namespace filebrowserendtoend {

using backendtest::Json;

// Builds a document of two pages in memory. The viewer test expects exactly that page count.
QByteArray pdfBytes()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // Leaving this block destroys the painter and then the writer, which finishes the
        // document. The buffer is read after the block because until then the PDF is incomplete.
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        // In points: the application's font is sized in pixels, a speck at the writer's 1200 dpi.
        QFont font = painter.font();
        font.setPointSize(24);
        painter.setFont(font);
        // Positions are in the writer's dots: at 1200 to the inch, the text starts 1 inch across
        // and 1⅓ inches down.
        painter.drawText(1200, 1600, u"Plan"_s);
        writer.newPage();
        painter.drawText(1200, 1600, u"Elevation"_s);
    }
    return buffer.data();
}

// The picture is kept tiny on purpose for the gallery test, which checks that it is enlarged. A
// buffer has no file suffix to tell the format from, so the save names PNG.
QByteArray pngBytes()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// Looks below every top-level widget, since a menu or dialog may be a window of its own. It takes
// the first match in each window and skips it if hidden; null means that nothing suitable is on
// screen yet, so callers can poll it.
template <typename T> T *shown(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *found = top->findChild<T *>(name); found && found->isVisible())
            return found;
    }
    return nullptr;
}

class FileBrowserEndToEnd : public backendtest::LiveClientTest {
protected:
    // The clock can be replaced so that a derived fixture can fix the time. The overrides are set
    // here, before open builds the section that reads the providers.
    explicit FileBrowserEndToEnd(
        std::shared_ptr<const AppClock> clock = std::make_shared<const AppClock>())
        : LiveClientTest(std::move(clock))
    {
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWithValue(httpClientProvider, live);
        container.overrideWithValue(fileCopiesFolderProvider, copies.filePath(u"copies"_s));
        // Keeps the delay and the callback instead of starting a timer, so a listing expires when
        // a test calls the callback. The empty pointer returned means there is no timer to hold on
        // to.
        container.overrideWithValue(fileListingExpiryProvider,
            ListingExpiry([this](std::chrono::milliseconds delay, std::function<void()> expire) {
                expiries.append({ delay, std::move(expire) });
                return std::shared_ptr<void>();
            }));
        project = QString::fromStdString(
            backend.json("POST", u"/projects"_s, Json { { "title", "Oak kitchen" } }, ownerToken)
                .data()["id"]
                .get<std::string>());
    }

    // Shows the section for the fixture's project unless the inputs name an account. The width
    // decides the layout the tests get: 500 gives the grid with "fileTile_" names, 1280 the wide
    // tree with "fileRow_" names.
    ProjectFilesSection *open(int width, FileBrowserInputs inputs = {})
    {
        window.resize(width, 720);
        if (!inputs.accountId)
            inputs.projectId = project;
        // Set whatever the caller passed, so the tests that use open work with an editable
        // section.
        inputs.canEdit = true;
        section = new ProjectFilesSection(container, inputs, &window);
        window.setLayoutFor(section);
        window.show();
        // The section reads the company's settings; the sign-in state that reading starts finds
        // no stored session in this container and drops the token, so the test signs in after it.
        EXPECT_TRUE(
            waitUntil([&] { return !container.read(quotePdfSettingsProvider).isLoading(); }));
        signIn(ownerToken);
        // Returns after the first listing has arrived, so a test may compare counts at once.
        EXPECT_TRUE(waitUntil([&] { return section->listing().has_value(); }));
        return section;
    }

    // The file is closed and flushed when the local QFile goes out of scope, so the returned path
    // names a complete file by the time the caller uses it.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile out(copies.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    }

    // Imitates a drag from a file manager: the enter event goes first, as in a real drag, then the
    // drop. sendEvent delivers synchronously, so the mime data on the stack outlives both. The
    // uploads finish later, and callers wait for them.
    void drop(const QStringList &paths)
    {
        auto *zone = section->findChild<FileDropZone *>(u"projectFilesDropZone"_s);
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(zone, &enter);
        QDropEvent dropped(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(zone, &dropped);
    }

    // Gives -1 while there is no listing, so a listing still loading is not taken for an empty one
    // with 0 files.
    int filesListed() { return int(section->listing() ? section->listing()->totalFiles : -1); }

    // Finds a visible tile whose object name has the prefix and whose name label matches by
    // tooltip or by text. Null means not there yet. Look the tile up again after the browser
    // redraws, as the old widget may be gone.
    BrowserTile *tile(const QString &prefix, const QString &name)
    {
        for (BrowserTile *each : section->findChildren<BrowserTile *>()) {
            if (!each->objectName().startsWith(prefix) || !each->isVisible())
                continue;
            for (QLabel *label : each->findChildren<QLabel *>(u"tileName"_s)) {
                if (label->toolTip() == name || label->text() == name)
                    return each;
            }
        }
        return nullptr;
    }

    // Right-clicks the tile of that name once it is on screen.
    void rightClick(const QString &name)
    {
        BrowserTile *target = nullptr;
        // A fatal assertion needs a function returning void, and on failure it leaves this helper
        // but not the test that called it.
        ASSERT_TRUE(waitUntil([&] { return (target = tile(u"fileTile_"_s, name)) != nullptr; }))
            << name.toStdString();
        QContextMenuEvent menu(
            QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &menu);
    }

    // Takes the entry's object name, not its visible text, so the choice does not depend on the
    // language.
    void choose(const QString &entry)
    {
        ASSERT_TRUE(waitUntil([&] { return shown<ui::ListTile>(entry) != nullptr; }))
            << entry.toStdString();
        QTest::mouseClick(shown<ui::ListTile>(entry), Qt::LeftButton);
    }

    // Call this before the click that opens the prompt: it registers a handler and returns. The
    // text is captured by value because the handler runs after this call has ended.
    void answerPrompt(const QString &text)
    {
        testsupport::whenShown<TextPromptDialog>([text](TextPromptDialog *dialog) {
            dialog->setText(text);
            QTest::mouseClick(
                dialog->findChild<QAbstractButton *>(u"textPromptConfirm"_s), Qt::LeftButton);
        });
    }

    // One request to be told when a listing runs out: how long it asked to wait, and what to run
    // then.
    struct Expiry {
        std::chrono::milliseconds delay;
        std::function<void()> expire;
    };

    class Window : public QWidget {
    public:
        // Installs the window's layout, so it is called once per window. A later section is added
        // to that same layout.
        void setLayoutFor(QWidget *child)
        {
            auto *column = new QVBoxLayout(this);
            column->addWidget(child);
        }
    };

    testsupport::TemporaryDataFolder copies;
    QList<Expiry> expiries;
    QString project;
    Window window;
    // Declared after the window it refers to, so it is destroyed before it.
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
    // Owned by the window as its child, not by this pointer. It is null until open is called.
    ProjectFilesSection *section = nullptr;
};

TEST_F(FileBrowserEndToEnd, ThreeDroppedFilesAreRenamedMovedSharedAndDeletedWithTheMouse)
{
    open(500);
    ASSERT_FALSE(section->isWide());
    drop({ writeFile(u"plan.pdf"_s, pdfBytes()), writeFile(u"wall.png"_s, pngBytes()),
        writeFile(u"cuts.csv"_s, "a,b\n1,2\n") });
    ASSERT_TRUE(waitUntil([&] { return filesListed() == 3; }));
    EXPECT_TRUE(waitUntil([&] { return !section->isUploading(); }));

    rightClick(u"cuts.csv"_s);
    // Registered between opening the menu and choosing the entry, so the handler is waiting when
    // the rename prompt appears.
    answerPrompt(u"Cut list.csv"_s);
    choose(u"fileOptionRename"_s);
    ASSERT_TRUE(waitUntil([&] {
        const auto &files = section->listing()->files;
        return std::any_of(files.begin(), files.end(),
            [](const ProjectFile &f) { return f.name == u"Cut list.csv"_s; });
    }));

    answerPrompt(u"Site photos"_s);
    QTest::mouseClick(
        section->findChild<QAbstractButton *>(u"projectFilesCreateFolder"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return section->listing()->folders.size() == 1; }));
    // The folder's id forms part of its entry's object name in the picker, so it has to be known
    // before the move starts.
    const QString folderId = section->listing()->folders[0].id;

    testsupport::whenShown<FolderPickerDialog>([folderId](FolderPickerDialog *dialog) {
        QTest::mouseClick(
            dialog->findChild<QWidget *>(u"folderPickerEntry_"_s + folderId), Qt::LeftButton);
    });
    rightClick(u"wall.png"_s);
    choose(u"fileOptionMove"_s);
    // A moved file leaves the listing's own files and appears in the folder's, so the folder's
    // list is what shows that the move is done.
    ASSERT_TRUE(waitUntil([&] { return section->listing()->folders[0].files.size() == 1; }));
    // The outcome is not asserted: the wait just gives the grid a chance to be on screen before
    // the picture is saved.
    waitUntil([&] {
        auto *grid = section->findChild<QWidget *>(u"projectFilesGrid"_s);
        return grid && grid->isVisible();
    });
    window.grab().save(testsupport::renderFolder() + u"/file_browser_grid.png"_s);

    rightClick(u"plan.pdf"_s);
    choose(u"fileOptionPortal"_s);
    // Matched by the original name, and repeated until the refreshed listing carries the new
    // visibility.
    ASSERT_TRUE(waitUntil([&] {
        for (const ProjectFile &f : section->listing()->files)
            if (f.originalName == u"plan.pdf"_s)
                return f.clientVisible;
        return false;
    }));

    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    // Asks for the name the file was dropped under, not "Cut list.csv". The lookup accepts a match
    // on a label's tooltip or its text.
    rightClick(u"cuts.csv"_s);
    choose(u"fileOptionDelete"_s);
    // Three dropped less one deleted leaves two: plan.pdf at the top and wall.png in the folder,
    // so the total counts files in folders too.
    ASSERT_TRUE(waitUntil([&] { return filesListed() == 2; }));
    // Asks the backend directly, so the result does not rest on the client's own listing.
    const Json stored = backend.get(u"/projects/"_s + project + u"/files"_s, ownerToken).data();
    EXPECT_EQ(stored["total_files"], 2);
    EXPECT_EQ(stored["folders"][0]["files"][0]["original_name"], "wall.png");
}

TEST_F(FileBrowserEndToEnd, LongNotesTakeTwoLinesOfTheSheetAndDeleteReadsInBrick)
{
    open(500);
    drop({ writeFile(u"cuts.csv"_s, "a,b\n1,2\n") });
    ASSERT_TRUE(waitUntil([&] { return filesListed() == 1; }));
    // Six repeats of 41 characters make 246, far more than two lines of a narrow sheet hold. The
    // text ends in a space, which is why the saved notes are compared with the trimmed form.
    const QString notes = u"Cut the left run first, then the island; "_s.repeated(6);
    answerPrompt(notes);
    rightClick(u"cuts.csv"_s);
    choose(u"fileOptionNotes"_s);
    // The listing is tested first because it may be empty for a moment while it is fetched again.
    ASSERT_TRUE(waitUntil([&] {
        return section->listing() && section->listing()->files.value(0).notes == notes.trimmed();
    }));

    // The menu is opened afresh so that its entry shows the saved notes as a subtitle.
    rightClick(u"cuts.csv"_s);
    ASSERT_TRUE(waitUntil([&] { return shown<ui::ListTile>(u"fileOptionNotes"_s) != nullptr; }));
    ui::ListTile *entry = shown<ui::ListTile>(u"fileOptionNotes"_s);
    // The long notes are cut to two lines. The row must then have the height worked out for its
    // actual width, and be taller than its plain size hint.
    EXPECT_EQ(entry->subtitleLines(entry->width()).size(), 2);
    EXPECT_EQ(entry->height(), entry->heightForWidth(entry->width()));
    EXPECT_GT(entry->height(), entry->sizeHint().height());
    EXPECT_EQ(shown<ui::ListTile>(u"fileOptionDelete"_s)->titleColor(),
        readableAccent(argb(fixedcolors::kBrick)));
    // The rename entry is the counterexample: brick marks the delete entry and is not simply the
    // colour of the whole menu.
    EXPECT_NE(shown<ui::ListTile>(u"fileOptionRename"_s)->titleColor(),
        readableAccent(argb(fixedcolors::kBrick)));
}

TEST_F(FileBrowserEndToEnd, AnAccountDocumentTakesATagAndAnExpiryAndClearsBoth)
{
    const Json accountId
        = backend.json("POST", u"/accounts"_s, Json { { "name", "Elm Builders" } }, ownerToken)
              .data()["id"];
    // The id may arrive as a string or as a number, and either becomes text for the routes and
    // inputs.
    const QString account = accountId.is_string()
        ? QString::fromStdString(accountId.get<std::string>())
        : QString::number(accountId.get<std::int64_t>());
    // Stored before the browser opens, so the first listing already contains the document.
    ASSERT_EQ(
        backend
            .form(u"/accounts/"_s + account + u"/files"_s, {},
                { { u"files[]"_s, u"coi.pdf"_s, "application/pdf", "%PDF-1.4 coi" } }, ownerToken)
            .status,
        200);
    open(500, { .accountId = account });
    // Sends a new request on every call, which lets the waits below poll what is stored.
    const auto storedFile = [&] {
        return backend.get(u"/accounts/"_s + account + u"/files"_s, ownerToken).data()["files"][0];
    };

    testsupport::whenShown<DocumentDetailsDialog>([](DocumentDetailsDialog *dialog) {
        // The spaces around the tag are deliberate: the stored category is expected to be "COI"
        // without them.
        dialog->findChild<ui::TextField *>(u"documentTag"_s)->setText(u"  COI "_s);
        dialog->setExpiry(QDate(2027, 3, 31));
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"documentDetailsSave"_s), Qt::LeftButton);
    });
    rightClick(u"coi.pdf"_s);
    ASSERT_TRUE(waitUntil([&] { return shown<ui::ListTile>(u"fileOptionDelete"_s) != nullptr; }));
    // Checked after the delete entry is on screen. Before that, a null result could just mean that
    // the menu had not opened.
    EXPECT_EQ(shown<ui::ListTile>(u"fileOptionPortal"_s), nullptr);
    choose(u"fileOptionDetails"_s);
    ASSERT_TRUE(waitUntil([&] { return storedFile()["category"] == "COI"; }));
    // The first ten characters are the calendar date, so any time part that follows does not
    // matter.
    EXPECT_EQ(storedFile()["expires_at"].get<std::string>().substr(0, 10), "2027-03-31");

    // The backend can hold the new tag before the client's listing does. Opening the menu without
    // this wait could show the old subtitle.
    ASSERT_TRUE(waitUntil([&] {
        return section->listing() && section->listing()->files.value(0).category == u"COI"_s;
    }));
    rightClick(u"coi.pdf"_s);
    ASSERT_TRUE(waitUntil([&] { return shown<ui::ListTile>(u"fileOptionDetails"_s) != nullptr; }));
    // The date reads 3/31/2027 because the fixture's language is US English.
    EXPECT_EQ(
        shown<ui::ListTile>(u"fileOptionDetails"_s)->subtitle(), u"COI · Expires on 3/31/2027"_s);
    // An empty tag and no expiry are saved together, and both must be stored as null rather than
    // as empty text.
    testsupport::whenShown<DocumentDetailsDialog>([](DocumentDetailsDialog *dialog) {
        dialog->findChild<ui::TextField *>(u"documentTag"_s)->setText(QString());
        dialog->setExpiry(std::nullopt);
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"documentDetailsSave"_s), Qt::LeftButton);
    });
    choose(u"fileOptionDetails"_s);
    ASSERT_TRUE(waitUntil([&] { return storedFile()["category"].is_null(); }));
    EXPECT_TRUE(storedFile()["expires_at"].is_null());
}

// At 18:30 on 14 December in Chicago the machine's UTC clock is already on the 15th: a document
// with no expiry opens its calendar on the user's day.
class FileBrowserInChicago : public FileBrowserEndToEnd {
protected:
    FileBrowserInChicago()
        : FileBrowserEndToEnd(std::make_shared<ManualClock>(
            QDateTime(QDate(2026, 12, 15), QTime(0, 30), QTimeZone::utc())))
    {
        // The company's zone, not the machine's, decides which day it is: 00:30 UTC less Chicago's
        // six winter hours is 18:30 on the day before.
        container.overrideWithValue(companyTimezoneProvider, u"America/Chicago"_s);
        testsupport::awaitTask(TimezoneService::initialize());
    }
};

TEST_F(FileBrowserInChicago, TheExpiryCalendarOpensOnTheUsersDay)
{
    const Json accountId
        = backend.json("POST", u"/accounts"_s, Json { { "name", "Elm Builders" } }, ownerToken)
              .data()["id"];
    const QString account = accountId.is_string()
        ? QString::fromStdString(accountId.get<std::string>())
        : QString::number(accountId.get<std::int64_t>());
    ASSERT_EQ(backend
                  .form(u"/accounts/"_s + account + u"/files"_s, {},
                      { { u"files[]"_s, u"w9-2026.pdf"_s, "application/pdf", "%PDF-1.4 w9" } },
                      ownerToken)
                  .status,
        200);
    open(500, { .accountId = account });

    // Starts as an invalid date, which doubles as the sign that the calendar has not been seen
    // yet.
    QDate opensOn;
    testsupport::whenShown<DocumentDetailsDialog>([&](DocumentDetailsDialog *dialog) {
        // Registered inside the outer handler, ahead of the click that opens the calendar. It
        // notes the preselected day and dismisses the calendar without choosing one.
        testsupport::whenShown<ui::DatePicker>([&](ui::DatePicker *picker) {
            opensOn = picker->selectedDate();
            picker->reject();
        });
        QTest::mouseClick(dialog->findChild<PickerOpeningField *>(u"documentExpiry"_s)->lineEdit(),
            Qt::LeftButton);
        // Waiting here lets the calendar appear and be read before the details dialog beneath it
        // is dismissed.
        EXPECT_TRUE(waitUntil([&] { return opensOn.isValid(); }));
        dialog->reject();
    });
    rightClick(u"w9-2026.pdf"_s);
    ASSERT_TRUE(waitUntil([&] { return shown<ui::ListTile>(u"fileOptionDetails"_s) != nullptr; }));
    choose(u"fileOptionDetails"_s);
    ASSERT_TRUE(waitUntil([&] { return opensOn.isValid(); }));
    // The UTC date would give the 15th, so the 14th shows that the user's zone was applied.
    EXPECT_EQ(opensOn, QDate(2026, 12, 14));
}

TEST_F(FileBrowserEndToEnd, AWebPageInPlaceOfAPdfShowsWhyWithARetryAndLeavesNoCopy)
{
    open(1280);
    // The name says PDF but the content is a web page. The upload goes through, and the mismatch
    // comes to light when the viewer checks what it downloaded.
    drop({ writeFile(u"plan.pdf"_s, "<html><body>Sign in</body></html>") });
    ASSERT_TRUE(waitUntil([&] { return filesListed() == 1; }));
    const ProjectFile file = section->listing()->files.value(0);
    FilePdfViewer *viewer = FilePdfViewer::open(container, section, file);
    ASSERT_TRUE(waitUntil([&] { return !viewer->isLoading(); }));
    EXPECT_EQ(viewer->errorText(), u"Downloaded file is not a valid PDF"_s);
    auto *text = viewer->findChild<QLabel *>(u"filePdfViewerErrorText"_s);
    ASSERT_TRUE(text);
    EXPECT_TRUE(waitUntil([&] { return text->isVisible(); }));
    EXPECT_EQ(text->text(), viewer->errorText());
    EXPECT_TRUE(viewer->findChild<QWidget *>(u"filePdfViewerErrorOpenInBrowser"_s)->isVisible());
    // A rejected download must not stay in the copies folder, where a later opening could take it
    // for the document.
    EXPECT_FALSE(QFileInfo::exists(pdfCopyPath(copies.filePath(u"copies"_s), file)));
    backendtest::renderBothThemes(*viewer->window(), u"file_pdf_viewer_failed"_s);

    // A retry fetches again and fails the same way.
    QTest::mouseClick(viewer->findChild<QWidget *>(u"filePdfViewerRetry"_s), Qt::LeftButton);
    // Loading has to start before the click returns. Otherwise the wait below would pass at once
    // on the first failure and the second fetch would go unchecked.
    EXPECT_TRUE(viewer->isLoading());
    ASSERT_TRUE(waitUntil([&] { return !viewer->isLoading(); }));
    EXPECT_EQ(viewer->errorText(), u"Downloaded file is not a valid PDF"_s);
    viewer->close();
}

TEST_F(FileBrowserEndToEnd, APdfOpensFromItsLocalCopyAndAPictureInTheGallery)
{
    open(1280);
    // A wide section names its rows with "fileRow_" and its pictures with "imageThumbnail_", the
    // prefixes used below.
    ASSERT_TRUE(section->isWide());
    drop({ writeFile(u"plan.pdf"_s, pdfBytes()), writeFile(u"wall.png"_s, pngBytes()) });
    ASSERT_TRUE(waitUntil([&] { return filesListed() == 2; }));

    QWidget *row = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (row = tile(u"fileRow_"_s, u"plan.pdf"_s)) != nullptr; }));
    window.grab().save(testsupport::renderFolder() + u"/file_browser_tree.png"_s);
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(10, 10));
    FilePdfViewer *viewer = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The viewer is searched for under the window because it opens inside it, which is also
        // why grabbing the window captures it.
        viewer = window.findChild<FilePdfViewer *>();
        return viewer && !viewer->isLoading();
    }));
    EXPECT_EQ(viewer->errorText(), QString());
    EXPECT_EQ(viewer->totalPages(), 2);
    EXPECT_TRUE(isValidPdf(viewer->localPath()));
    // The first page fills the view's height on this wide window, not a strip down its middle.
    auto *pages = viewer->findChild<PdfPageView *>();
    auto *scroll = viewer->findChild<QScrollArea *>(u"filePdfViewerPages"_s);
    ASSERT_TRUE(pages && scroll);
    // The page may fall short of the view by at most 40 pixels and must not exceed it: in a view
    // 700 high, 660 to 700 passes. The wait allows for the layout to settle.
    EXPECT_TRUE(waitUntil([&] {
        const QRect page = pages->pageRect(0);
        return page.height() >= scroll->height() - 40 && page.height() <= scroll->height();
    })) << pages->pageRect(0).height()
        << " of " << scroll->height();
    window.grab().save(testsupport::renderFolder() + u"/file_pdf_viewer.png"_s);
    viewer->close();

    BrowserTile *thumbnail = nullptr;
    // One picture was dropped, so the loop can end on only one file's thumbnail.
    for (BrowserTile *each : section->findChildren<BrowserTile *>())
        if (each->objectName().startsWith(u"imageThumbnail_"_s))
            thumbnail = each;
    ASSERT_NE(thumbnail, nullptr);
    QTest::mouseClick(thumbnail, Qt::LeftButton, {}, QPoint(50, 50));
    ImageGalleryViewer *gallery = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (gallery = window.findChild<ImageGalleryViewer *>()) != nullptr; }));
    // The PDF is not counted: the gallery holds pictures.
    EXPECT_EQ(gallery->count(), 1);
    EXPECT_EQ(gallery->currentIndex(), 0);
    // The 8 by 8 picture is enlarged to fit the page, not left at its own size.
    SwipeDismissZoomable *picture = nullptr;
    // A scale above 8 shows the 8 pixel picture more than 64 pixels wide. The widget is looked up
    // on each try because it may not exist at first.
    EXPECT_TRUE(waitUntil([&] {
        picture = gallery->findChild<SwipeDismissZoomable *>();
        return picture && picture->isVisible() && picture->shownScale() > 8;
    }));
}

TEST_F(FileBrowserEndToEnd, AListingIsFetchedAgainWhenItsTwentyMinutesAreOver)
{
    open(500);
    ASSERT_FALSE(expiries.isEmpty());
    // 1200 seconds are the twenty minutes. The delay is checked as a number, so the test need not
    // wait for it.
    EXPECT_EQ(expiries.last().delay, std::chrono::milliseconds(1200 * 1000));
    EXPECT_EQ(filesListed(), 0);
    // Written past the application: no change notice reaches the cached listing.
    const backendtest::Reply written = backend.form(u"/projects/"_s + project + u"/files"_s, {},
        { { u"files[]"_s, u"a.txt"_s, "text/plain", "hello" } }, ownerToken);
    ASSERT_EQ(written.status, 200) << written.bytes.toStdString();
    // Longer than the client remembers a reply, so the next fetch reaches the stand-in.
    EXPECT_TRUE(
        testsupport::holdsFor([&] { return filesListed() == 0; }, std::chrono::milliseconds(600)));
    // Counted before firing, so that the growth checked at the end shows the new listing asked for
    // an expiry of its own.
    const qsizetype before = expiries.size();
    expiries.last().expire();
    ASSERT_TRUE(waitUntil([&] { return filesListed() == 1; }));
    EXPECT_GT(expiries.size(), before);
}

TEST_F(FileBrowserEndToEnd, AFailedListingShowsTheErrorWithARetry)
{
    open(500);
    backend.stop();
    // The listing already shown must survive the loss of the backend. The pause also outlasts the
    // remembered reply, so the fetch forced below cannot be answered from memory.
    EXPECT_TRUE(
        testsupport::holdsFor([&] { return filesListed() == 0; }, std::chrono::milliseconds(600)));
    // The key has to match the inputs the section was opened with, or another listing would be
    // invalidated and this one left alone.
    container.invalidate(projectFilesProvider({ .projectId = project }));
    ASSERT_TRUE(waitUntil(
        [&] { return section->findChild<ErrorState *>(u"projectFilesError"_s) != nullptr; }));
    // The error takes the grid's place instead of appearing next to it.
    EXPECT_EQ(section->findChild<QWidget *>(u"projectFilesGrid"_s), nullptr);
}

// The browser as a grid 500 wide and as a tree 1280 wide, the PDF viewer and the gallery 1280 and
// 500 wide, in each language and both themes.
TEST_F(FileBrowserEndToEnd, TheBrowserAndItsViewersReadInEachLanguage)
{
    open(500);
    drop({ writeFile(u"plan.pdf"_s, pdfBytes()), writeFile(u"wall.png"_s, pngBytes()),
        writeFile(u"yard.png"_s, pngBytes()), writeFile(u"cuts.csv"_s, "a,b\n1,2\n") });
    // The files are uploaded once and kept on the backend. The loop below rebuilds the section and
    // reads the same four each time.
    ASSERT_TRUE(waitUntil([&] { return filesListed() == 4 && !section->isUploading(); }));
    answerPrompt(u"Site photos"_s);
    QTest::mouseClick(
        section->findChild<QAbstractButton *>(u"projectFilesCreateFolder"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return section->listing()->folders.size() == 1; }));
    // Deleting the old section also takes it out of the window and its layout. The width is set
    // before the new one is built, and the wait ends when that section has its own listing.
    const auto rebuild = [&](int width) {
        delete section;
        window.resize(width, 720);
        section = new ProjectFilesSection(
            container, { .projectId = project, .canEdit = true }, &window);
        window.layout()->addWidget(section);
        return waitUntil([&] { return section->listing().has_value(); });
    };
    // Opens the PDF document and then the first picture from the browser as it stands.
    const auto renderViewers = [&](const QString &pdfPrefix, const QString &picturePrefix,
                                   const QString &name) {
        BrowserTile *pdf = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (pdf = tile(pdfPrefix, u"plan.pdf"_s)) != nullptr; }));
        QTest::mouseClick(pdf, Qt::LeftButton, {}, QPoint(10, 10));
        FilePdfViewer *viewer = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            viewer = window.findChild<FilePdfViewer *>();
            // Visibility is checked as well because a viewer closed earlier may still be found
            // under the window.
            return viewer && viewer->isVisible() && !viewer->isLoading();
        }));
        backendtest::renderBothThemes(*viewer->window(), u"file_pdf_viewer_"_s + name);
        viewer->close();
        // A closed viewer may be hidden or already deleted, and either will do. Waiting keeps it
        // from covering the tile clicked next.
        ASSERT_TRUE(waitUntil([&] {
            auto *open = window.findChild<FilePdfViewer *>();
            return !open || !open->isVisible();
        }));

        // The wide list shows its pictures without their names.
        const auto firstPicture = [&]() -> BrowserTile * {
            for (BrowserTile *each : section->findChildren<BrowserTile *>())
                if (each->objectName().startsWith(picturePrefix) && each->isVisible())
                    return each;
            return nullptr;
        };
        BrowserTile *picture = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // Thumbnails are taken by prefix alone, while the narrow grid's tiles are found by
            // file name.
            picture = picturePrefix == u"imageThumbnail_"_s ? firstPicture()
                                                            : tile(picturePrefix, u"wall.png"_s);
            return picture != nullptr;
        }));
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(50, 50));
        ImageGalleryViewer *gallery = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            gallery = window.findChild<ImageGalleryViewer *>();
            return gallery && gallery->isVisible();
        }));
        // wall.png and yard.png make two; the PDF and the CSV are left out.
        EXPECT_EQ(gallery->count(), 2);
        backendtest::renderBothThemes(*gallery->window(), u"file_gallery_"_s + name);
        gallery->close();
        ASSERT_TRUE(waitUntil([&] {
            auto *open = window.findChild<ImageGalleryViewer *>();
            return !open || !open->isVisible();
        }));
    };
    for (const QLocale &locale : backendtest::shippedLanguages()) {
        SCOPED_TRACE(locale.name().toStdString());
        // Set before the rebuild, so the new section is created in this language.
        language.setLocale(locale);
        ASSERT_TRUE(rebuild(500));
        ASSERT_FALSE(section->isWide());
        ASSERT_TRUE(waitUntil([&] { return tile(u"fileTile_"_s, u"plan.pdf"_s) != nullptr; }));
        backendtest::renderBothThemes(window, u"file_browser_grid_"_s + locale.name());
        renderViewers(u"fileTile_"_s, u"fileTile_"_s, u"narrow_"_s + locale.name());

        ASSERT_TRUE(rebuild(1280));
        // The width is applied before the section exists, so its wide state is waited for and not
        // read at once.
        ASSERT_TRUE(waitUntil([&] { return section->isWide(); }));
        ASSERT_TRUE(waitUntil([&] { return tile(u"fileRow_"_s, u"plan.pdf"_s) != nullptr; }));
        backendtest::renderBothThemes(window, u"file_browser_tree_"_s + locale.name());
        // The browser drew its rows anew for each theme: found again inside.
        renderViewers(u"fileRow_"_s, u"imageThumbnail_"_s, locale.name());
    }
}

} // namespace filebrowserendtoend
