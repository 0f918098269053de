/*
 * Checks which entries a client's menu offers, and in which order, for different contact details,
 * permissions and QuickBooks states. Each case compares the whole list of entry values, dividers
 * included, so an entry too many, one missing or one out of place fails it. A separate test looks
 * at how the delete entry is drawn.
 */
#include "presentation/features/clients/client_list/client_row_actions.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace clientrowactionstest {

// The client's details and the menu's context, with the entries expected from top to bottom.
struct MenuCase {
    const char *name;
    std::optional<QString> phone;
    std::optional<QString> email;
    std::optional<QString> quickBooksId;
    ClientMenuContext context;
    QStringList values; // "-" for a divider
};

class ClientMenu : public testing::TestWithParam<MenuCase> { };

// An entry with an empty value is a divider. It is written as "-" so that the position of the
// dividers is compared too.
TEST_P(ClientMenu, OffersWhatApplies)
{
    Client client;
    client.phone = GetParam().phone;
    client.email = GetParam().email;
    client.quickbooksCustomerId = GetParam().quickBooksId;
    QStringList values;
    for (const ClientMenuEntry &entry :
        clientMenuEntries(AppLocalizations(u"en"_s), client, GetParam().context))
        values.append(entry.value.isEmpty() ? u"-"_s : entry.value);
    EXPECT_EQ(values, GetParam().values);
}

// QuickBooks entries need a connection: an unlinked client is then offered link and create, a
// linked one sync. Without a connection even a linked client gets none, and their divider goes as
// well.
INSTANTIATE_TEST_SUITE_P(Clients, ClientMenu,
    testing::Values(MenuCase { "bare", std::nullopt, std::nullopt, std::nullopt, {},
                        { u"view"_s, u"edit"_s, u"-"_s, u"projects"_s, u"new_project"_s, u"-"_s,
                            u"create_account"_s } },
        // An empty phone still counts as a phone.
        MenuCase { "empty_phone_and_tabs", u""_s, u"a@b.io"_s, std::nullopt, { .tabsFit = true },
            { u"view"_s, u"view_tab"_s, u"edit"_s, u"call"_s, u"email"_s, u"-"_s, u"projects"_s,
                u"new_project"_s, u"-"_s, u"create_account"_s } },
        MenuCase { "unlinked_with_quickbooks", std::nullopt, std::nullopt, std::nullopt,
            { .quickBooksConnected = true },
            { u"view"_s, u"edit"_s, u"-"_s, u"projects"_s, u"new_project"_s, u"-"_s,
                u"create_account"_s, u"-"_s, u"link_quickbooks"_s, u"create_quickbooks"_s } },
        MenuCase { "linked_may_delete", std::nullopt, std::nullopt, u"58"_s,
            { .quickBooksConnected = true, .mayDelete = true },
            { u"view"_s, u"edit"_s, u"-"_s, u"projects"_s, u"new_project"_s, u"-"_s,
                u"create_account"_s, u"-"_s, u"sync_quickbooks"_s, u"-"_s, u"delete"_s } },
        MenuCase { "linked_without_connection", std::nullopt, std::nullopt, u"58"_s,
            { .mayDelete = true },
            { u"view"_s, u"edit"_s, u"-"_s, u"projects"_s, u"new_project"_s, u"-"_s,
                u"create_account"_s, u"-"_s, u"delete"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

// Looks at the last entry because delete closes the menu when it is allowed. Without `mayDelete`
// the last entry would be another one.
TEST(ClientMenu, DrawsDeleteAsDestructive)
{
    const QList<ClientMenuEntry> entries
        = clientMenuEntries(AppLocalizations(u"en"_s), Client {}, { .mayDelete = true });
    EXPECT_TRUE(entries.last().destructive);
    EXPECT_EQ(entries.last().label, u"Delete"_s);
}

} // namespace clientrowactionstest
