/*
 * Exercises the messages page from the outside: tabs, search, swipe to archive, marking read,
 * starting a group, and the ways in from the sidebar and the drawer. The fixture makes the
 * accounts, and each test seeds the chats it needs over HTTP before it opens the page, so the
 * chats are there when the page loads. Tests then click, type or swipe on the widgets and poll
 * until the visible tiles match, because replies arrive later. Several checks go on to ask the
 * backend what it stored. One test of the tab row stands alone, without a backend or an account.
 */
#include "presentation/common/navigation/chat_sheets_provider.h"
#include "presentation/common/widgets/rows/swipe_to_delete_row.h"
#include "presentation/common/widgets/status/pulsing_unread_badge.h"
#include "presentation/features/dashboard/navigation/dashboard_drawer.h"
#include "presentation/features/dashboard/navigation/sidebar_menu_tile.h"
#include "presentation/features/messages/conversations/conversations_screen.h"
#include "presentation/features/messages/conversations/conversations_tab.h"
#include "presentation/features/messages/conversations/conversations_tab_row.h"
#include "presentation/features/messages/list/conversation_tile.h"
#include "presentation/features/messages/list/conversations_list.h"
#include "presentation/features/messages/new_conversation/new_team_conversation_sheet.h"

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"

#include "../../common/navigation/recording_chat_sheets.h"
#include "../auth/screens/auth_screen_fixture.h"

#include "support/cut_labels.h"
#include "support/sheet_cut_off.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::waitUntil;
using Json = nlohmann::ordered_json;

namespace {

// Ana's shop on the stand-in: Bruno wrote to her and started the install crew's group with
// Carla, a client asked about the Moreno kitchen through the portal, the Elm shop wrote from its
// company, and a visitor of the shop's website asked about quartz tops.
class ConversationsScreenTest : public authtest::AuthScreenTest {
protected:
    // Leaves the signed-in session with Ana; the other people act through tokens of their own and
    // never log in on the container.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        const auto &user = *container.read(authProvider).user;
        ana = user.id;
        company = user.company->id;
        const auto api = container.read(apiClientProvider);
        const QString team = u"/companies/"_s + company + u"/team"_s;
        // The first entry spells out std::tuple so that the list has a type; the braced entry
        // after it is converted to that type.
        for (const auto &[name, email, role] :
            { std::tuple { "Bruno Lima", "bruno@shop.com", "sales" },
                { "Carla Dias", "carla@shop.com", "fabricator" } })
            awaitTask(api->post(team + u"/create-with-user"_s,
                Json { { "name", name }, { "email", email }, { "password", "long enough 1" },
                    { "role", role } }));
        // Bruno is kept as a token because he sends messages, Carla as an id because she is only
        // named as a member. The accounts must exist before either login.
        bruno = tokenOf("bruno@shop.com", "long enough 1");
        carla = userIdOf(tokenOf("carla@shop.com", "long enough 1"));
    }

    // Logs in by a plain request rather than through the auth provider, so the container's own
    // session is untouched.
    QString tokenOf(const char *email, const char *password)
    {
        const Json signedIn = sendToBackend(
            "POST", u"/auth/login"_s, Json { { "email", email }, { "password", password } }, {});
        return QString::fromStdString(signedIn["data"]["token"].get<std::string>());
    }

    QString userIdOf(const QString &token)
    {
        const Json me = sendToBackend("GET", u"/auth/user"_s, Json::object(), token);
        // Strips the quotes that dump puts around a string id, so a number and a string both give
        // bare digits.
        return QString::fromStdString(me["data"]["user"]["id"].dump()).remove(u'"');
    }

    static std::string number(const QString &id) { return id.toStdString(); }

    // Bruno writes to Ana, and starts the crew's group with her and Carla.
    void seedTeamChats()
    {
        // Both requests go out as Bruno, so Ana is the receiver and the two chats count as unread
        // for her. The tab counts and the mark-all test rest on that.
        sendAs(bruno, u"/conversations"_s,
            Json { { "user_id", ana.toLongLong() },
                { "message", "The 36 in. base cabinets arrived" }, { "type", "internal" } });
        sendAs(bruno, u"/conversations/group"_s,
            Json { { "user_ids", { ana.toLongLong(), carla.toLongLong() } },
                { "name", "Install crew" }, { "message", "Crew leaves at 7, 3 vans" } });
    }

