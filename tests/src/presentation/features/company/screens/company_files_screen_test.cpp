/*
 * Drives the company files page as a user would, with a fake data source and a fake file picker
 * put into the state container before the page is built. The fixture opens the page in a real
 * window, waits for the listing, and the tests then click, type or call the page's actions and
 * look at widgets, the snack bar and the recorded calls. Replies arrive through the event loop, so
 * checks on their effects wait, while checks with no wait also require the effect to be immediate.
 * Later parts save pictures of the page per theme and language, and watch an image preview load
 * from a local server that pauses halfway.
 */
#include "presentation/features/company/screens/files/company_files_screen.h"

#include "../providers/fake_company_sources.h"

#include "core/theme/app_theme.h"
#include "core/theme/tv_colors.h"
#include "data/datasources/company/company_datasource_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/files/image_preview_screen.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/files/file_list_item.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/company/providers/company_files_provider.h"
#include "presentation/features/company/widgets/files/company_file_actions.h"
#include "presentation/features/company/widgets/files/company_file_picker_provider.h"

#include "support/render_folder.h"
#include "support/wait.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/progress/circular_progress.h"
#include "ui/snack_bar.h"
#include "ui/theme_controller.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace companyfilesscreentest {

using companystatetest::FakeCompanyDataSource;
using Json = nlohmann::ordered_json;

// human_size is the same for each asset and does not fit the sizes, so a summary that shows the
// right total must have used "size".
OpaqueJson asset(int id, const char *name, const char *mime, qint64 size)
{
    return OpaqueJson(Json { { "id", id }, { "name", name }, { "mime_type", mime },
        { "size", size }, { "human_size", "1 KB" }, { "url", "https://files.test/a" } });
}

// Three files in all, one image and two PDFs, with 2048 + 1024 + 512 = 3584 bytes. The totals of
// the reply are left unset, as the page has to work them out.
CompanyFilesResponse sampleListing()
{
    CompanyFilesResponse listing;
    listing.companyAssets = { asset(7, "Logo.png", "image/png", 2048),
        asset(8, "License.pdf", "application/pdf", 1024) };
    listing.projects = { { .projectId = u"p1"_s,
        .projectTitle = u"Oak kitchen"_s,
        .files = { OpaqueJson(Json { { "name", "plan.pdf" }, { "mime_type", "application/pdf" },
            { "size", 512 }, { "url", "https://files.test/p" } }) },
        .totalSize = 512 } };
    return listing;
}

// Tests set up the source first and then call open(), since the listing is requested while the
// page opens. The window and screen pointers are null until then, and the helpers need the window.
class CompanyFilesScreenTest : public testing::Test {
protected:
    CompanyFilesScreenTest()
    {
        // The overrides are in place before anything reads the providers, so the page never gets
        // the real data source or a native file dialog.
        container.overrideWithValue(
            companyDataSourceProvider, std::static_pointer_cast<CompanyDataSource>(source));
        // Answers at once with nextPick and keeps the filter it was asked for, so a test can check
        // what the user would have been offered.
        container.overrideWithValue(companyFilePickerProvider,
            CompanyFilePicker([this](QWidget *, CompanyFilePickFilter filter) {
                pickedFilters.append(filter);
                return nextPick;
            }));
    }
    // Deletes the window, and with it the screen, before the members go: the screen was given the
    // container and must not outlive it. Without open() the pointer is null and nothing happens.
    ~CompanyFilesScreenTest() override { delete window; }

    CompanyFilesScreen *open(const QLocale &locale = QLocale(u"en"_s))
    {
        window = new QWidget;
        // Created before the screen, so the texts are in the requested language from the start.
        // The window owns it.
        new LocalizationScope(window, locale);
        window->setAutoFillBackground(true);
        QPalette palette = window->palette();
        // Reads the theme in force at this moment, so a test that wants another theme has to apply
        // it before open().
        palette.setColor(QPalette::Window, TvColors::of(ui::theme())[u"ground"]);
        window->setPalette(palette);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        screen = new CompanyFilesScreen(container, u"1"_s, window);
        layout->addWidget(screen);
        window->resize(900, 700);
        window->show();
        loaded();
        return screen;
    }

    // The fake source answers after a millisecond; the page then shows the reply.
    void loaded()
    {
        // The provider leaving its loading state only means the answer is there; the queued work
        // and the second settle let the widgets take it up before a test looks at them.
        container.settle();
        testsupport::waitUntil(
            [this] { return !container.read(companyFilesProvider(u"1"_s)).isLoading(); });
        testsupport::runQueuedWork();
        container.settle();
    }

