#include "presentation/common/companycam/companycam_project_panel.h"

#include "core/providers/http_client_provider.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/time/app_clock.h"
#include "l10n/localization_scope.h"

#include "../../../core/providers/scratch_container.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"
#include "ui/list_tile.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace companycampaneltest {

using Json = nlohmann::ordered_json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

const QString kLink = u"/api/v1/companycam/projects/p1/link"_s;
const QString kPull = u"/api/v1/companycam/projects/p1/pull-photos"_s;

ScriptedReply reply(const Json &data, int status = 200)
{
    if (status >= 300)
        return ScriptedReply::json(
            status, Json { { "success", false }, { "message", "CompanyCam did not answer" } });
    return ScriptedReply::json(status, Json { { "success", true }, { "data", data } });
}

const Json kConnected { { "connected", true }, { "cc_company_name", "Oak Kitchens" },
    { "oauth_available", true } };
const Json kLinked { { "companycam_project_id", "cc-42" } };
const Json kNotLinked { { "companycam_project_id", nullptr } };

/// The panel of project p1 over the scripted server, as the project page shows it.
class CompanyCamPanel : public testing::Test, protected providertest::ScratchContainer {
protected:
    CompanyCamPanel()
    {
        container.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(clock));
        container.read(secureStorageServiceProvider)
            ->attach(std::make_shared<securestorage::SecureStorage>(
                std::make_shared<securestorage::MemoryBackend>()));
        container.overrideWithValue(httpClientProvider,
            makeSharedClient(
                server.url(u"/api/v1"_s).toString(), container.read(requestContextProvider)));
    }

    void answer(const QByteArray &method, const QString &path, ScriptedReply scripted)
    {
        server.script(method, path, std::move(scripted));
    }

    /// Shows the panel on a later visit: the client's memory of recent answers has passed.
    void showPanel()
    {
        clock->advance(60'000);
        panel = new CompanyCamProjectPanel(container, u"p1"_s);
        (new QVBoxLayout(&window))->addWidget(panel);
        window.resize(800, 600);
        window.show();
    }

    template <typename T = QWidget> T *shown(const QString &name) const
    {
        T *found = window.findChild<T *>(name);
        return found && found->isVisible() ? found : nullptr;
    }

    /// Waits for the named view and clicks it once it may be pressed.
    void click(const QString &name)
    {
        QAbstractButton *button = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            button = shown<QAbstractButton>(name);
            return button && button->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    [[nodiscard]] QList<testsupport::RecordedRequest> requestsTo(
        const QByteArray &method, const QString &path) const
    {
        QList<testsupport::RecordedRequest> found;
        for (const auto &request : server.requests()) {
            if (request.method == method && request.path == path)
                found.append(request);
        }
        return found;
    }

    [[nodiscard]] QString notice()
    {
        ui::SnackBar *bar = ui::SnackBar::current(&window);
        return bar ? bar->message() : QString();
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    testsupport::ScriptedServer server;
    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    CompanyCamProjectPanel *panel = nullptr;
};

// What the panel offers follows the connection, then the link: nothing to link before the
// company is connected (and the link is not asked for), a search while not linked, the pull
// once linked; a failed read is its error with a retry, never a form to act on.
TEST_F(CompanyCamPanel, ShowsWhatTheConnectionAndTheLinkAllow)
{
    const struct {
        const char *name;
        ScriptedReply status;
        std::optional<ScriptedReply> link; // none: the link is not to be asked for
        QStringList shownNames;
        QStringList hiddenNames;
    } cases[] = {
        { "not connected", reply(Json { { "connected", false }, { "oauth_available", true } }),
            std::nullopt, { u"companyCamNotConnected"_s },
            { u"companyCamSearch"_s, u"companyCamPull"_s } },
        { "status failed", reply({}, 500), std::nullopt, { u"companyCamProjectError"_s },
            { u"companyCamNotConnected"_s, u"companyCamSearch"_s } },
        { "not linked", reply(kConnected), reply(kNotLinked),
            { u"companyCamSearch"_s, u"companyCamCreate"_s },
            { u"companyCamPull"_s, u"companyCamLinked"_s } },
        { "linked", reply(kConnected), reply(kLinked),
            { u"companyCamLinked"_s, u"companyCamPull"_s, u"companyCamUnlink"_s },
            { u"companyCamSearch"_s, u"companyCamCreate"_s } },
        { "link failed", reply(kConnected), reply({}, 500), { u"companyCamProjectError"_s },
            { u"companyCamSearch"_s, u"companyCamPull"_s } },
    };
    for (const auto &c : cases) {
        server.clearRequests();
        answer("GET", u"/api/v1/companycam/status"_s, c.status);
        if (c.link)
            answer("GET", kLink, *c.link);
        showPanel();
        for (const QString &name : c.shownNames)
            EXPECT_TRUE(waitUntil([&] { return shown(name) != nullptr; }))
                << c.name << ": " << name.toStdString();
        testsupport::runQueuedWork();
        for (const QString &name : c.hiddenNames)
            EXPECT_EQ(shown(name), nullptr) << c.name << ": " << name.toStdString();
        if (!c.link)
            EXPECT_TRUE(requestsTo("GET", kLink).isEmpty()) << c.name;
        delete window.layout();
        delete panel;
        testsupport::runQueuedWork();
    }
}

// The search sends what was typed without its blanks and lists what CompanyCam found, with the
// address where there is one; a found project links the job to it, and the panel then shows
// the link; unlinking brings the search back.
TEST_F(CompanyCamPanel, LinksToAFoundProjectAndUnlinks)
{
    answer("GET", u"/api/v1/companycam/status"_s, reply(kConnected));
    answer("GET", kLink, reply(kNotLinked));
    answer("GET", u"/api/v1/companycam/projects"_s,
        reply(Json::array({ { { "id", "cc-42" }, { "name", "Maple St kitchen" },
                                { "address", "12 Maple St, Springfield" } },
            { { "id", "cc-43" }, { "name", "Maple St pantry" } } })));
    showPanel();
    ASSERT_TRUE(waitUntil([&] { return shown(u"companyCamSearch"_s) != nullptr; }));
    // Before a search there is no list to take room between the field and the create button.
    EXPECT_EQ(shown(u"companyCamFound"_s), nullptr);
    auto *field = shown<ui::TextField>(u"companyCamSearch"_s);
    field->lineEdit()->setFocus();
    QTest::keyClicks(field->lineEdit(), u"  Maple St  "_s);
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return shown(u"companyCamFound_cc-43"_s) != nullptr; }));
    EXPECT_NE(shown(u"companyCamFound"_s), nullptr);
    const auto searches = requestsTo("GET", u"/api/v1/companycam/projects"_s);
    ASSERT_EQ(searches.size(), 1);
    EXPECT_EQ(searches.first().query.queryItemValue(u"query"_s), u"Maple St"_s);
    auto *kitchen = shown<ui::ListTile>(u"companyCamFound_cc-42"_s);
    ASSERT_NE(kitchen, nullptr);
    EXPECT_EQ(kitchen->text(), u"Maple St kitchen"_s);
    EXPECT_EQ(kitchen->subtitle(), u"12 Maple St, Springfield"_s);
    EXPECT_EQ(shown<ui::ListTile>(u"companyCamFound_cc-43"_s)->subtitle(), QString());
    // The panel is taller than its rows: they keep their own height all the same.
    testsupport::settleLayouts();
    EXPECT_EQ(kitchen->height(), kitchen->heightForWidth(kitchen->width()));

    answer("POST", kLink, reply(kLinked));
    answer("GET", kLink, reply(kLinked));
    click(u"companyCamFound_cc-42"_s);
    ASSERT_TRUE(waitUntil([&] { return shown(u"companyCamPull"_s) != nullptr; }));
    testsupport::settleLayouts();
    auto *linked = shown<QWidget>(u"companyCamLinked"_s);
    EXPECT_EQ(linked->height(), linked->heightForWidth(linked->width()));
    const auto links = requestsTo("POST", kLink);
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links.first().json(), (Json { { "companycam_project_id", "cc-42" } }));

    answer("DELETE", kLink, reply(Json::object()));
    answer("GET", kLink, reply(kNotLinked));
    click(u"companyCamUnlink"_s);
    EXPECT_TRUE(waitUntil([&] { return shown(u"companyCamSearch"_s) != nullptr; }));
    EXPECT_EQ(requestsTo("DELETE", kLink).size(), 1);
}