    // Adds three chats from outside the team: one about a project, one from another company and
    // one from a website visitor. It contains fatal assertions, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void seedOutsideChats()
    {
        const auto api = container.read(apiClientProvider);
        // The order matters: the project needs the client's id, and the portal message needs the
        // project's id and the client's link.
        const QString client = postedId(
            u"/clients"_s, Json { { "name", "Ash Moreno" }, { "email", "ash@client.test" } });
        const QString project = postedId(u"/projects"_s,
            Json { { "title", "Moreno kitchen" }, { "client_id", client.toStdString() } });
        const Json link = awaitTask(api->post(u"/clients/"_s + client + u"/generate-magic-link"_s))
                              .data["data"];
        // Section -1 is what follows the last slash, so a link ending in portal/abc gives abc.
        const QString portal
            = QString::fromStdString(link["url"].get<std::string>()).section(u'/', -1);
        // Sent without a user's token: the piece cut from the link stands in the path instead.
        sendToBackend("POST", u"/portal/magic/"_s + portal + u"/messages"_s,
            Json { { "project_id", project.toStdString() },
                { "content", "Can the install be on Tuesday?" } },
            {});

        ASSERT_LT(postToBackend(u"/auth/register"_s,
                      Json { { "name", "Cid Elm" }, { "email", "cid@elm.test" },
                          { "password", "correct horse" },
                          { "password_confirmation", "correct horse" } }),
            300);
        // The address is confirmed between registering and the first login below.
        ASSERT_NO_FATAL_FAILURE(followVerificationLink(u"cid@elm.test"_s));
        const QString cid = tokenOf("cid@elm.test", "correct horse");
        sendAs(cid, u"/companies"_s, Json { { "name", "Elm Cabinets" } });
        // Cid logs in a second time, so the message goes out with a token issued after his company
        // was made.
        sendAs(tokenOf("cid@elm.test", "correct horse"), u"/conversations"_s,
            Json { { "type", "external" }, { "company_id", company.toLongLong() },
                { "message", "Can you quote 12 walnut fronts?" } });

        // The chat widget is switched on before the visitor writes through it.
        awaitTask(api->put(
            u"/companies/"_s + company + u"/settings/chat-widget"_s, Json { { "enabled", true } }));
        // The page address carries a scheme and a query and the locale is in lower case; the chip
        // checks expect the first two gone and the locale in capitals.
        sendToBackend("POST", u"/chat-widget/"_s + company + u"/messages"_s,
            Json { { "content", "Do you fit quartz tops?" },
                { "visitor",
                    { { "visitor_name", "Lee" }, { "visitor_email", "lee@visitor.test" },
                        { "page_url", "https://oak.example/kitchens/quartz?utm=ad" },
                        { "locale", "en-gb" } } } },
            {});
    }