    // Gives null when no such widget exists. Tests that use the result directly rely on the page
    // having built it.
    template <typename W> W *find(const QString &name) const
    {
        return window->findChild<W *>(name);
    }
    // A widget that was never built counts as not visible, so a negative check holds for a hidden
    // widget and for an absent one.
    bool visible(const QString &name) const
    {
        auto *widget = find<QWidget>(name);
        return widget && widget->isVisible();
    }
    // An empty text means that no snack bar is showing, which tests use to check that nothing was
    // reported.
    QString snackBarText() const
    {
        ui::SnackBar *bar = ui::SnackBar::current(window);
        return bar ? bar->message() : QString();
    }
    QList<FileListItem *> rows(const QString &name) const
    {
        return window->findChildren<FileListItem *>(name);
    }

    // Shared with the container, so changing files or failing here affects the page's next
    // request.
    std::shared_ptr<FakeCompanyDataSource> source = std::make_shared<FakeCompanyDataSource>();
    state::Container container;
    // Empty by default, which stands for a user who closed the picker without choosing.
    std::optional<PickedCompanyFile> nextPick;
    QList<CompanyFilePickFilter> pickedFilters;
    QWidget *window = nullptr;
    CompanyFilesScreen *screen = nullptr;
};

// No listing is registered for company "1", so the source answers with an empty one.
TEST_F(CompanyFilesScreenTest, AnEmptyListingShowsTheEmptyViewWithoutSearchOrUploadButton)
{
    open();
    EXPECT_TRUE(visible(u"companyFilesEmpty"_s));
    EXPECT_FALSE(visible(u"companyFilesSearchBar"_s));
    EXPECT_FALSE(visible(u"companyFilesUpload"_s));
}

TEST_F(CompanyFilesScreenTest, ASearchWithoutMatchesKeepsTheBarAndShowsZeroTotals)
{
    source->files[u"1"_s] = sampleListing();
    open();
    EXPECT_EQ(rows(u"companyAssetRow"_s).size(), 2);
    // 3584 bytes divided by 1024 is 3.50.
    EXPECT_EQ(find<QLabel>(u"storageSummarySize"_s)->text(), u"3.50 KB"_s);
    EXPECT_EQ(find<QLabel>(u"storageSummaryLine"_s)->text(), u"3 files in 1 projects"_s);
    EXPECT_TRUE(visible(u"companyFilesUpload"_s));

    // There is no wait after typing: the filter has to work on the listing already loaded, without
    // a new request.
    find<SearchField>(u"companyFilesSearch"_s)->setText(u"zzz"_s);
    EXPECT_TRUE(visible(u"companyFilesSearchBar"_s));
    EXPECT_TRUE(visible(u"companyFilesNoResults"_s));
    EXPECT_EQ(find<QLabel>(u"storageSummarySize"_s)->text(), u"0 B"_s);
    EXPECT_EQ(find<QLabel>(u"storageSummaryLine"_s)->text(), u"0 files in 0 projects"_s);
    EXPECT_FALSE(visible(u"companyFilesUpload"_s));

    find<SearchField>(u"companyFilesSearch"_s)->setText(QString());
    EXPECT_EQ(rows(u"companyAssetRow"_s).size(), 2);
    EXPECT_EQ(rows(u"projectFileRow"_s).size(), 1);
}

// A refresh that failed shows its failure in place of the listing read before, never that
// listing as if it were current; its retry lists the files again under the search typed.
TEST_F(CompanyFilesScreenTest, AFailedRefreshShowsItsFailureAndItsRetryListsUnderTheSearchTyped)
{
    source->files[u"1"_s] = sampleListing();
    open();
    find<SearchField>(u"companyFilesSearch"_s)->setText(u"plan"_s);
    ASSERT_EQ(rows(u"projectFileRow"_s).size(), 1);

    // Set after the first load, so only the refresh is refused.
    source->failing = { u"getFiles"_s };
    QTest::mouseClick(find<QWidget>(u"companyFilesRefresh"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return visible(u"companyFilesError"_s); }));
    EXPECT_FALSE(visible(u"companyFilesList"_s));
    EXPECT_FALSE(visible(u"companyFilesSearchBar"_s));

    // Must come before the click, as the source looks at the list when the retry's request
    // resumes.
    source->failing.clear();
    find<QWidget>(u"companyFilesError"_s)
        ->findChild<QAbstractButton *>(u"errorStateRetry"_s)
        ->click();
    ASSERT_TRUE(testsupport::waitUntil([this] { return visible(u"companyFilesList"_s); }));
    // The text typed survives the failure and still applies: "plan" matches plan.pdf and neither
    // of the two assets.
    EXPECT_EQ(find<SearchField>(u"companyFilesSearch"_s)->text(), u"plan"_s);
    EXPECT_EQ(rows(u"projectFileRow"_s).size(), 1);
    EXPECT_TRUE(rows(u"companyAssetRow"_s).isEmpty());
}