// Making the project in CompanyCam is a link without a CompanyCam project.
TEST_F(CompanyCamPanel, CreatesTheProjectInCompanyCamByALinkWithoutOne)
{
    answer("GET", u"/api/v1/companycam/status"_s, reply(kConnected));
    answer("GET", kLink, reply(kNotLinked));
    answer("POST", kLink, reply(kLinked));
    showPanel();
    click(u"companyCamCreate"_s);
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("POST", kLink).isEmpty(); }));
    EXPECT_EQ(requestsTo("POST", kLink).first().json(), Json::object());
}

// While an action runs every button of the panel waits, the search field stays; the pull tells
// how many photos came, 0 as well; a failed pull is told and gives the buttons back.
TEST_F(CompanyCamPanel, PullTellsTheCountAndHoldsTheButtonsMeanwhile)
{
    answer("GET", u"/api/v1/companycam/status"_s, reply(kConnected));
    answer("GET", kLink, reply(kLinked));
    auto gate = std::make_shared<testsupport::ReplyGate>();
    answer("POST", kPull, reply(Json { { "imported", 0 } }).heldBy(gate));
    showPanel();
    click(u"companyCamPull"_s);
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("POST", kPull).isEmpty(); }));
    EXPECT_FALSE(shown<QAbstractButton>(u"companyCamPull"_s)->isEnabled());
    EXPECT_FALSE(shown<QAbstractButton>(u"companyCamUnlink"_s)->isEnabled());
    gate->open();
    EXPECT_TRUE(waitUntil([&] { return notice() == u"0 new photos in the job files"_s; }))
        << notice().toStdString();
    EXPECT_TRUE(waitUntil([&] {
        auto *pull = shown<QAbstractButton>(u"companyCamPull"_s);
        return pull && pull->isEnabled();
    }));

    answer("POST", kPull, reply({}, 502));
    click(u"companyCamPull"_s);
    EXPECT_TRUE(waitUntil([&] { return notice().contains(u"CompanyCam did not answer"_s); }))
        << notice().toStdString();
    EXPECT_TRUE(waitUntil([&] {
        auto *unlink = shown<QAbstractButton>(u"companyCamUnlink"_s);
        return unlink && unlink->isEnabled();
    }));
}

} // namespace companycampaneltest
