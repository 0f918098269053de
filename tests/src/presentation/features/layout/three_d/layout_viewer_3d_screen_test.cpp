/*
 * Runs the 3D viewer screen from end to end: layouts are stored through the backend, the page is
 * opened by its address, and its chips, sheets and dialogs are worked by clicks. Results are
 * checked both on screen and in what the backend holds afterwards, with waits wherever an answer
 * has to come back first. One fixture signs in and makes a project; the other scripts the server's
 * replies to get a refused save. Several tests also save pictures of the sheets or the page.
 */
#include "features/layout/drawing/kitchen_scene.h"
#include "presentation/features/layout/three_d/layout_viewer_3d_screen.h"

#include "kitchen_3d_fixture.h"

#include "../../../../features/layout/drawing/drawing_fixtures.h"

#include "ui/buttons/chip.h"
#include "ui/dropdown.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace kitchen3dtest {

using layout::KitchenScene;
using layout::testing_support::islandKitchen;
using layout::testing_support::straightKitchen;

class LayoutViewer3d : public Kitchen3dScreens {
protected:
    // A failed sign-in is fatal for SetUp, so the test body is not run without a project.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(signInWithProject()); }

    [[nodiscard]] QStringList chipLabels() const
    {
        QStringList labels;
        for (const ui::Chip *chip : window->findChildren<ui::Chip *>()) {
            if (chip->isVisible())
                labels.append(chip->text());
        }
        return labels;
    }

    // Gives an empty string while the label is not on show, so waits can call it before the page
    // or sheet has come up.
    [[nodiscard]] QString shownText(const QString &name) const
    {
        const QLabel *label = shown<QLabel>(name);
        return label ? label->text() : QString();
    }

    // What the client's page does with the link: open it, then answer on it.
    int asClient(const QByteArray &method, const QString &url, const Json &body = {})
    {
        // A network manager of its own carries none of the app's session, so the link has to work
        // for someone who is not signed in.
        QNetworkAccessManager network;
        QNetworkRequest request { QUrl(url) };
        request.setHeader(
            QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        request.setRawHeader("Accept", "application/json");
        // Every method other than GET is sent as a POST; the body is ignored for a GET.
        QNetworkReply *reply = method == "GET"
            ? network.get(request)
            : network.post(request, QByteArray::fromStdString(body.dump()));
        testsupport::waitUntil([reply] { return reply->isFinished(); });
        // Stays 0 when no HTTP answer came, which matches none of the expected codes.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        return status;
    }
};

TEST_F(LayoutViewer3d, AProjectWithoutWallsShowsTheEmptyTextAndNoSendAction)
{
    storeLayout(layout::LayoutDocument(layout::LayoutDocument::Fields {}));
    open(u"/layout/3d?projectId="_s + projectId, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return shownText(u"layoutViewer3dMessage"_s)
            == u"This project has no layout yet. Draw the walls first."_s;
    }));
    // These checks come after the message has appeared; on a page still loading they would pass
    // without proving anything.
    EXPECT_FALSE(shown<QWidget>(u"layoutViewer3dSend"_s));
    EXPECT_FALSE(shown<QWidget>(u"wall-color-chip"_s));
}

