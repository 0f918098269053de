/*
 * Shows the client and account file views in a real window, fed by a running backend, and checks
 * what a user would see. The fixture creates one client; each test adds projects, files or an
 * account, shows a widget, waits for its data to load and then reads labels by object name.
 * Records are made before the widget is shown, so that its first load already finds them.
 */
#include "live_client.h"

#include "core/providers/http_client_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/files/project_files_section.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/clients/accounts/account_files_section.h"
#include "presentation/features/clients/client_files/client_files_screen.h"
#include "presentation/features/clients/client_page/client_files_section.h"
#include "presentation/features/clients/client_page/client_storage_card.h"

#include "support/wait.h"

#include "state/container.h"
#include "ui/expansion_tile.h"
#include "ui/list_tile.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

// The client files screen, the storage card and the client and account file sections over the
// application's own client against the stand-in.
namespace clientfilesendtoend {

using backendtest::Json;

class ClientFilesEndToEnd : public backendtest::LiveClientTest {
protected:
    // The overrides come before any test body, so each widget built from the container reaches the
    // backend through the fixture's client.
    ClientFilesEndToEnd()
    {
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWithValue(httpClientProvider, live);
        client = idOf(
            backend.json("POST", u"/clients"_s, Json { { "name", "Rita Lopes" } }, ownerToken));
        window.resize(900, 700);
        (void)new QVBoxLayout(&window);
    }

    // Accepts both kinds of id: a string is kept as it is, and a number such as 42 becomes "42".
    static QString idOf(const backendtest::Reply &reply)
    {
        const Json id = reply.data()["id"];
        return id.is_string() ? QString::fromStdString(id.get<std::string>())
                              : QString::number(id.get<std::int64_t>());
    }

    // The extra fields go in first, so title and client_id win if both name the same key.
    QString projectOfClient(const std::string &title, const Json &extra = Json::object())
    {
        Json body = extra;
        body["title"] = title;
        body["client_id"] = client.toStdString();
        return idOf(backend.json("POST", u"/projects"_s, body, ownerToken));
    }

    // The files must be stored before a screen counts them. A failed ASSERT here is recorded but
    // returns from this method only.
    void upload(const QString &project, const QList<backendtest::FilePart> &files)
    {
        ASSERT_EQ(
            backend.form(u"/projects/"_s + project + u"/files"_s, {}, files, ownerToken).status,
            200);
    }

    // The layout hands the widget to the window, which then deletes it. A second call adds below
    // the first widget and does not replace it.
    void show(QWidget *shown)
    {
        window.layout()->addWidget(shown);
        window.show();
    }

    // Treats a hidden widget like a missing one, so nullptr means that the user cannot see it.
    // Nothing is found until the window is shown.
    template <typename T> T *find(const QString &name)
    {
        T *found = window.findChild<T *>(name);
        return found && found->isVisible() ? found : nullptr;
    }

    QString client;
    QWidget window;
    // Comes after the window so that it is destroyed before it. The fixed locale keeps the
    // expected English texts independent of the machine's settings.
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
};

TEST_F(ClientFilesEndToEnd, TheScreenGroupsTheFilesOfEachProjectUnderTheirTotal)
{
    const QString kitchen = projectOfClient("Kitchen");
    // This project gets no files and must stay out of the count: two files in one project, not
    // two.
    projectOfClient("Laundry");
    upload(kitchen,
        { { u"files[]"_s, u"plan.txt"_s, "text/plain", "walls" },
            { u"files[]"_s, u"notes.txt"_s, "text/plain", "doors" } });

    show(new ClientFilesScreen(container, client));
    ASSERT_TRUE(waitUntil([&] { return find<QLabel>(u"clientFilesCounts"_s) != nullptr; }));
    EXPECT_EQ(find<QLabel>(u"clientFilesCounts"_s)->text(), u"2 files in 1 projects"_s);
    // "walls" and "doors" are five bytes each, which makes 10 B.
    EXPECT_EQ(find<QLabel>(u"clientFilesSize"_s)->text(), u"10 B"_s);
    auto *group = find<QWidget>(u"clientFilesProject_"_s + kitchen);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->findChild<ui::ListTile *>()->text(), u"Kitchen"_s);
}

TEST_F(ClientFilesEndToEnd, AClientWithoutFilesShowsTheEmptyViewAndAQuietStorageCard)
{
    // The client does have a project, so the empty view must follow from the lack of files.
    projectOfClient("Kitchen");
    show(new ClientFilesScreen(container, client));
    ASSERT_TRUE(waitUntil([&] { return find<EmptyState>(u"clientFilesEmpty"_s) != nullptr; }));

    // The card joins the empty screen in the same window; their object names differ, so the
    // lookups do not mix them up.
    show(new ClientStorageCard(container, client));
    ASSERT_TRUE(waitUntil([&] { return find<QLabel>(u"clientStorageNoFiles"_s) != nullptr; }));
    EXPECT_EQ(find<QLabel>(u"clientStorageSize"_s)->text(), u"0 B"_s);
    EXPECT_NE(find<QWidget>(u"clientStorageLevel_cloud_queue"_s), nullptr);
    // Passes if the row is absent or merely hidden.
    EXPECT_EQ(find<QWidget>(u"clientStorageFiles"_s), nullptr);
}