TEST_F(CompanyFilesScreenTest, AChipNarrowsTheListAndStaysSelectedWhenChosenAgain)
{
    source->files[u"1"_s] = sampleListing();
    open();
    auto *pdfs = find<ui::Chip>(u"filterPdfs"_s);
    QTest::mouseClick(pdfs, Qt::LeftButton);
    // The second click would uncheck a plain toggle; here the filter must stay on. The PDFs are
    // License.pdf and plan.pdf, 1024 + 512 = 1536 bytes, or 1.50 KB.
    QTest::mouseClick(pdfs, Qt::LeftButton);
    EXPECT_TRUE(pdfs->isChecked());
    EXPECT_FALSE(find<ui::Chip>(u"filterAll"_s)->isChecked());
    EXPECT_EQ(rows(u"companyAssetRow"_s).size(), 1);
    EXPECT_EQ(find<QLabel>(u"storageSummarySize"_s)->text(), u"1.50 KB"_s);
}

TEST_F(CompanyFilesScreenTest, DroppedFilesGoOneByOneAndFailuresArePassedOver)
{
    source->files[u"1"_s] = sampleListing();
    // Refuses only the second of the three files, which shows that the third is still sent.
    source->failing = { u"uploadMedia plan.PDF"_s };
    open();
    screen->actions()->uploadDropped(
        { { u"photo.JPG"_s, "a" }, { u"plan.PDF"_s, "bb" }, { u"notes"_s, "ccc" } });
    // The count reaches three when the last upload starts, not when it is answered, so the message
    // needs a wait of its own.
    ASSERT_TRUE(testsupport::waitUntil([&] { return source->count(u"uploadMedia"_s) == 3; }));
    // The list also fixes the order. The extension picks the collection whatever its case, so
    // photo.JPG goes to images, and a name without an extension goes to documents. The last number
    // is the size in bytes.
    EXPECT_EQ(source->calls.filter(u"uploadMedia"_s),
        QStringList({ u"uploadMedia 1 images photo.JPG 1"_s,
            u"uploadMedia 1 documents plan.PDF 2"_s, u"uploadMedia 1 documents notes 3"_s }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !snackBarText().isEmpty(); }));
    EXPECT_EQ(snackBarText(), u"File uploaded successfully!"_s);
    // The listing loads again after the uploads that went through.
    EXPECT_TRUE(testsupport::waitUntil([&] { return source->count(u"getFiles 1"_s) >= 2; }));
}

TEST_F(CompanyFilesScreenTest, APickedFileIsUploadedUnlessCancelledOrUnreadable)
{
    source->files[u"1"_s] = sampleListing();
    open();
    // nextPick is still empty, so this is the cancelled case: the picker was asked, but no message
    // appears.
    screen->actions()->pickAndUpload(CompanyAssetKind::document);
    EXPECT_EQ(pickedFilters.size(), 1);
    EXPECT_FALSE(pickedFilters.first().images);
    EXPECT_EQ(pickedFilters.first().extensions.size(), 6);
    EXPECT_EQ(snackBarText(), QString());

    // Empty bytes with a path mean that the content is to be read from disk. This path does not
    // exist, so the read fails and nothing may be sent.
    nextPick = PickedCompanyFile { .name = u"gone.pdf"_s, .bytes = {}, .path = u"/nowhere/gone"_s };
    screen->actions()->pickAndUpload(CompanyAssetKind::document);
    ASSERT_TRUE(testsupport::waitUntil([&] { return snackBarText() == u"Error reading file"_s; }));
    EXPECT_EQ(source->count(u"uploadMedia"_s), 0);

    QTemporaryDir folder;
    QFile logo(folder.filePath(u"logo.png"_s));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.write("png!");
    // Closing writes the buffered bytes out, so the page finds all four of them; the 4 at the end
    // of the recorded call confirms it.
    logo.close();
    nextPick = PickedCompanyFile { .name = u"logo.png"_s, .bytes = {}, .path = logo.fileName() };
    screen->actions()->pickAndUpload(CompanyAssetKind::logo);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return snackBarText() == u"File uploaded successfully!"_s; }));
    EXPECT_TRUE(source->calls.contains(u"uploadMedia 1 logo logo.png 4"_s));

    source->failing = { u"uploadMedia"_s };
    // Here the bytes come with the pick and there is no path, so nothing is read from disk and the
    // refusal comes from the upload itself.
    nextPick = PickedCompanyFile { .name = u"x.png"_s, .bytes = QByteArray("x"), .path = {} };
    screen->actions()->pickAndUpload(CompanyAssetKind::image);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return snackBarText().startsWith(u"Error uploading file: "_s); }));
    EXPECT_TRUE(snackBarText().endsWith(u"refused"_s));
}

