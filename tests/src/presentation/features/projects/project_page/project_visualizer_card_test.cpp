/*
 * Checks which renders shownRenders takes from photo sessions, then works the visualizer card of a
 * project page against the test backend. The card tests sign in, post a project with or without a
 * client, open its page and click through the link dialog by object name. Making a link also
 * creates a session, and that session is what gives the card its remove button. The full test
 * therefore runs in that order: no removal at first, then link, copy, close and remove.
 */
#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "data/models/projects/visualizer_photo_session.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/projects/project_page/project_visualizer_card.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "support/shown_child.h"
#include "support/when_shown.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScrollArea>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace projectvisualizercardtest {

using authtest::Json;

TEST(ShownRenders, KeepsOnlyRendersWithAPictureInTheOrderOfTheReply)
{
    const auto session = [](const char *json) {
        return VisualizerPhotoSession::fromJson(nlohmann::ordered_json::parse(json));
    };
    // Render b has no result_url, c has an empty one and session 2 has no renders at all; none of
    // these may end up in the list or stop the reading. Renders a and d come from different
    // sessions, so their order also shows that sessions are joined in reply order.
    const QList<VisualizerPhotoRender> renders = shownRenders({
        session(R"({"id":1,"renders":[{"id":"a","result_url":"http://x/a.png"},{"id":"b"}]})"),
        session(R"({"id":2})"),
        session(
            R"({"id":3,"renders":[{"id":"c","result_url":""},{"id":"d","result_url":"http://x/d.png"}]})"),
    });
    ASSERT_EQ(renders.size(), 2);
    EXPECT_EQ(renders[0].id, u"a"_s);
    EXPECT_EQ(renders[1].id, u"d"_s);
}

/// The visualizer card of the project page against the backend stand-in.
class VisualizerCard : public authtest::AuthScreenTest {
protected:
    // The backend has to be in use before the sign-in that talks to it. A failed ASSERT inside
    // signInAsCompanyOwner leaves that function alone, so the macro around it is what stops the
    // set-up.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    }

    // Gives the id of the new record. An id that is not a string makes get throw, so a refused
    // creation ends the test here instead of going on with an empty id.
    QString post(const QString &path, const Json &body)
    {
        const auto client = container.read(apiClientProvider);
        return QString::fromStdString(
            testsupport::awaitTask(client->post(path, body)).data["data"]["id"].get<std::string>());
    }

    template <typename T> T *shown(const QString &name) const
    {
        return testsupport::shownChild<T>(*window, name);
    }

    // Waits until the button is enabled as well as shown, because Qt drops mouse clicks on a
    // disabled widget and the test would fail later for no visible reason.
    void click(const QString &name)
    {
        QAbstractButton *button = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            button = shown<QAbstractButton>(name);
            return button && button->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The card is looked up with findChild, shown or not, since it may lie outside the part
    // scrolled into view; the scroll area then brings it there. The last wait is for the empty
    // state, so this helper suits projects without renders.
    void openCard(const QString &projectId)
    {
        open(u"/projects/detail/"_s + projectId);
        window->resize(1280, 900);
        QWidget *card = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            card = window->findChild<QWidget *>(u"projectCard_aiVisualizer"_s);
            return card && shown<QScrollArea>(u"projectDetailScroll"_s);
        }));
        shown<QScrollArea>(u"projectDetailScroll"_s)->ensureWidgetVisible(card);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"visualizerEmpty"_s); }));
    }
};

TEST_F(VisualizerCard, ALinkIsMadeEachOpeningCopiedWithTheCompanysNameAndTheSessionsRemoved)
{
    // The address has blanks around it, and the e-mail button is still expected in the dialog.
    const QString client
        = post(u"/clients"_s, Json { { "name", "Ann Lee" }, { "email", " ann@x.test " } });
    const QString project = post(u"/projects"_s,
        Json { { "title", "Smith kitchen" }, { "client_id", client.toStdString() } });
    ASSERT_NO_FATAL_FAILURE(openCard(project));
    EXPECT_FALSE(shown<QWidget>(u"visualizerRemove"_s));

    click(u"visualizerShareLink"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QLabel>(u"visualizerLink"_s); }));
    const QString link = shown<QLabel>(u"visualizerLink"_s)->text();
    EXPECT_TRUE(link.contains(u"/visualizer/photo/"_s)) << link.toStdString();
    // Waited for apart from the link, since the button depends on the client and may come later
    // than the link does.
    EXPECT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"visualizerEmail"_s); }));
    click(u"visualizerCopy"_s);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(u"Hi! This is "_s)) << copied.toStdString();
    // The link must stand alone on the last line, after the greeting.
    EXPECT_TRUE(copied.endsWith(u"\n"_s + link)) << copied.toStdString();
    render(u"visualizer-link-dialog"_s);
    click(u"visualizerClose"_s);

    // The session made for the link shows the card's removal, though it has no render yet.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return shown<QWidget>(u"visualizerRemove"_s) && shown<QWidget>(u"visualizerEmpty"_s);
    }));
    // Set up before the click that opens the dialog, so the confirmation is pressed even if that
    // click does not return until the dialog closes.
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    click(u"visualizerRemove"_s);
    EXPECT_TRUE(testsupport::waitUntil([this] { return !shown<QWidget>(u"visualizerRemove"_s); }));
}

TEST_F(VisualizerCard, AProjectWithoutClientOffersNoEmail)
{
    const QString project = post(u"/projects"_s, Json { { "title", "Loft" } });
    ASSERT_NO_FATAL_FAILURE(openCard(project));
    click(u"visualizerShareLink"_s);
    // A project without a client still gets its link. The missing e-mail button is checked after
    // the link shows, because before that its absence would prove nothing.
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QLabel>(u"visualizerLink"_s); }));
    EXPECT_FALSE(shown<QWidget>(u"visualizerEmail"_s));
}

} // namespace projectvisualizercardtest
