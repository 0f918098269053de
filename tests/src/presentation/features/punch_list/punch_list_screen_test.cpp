// The punch list opened from the project page's menu against the backend stand-in, worked with
// the mouse: an item added with a photo, fixed with a photo, reopened and deleted (the
// stand-in's tests show its photos go with it). Its pictures
// go to build/ui-renders/punch-list-*.png.

#include "../auth/screens/auth_screen_fixture.h"

#include "app/picture_credentials_binding.h"
#include "core/network/api_client.h"
#include "core/services/image_picker_service.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/punch_list/punch_form_sheet.h"
#include "presentation/features/punch_list/punch_item_sheet.h"
#include "presentation/features/punch_list/punch_photo_picker_provider.h"

#include "support/shown_child.h"
#include "support/wait.h"
#include "support/when_shown.h"
#include "support/wider_than_window.h"

#include "ui/network_picture.h"
#include "ui/popup_menu.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace punchlistscreentest {

using authtest::Json;
using testsupport::waitUntil;

// Takes the place of the system's file chooser: each pick finishes at once with the same file,
// whatever source or limits are asked for, so no native dialog holds up the test.
class DoorPicture final : public ImagePickingFacility {
public:
    explicit DoorPicture(QString path)
        : _path(std::move(path))
    { }
    [[nodiscard]] bool hasCamera() const override { return false; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return { _path }; }
    // A copy each time: the chooser is asked more than once.
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits) override
    {
        co_return QString(_path);
    }

private:
    QString _path;
};

class PunchListScreenTest : public authtest::AuthScreenTest {
protected:
    // The order matters: the backend has to run before the sign-in, and the session has to exist
    // before the project is posted. The picker is replaced before a test opens a screen.
    // ASSERT_NO_FATAL_FAILURE is needed because a fatal failure inside a helper ends just that
    // helper.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        // The backend serves its stored photos to the signed-in session only.
        bindPictureCredentials(container);
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // The file name has no extension for QImage to take the format from, so the format is
        // named here.
        ASSERT_TRUE(picture.save(pictures.filePath(u"door"_s), "JPEG", 80));
        container.overrideWithValue(punchPhotoPickerProvider,
            std::shared_ptr<ImagePickingFacility>(new DoorPicture(pictures.filePath(u"door"_s))));
        // The reply's body wraps the created project in a "data" object, hence the two steps.
        const Json project = testsupport::awaitTask(
            container.read(apiClientProvider)
                ->post(u"/projects"_s, Json { { "title", "Oak kitchen" } }))
                                 .data["data"];
        projectId = QString::fromStdString(project["id"].get<std::string>());
    }

    // Asks the backend anew on each call, so a wait built on it watches what is stored and not
    // what the screen shows. The screen may catch up later, which is why the tests wait for its
    // texts separately.
    Json items()
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/projects/"_s + projectId + u"/punch-items"_s))
            .data["data"]["items"];
    }

    template <typename T> T *shown(const QString &name) const
    {
        return testsupport::shownChild<T>(*window, name);
    }

    // Sheets are windows of their own, so a search below the main window would miss them. This
    // goes through the visible top-level windows, the main one included, and so also finds buttons
    // on the page itself. Hidden widgets count as absent, which lets callers use a null result to
    // mean that a sheet has closed.
    template <typename T> T *sheetChild(const QString &name) const
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            if (T *found = top->findChild<T *>(name); found && found->isVisible())
                return found;
        }
        return nullptr;
    }

    // Waits for the button to be enabled as well as visible, since a mouse click on a disabled
    // button does nothing. A timeout ends this helper but not the calling test, so the button's
    // name is put in the message.
    void click(const QString &name)
    {
        QAbstractButton *button = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            button = sheetChild<QAbstractButton>(name);
            return button && button->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void openFromTheProjectPage()
    {
        open(u"/projects/detail/"_s + projectId, QLocale(QLocale::English), QSize(1280, 800));
        ASSERT_TRUE(waitUntil([this] { return shown<QWidget>(u"projectDetailMenu"_s); }));
        // Set up before the click that opens the menu, so the handler is already waiting when the
        // menu appears.
        testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
            // The entry is picked by its data and not by its label, so the choice does not depend
            // on the language. Return then triggers whichever action is active.
            for (QAction *action : menu->actions())
                if (action->data().toString() == u"punch_list")
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mouseClick(shown<QAbstractButton>(u"projectDetailMenu"_s), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return shown<QWidget>(u"punchListScreen"_s); }));
    }

    // An empty text while the label is not shown lets a wait simply try again.
    QString openCount() const
    {
        auto *label = shown<QLabel>(u"punchListOpenCount"_s);
        return label ? label->text() : QString();
    }

    // Opens the first item the backend lists, so there has to be at least one. The tile is looked
    // up again on each try, because the list may still be loading or rebuilding after a change.
    // The sheet counts as open once its delete button is visible.
    void openItem()
    {
        QWidget *tile = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            tile = window->findChild<QWidget *>(
                u"punchTile_"_s + QString::fromStdString(items()[0]["id"].get<std::string>()));
            return tile && tile->isVisible();
        }));
        QTest::mouseClick(tile, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return sheetChild<QWidget>(u"punchItemSheet_delete"_s); }));
    }

    // Holds the picture that the picker hands out; the directory is removed from disk together
    // with the fixture, so the path is good for one test.
    QTemporaryDir pictures;
    QString projectId;
};