TEST_F(CompanyFilesScreenTest, APickedFileAboveTheUploadLimitIsRefusedUnread)
{
    open();
    QTemporaryDir folder;
    QFile big(folder.filePath(u"big.pdf"_s));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte above the limit is the smallest size that must be refused. Resizing gives the file
    // its length without the test writing 50 MB of content.
    ASSERT_TRUE(big.resize(FileDropZone::kMaxUploadBytes + 1));
    big.close();
    nextPick = PickedCompanyFile { .name = u"big.pdf"_s, .bytes = {}, .path = big.fileName() };
    screen->actions()->pickAndUpload(CompanyAssetKind::document);
    // Checked without a wait, since the size alone decides. The second check, after the queued
    // work, shows that no reading message replaces the refusal.
    EXPECT_EQ(snackBarText(), u"big.pdf is larger than 50 MB and was not added"_s);
    testsupport::runQueuedWork();
    EXPECT_EQ(snackBarText(), u"big.pdf is larger than 50 MB and was not added"_s);
    EXPECT_EQ(source->count(u"uploadMedia"_s), 0);
}

// A named pipe stands for a file on a slow disk: nothing can be read from it before the test
// writes into it, and the test can only write once the page has opened it.
TEST_F(CompanyFilesScreenTest, APickedFileIsReadOffTheUiThreadWithProgress)
{
    open();
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath(u"slow.pdf"_s));
    // The pipe has to exist before the pick, as the page opens it by its path.
    ASSERT_EQ(mkfifo(path.constData(), 0600), 0);
    nextPick
        = PickedCompanyFile { .name = u"slow.pdf"_s, .bytes = {}, .path = QFile::decodeName(path) };
    // Opening a pipe for reading blocks until a writer opens it too. If the page read it on this
    // thread, the call would not return and the test would hang here.
    screen->actions()->pickAndUpload(CompanyAssetKind::document);
    EXPECT_EQ(snackBarText(), u"Reading file... 0%"_s);

    // Opening the writing end succeeds only while the read is under way.
    int writer = -1;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // With O_NONBLOCK, opening for writing fails while no reader has the pipe open, so the
        // attempt is repeated until the page's read has begun.
        writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
        return writer >= 0;
    }));
    // The page is now reading but has received nothing, so the progress stays at zero and no
    // upload may have started.
    EXPECT_EQ(snackBarText(), u"Reading file... 0%"_s);
    EXPECT_EQ(source->count(u"uploadMedia"_s), 0);
    // The reader sees the end of the file only once the writing end is closed; the four bytes then
    // make up the whole upload.
    ASSERT_EQ(::write(writer, "%PDF", 4), 4);
    ::close(writer);

    ASSERT_TRUE(
        testsupport::waitUntil([&] { return snackBarText() == u"File uploaded successfully!"_s; }));
    EXPECT_TRUE(source->calls.contains(u"uploadMedia 1 documents slow.pdf 4"_s));
}