    ConversationsScreen *openMessages(QSize size, const QLocale &locale = QLocale(QLocale::English))
    {
        // A test may call this again with another size or language; widget pointers from before
        // should be looked up anew.
        open(u"/messages"_s, locale, size);
        auto *screen = window->findChild<ConversationsScreen *>();
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    // The tiles of the list shown now.
    QList<ConversationTile *> shownTiles() const
    {
        // The window holds more than one list, and only the visible one counts. Just the tiles
        // already built are found, which in a long list is fewer than its chats.
        QList<ConversationTile *> shown;
        for (auto *list : window->findChildren<ConversationsList *>()) {
            if (list->isVisible())
                shown += list->findChildren<ConversationTile *>();
        }
        return shown;
    }

    QStringList shownTitles() const
    {
        QStringList titles;
        for (ConversationTile *tile : shownTiles()) {
            // Passes over tiles that are hidden inside the list, so that only what a user could
            // see is compared.
            if (tile->isVisibleTo(window))
                titles.append(tile->findChild<QLabel *>(u"conversationTileTitle"_s)->text());
        }
        // Sorted, so the checks do not depend on the order of the list; expected titles must
        // therefore be written in alphabetical order.
        titles.sort();
        return titles;
    }

    void clickTab(int index)
    {
        // Tabs are found by index in their object name. As the tests use them, 0 holds all chats,
        // 1 the project's, 2 the team's and 3 the website's.
        QTest::mouseClick(
            find<QAbstractButton>(("conversationsTab_" + std::to_string(index)).c_str()),
            Qt::LeftButton);
    }

    static void swipeAway(QWidget *tile)
    {
        // The drag starts 10 px inside the right edge and runs left over 80% of the width. On a
        // tile 400 wide it goes from x 390 to x 70, in ten moves of 32.
        const QPointF start(tile->width() - 10, tile->height() / 2.0);
        const auto send = [tile](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
            QMouseEvent event(
                type, at, tile->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            // Sent straight to the tile, so the drag reaches it whatever child lies under the
            // point.
            QApplication::sendEvent(tile, &event);
        };
        send(QEvent::MouseButtonPress, start, Qt::LeftButton);
        // Moves in small steps between press and release, as a hand would, instead of one jump.
        for (int step = 1; step <= 10; ++step)
            send(QEvent::MouseMove, start - QPointF(tile->width() * 0.8 * step / 10.0, 0),
                Qt::LeftButton);
        // The release names the left button as its cause but no button as still held, which is how
        // Qt reports the last button going up.
        send(QEvent::MouseButtonRelease, start - QPointF(tile->width() * 0.8, 0), Qt::NoButton);
    }

    // Mixed kinds of value: ana, company and carla are ids, while bruno is a login token for
    // sendAs.
    QString ana, company, bruno, carla;
};

TEST_F(ConversationsScreenTest, EachTabHoldsItsKindOfChatWithItsUnreadCount)
{
    // Both seeds together make five chats, two from the team and three from outside, each with one
    // unread message; hence the 5 on the first badge and the 2 on the team's.
    seedTeamChats();
    ASSERT_NO_FATAL_FAILURE(seedOutsideChats());
    openMessages(QSize(1280, 720));
    // Each chat is named for whom it is with: the visitor's for the website's, never a
    // colleague's.
    const QStringList everything { u"Bruno Lima"_s, u"Cid Elm"_s, u"Install crew"_s, u"Lee"_s,
        u"Moreno kitchen"_s };
    ASSERT_TRUE(waitUntil([&] { return shownTitles() == everything; }))
        << shownTitles().join(u", "_s).toStdString();
    const auto badge = [this](int tab) {
        return find<PulsingUnreadBadge>(("conversationsTabBadge_" + std::to_string(tab)).c_str());
    };
    // Polled separately from the titles, as the count may arrive after the tiles.
    EXPECT_TRUE(waitUntil([&] { return badge(0)->isVisible() && badge(0)->count() == 5; }))
        << badge(0)->count();

    clickTab(2);
    ASSERT_TRUE(waitUntil([&] {
        return shownTitles() == QStringList { u"Bruno Lima"_s, u"Install crew"_s };
    })) << shownTitles().join(u", "_s).toStdString();
    EXPECT_EQ(badge(2)->count(), 2);
    for (ConversationTile *tile : shownTiles()) {
        const auto *pill = tile->findChild<QWidget *>(u"conversationTileUnread"_s);
        EXPECT_NE(pill, nullptr);
    }

    clickTab(1);
    // The Elm shop's chat shows up in none of tabs 1 to 3; only the first tab lists it.
    ASSERT_TRUE(waitUntil([&] { return shownTitles() == QStringList { u"Moreno kitchen"_s }; }))
        << shownTitles().join(u", "_s).toStdString();
    clickTab(3);
    ASSERT_TRUE(waitUntil([&] { return shownTitles() == QStringList { u"Lee"_s }; }))
        << shownTitles().join(u", "_s).toStdString();
    // A lambda called on the spot, so the chips can be gathered in a loop and still be const.
    const QStringList chips = [&] {
        QStringList texts;
        for (auto *label : shownTiles().first()->findChildren<QLabel *>(u"conversationTileChip"_s))
            texts.append(label->text());
        return texts;
    }();
    EXPECT_TRUE(chips.contains(u"oak.example/kitchens/quartz"_s))
        << chips.join(u", "_s).toStdString();
    EXPECT_TRUE(chips.contains(u"EN-GB"_s)) << chips.join(u", "_s).toStdString();

    // A search keeps what names the client, the code or the last message.
    clickTab(0);
    auto *search = find<ui::TextField>("conversationsSearch");
    // Typed in capitals with spaces around it, so the search has to trim and ignore case to match
    // "Do you fit quartz tops?".
    QTest::keyClicks(search->lineEdit(), u"  QUARTZ "_s);
    EXPECT_TRUE(waitUntil([&] { return shownTitles().size() == 1; }))
        << shownTitles().join(u", "_s).toStdString();
}

// A website chat's chips wrap onto further rows in a narrow window: each stands whole inside its
// tile, and the tile stays inside its list.
TEST_F(ConversationsScreenTest, AVisitorsChipsWrapInsideANarrowTile)
{
    ASSERT_NO_FATAL_FAILURE(seedOutsideChats());
    openMessages(QSize(300, 720));
    clickTab(3);
    ASSERT_TRUE(waitUntil([&] { return shownTitles() == QStringList { u"Lee"_s }; }))
        << shownTitles().join(u", "_s).toStdString();
    // Sizes and positions are read below, so pending layout work has to be done first.
    testsupport::settleWindow(*window);
    ConversationTile *tile = shownTiles().first();
    // Climbs from the tile to the list that holds it, however many widgets lie between; null means
    // the tile is not in a list.
    const auto *list = qobject_cast<QWidget *>(tile->parent());
    while (list && !qobject_cast<const ConversationsList *>(list))
        list = list->parentWidget();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->rect().contains(QRect(tile->mapTo(list, QPoint()), tile->size())));
    const QList<QLabel *> chips = tile->findChildren<QLabel *>(u"conversationTileChip"_s);
    // The exact count, one chip for the page and one for the locale, keeps the loop below from
    // passing on an empty list.
    ASSERT_EQ(chips.size(), 2);
    QSet<int> rows;
    for (const QLabel *chip : chips) {
        const QRect placed(chip->mapTo(tile, QPoint()), chip->size());
        EXPECT_TRUE(tile->rect().contains(placed)) << chip->text().toStdString();
        // Lying inside the tile is not enough: a chip squeezed below its size hint would pass that
        // check and still cut its text.
        EXPECT_GE(chip->width(), chip->sizeHint().width()) << chip->text().toStdString();
        rows.insert(placed.top());
    }
    // The set holds the distinct top edges, so two chips side by side give 1 and wrapped ones give
    // 2.
    EXPECT_GT(rows.size(), 1);
}

// A swipe archives a chat of any kind, a project's among them, for the user alone; Undo brings
// it back.
TEST_F(ConversationsScreenTest, ASwipeArchivesAChatAndUndoBringsItBack)
{
    seedTeamChats();
    ASSERT_NO_FATAL_FAILURE(seedOutsideChats());
    struct Case {
        const char *name;
        int tab;
        QString title;
    };
    const Case cases[]
        = { { "TeamChat", 2, u"Bruno Lima"_s }, { "ProjectChat", 1, u"Moreno kitchen"_s } };
    // Opened once for both cases, so each pass has to leave the page as it found it for the next.
    openMessages(QSize(800, 720));
    for (const Case &c : cases) {
        clickTab(c.tab);
        ASSERT_TRUE(waitUntil([&] { return shownTitles().contains(c.title); }))
            << c.name << ": " << shownTitles().join(u", "_s).toStdString();
        // Taken only once the wanted chat is listed; it is what the list must return to after
        // Undo.
        const QStringList before = shownTitles();
        ConversationTile *archived = nullptr;
        for (ConversationTile *tile : shownTiles()) {
            if (tile->findChild<QLabel *>(u"conversationTileTitle"_s)->text() == c.title)
                archived = tile;
        }
        ASSERT_NE(archived, nullptr) << c.name;
        swipeAway(archived);
        ASSERT_TRUE(waitUntil([&] { return notice() == u"Conversation archived"_s; }))
            << c.name << ": " << notice().toStdString();
        // For the team case Install crew is left; for the project case the list is expected to be
        // empty.
        QStringList left = before;
        left.removeOne(c.title);
        ASSERT_TRUE(waitUntil([&] { return shownTitles() == left; }))
            << c.name << ": " << shownTitles().join(u", "_s).toStdString();
        // Asks for the archived chats only. The title is searched for in the whole reply as text,
        // so the check does not depend on how the reply is nested.
        const Json stored = awaitTask(container.read(apiClientProvider)
                                          ->get(u"/conversations"_s, { { u"archived"_s, u"1"_s } }))
                                .data;
        EXPECT_NE(stored.dump().find(c.title.toStdString()), std::string::npos)
            << c.name << ": " << stored.dump();

        // The snack bar's action button is the Undo, so it must be clicked while the notice is
        // still up.
        QTest::mouseClick(find<QAbstractButton>("snackBarAction"), Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return shownTitles() == before; }))
            << c.name << ": " << shownTitles().join(u", "_s).toStdString();
        // Without this wait the second case would find the first one's notice, which has the same
        // text, and go on before its own swipe had worked.
        ASSERT_TRUE(waitUntil([&] { return notice().isEmpty(); })) << c.name;
    }
}