TEST_F(PunchListScreenTest, AnItemIsAddedFixedReopenedAndDeletedWithItsPhotos)
{
    openFromTheProjectPage();
    ASSERT_TRUE(waitUntil([this] { return shown<QWidget>(u"punchListEmpty"_s); }));
    render(u"punch-list-empty-1280-en"_s);

    click(u"punchListAdd"_s);
    ASSERT_TRUE(waitUntil([this] { return sheetChild<ui::TextField>(u"punchFormMain"_s); }));
    // Only blanks: nothing is sent.
    QTest::keyClicks(sheetChild<ui::TextField>(u"punchFormMain"_s)->lineEdit(), u"   "_s);
    click(u"punchFormSave"_s);
    // There is no change to wait for when nothing should happen, so work queued by the click gets
    // its turn before the backend is asked.
    testsupport::runQueuedWork();
    EXPECT_TRUE(items().empty());
    // The three blanks typed before are not cleared, so these words follow them in the field. The
    // stored description is expected without the blanks.
    QTest::keyClicks(
        sheetChild<ui::TextField>(u"punchFormMain"_s)->lineEdit(), u"Door rubs on the frame"_s);
    click(u"punchFormPhoto"_s);
    // Save is clicked only after the preview shows, so that the photo is part of the item when it
    // is sent.
    ASSERT_TRUE(waitUntil([this] { return sheetChild<QWidget>(u"punchFormPreview"_s); }));
    render(u"punch-form-add-1280-en"_s, sheetChild<QWidget>(u"punchFormMain"_s)->window());
    click(u"punchFormSave"_s);
    ASSERT_TRUE(waitUntil([this] { return items().size() == 1; }));
    const Json added = items()[0];
    EXPECT_EQ(added["description"], "Door rubs on the frame");
    // Accepts a location that is left out as well as one that is null.
    EXPECT_FALSE(added.contains("location") && !added["location"].is_null());
    // The picked file has no extension: it is stored as a JPEG.
    EXPECT_TRUE(QString::fromStdString(added["photo_url"].get<std::string>()).endsWith(u".jpg"_s));
    // The backend already has the item at this point; this waits for the list on the screen to
    // follow.
    ASSERT_TRUE(waitUntil([this] { return openCount() == u"1 open item"_s; }));

    openItem();
    render(
        u"punch-item-sheet-1280-en"_s, sheetChild<QWidget>(u"punchItemSheet_delete"_s)->window());
    click(u"punchItemSheet_fix"_s);
    // Fixing uses the same field and photo button as adding, but here the text ends up in fix_note
    // and the picture in fix_photo_url, leaving the description as it was.
    ASSERT_TRUE(waitUntil([this] { return sheetChild<ui::TextField>(u"punchFormMain"_s); }));
    QTest::keyClicks(sheetChild<ui::TextField>(u"punchFormMain"_s)->lineEdit(), u"Hinge set"_s);
    click(u"punchFormPhoto"_s);
    ASSERT_TRUE(waitUntil([this] { return sheetChild<QWidget>(u"punchFormPreview"_s); }))
        << notice().toStdString();
    click(u"punchFormSave"_s);
    ASSERT_TRUE(waitUntil([this] { return items()[0]["status"] == "done"; }))
        << notice().toStdString() << items().dump();
    EXPECT_EQ(items()[0]["fix_note"], "Hinge set");
    EXPECT_TRUE(items()[0]["fix_photo_url"].is_string());
    ASSERT_TRUE(waitUntil([this] { return openCount() == u"0 open items"_s; }));
    render(u"punch-list-fixed-1280-en"_s);

    openItem();
    click(u"punchItemSheet_reopen"_s);
    ASSERT_TRUE(waitUntil([this] { return items()[0]["status"] == "open"; }));

    openItem();
    // Deleting asks for confirmation, so the answer is prepared before the click that brings up
    // the question.
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    click(u"punchItemSheet_delete"_s);
    ASSERT_TRUE(waitUntil([this] { return items().empty(); }));
    ASSERT_TRUE(waitUntil([this] { return shown<QWidget>(u"punchListEmpty"_s); }));
}

struct PunchLook {
    int width;
    const char *language;
    // The whole text expected in that language, which also tells the test that both items have
    // loaded.
    QString openCount;
};