TEST_F(ClientFilesEndToEnd, TheStorageCardCountsFilesByTypeAndOpensOnATap)
{
    const QString kitchen = projectOfClient("Kitchen");
    upload(kitchen, { { u"files[]"_s, u"plan.txt"_s, "text/plain", "walls" } });
    int taps = 0;
    show(new ClientStorageCard(container, client, [&taps] { ++taps; }));
    ASSERT_TRUE(waitUntil([&] { return find<QWidget>(u"clientStorageFiles"_s) != nullptr; }));
    EXPECT_NE(find<QWidget>(u"clientStorageLevel_cloud_done"_s), nullptr);
    QStringList chips;
    // Collects the text of all chips, so an extra type would fail the comparison too. The
    // text/plain file counts as a document.
    for (auto *chip : window.findChildren<QLabel *>(u"clientStorageTypeText"_s))
        chips.append(chip->text());
    EXPECT_EQ(chips, QStringList { u"1 documents"_s });
    QTest::mouseClick(window.findChild<ClientStorageCard *>(), Qt::LeftButton);
    EXPECT_EQ(taps, 1);
}

TEST_F(ClientFilesEndToEnd, TheClientSectionOffersItsDocumentsThenEachProjectByCodeAndTitle)
{
    projectOfClient("Kitchen", Json { { "code", "P-104" } });
    // The last argument comes back as canEdit in the browser's inputs, checked at the end.
    auto *section = new ClientFilesSection(container, client, false);
    show(section);
    ASSERT_TRUE(waitUntil([&] {
        auto *browser = section->findChild<ProjectFilesSection *>();
        // Waiting for the browser alone is not enough, since the checks below read a second scope:
        // the client's own files first, then the one project.
        return browser && browser->inputs().scopes.size() == 2;
    }));
    const auto scopes = section->findChild<ProjectFilesSection *>()->inputs().scopes;
    EXPECT_EQ(scopes[0].label, u"Client Files"_s);
    EXPECT_EQ(scopes[0].clientId, client);
    // Only the code and its separator are compared, because the rest of the label is not pinned
    // down here.
    EXPECT_TRUE(scopes[1].label.startsWith(u"P-104 · "_s)) << scopes[1].label.toStdString();
    EXPECT_FALSE(section->findChild<ProjectFilesSection *>()->inputs().canEdit);
}

TEST_F(ClientFilesEndToEnd, AnAccountWithoutProjectsStillOffersItsOwnDocuments)
{
    const QString account = idOf(
        backend.json("POST", u"/accounts"_s, Json { { "name", "Oak Builders" } }, ownerToken));
    show(new AccountFilesSection(container, account));
    // The notice about projects and the account's own browser must be visible together: having no
    // projects does not take the documents away.
    ASSERT_TRUE(waitUntil([&] { return find<QLabel>(u"accountProjectFilesEmpty"_s) != nullptr; }));
    EXPECT_EQ(find<QLabel>(u"accountProjectFilesEmpty"_s)->text(), u"No projects"_s);
    EXPECT_NE(find<ProjectFilesSection>(u"accountFiles"_s), nullptr);
}

TEST_F(ClientFilesEndToEnd, AnAccountProjectMakesItsBrowserOnlyWhenUnfolded)
{
    const QString account = idOf(
        backend.json("POST", u"/accounts"_s, Json { { "name", "Oak Builders" } }, ownerToken));
    // The project belongs to the client and the account at once; the account link is what brings
    // it into this section.
    const QString project = projectOfClient(
        "Kitchen", Json { { "account_id", account.toStdString() }, { "code", "P-210" } });
    show(new AccountFilesSection(container, account));
    const QString name = u"accountProjectFiles_"_s + project;
    ASSERT_TRUE(waitUntil([&] { return find<ui::ExpansionTile>(name) != nullptr; }));
    auto *tile = find<ui::ExpansionTile>(name);
    // Checked before the click, so that the browser found afterwards must have been made by
    // unfolding.
    EXPECT_EQ(tile->findChild<ProjectFilesSection *>(), nullptr);
    // The code sits in its badge, the title beside it; a click on the title unfolds the tile.
    ASSERT_NE(tile->header()->findChild<ProjectCodeBadge *>(), nullptr);
    auto *title = tile->header()->findChild<QLabel *>(u"accountProjectTitle"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), u"Kitchen"_s);
    QTest::mouseClick(title, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return tile->findChild<ProjectFilesSection *>() != nullptr; }));
    // The new browser must be bound to this tile's project.
    EXPECT_EQ(tile->findChild<ProjectFilesSection *>()->inputs().projectId, project);
}

} // namespace clientfilesendtoend