// The four tabs with their badges stand whole in the list's width in each language: beside the
// chat from 900 wide, where the list is 380 wide, and alone in a window of 380; no label of the
// page is cut without an ellipsis.
TEST_F(ConversationsScreenTest, TheTabsStandWholeInEachLanguage)
{
    seedTeamChats();
    ASSERT_NO_FATAL_FAILURE(seedOutsideChats());
    // Problems are gathered and reported together at the end, so one run names all the languages
    // and widths that fail.
    QStringList faults;
    for (const auto &[language, locale] : { std::pair { "en", QLocale(QLocale::English) },
             { "pt-BR", QLocale(QLocale::Portuguese, QLocale::Brazil) },
             { "es", QLocale(QLocale::Spanish) } }) {
        for (const int width : { 1280, 380 }) {
            openMessages(QSize(width, 720), locale);
            const QString where = u"%1 at %2: "_s.arg(QString::fromLatin1(language)).arg(width);
            const auto *all = find<PulsingUnreadBadge>("conversationsTabBadge_0");
            // The badges take room in the tabs, so measuring waits until the count of 5 is in.
            ASSERT_TRUE(waitUntil([&] { return all->isVisible() && all->count() == 5; }))
                << where.toStdString();
            testsupport::settleWindow(*window);
            for (int index = 0; index < ConversationsScreen::kTabs; ++index) {
                const auto *tab
                    = find<ConversationsTab>(("conversationsTab_" + std::to_string(index)).c_str());
                // Measures against the widget two levels above the tab, so this depends on how the
                // row nests its tabs.
                const QWidget *room = tab->parentWidget()->parentWidget();
                const QRect shown(tab->mapTo(room, QPoint(0, 0)), tab->size());
                // Only a tab lying across the edge counts here. In a room 380 wide, one from 350
                // to 420 is cut, while one from 400 to 460 does not meet the room at all and is
                // left to the scroll check below.
                if (room->rect().intersects(shown) && !room->rect().contains(shown))
                    faults << where + tab->text() + u" is cut at "_s
                            + QString::number(room->width());
                const QWidget *badge = tab->badge();
                // geometry() is in the coordinates of the badge's parent, so the comparison holds
                // as long as the badge is a direct child of the tab.
                if (!tab->rect().contains(badge->geometry()))
                    faults << where + tab->text() + u"'s badge stands outside it"_s;
            }
            // A maximum above 0 means the tabs together are wider than the row, even if none of
            // them lies across its edge.
            if (window->findChild<ConversationsTabRow *>()->horizontalScrollBar()->maximum() > 0)
                faults << where + u"the tabs scroll sideways"_s;
            for (const QString &cut : testsupport::cutLabels(window))
                faults << where + cut;
            render(u"messages-tabs-%1-%2"_s.arg(QString::fromLatin1(language)).arg(width));
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Tabs that cannot stand whole in their row, with counts over 99, scroll sideways: at the start
// no tab stands across the row's end, and at the end the last stands whole.
TEST(ConversationsTabRowTest, ATabThatCannotStandWholeWaitsPastTheEnd)
{
    // Long labels and three-digit counts are used so that the four tabs cannot fit in a row 300
    // wide.
    QList<ConversationsTab *> tabs;
    for (const QString &label : { u"Todos"_s, u"Clientes"_s, u"Equipe"_s, u"Chat ao Vivo"_s }) {
        tabs.append(new ConversationsTab(label, int(tabs.size())));
        tabs.last()->setCount(150);
    }
    ConversationsTabRow row(tabs);
    row.resize(300, row.height());
    row.show();
    // Fitted by hand after the resize and the counts, since both decide how much room the tabs
    // have and need.
    row.fit();
    testsupport::settleWindow(row);
    // The checks below would prove nothing if all the tabs fitted, so the test stops here when
    // there is nothing to scroll.
    ASSERT_GT(row.horizontalScrollBar()->maximum(), 0);
    const auto across = [&row](const ConversationsTab *tab) {
        // Mapped to the viewport, the position takes the scroll offset into account, so the same
        // test serves before and after scrolling.
        const QRect shown(tab->mapTo(row.viewport(), QPoint(0, 0)), tab->size());
        return row.viewport()->rect().intersects(shown) && !row.viewport()->rect().contains(shown);
    };
    for (const ConversationsTab *tab : tabs)
        EXPECT_FALSE(across(tab)) << tab->text().toStdString();
    row.horizontalScrollBar()->setValue(row.horizontalScrollBar()->maximum());
    testsupport::settleWindow(row);
    // At the far end the last tab must lie wholly inside, which is stricter than merely not being
    // cut: a tab out of sight would pass the other check.
    const QRect last(tabs.last()->mapTo(row.viewport(), QPoint(0, 0)), tabs.last()->size());
    EXPECT_TRUE(row.viewport()->rect().contains(last));
}

TEST_F(ConversationsScreenTest, TwoMembersPickedStartANamedGroup)
{
    // Takes the place of the real chat sheets and records the requests made to it. It is put in
    // before the page opens, so the page finds it, and the local pointer lets the test read the
    // records afterwards.
    const auto sheets = std::make_shared<RecordingChatSheets>();
    container.overrideWithValue(chatSheetsProvider, std::shared_ptr<ChatSheets>(sheets));
    openMessages(QSize(1280, 720));
    clickTab(2);
    // Every tab's list has its empty view; the Team tab's is the one shown.
    const auto shownNamed = [this](const QString &name) -> QAbstractButton * {
        // The same object name occurs once per list, so a plain lookup could return the button of
        // a hidden tab.
        for (auto *button : window->findChildren<QAbstractButton *>(name))
            if (button->isVisible())
                return button;
        return nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return shownNamed(u"emptyStateAction"_s) != nullptr; }));
    // With no team chat yet the button stands in the empty view.
    EXPECT_FALSE(find<QWidget>("conversationsNewConversation")->isVisible());
    QAbstractButton *start = shownNamed(u"emptyStateAction"_s);
    QTest::mouseClick(start, Qt::LeftButton);
    NewTeamConversationSheet *sheet = nullptr;
    // The sheet may hang under the page's window or be in a window of its own, so both are
    // searched. Waiting for two member rows also waits for the team to load.
    ASSERT_TRUE(waitUntil([&] {
        sheet = window->window()->findChild<NewTeamConversationSheet *>();
        if (!sheet)
            for (QWidget *top : QApplication::topLevelWidgets())
                if ((sheet = top->findChild<NewTeamConversationSheet *>()))
                    break;
        return sheet
            && sheet->findChildren<QWidget *>(QRegularExpression(u"^newConversationMember_"_s))
                   .size()
            == 2;
    }));
    // The signed-in user must not be offered as someone to write to.
    for (QWidget *row :
        sheet->findChildren<QWidget *>(QRegularExpression(u"^newConversationMember_"_s)))
        EXPECT_NE(row->findChild<QLabel *>(u"newConversationMemberName"_s)->text(), u"Ana Souza"_s);
    // The rows are made again at each pick; the ones shown are those of the last.
    const auto rowNamed = [&](const QString &name) -> QWidget * {
        // Runs what the last pick left queued, so that rows being replaced are not taken for the
        // new ones.
        testsupport::runQueuedWork();
        for (QWidget *row :
            sheet->findChildren<QWidget *>(QRegularExpression(u"^newConversationMember_"_s)))
            if (row->isVisibleTo(sheet)
                && row->findChild<QLabel *>(u"newConversationMemberName"_s)->text() == name)
                return row;
        return nullptr;
    };
    ASSERT_NE(rowNamed(u"Bruno Lima"_s), nullptr);
    QTest::mouseClick(rowNamed(u"Bruno Lima"_s), Qt::LeftButton);
    auto *button = sheet->findChild<ui::Button *>(u"newConversationStart"_s);
    auto *groupName = sheet->findChild<ui::TextField *>(u"newConversationGroupName"_s);
    // One person picked means a plain conversation: the button says so and no group name is asked
    // for. The second pick below turns both round.
    EXPECT_EQ(button->text(), u"Start conversation"_s);
    EXPECT_FALSE(groupName->isVisibleTo(sheet));
    ASSERT_TRUE(waitUntil([&] { return rowNamed(u"Carla Dias"_s) != nullptr; }));
    QTest::mouseClick(rowNamed(u"Carla Dias"_s), Qt::LeftButton);
    EXPECT_EQ(button->text(), u"Create group"_s);
    EXPECT_TRUE(groupName->isVisibleTo(sheet));
    auto *message = sheet->findChild<ui::TextArea *>(u"newConversationMessage"_s);
    // A message of spaces alone must not enable the button.
    QTest::keyClicks(message->textEdit(), u"   "_s);
    EXPECT_FALSE(button->isEnabled());
    // The group name and a real message are both filled in before the button is expected to be
    // enabled.
    QTest::keyClicks(groupName->lineEdit(), u"Moreno install"_s);
    QTest::keyClicks(message->textEdit(), u"Cabinets 1-14 go on Tuesday"_s);
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // The group opens in its chat sheet, titled by its name.
    ASSERT_TRUE(waitUntil([&] { return sheets->conversationChats.size() == 1; }));
    const ConversationChatRequest opened = sheets->conversationChats.first();
    EXPECT_EQ(opened.title, u"Moreno install"_s);
    EXPECT_FALSE(opened.isGroup);
    const Json stored = awaitTask(container.read(apiClientProvider)->get(u"/conversations"_s)).data;
    const std::string text = stored.dump();
    EXPECT_NE(text.find("Moreno install"), std::string::npos) << text;
    EXPECT_NE(text.find("\"group\""), std::string::npos) << text;
    // The quotes around the id are part of the search: they keep an id of 1 from matching inside
    // 12.
    EXPECT_NE(text.find("\"" + opened.conversationId.toStdString() + "\""), std::string::npos)
        << text;
}

// In a short window the sheet, with the group's name asked for, shows all of itself: what does not
// fit scrolls inside it instead of running past the window's foot:
// build/ui-renders/new-conversation-900x420-*.png.
TEST_F(ConversationsScreenTest, TheNewConversationSheetStaysInsideAShortWindow)
{
    // No chats are seeded, so the Team tab offers its empty view's button, which is the way into
    // the sheet here.
    openMessages(QSize(900, 420));
    clickTab(2);
    QAbstractButton *opening = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (auto *button : window->findChildren<QAbstractButton *>(u"emptyStateAction"_s))
            if (button->isVisible())
                opening = button;
        return opening != nullptr;
    }));
    QTest::mouseClick(opening, Qt::LeftButton);
    ui::BottomSheet *sheet = nullptr;
    // Looks for the bottom sheet around the conversation form, not the form itself, because the
    // cut-off check needs the sheet and its surface.
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            for (auto *each : top->findChildren<ui::BottomSheet *>())
                if (each->isVisible() && each->findChild<NewTeamConversationSheet *>())
                    sheet = each;
        return sheet
            && sheet->findChildren<QWidget *>(QRegularExpression(u"^newConversationMember_"_s))
                   .size()
            == 2;
    }));
    for (const QString &name : { u"Bruno Lima"_s, u"Carla Dias"_s }) {
        QWidget *row = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // The first pick rebuilds the rows, so the second name is looked up only after queued
            // work has run.
            testsupport::runQueuedWork();
            for (QWidget *each :
                sheet->findChildren<QWidget *>(QRegularExpression(u"^newConversationMember_"_s)))
                if (each->isVisibleTo(sheet)
                    && each->findChild<QLabel *>(u"newConversationMemberName"_s)->text() == name)
                    row = each;
            return row != nullptr;
        }));
        QTest::mouseClick(row, Qt::LeftButton);
    }
    // Picking two members brings up the name field, which gives the sheet more to fit into the 420
    // px of height.
    ASSERT_TRUE(
        sheet->findChild<ui::TextField *>(u"newConversationGroupName"_s)->isVisibleTo(sheet));
    testsupport::settleLayouts();
    // The helper returns a list of what is cut off; an empty one means the whole sheet fits.
    EXPECT_EQ(testsupport::sheetCutOff(*sheet, *sheet->surface(), *window), QStringList());
    // Scrolled to, the button to start stands whole inside the window.
    auto *start = sheet->findChild<ui::Button *>(u"newConversationStart"_s);
    QScrollArea *scroll = nullptr;
    // Stops at the nearest scroll area above the button, the one that has to bring it into view.
    for (QWidget *above = start->parentWidget(); above && !scroll; above = above->parentWidget())
        scroll = qobject_cast<QScrollArea *>(above);
    ASSERT_NE(scroll, nullptr);
    scroll->ensureWidgetVisible(start);
    testsupport::settleLayouts();
    // Global coordinates are used because the button, the viewport and the window are compared
    // with one another, and the sheet may be in a window of its own.
    const QRect shown(start->mapToGlobal(QPoint(0, 0)), start->size());
    EXPECT_TRUE(QRect(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size())
                    .contains(shown));
    // Checked against the window as well: a viewport running past the window's foot could contain
    // the button and still leave it out of sight.
    EXPECT_TRUE(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).contains(shown));
    render(u"new-conversation-900x420"_s, sheet);
}

