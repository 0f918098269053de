/*
 * Checks the trash against a signed-in backend instead of scripted replies: a client is created,
 * deleted, restored and looked for in the lists. The other tests check which tab the trash opens
 * on, from the link's query or from a list's header action. Replies arrive asynchronously, so the
 * steps wait on visible widgets before they go on.
 */
#include "trash_fixture.h"

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"

#include "support/wait.h"

#include "ui/buttons/button.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace trashrestoretest {

using testsupport::waitUntil;
using trashtest::Json;
using trashtest::TrashTest;

class TrashRestore : public TrashTest {
protected:
    /// Whether a shown label reads `text`.
    [[nodiscard]] bool showsText(const QString &text) const
    {
        // Hidden labels are skipped, because a page that is built but not shown can still hold the
        // text.
        const auto labels = window->findChildren<QLabel *>();
        return std::ranges::any_of(labels,
            [&](const QLabel *label) { return label->isVisible() && label->text() == text; });
    }
};

// A client deleted from the list is restored from the trash after the question and is back in
// the clients list; the count of the trash follows.
TEST_F(TrashRestore, ADeletedClientIsRestoredAndBackInTheClientsList)
{
    signInToBackend(true);
    // This client is never deleted. Once its name shows, the list has loaded, and only then does
    // the absence of the other client mean anything.
    const QString kept = postedId(u"/clients"_s, Json { { "name", "Marcenaria São Bento" } });
    const QString client = postedId(
        u"/clients"_s, Json { { "name", "Cozinhas Álvares" }, { "email", "obra@alvares.com.br" } });
    // Awaited so that the deletion is finished before the clients list is opened.
    testsupport::awaitTask(
        container.read(apiClientProvider)->deleteRequest(u"/clients/"_s + client));
    ASSERT_FALSE(kept.isEmpty());

    open(locationOf(routeids::clients), QLocale(QLocale::English), QSize(520, 900));
    ASSERT_TRUE(waitUntil([this] { return showsText(u"Marcenaria São Bento"_s); }));
    EXPECT_FALSE(showsText(u"Cozinhas Álvares"_s));

    open(locationOf(routeids::trash), QLocale(QLocale::English), QSize(520, 900));
    QWidget *card = shown<QWidget>(u"trashItem_"_s + client);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(showsText(u"Cozinhas Álvares"_s));
    ASSERT_TRUE(waitUntil([this] { return strip()->countText(0) == u"1"_s; }));
    confirm([&] { click(card->findChild<QAbstractButton *>(u"trashItemRestore"_s)); }, true);
    ASSERT_TRUE(waitForNoticeContaining(u"Restored successfully"_s)) << notice().toStdString();
    ASSERT_TRUE(waitUntil([&] { return !shownItems().contains(client); }));
    // A count that falls from 1 to zero leaves an empty text, not "0".
    ASSERT_TRUE(waitUntil([this] { return strip()->countText(0).isEmpty(); }));
    EXPECT_NE(shown<QWidget>(u"trashList_clientsEmpty"_s), nullptr);

    // Navigates with the running router instead of opening the page anew, so the list has to show
    // the restored client within the same session.
    appRouter->go(locationOf(routeids::clients));
    EXPECT_TRUE(waitUntil([this] { return showsText(u"Cozinhas Álvares"_s); }));
}

// `?tab=quotes` opens on the quotes, and only that tab asks for its list.
TEST_F(TrashRestore, TheTabOfTheLinkIsTheOneShown)
{
    signInToBackend(true);
    open(locationOf(routeids::trash) + u"?tab=quotes"_s, QLocale(QLocale::English),
        QSize(1280, 900));
    ASSERT_NE(shown<QWidget>(u"trashTabView_quotes"_s), nullptr);
    EXPECT_EQ(strip()->currentIndex(), 2);
    EXPECT_NE(shown<QWidget>(u"trashList_quotesEmpty"_s), nullptr);
    // The clients view must not exist at all, not merely be hidden: a tab's view is built when the
    // tab is first shown.
    EXPECT_EQ(window->findChild<QWidget *>(u"trashTabView_clients"_s), nullptr);

    click(strip()->tab(0));
    ASSERT_NE(shown<QWidget>(u"trashTabView_clients"_s), nullptr);
    // The quotes view is kept after the switch and only hidden, which is why the lookup can be
    // dereferenced.
    EXPECT_FALSE(window->findChild<QWidget *>(u"trashTabView_quotes"_s)->isVisible());
}

// The name is also part of widget names: "quotes" leads to "quotesSearchToggle" and
// "trashTabView_quotes", so it must match them exactly.
struct LinkCase {
    const char *name;
    RouteId list;
    const char *action; // the trash action of the list's header
    int tab;
    bool closeSearch = false;
};

// The lists' trash actions open the trash on their own kind's tab.
TEST_F(TrashRestore, EachListsTrashLinkLandsOnItsTab)
{
    const LinkCase cases[] {
        { "quotes", routeids::quotes, "quotesViewTrash", 2, true },
        { "projects", routeids::projects, "projectsViewTrash", 1 },
        { "orders", routeids::orders, "ordersViewTrash", 3 },
        { "invoices", routeids::invoices, "invoicesViewTrash", 4 },
    };
    signInToBackend(true);
    for (const LinkCase &c : cases) {
        SCOPED_TRACE(c.name);
        open(locationOf(c.list), QLocale(QLocale::English), QSize(1280, 900));
        // A list whose search is open shows its other actions once the search is closed.
        if (QWidget *toggle
            = window->findChild<QWidget *>(QString::fromLatin1(c.name) + u"SearchToggle"_s);
            toggle && c.closeSearch)
            click(toggle);
        QWidget *action = shown<QWidget>(QString::fromLatin1(c.action));
        ASSERT_NE(action, nullptr);
        auto *button = qobject_cast<QAbstractButton *>(action);
        // The named widget may be the button itself or a container around it; if neither yields a
        // button, click fails the test on null.
        if (!button)
            button = action->findChild<QAbstractButton *>();
        click(button);
        // The strip is looked up anew on each poll and is null until the trash page exists, so
        // null is tested before visibility.
        ASSERT_TRUE(waitUntil([this] { return strip() && strip()->isVisible(); }))
            << location().toStdString();
        EXPECT_EQ(strip()->currentIndex(), c.tab);
        EXPECT_NE(shown<QWidget>(u"trashTabView_"_s + QString::fromLatin1(c.name)), nullptr);
    }
}

} // namespace trashrestoretest