TEST_F(LayoutViewer3d, TheMouseOrbitsAndZoomsADoubleClickGoesHomeAndTheChipsPickTheViews)
{
    storeLayout(islandKitchen());
    Kitchen3dView *view = openViewer();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(chipLabels(),
        QStringList({ u"Wall color"_s, u"Corner view"_s, u"Wall 1"_s, u"Wall 2"_s, u"Wall 3"_s }));
    // The scene is rebuilt from the layout as the backend returns it, the same data the viewer
    // loaded, because the cameras are compared exactly.
    const KitchenScene scene = KitchenScene::fromDoc(*storedLayout());
    const layout::OrbitCamera home = scene.isoView();
    EXPECT_EQ(view->camera(), home);

    mouse(view, QEvent::MouseButtonPress, QPointF(300, 200), Qt::LeftButton);
    mouse(view, QEvent::MouseMove, QPointF(360, 220), Qt::LeftButton);
    mouse(view, QEvent::MouseButtonRelease, QPointF(360, 220), Qt::NoButton);
    EXPECT_NE(view->camera().yaw(), home.yaw());
    const double before = view->camera().distance();
    QWheelEvent wheel(QPointF(300, 200), view->mapToGlobal(QPointF(300, 200)), QPoint(),
        QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    // A positive wheel step brings the camera closer.
    EXPECT_LT(view->camera().distance(), before);
    mouse(view, QEvent::MouseButtonDblClick, QPointF(300, 200), Qt::LeftButton);
    EXPECT_EQ(view->camera(), home);

    click(u"layoutViewer3dWall2"_s);
    // The chips count walls from 1 and wallView from 0, so the chip for wall 2 gives wallView(1).
    EXPECT_EQ(view->camera(), scene.wallView(1));
    click(u"layoutViewer3dCorner"_s);
    EXPECT_EQ(view->camera(), home);
}

TEST_F(LayoutViewer3d, APaintedWallIsShownAtOnceAndSavedWithTheLayoutAndDefaultClearsIt)
{
    storeLayout(straightKitchen());
    ASSERT_NE(openViewer(), nullptr);
    click(u"wall-color-chip"_s);
    // A swatch is named by its colour without the leading #.
    click(u"wallColorSwatchB7C0A8"_s);
    click(u"wallColorApply"_s);
    auto *screen = window->findChild<LayoutViewer3dScreen *>();
    // Read without a wait: the screen must show the new colour before the save is answered. The
    // stored layout may lag behind, so that check waits.
    EXPECT_EQ(screen->document()->wallColorHex(), u"#B7C0A8"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return storedLayout()->wallColorHex() == u"#B7C0A8"_s; }));

    click(u"wall-color-chip"_s);
    click(u"wallColorSwatchDefault"_s);
    click(u"wallColorApply"_s);
    // The default is stored as no colour at all, not as the value of some default colour.
    ASSERT_TRUE(testsupport::waitUntil([this] { return !storedLayout()->wallColorHex(); }));
    EXPECT_FALSE(screen->document()->wallColorHex());
}

TEST_F(LayoutViewer3d, TheProjectPagesKitchenCardOpensTheKitchenIn3d)
{
    storeLayout(straightKitchen());
    open(u"/projects/detail/"_s + projectId, QLocale(QLocale::English), QSize(1280, 720));
    QAction *view3d = nullptr;
    // An action is not a widget and has no visibility of its own to wait for, so it is looked up
    // by findChild instead of shown.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (view3d = window->findChild<QAction *>(u"kitchen-more-3d"_s)) != nullptr; }));
    view3d->trigger();
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<Kitchen3dView>({}); }));
    EXPECT_EQ(location(), u"/layout/3d?projectId="_s + projectId);
}

TEST_F(LayoutViewer3d, APhotoRenderTheServiceCannotMakeSaysSoAndOffersAnotherTry)
{
    storeLayout(islandKitchen());
    ASSERT_NE(openViewer(), nullptr);
    click(u"aiRenderLifestyleButton"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"aiRenderSheet"_s); }));
    ASSERT_NO_FATAL_FAILURE(renderSheet(u"render-sheet-lifestyle"_s));
    click(u"aiRenderCreate"_s);
    // The retry button marks the end of the attempt, so the error text can be checked right after
    // it without another wait.
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"aiRenderRetry"_s); }));
    EXPECT_TRUE(shown<QLabel>(u"aiRenderError"_s));
    ASSERT_NO_FATAL_FAILURE(renderSheet(u"render-sheet-failed"_s));
}