// Marking the Team tab read zeroes its chats at once, tells the backend each one, and the button
// goes once nothing there is unread.
TEST_F(ConversationsScreenTest, MarkingATabReadClearsItsChatsHereAndOnTheBackend)
{
    seedTeamChats();
    openMessages(QSize(1280, 720));
    clickTab(2);
    auto *markAll = find<QWidget>("conversationsMarkAll");
    // Waits for both chats as well as the button, so that the click covers the two of them.
    ASSERT_TRUE(waitUntil([&] { return shownTitles().size() == 2 && markAll->isVisible(); }));
    QTest::mouseClick(qobject_cast<QAbstractButton *>(markAll), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Mark all as read"_s; }))
        << notice().toStdString();
    EXPECT_TRUE(waitUntil([&] {
        const auto tiles = shownTiles();
        // The size is part of the condition because none_of is true for an empty list, which would
        // pass while the tiles are being rebuilt.
        return !markAll->isVisible() && tiles.size() == 2
            && std::none_of(tiles.begin(), tiles.end(), [](ConversationTile *tile) {
                   return tile->findChild<QWidget *>(u"conversationTileUnread"_s);
               });
    }));
    const Json reply
        = awaitTask(container.read(apiClientProvider)->get(u"/messages/unread-count"_s)).data;
    const Json &count = reply.contains("data") ? reply["data"] : reply;
    // The default of -1 makes a reply without a count fail instead of passing for zero.
    EXPECT_EQ(count.value("count", -1), 0) << reply.dump();
}

// Bruno's forty crews, one group each, make a list far taller than the window: the search and
// the list's end reach the crews whose tiles were never built.
TEST_F(ConversationsScreenTest, ALongListsSearchAndEndReachTilesNotYetBuilt)
{
    // Numbers are padded to two digits, so crew 4 is "Crew 04". Without the padding a search for
    // "crew 4" would also match "Crew 40", and the check for a single result would fail.
    for (int crew = 1; crew <= 40; ++crew)
        sendAs(bruno, u"/conversations/group"_s,
            Json { { "user_ids", { ana.toLongLong(), carla.toLongLong() } },
                { "name", QString(u"Crew %1"_s).arg(crew, 2, 10, QChar(u'0')).toStdString() },
                { "message", "Van " + std::to_string(crew) + " leaves at 7" } });
    openMessages(QSize(1280, 720));
    clickTab(2);
    const auto shownList = [this]() -> ConversationsList * {
        for (auto *list : window->findChildren<ConversationsList *>()) {
            if (list->isVisible())
                return list;
        }
        return nullptr;
    };
    // The list's data has to be in and some tiles built; until it is loaded, conversations() is
    // empty and must not be read.
    ASSERT_TRUE(waitUntil([&] {
        const ConversationsList *list = shownList();
        return list && list->conversations() && list->conversations()->size() == 40
            && !shownTiles().isEmpty();
    }));
    // Proves the setup: if all forty tiles existed already, finding the last one would say nothing
    // about tiles built on demand.
    EXPECT_LT(shownTiles().size(), 40);
    // The last chat is taken from the list's own data, so the test does not assume how the chats
    // are ordered.
    const QString last = *shownList()->conversations()->last().name;
    ASSERT_FALSE(shownTitles().contains(last));

    auto *search = find<ui::TextField>("conversationsSearch");
    // Typed in lower case, so the match must ignore case and must be made on the chats' data, as
    // this chat has no tile yet.
    QTest::keyClicks(search->lineEdit(), last.toLower());
    EXPECT_TRUE(waitUntil([&] { return shownTitles() == QStringList { last }; }))
        << shownTitles().join(u", "_s).toStdString();
    search->lineEdit()->clear();
    // Clearing the field must bring back more than the one match before the scrolling starts.
    ASSERT_TRUE(waitUntil([&] { return shownTiles().size() > 1; }));

    // The list is built anew when its holder reloads: its rows' area is looked up each time.
    const auto rowsArea = [&]() -> QScrollArea * {
        // A list can hold several scroll areas; the right one is visible and its content widget
        // bears the rows' name.
        for (auto *area : shownList()->findChildren<QScrollArea *>()) {
            if (area->isVisible() && area->widget()
                && area->widget()->objectName() == u"conversationsRows"_s)
                return area;
        }
        return nullptr;
    };
    EXPECT_TRUE(waitUntil([&] {
        QScrollArea *scroll = rowsArea();
        if (!scroll)
            return false;
        QScrollBar *bar = scroll->verticalScrollBar();
        // Building more tiles can push the maximum further down, so each poll moves the bar to the
        // end again and looks for the tile only once it is found still there.
        if (bar->value() != bar->maximum()) {
            bar->setValue(bar->maximum());
            return false;
        }
        for (ConversationTile *tile : shownTiles()) {
            if (tile->findChild<QLabel *>(u"conversationTileTitle"_s)->text() != last)
                continue;
            // Having a tile is not enough: the last one must lie wholly inside the visible part.
            const QRect place(tile->mapTo(scroll->viewport(), QPoint(0, 0)), tile->size());
            return scroll->viewport()->rect().contains(place);
        }
        return false;
    }));
}

// The sidebar's Messages entry opens the page, and so does the drawer's on a narrow window.
TEST_F(ConversationsScreenTest, TheSidebarAndTheDrawerOpenIt)
{
    open(u"/dashboard"_s, QLocale(QLocale::English), QSize(1280, 720));
    SidebarMenuTile *entry = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The object name includes the route, so the entry is found without depending on the
        // language of its label.
        entry = window->findChild<SidebarMenuTile *>(u"sidebarTile:/messages"_s);
        return entry && entry->isVisible();
    }));
    QTest::mouseClick(entry, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return window->findChild<ConversationsScreen *>(); }));
    EXPECT_EQ(location(), u"/messages"_s);

    // Starting again from the dashboard matters: the location is no longer the messages page, so
    // the last checks show that the drawer's entry led there.
    open(u"/dashboard"_s, QLocale(QLocale::English), QSize(500, 900));
    QWidget *menu = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        menu = window->findChild<QWidget *>(u"mobileMenuButton"_s);
        return menu && menu->isVisible();
    }));
    // The button must be in its final place before the click, which is aimed at its centre.
    testsupport::settleLayouts();
    QTest::mouseClick(menu, Qt::LeftButton);
    // Looked up without a wait, so the drawer has to exist by the time the click returns; only its
    // entry is waited for.
    auto *drawer = window->findChild<DashboardDrawer *>(u"dashboardDrawer"_s);
    ASSERT_NE(drawer, nullptr);
    ASSERT_TRUE(waitUntil([&] {
        // Searched inside the drawer, because the sidebar's entry has the same object name and a
        // search of the window could return that one.
        entry = drawer->findChild<SidebarMenuTile *>(u"sidebarTile:/messages"_s);
        return entry && entry->isVisible();
    }));
    QTest::mouseClick(entry, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([this] { return location() == u"/messages"_s; }))
        << location().toStdString();
    EXPECT_TRUE(waitUntil([this] { return window->findChild<ConversationsScreen *>(); }));
}