TEST_F(CompanyFilesScreenTest, DeletingAnAssetAsksFirst)
{
    source->files[u"1"_s] = sampleListing();
    open();
    // Schedules a click for later, because deleteAsset shows a modal dialog and returns only after
    // the answer. It must therefore be called before deleteAsset; the timer fires inside the
    // dialog's own event loop.
    const auto answer = [](const char *button) {
        QTimer::singleShot(50, [button] {
            auto *dialog
                = qobject_cast<ConfirmationDialogView *>(QApplication::activeModalWidget());
            if (dialog)
                QTest::mouseClick(
                    dialog->findChild<ui::Button *>(QString::fromLatin1(button)), Qt::LeftButton);
        });
    };
    answer("confirmationCancel");
    // The dialog is over when the call returns, so the count can be checked at once: a cancelled
    // deletion sends nothing.
    screen->actions()->deleteAsset(7);
    EXPECT_EQ(source->count(u"deleteMedia"_s), 0);

    answer("confirmationConfirm");
    screen->actions()->deleteAsset(7);
    // After a confirmation the request still has to be answered, hence the wait.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return snackBarText() == u"File deleted successfully!"_s; }));
    EXPECT_TRUE(source->calls.contains(u"deleteMedia 1 7"_s));
}

TEST_F(CompanyFilesScreenTest, AnImageOpensThePreviewTitledWithItsName)
{
    open();
    // This file has no name, so the preview falls back on the title "Image".
    screen->actions()->previewFile(
        Json { { "mime_type", "image/png" }, { "url", "https://files.test/i" } });
    auto *preview = window->findChild<ImagePreviewScreen *>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->findChild<QLabel *>(u"imagePreviewTitle"_s)->text(), u"Image"_s);
    preview->close();
    // The closed preview has to be gone from the window first, or the search below would find it
    // again.
    testsupport::waitUntil([this] { return window->findChild<ImagePreviewScreen *>() == nullptr; });

    // Without a url there is nothing to load, so no preview opens.
    screen->actions()->previewFile(Json { { "mime_type", "image/png" } });
    EXPECT_EQ(window->findChild<ImagePreviewScreen *>(), nullptr);
}

struct RenderCase {
    const char *name;
    bool dark;
    const char *locale;
};