// Inherits the whole setup, so each combination of width and language starts with its own sign-in
// and a new project.
class PunchListRender : public PunchListScreenTest, public testing::WithParamInterface<PunchLook> {
protected:
    /// Pictures `shown` light and dark, as build/ui-renders/<stage>-<width>-<language>-*.png,
    /// and checks that it fits its window.
    void look(const QString &stage, QWidget *shown = nullptr)
    {
        const PunchLook &c = GetParam();
        // For example, the add form at 500 pixels in Brazilian Portuguese gives
        // punch-form-add-500-pt_BR.
        const QString name
            = u"%1-%2-%3"_s.arg(stage).arg(c.width).arg(QString::fromLatin1(c.language));
        render(name, shown);
        // Without a widget the main window is measured. The names of the widgets that are too wide
        // go into the failure message.
        const QStringList overflowing = testsupport::widerThanWindow(shown ? shown : window.data());
        EXPECT_TRUE(overflowing.isEmpty()) << name.toStdString() << '\n'
                                           << overflowing.join(u'\n').toStdString();
    }

    // Null when the named child is not visible or its window is not a dialog, so it serves both to
    // get a sheet and to check that it is gone.
    QDialog *sheetOf(const QString &name) const
    {
        QWidget *child = sheetChild<QWidget>(name);
        return child ? qobject_cast<QDialog *>(child->window()) : nullptr;
    }
};

TEST_P(PunchListRender, ListAndSheetsFitAndReadInEachLanguage)
{
    const PunchLook &c = GetParam();
    const auto client = container.read(apiClientProvider);
    const QString path = u"/projects/"_s + projectId + u"/punch-items"_s;
    // The items are posted directly and before the page opens, so its first load has them. One has
    // a location and one does not, which puts both kinds of tile in the picture.
    testsupport::awaitTask(client->post(path,
        Json { { "description", "Risco na lateral do armário da pia" }, { "location", "B24" } }));
    testsupport::awaitTask(client->post(path, Json { { "description", "Falta o rodapé" } }));
    open(u"/punch-list?projectId="_s + projectId, QLocale(QString::fromLatin1(c.language)),
        QSize(c.width, 800));
    ASSERT_TRUE(waitUntil([&] { return openCount() == c.openCount; })) << openCount().toStdString();
    look(u"punch-list"_s);

    click(u"punchListAdd"_s);
    ASSERT_TRUE(waitUntil([this] { return sheetOf(u"punchFormMain"_s); }));
    QTest::keyClicks(
        sheetChild<ui::TextField>(u"punchFormMain"_s)->lineEdit(), u"Door rubs on the frame"_s);
    click(u"punchFormPhoto"_s);
    // The uploaded photo itself shows, not the broken-picture mark.
    ASSERT_TRUE(waitUntil([this] {
        // The preview is looked up on each try because it appears only after the pick, and its
        // picture still has to load after that.
        const QWidget *preview = sheetChild<QWidget>(u"punchFormPreview"_s);
        const auto *picture = preview ? preview->findChild<ui::NetworkPicture *>() : nullptr;
        return picture && picture->state() == ui::NetworkPicture::State::Loaded;
    }));
    look(u"punch-form-add"_s, sheetOf(u"punchFormMain"_s));
    // Rejecting closes the form without saving, so the list keeps its two items. The wait that
    // follows matters because sheetChild searches every visible window and could otherwise still
    // find the form.
    sheetOf(u"punchFormMain"_s)->reject();
    ASSERT_TRUE(waitUntil([this] { return !sheetOf(u"punchFormMain"_s); }));

    openItem();
    look(u"punch-item-sheet"_s, sheetOf(u"punchItemSheet_delete"_s));
}

// Each language is tried wide and narrow, as longer translations may fit at 1280 and not at 500.
// The case names join their parts with underscores, for example 500_pt_BR, since GoogleTest does
// not accept dashes in them.
INSTANTIATE_TEST_SUITE_P(Looks, PunchListRender,
    testing::Values(PunchLook { 1280, "en", u"2 open items"_s },
        PunchLook { 500, "en", u"2 open items"_s },
        PunchLook { 1280, "pt_BR", u"2 pendências abertas"_s },
        PunchLook { 500, "pt_BR", u"2 pendências abertas"_s },
        PunchLook { 1280, "es", u"2 pendientes abiertos"_s },
        PunchLook { 500, "es", u"2 pendientes abiertos"_s }),
    [](const auto &info) { return std::to_string(info.param.width) + '_' + info.param.language; });

// A project exists from the setup, but the address names none, so the page has to lead away. Only
// the start of the new location is compared, leaving room for a query after it.
TEST_F(PunchListScreenTest, WithoutAProjectLeadsToTheBoard)
{
    open(u"/punch-list"_s);
    EXPECT_TRUE(waitUntil([this] { return location().startsWith(u"/projects/kanban"_s); }))
        << location().toStdString();
}

} // namespace punchlistscreentest
