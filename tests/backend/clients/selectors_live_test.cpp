/*
 * Shows the selector widgets in a window, clicks and types into the searchable ones, and compares
 * what they list with records created beforehand through the same provider container. The fixture
 * gives that container the test client and company, its helpers create records and place widgets,
 * and one of them turns an open sheet into plain strings. The lists fill some time after a widget
 * is used, so a test waits for the rows it expects before it checks them.
 */
#include "live_client.h"

#include "core/providers/http_client_provider.h"
#include "presentation/common/clients/accounts_notifier.h"
#include "presentation/common/clients/client_selector_field.h"
#include "presentation/common/clients/clients_notifier.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/projects/project_selector_field.h"
#include "presentation/common/projects/projects_notifier.h"
#include "presentation/common/projects/projects_provider.h"
#include "presentation/common/team/team_member_selector_field.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/fields/searchable_bottom_sheet.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"

#include "support/wait.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

// The selectors typed into and clicked against the stand-in: the search runs on the server.
namespace selectorslive {

class SelectorsLive : public backendtest::LiveClientTest {
protected:
    SelectorsLive()
    {
        // Both overrides are in place before a test reads a provider, so the records made by the
        // helpers and the lists shown by the widgets go through one client and one company.
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWith(currentCompanyIdProvider,
            [company = companyId](state::Ref &) { return std::optional<QString>(company); });
        // The window owns this layout, and a widget added to it becomes the window's child, so the
        // raw pointers in the tests are not deleted by hand.
        column = new QVBoxLayout(&window);
        window.resize(560, 760);
    }

    Client newClient(const QString &name)
    {
        NewClient client;
        client.fields.name = name;
        return awaitTask(container.notifier(clientWritesProvider)->createClient(client));
    }
    void newProject(const QString &clientId, const QString &title)
    {
        NewProject draft;
        draft.clientId = clientId;
        draft.fields.title = title;
        awaitTask(container.notifier(projectsProvider)->createProject(draft));
    }
    template <typename W> W *place(W *widget)
    {
        column->addWidget(widget);
        window.show();
        return widget;
    }
    // The names shown by the sheet's rows, headings included.
    static QStringList rows(SearchableBottomSheet *sheet)
    {
        QStringList names;
        QListWidget *list = sheet->list();
        // A hidden list counts as no rows, so a wait on the number of rows cannot be met by
        // entries that are not on display.
        if (list->isHidden())
            return names;
        for (int i = 0; i < list->count(); ++i) {
            QWidget *view = list->itemWidget(list->item(i));
            if (view == nullptr) {
                names.append(list->item(i)->text());
                continue;
            }
            // Names come from the label's tool tip, not its text. A row widget holding none of
            // these labels adds nothing, so the result can be shorter than the list.
            for (const char *name : { "clientName", "accountName", "projectTitle" }) {
                if (auto *label = view->findChild<QLabel *>(QString::fromLatin1(name)))
                    names.append(label->toolTip());
            }
        }
        return names;
    }

    QWidget window;
    QVBoxLayout *column = nullptr;
};

TEST_F(SelectorsLive, ClientSearchFindsWhatTheServerMatchesAndAccountsAreFilteredHere)
{
    newClient(u"Ana Souza"_s);
    newClient(u"Bruno Lima"_s);
    NewAccount account;
    account.fields.name = u"Lima Builders"_s;
    awaitTask(container.notifier(accountsProvider)->createAccount(account));
    std::optional<Client> picked;
    auto *field = place(new ClientSelectorField(container, AppLocalizations(u"en"_s),
        { .onChanged = [&picked](const std::optional<Client> &c) { picked = c; },
            .includeAccounts = true }));
    QTest::mouseClick(field->field(), Qt::LeftButton, {}, QPoint(60, 28));
    SearchableBottomSheet *sheet = field->field()->sheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return rows(sheet).size() == 5; }, std::chrono::seconds(10)));
    EXPECT_EQ(rows(sheet),
        QStringList(
            { u"Accounts"_s, u"Lima Builders"_s, u"Clients"_s, u"Ana Souza"_s, u"Bruno Lima"_s }));

    QTest::keyClicks(sheet->searchBox(), u"LIMA"_s);
    // Typed in capitals, the search still matches Lima Builders and Bruno Lima. With the two
    // headings that makes four rows. The name is checked too, so a list that merely has four rows
    // does not end the wait.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return rows(sheet).size() == 4 && rows(sheet).contains(u"Bruno Lima"_s); },
        std::chrono::seconds(10)));
    EXPECT_EQ(rows(sheet),
        QStringList({ u"Accounts"_s, u"Lima Builders"_s, u"Clients"_s, u"Bruno Lima"_s }));
    QListWidget *list = sheet->list();
    // Headings take up rows as well, so Bruno Lima is at index 3, after Accounts, Lima Builders
    // and Clients. The rectangle is in viewport coordinates, which is why the click goes to the
    // viewport and not to the list.
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
    // Nothing waits here, so the callback has to run within the click itself.
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->name, u"Bruno Lima"_s);
}

TEST_F(SelectorsLive, ProjectPickerListsOnlyTheClientsProjects)
{
    const Client ana = newClient(u"Ana Souza"_s);
    const Client bruno = newClient(u"Bruno Lima"_s);
    newProject(ana.id, u"Oak kitchen"_s);
    newProject(bruno.id, u"Walnut bar"_s);
    auto *field = place(new ProjectSelectorField(container, AppLocalizations(u"en"_s),
        { .onChanged = [](const std::optional<Project> &) {}, .clientId = ana.id }));
    QTest::mouseClick(field->field(), Qt::LeftButton, {}, QPoint(60, 28));
    SearchableBottomSheet *sheet = field->field()->sheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return !rows(sheet).isEmpty(); }, std::chrono::seconds(10)));
    ASSERT_EQ(rows(sheet).size(), 1);
    // Only the end of the tool tip is compared, so text in front of the title is allowed.
    EXPECT_TRUE(rows(sheet).first().endsWith(u"Oak kitchen"_s))
        << rows(sheet).first().toStdString();
}

TEST_F(SelectorsLive, TeamMemberFieldListsTheCompanysOwner)
{
    auto *field = place(new TeamMemberSelectorField(container, AppLocalizations(u"en"_s),
        { .companyId = companyId, .onChanged = [](const std::optional<QString> &) {} }));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return field->dropdown() != nullptr; }, std::chrono::seconds(10)));
    ASSERT_EQ(field->dropdown()->items().size(), 1);
    EXPECT_EQ(field->dropdown()->items().first().text, u"Tester"_s);
}

} // namespace selectorslive