TEST_F(LayoutViewer3d, APublishedLinkOpenedAndApprovedByTheClientShowsTheirAnswer)
{
    storeLayout(islandKitchen());
    ASSERT_NE(openViewer(), nullptr);
    click(u"layoutViewer3dShare"_s);
    // The address appears only once publishing has been answered, so a non-empty text means the
    // link can be opened.
    ASSERT_TRUE(testsupport::waitUntil([this] { return !shownText(u"share3d-url"_s).isEmpty(); }));
    const QString url = shownText(u"share3d-url"_s);
    EXPECT_EQ(shownText(u"share3dOpened"_s), u"Not opened yet"_s);
    EXPECT_EQ(shownText(u"share3dAnswerText"_s),
        u"Waiting for the client to approve the design on the link"_s);
    EXPECT_TRUE(shown<QWidget>(u"share3dEmail"_s));
    EXPECT_FALSE(shown<QWidget>(u"share3dText"_s));
    ASSERT_NO_FATAL_FAILURE(renderSheet(u"share-sheet-published"_s));

    // This is the single visit that the sheet later reports as "Opened once".
    EXPECT_EQ(asClient("GET", url), 200);
    EXPECT_EQ(asClient("POST", url + u"/response"_s,
                  Json { { "response", "approved" }, { "name", "Ann Lee" } }),
        200);
    // Another validity publishes again, which brings the client's doings.
    auto *days = shown<ui::Dropdown>(u"share3dDays"_s);
    ASSERT_NE(days, nullptr);
    days->setCurrentIndex(2);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        // Only the start of the text is compared, as the date after it changes from run to run.
        return shownText(u"share3dAnswerText"_s).startsWith(u"Approved by Ann Lee on "_s);
    }));
    EXPECT_TRUE(shownText(u"share3dOpened"_s).startsWith(u"Opened once, on "_s));
    // Publishing again must keep the address, or the link the client already has would stop
    // matching the one on the sheet.
    EXPECT_EQ(shownText(u"share3d-url"_s), url);
    ASSERT_NO_FATAL_FAILURE(renderSheet(u"share-sheet-approved"_s));

    click(u"share3dEmail"_s);
    click(u"confirmationConfirm"_s);
    // Sending the mail has to finish first: the button is enabled again when it is done, and only
    // then is the link withdrawn.
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"share3dEmail"_s)->isEnabled(); }));
    click(u"share3dRevoke"_s);
    click(u"confirmationConfirm"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !shown<QWidget>(u"share3dSheet"_s); }));
    // A withdrawn link answers 410, Gone, where the same address gave 200 before.
    EXPECT_EQ(asClient("GET", url), 410);
}

TEST_F(LayoutViewer3d, SendingPutsANewClientVisibleSetInTheFilesAndRemovesTheLastOne)
{
    storeLayout(islandKitchen());
    ASSERT_NE(openViewer(), nullptr);
    // Sends the images and waits for the outcome. With no earlier files, any file will do;
    // otherwise the first file's id must differ from the earlier one, since a full list alone
    // could still be the old set. Wrap calls in ASSERT_NO_FATAL_FAILURE, because an assertion in
    // the lambda leaves only the lambda.
    const auto sendOnce = [this](const QList<ProjectFile> &before) {
        click(u"layoutViewer3dSend"_s);
        click(u"confirmationConfirm"_s);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] {
                const ProjectFilesResponse now = projectFiles();
                return !now.files.isEmpty()
                    && (before.isEmpty() || now.files[0].id != before[0].id);
            },
            std::chrono::seconds(30)));
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return notice() == u"6 design images are in the client portal"_s; }));
    };
    ASSERT_NO_FATAL_FAILURE(sendOnce({}));
    const ProjectFilesResponse first = projectFiles();
    // Must be fatal, as the names at positions 0 and 5 are read next.
    ASSERT_EQ(first.files.size(), 6);
    EXPECT_EQ(first.files[0].originalName, u"Kitchen design – 3D view.png"_s);
    EXPECT_EQ(first.files[5].originalName, u"Kitchen design – island kitchen side.png"_s);
    for (const ProjectFile &file : first.files)
        EXPECT_TRUE(file.clientVisible) << file.originalName.toStdString();

    ASSERT_NO_FATAL_FAILURE(sendOnce(first.files));
    const ProjectFilesResponse second = projectFiles();
    // Six and not twelve: the second set replaces the first instead of joining it. The loops below
    // then compare every new id with every old one.
    ASSERT_EQ(second.files.size(), 6);
    for (const ProjectFile &file : second.files) {
        for (const ProjectFile &old : first.files)
            EXPECT_NE(file.id, old.id);
    }
}