// The page and the new conversation sheet in each language, light and dark, wide and narrow;
// every text on them can be read.
TEST_F(ConversationsScreenTest, IsPicturedInEachLanguageAtEachWidth)
{
    seedTeamChats();
    ASSERT_NO_FATAL_FAILURE(seedOutsideChats());
    for (const auto &[language, locale] : { std::pair { "en", QLocale(QLocale::English) },
             { "pt-BR", QLocale(QLocale::Portuguese, QLocale::Brazil) },
             { "es", QLocale(QLocale::Spanish) } }) {
        for (const int width : { 1280, 800 }) {
            openMessages(QSize(width, 720), locale);
            // All five seeded chats must be listed before the picture is taken, or it would show a
            // page half loaded.
            ASSERT_TRUE(waitUntil([&] { return shownTitles().size() == 5; }))
                << shownTitles().join(u", "_s).toStdString();
            const QString name = u"messages-%1-%2"_s.arg(QString::fromLatin1(language)).arg(width);
            render(name);
            clickTab(2);
            // With team chats present the page's own button opens the sheet, not the one in the
            // empty view.
            QTest::mouseClick(
                find<QAbstractButton>("conversationsNewConversation"), Qt::LeftButton);
            NewTeamConversationSheet *sheet = nullptr;
            ASSERT_TRUE(waitUntil([&] {
                for (QWidget *top : QApplication::topLevelWidgets())
                    if ((sheet = top->findChild<NewTeamConversationSheet *>()))
                        break;
                return sheet
                    && sheet
                           ->findChildren<QWidget *>(
                               QRegularExpression(u"^newConversationMember_"_s))
                           .size()
                    == 2;
            }));
            // Each pick makes the rows again: the next is looked up among the new ones.
            for (int picked = 0; picked < 2; ++picked) {
                testsupport::runQueuedWork();
                for (QWidget *row : sheet->findChildren<QWidget *>(
                         QRegularExpression(u"^newConversationMember_"_s))) {
                    // A row with a check mark is already picked; clicking it again could undo the
                    // first pick, so the first visible row without one is taken.
                    if (row->isVisibleTo(sheet)
                        && !row->findChild<QWidget *>(u"newConversationMemberCheck"_s)) {
                        QTest::mouseClick(row, Qt::LeftButton);
                        // The click replaces the rows, which makes the list being walked out of
                        // date, so the loop must end here.
                        break;
                    }
                }
            }
            testsupport::runQueuedWork();
            // Pictured with two members picked, so the group name field is in the picture too.
            render(name + u"-new"_s, sheet->window());
            sheet->window()->close();
            // The next pass opens the page again and searches all top-level windows for a sheet.
            // One still open would block input to the page and could be found in place of the new
            // one.
            ASSERT_TRUE(waitUntil([&] { return !QApplication::activeModalWidget(); }));
        }
    }
}

} // namespace
