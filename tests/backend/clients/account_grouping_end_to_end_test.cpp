/*
 * Drives the account grouping page with real mouse clicks and checks the outcome in the backend it
 * talks to. The fixture stores two clients of one domain before it builds the page, so the first
 * load already has a suggestion to show. Loading and saving finish later than the call that starts
 * them, so the tests wait for a widget to appear before they go on.
 */
#include "live_client.h"
#include "render_each_look.h"

#include "core/providers/http_client_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/clients/accounts/account_grouping_screen.h"

#include "support/wait.h"

#include "state/container.h"
#include "ui/buttons/button.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

// Grouping clients into accounts over the application's own client against the stand-in.
namespace accountgroupingendtoend {

using backendtest::Json;

class AccountGroupingEndToEnd : public backendtest::LiveClientTest {
protected:
    AccountGroupingEndToEnd()
    {
        // Both providers are replaced before the page is built, so that it does not pick up the
        // defaults.
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWithValue(httpClientProvider, live);
        for (const char *email : { "ana@oakbuild.com", "rui@oakbuild.com" })
            backend.json("POST", u"/clients"_s,
                Json { { "name", std::string(email).substr(0, 3) }, { "email", email } },
                ownerToken);
        window.resize(900, 700);
        screen = new AccountGroupingScreen(container, &window);
        (new QVBoxLayout(&window))->addWidget(screen);
        window.show();
    }

    // Gives null for a hidden widget as well as a missing one, which lets waitUntil poll it. A
    // widget counts as visible only once its window is shown.
    template <typename T> T *find(const QString &name)
    {
        T *found = screen->findChild<T *>(name);
        return found && found->isVisible() ? found : nullptr;
    }

    QWidget window;
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
    AccountGroupingScreen *screen = nullptr;
};

TEST_F(AccountGroupingEndToEnd, TwoClientsOfOneDomainBecomeOneNewAccount)
{
    ASSERT_TRUE(
        waitUntil([&] { return find<QWidget>(u"groupingCard_oakbuild.com"_s) != nullptr; }));
    QWidget *card = find<QWidget>(u"groupingCard_oakbuild.com"_s);
    EXPECT_EQ(card->findChild<QLabel *>(u"groupingDomain"_s)->text(), u"oakbuild.com · 2"_s);
    QTest::mouseClick(card->findChild<ui::Button *>(u"groupingCreate"_s), Qt::LeftButton);
    // The empty state is the sign that the grouping has gone through; asking the backend right
    // after the click could be too early.
    ASSERT_TRUE(waitUntil([&] { return find<EmptyState>(u"groupingNone"_s) != nullptr; }));

    const Json accounts = backend.get(u"/accounts"_s, ownerToken).data();
    ASSERT_EQ(accounts.size(), 1u);
    const Json clients = backend.get(u"/clients"_s, ownerToken).data();
    // The null default makes a missing account_id fail just like a null one.
    for (const Json &client : clients)
        EXPECT_FALSE(client.value("account_id", Json()).is_null()) << client.dump();
}

TEST_F(AccountGroupingEndToEnd, TheSuggestionsReadInEachLanguage)
{
    for (const QLocale &locale : backendtest::shippedLanguages()) {
        SCOPED_TRACE(locale.name().toStdString());
        language.setLocale(locale);
        // The page is built again after the language is set. Assigning the new one to screen
        // matters, as find() searches through that pointer.
        delete screen;
        screen = new AccountGroupingScreen(container, &window);
        window.layout()->addWidget(screen);
        ASSERT_TRUE(
            waitUntil([&] { return find<QWidget>(u"groupingCard_oakbuild.com"_s) != nullptr; }));
        backendtest::renderBothThemes(window, u"account_grouping_"_s + locale.name());
    }
}

} // namespace accountgroupingendtoend