class CompanyFilesRender : public CompanyFilesScreenTest,
                           public testing::WithParamInterface<RenderCase> {
protected:
    // The theme is shared by the whole program, so it goes back to light for the tests that
    // follow. This runs before the base destructor, while the window still exists.
    ~CompanyFilesRender() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(CompanyFilesRender, ListingAndEmptyPage)
{
    // Comes before open(), which takes the window's background from the current theme.
    testsupport::applyAppTheme(GetParam().dark);
    source->files[u"1"_s] = sampleListing();
    open(QLocale(QString::fromLatin1(GetParam().locale)));
    // Brings running animations to their end, so the picture shows the page at rest.
    testsupport::finishAnimations(*window);
    testsupport::runQueuedWork();
    const QString file = testsupport::renderFolder()
        + u"/company-files-%1.png"_s.arg(QString::fromLatin1(GetParam().name));
    // Only checks that the picture could be saved, for instance as company-files-dark_en.png; it
    // is not compared with another one.
    EXPECT_TRUE(window->grab().toImage().save(file));
}

// The name serves as test name and as part of the file name, so two rows with the same name would
// not do.
INSTANTIATE_TEST_SUITE_P(Table, CompanyFilesRender,
    testing::Values(RenderCase { "light_en", false, "en" }, RenderCase { "dark_en", true, "en" },
        RenderCase { "light_pt_BR", false, "pt_BR" }, RenderCase { "dark_pt_BR", true, "pt_BR" },
        RenderCase { "light_es", false, "es" }, RenderCase { "dark_es", true, "es" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace companyfilesscreentest

namespace companyfilesscreentest {

// Builds a complete PNG in memory, so the preview has a real picture to decode once both halves
// have arrived.
QByteArray greenPng()
{
    QImage image(QSize(400, 300), QImage::Format_RGB32);
    image.fill(QColor(0, 160, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A server that answers the first request with the headers and the first half of a picture,
// and the rest only when told to, so that a preview can be looked at halfway.
class HalfwayServer : public QObject {
public:
    HalfwayServer(QByteArray body, bool announcesLength)
        : _body(std::move(body))
        , _announcesLength(announcesLength)
    {
        // No port is given, so the system picks a free one and url() reads it back. Listening on
        // the local address keeps the server within this machine.
        _server.listen(QHostAddress::LocalHost);
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            // The server object owns the socket; the pointer is kept for sending the second half
            // later.
            _socket = _server.nextPendingConnection();
            connect(_socket, &QTcpSocket::readyRead, this, [this] { sendFirstHalf(); });
        });
    }

    [[nodiscard]] QString url() const
    {
        // A name of its own, so that no picture cached by an earlier run answers instead.
        return u"http://127.0.0.1:%1/pictures/%2.png"_s.arg(_server.serverPort())
            .arg(QUuid::createUuid().toString(QUuid::Id128));
    }

    [[nodiscard]] bool sentHalf() const { return _sentHalf; }

    // May be called only after sentHalf() is true, since before that there may be no socket, or no
    // headers sent. mid() starts where left() stopped, so a body of 5 bytes goes out as 2 and 3.
    // Disconnecting sends what is still pending and then closes, which marks the end of a body
    // without a length.
    void sendRest()
    {
        _socket->write(_body.mid(_body.size() / 2));
        _socket->flush();
        _socket->disconnectFromHost();
    }

private:
    void sendFirstHalf()
    {
        // The request may arrive in several pieces, each with its own signal; only the first one
        // triggers an answer.
        if (_answered)
            return;
        _answered = true;
        _socket->readAll();
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n";
        // Without a Content-Length the client cannot know the full size, and takes the closed
        // connection as the end of the body.
        head += _announcesLength ? "Content-Length: " + QByteArray::number(_body.size()) + "\r\n"
                                 : QByteArray("Connection: close\r\n");
        // The network layer reports progress at most every 100 ms from the request's start;
        // the half comes later, as on a slow line.
        QTimer::singleShot(250, this, [this, head] {
            // The extra line break is the empty line that ends the headers; the first half of the
            // body follows directly.
            _socket->write(head + "\r\n" + _body.left(_body.size() / 2));
            _socket->flush();
            _sentHalf = true;
        });
    }

    QTcpServer _server;
    QTcpSocket *_socket = nullptr;
    QByteArray _body;
    bool _announcesLength;
    bool _answered = false;
    bool _sentHalf = false;
};

struct PreviewProgressCase {
    const char *name;
    bool announcesLength;
    // The fraction expected on the loader after the first half.
    std::optional<qreal> shownHalfway; // none: the ring spins
};

class PreviewProgress : public CompanyFilesScreenTest,
                        public testing::WithParamInterface<PreviewProgressCase> { };

// The server lives on the same thread as the page, so it answers only while the waits below run
// the event loop.
TEST_P(PreviewProgress, TheLoaderShowsTheFractionReceivedWhenTheSizeIsKnown)
{
    open();
    HalfwayServer picture(greenPng(), GetParam().announcesLength);
    screen->actions()->previewFile(Json { { "mime_type", "image/png" }, { "name", "Kitchen" },
        { "url", picture.url().toStdString() } });
    auto *preview = window->findChild<ImagePreviewScreen *>();
    ASSERT_NE(preview, nullptr);
    auto *loader = preview->findChild<ui::CircularProgress *>(u"imagePreviewLoader"_s);
    ASSERT_NE(loader, nullptr);
    // Tells that the half was written, not that the preview has received it, so the loader's value
    // needs a further wait.
    ASSERT_TRUE(testsupport::waitUntil([&picture] { return picture.sentHalf(); }));
    if (GetParam().shownHalfway) {
        ASSERT_TRUE(testsupport::waitUntil([loader] { return loader->value().has_value(); }));
        // The tolerance covers an odd size: half of 401 bytes is 200, a fraction of about 0.499.
        EXPECT_NEAR(*loader->value(), *GetParam().shownHalfway, 0.01);
    } else {
        // The half arrives meanwhile, with no length to measure it against.
        testsupport::holdsFor([loader] { return loader->isSpinning(); }, 250ms);
        EXPECT_TRUE(loader->isSpinning());
    }
    // Half a picture must not replace the loader, whether the size is known or not.
    EXPECT_TRUE(loader->isVisible());

    picture.sendRest();
    EXPECT_TRUE(testsupport::waitUntil([preview] {
        // Looked up afresh on each try, so the test does not require the picture widget to exist
        // before the image is complete.
        auto *shown = preview->findChild<QWidget *>(u"imagePreviewPicture"_s);
        return shown && shown->isVisible();
    }));
}

// The same server and picture serve both rows; only the announced length differs, so it alone
// decides between a fraction and a spinning ring.
INSTANTIATE_TEST_SUITE_P(Cases, PreviewProgress,
    testing::Values(PreviewProgressCase { "announcedSize", true, 0.5 },
        PreviewProgressCase { "unknownSize", false, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace companyfilesscreentest