// Against a backend that refuses the save: the colour shown goes back to the stored one.
class LayoutViewer3dRefused : public Kitchen3dScreens { };

TEST_F(LayoutViewer3dRefused, ARefusedSavePutsTheStoredColourBackAndSaysWhy)
{
    // This fixture does not sign in or create a project, so the id is set by hand and must match
    // the P in the scripted paths.
    projectId = u"P"_s;
    const Json stored { { "data", straightKitchen().withWallColor(u"#D6CFC2"_s).toJson() } };
    server.script(
        "GET", u"/api/v1/projects/P/layout"_s, testsupport::ScriptedReply::json(200, stored));
    server.script("PUT", u"/api/v1/projects/P/layout"_s,
        testsupport::ScriptedReply::json(
            409, Json { { "message", "Someone saved this layout meanwhile" } }));
    ASSERT_NE(openViewer(), nullptr);
    click(u"wall-color-chip"_s);
    click(u"wallColorSwatch2E3E55"_s);
    click(u"wallColorApply"_s);
    auto *screen = window->findChild<LayoutViewer3dScreen *>();
    // The refused colour is on show first, read here before any wait lets the answer in; the wait
    // below then sees it give way to the stored one.
    EXPECT_EQ(screen->document()->wallColorHex(), u"#2E3E55"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [screen] { return screen->document()->wallColorHex() == u"#D6CFC2"_s; }));
    EXPECT_EQ(notice(), u"Someone saved this layout meanwhile"_s);
    // One GET to load and one PUT to save: the stored colour comes back from memory, without
    // loading the layout again.
    EXPECT_EQ(requestsFor(u"/projects/P/layout"_s), 2);
}

TEST_F(LayoutViewer3d, ScreensInThreeLanguagesAtTwoWidths)
{
    storeLayout(islandKitchen().withWallColor(u"#C9D6DF"_s));
    const std::pair<QLocale, QString> languages[] = {
        { QLocale(QLocale::English), u"en"_s },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), u"pt"_s },
        { QLocale(QLocale::Spanish), u"es"_s },
    };
    for (const auto &[locale, tag] : languages) {
        for (const QSize size : { QSize(1280, 720), QSize(900, 720) }) {
            // The previous window goes first, so that lookups through window find the widgets of
            // the page just opened.
            delete window;
            open(u"/layout/3d?projectId="_s + projectId, locale, size);
            ASSERT_TRUE(testsupport::waitUntil([this] { return shown<Kitchen3dView>({}); }));
            // A picture taken in the middle of an animation would differ from run to run.
            ASSERT_TRUE(testsupport::finishAnimations(*window));
            // The name carries language and width, as in viewer3d-pt-900, which makes six pictures
            // of the page.
            render(u"viewer3d-"_s + tag + u"-"_s + QString::number(size.width()));
        }
        // A click by the program: a pointer left over a chip would paint it hovered in the next
        // window.
        shown<QAbstractButton>(u"wall-color-chip"_s)->click();
        ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"wallColorSheet"_s); }));
        // Standing after the inner loop, this draws the colour sheet once per language, over the
        // window 900 wide that was opened last.
        renderSheet(u"wall-color-sheet-"_s + tag);
        QTest::keyClick(shown<QWidget>(u"wallColorSheet"_s)->window(), Qt::Key_Escape);
    }
}

} // namespace kitchen3dtest
