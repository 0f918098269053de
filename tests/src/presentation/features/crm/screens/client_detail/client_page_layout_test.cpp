#include "presentation/features/crm/widgets/client_page/client_header_card.h"
#include "presentation/features/crm/widgets/client_page/client_page_grid.h"

#include "client_page_fixture.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace clientpagelayouttest {

using authtest::Json;
using clientpagetest::ClientPageCards;

/// The client page's two layouts and its header, against the backend stand-in.
class ClientPageLayout : public ClientPageCards {
protected:
    // Null while the page shows its narrow single list, which the layout test uses to recognise
    // that layout.
    ClientCardsMasonry *grid() const
    {
        return shownChild<ClientCardsMasonry>(u"clientCardsGrid"_s);
    }

    // Opens the actions menu, collects the value behind each entry and closes it again without
    // choosing. The menu holds click() until it closes, so a timer started beforehand does the
    // reading; values is captured by reference and is filled by the time click() returns.
    QStringList menuValues()
    {
        QStringList values;
        auto *poll = new QTimer;
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, &values] {
            auto *menu = qobject_cast<ui::PopupMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Stopped before the menu closes, so a further tick cannot append the entries a second
            // time.
            poll->stop();
            poll->deleteLater();
            for (QAction *action : menu->actions())
                values.append(action->data().toString());
            menu->close();
        });
        poll->start();
        click(u"clientDetailMenu"_s);
        return values;
    }
};

TEST_F(ClientPageLayout, TheCardsFollowTheWidthIntoColumnsAndBackToOneList)
{
    openClient(createClient(Json { { "name", "Blue Oak" } }));
    // The page's own width decides, the shell's sidebar aside.
    const auto columnsAt = [this](int windowWidth) {
        window->resize(windowWidth, 1400);
        int columns = 0;
        // The expected count is worked out again on each try, because the page's width changes
        // while the resize settles. Zero stands for a page still narrower than the wide layout,
        // and the wait goes on until the grid agrees with the count.
        testsupport::waitUntil([&] {
            auto *page = shownChild<QWidget>(u"clientDetailScreen"_s);
            columns = page && page->width() >= kClientPageWideWidth
                ? clientPageColumns(page->width(), false)
                : 0;
            return columns > 0 && grid() && grid()->columns() == columns;
        });
        return columns;
    };
    EXPECT_GE(columnsAt(1300), 2);
    // Going up to 2400 and back to 1600 checks that the grid can drop columns as well as add them.
    EXPECT_EQ(columnsAt(2400), 4);
    EXPECT_GE(columnsAt(1600), 2);
    // The picture is taken only once the cards stand still, or it would catch them between two
    // positions.
    ASSERT_TRUE(testsupport::waitUntil([&] { return testsupport::animationsEnded(*window); }));
    render(u"client-page-wide"_s);

    window->resize(880, 1400);
    // The grid has to be gone from view, while the header and the contacts still show in the
    // single list.
    ASSERT_TRUE(testsupport::waitUntil([this] { return grid() == nullptr; }));
    EXPECT_NE(shownChild<QWidget>(u"clientHeaderCard"_s), nullptr);
    EXPECT_NE(shownChild<QWidget>(u"clientContactsCard"_s), nullptr);
}

TEST_F(ClientPageLayout, TheHeaderLinksOnlyWhatItCanOpen)
{
    // The account is given by name alone, without an account to open, so the header must show it
    // as plain text.
    const QString id = createClient(Json { { "name", "Blue Oak" }, { "account_name", "Oak Group" },
        { "latitude", 30.2672 }, { "tags", { "vip", "Lakeside" } } });
    // The project has to exist before the page opens, as the header's count and link depend on it.
    call(
        "POST", u"/projects"_s, Json { { "title", "Kitchen" }, { "client_id", id.toStdString() } });
    openClient(id);

    auto *account = shownChild<ClientHeaderLink>(u"clientHeaderAccount"_s);
    ASSERT_NE(account, nullptr);
    EXPECT_FALSE(account->isLink());
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown("clientHeaderProjects"); }));
    auto *projects = shownChild<ClientHeaderLink>(u"clientHeaderProjects"_s);
    EXPECT_TRUE(projects->isLink());
    EXPECT_EQ(projects->findChild<QLabel *>(u"clientHeaderLinkLabel"_s)->text(), u"1 Project"_s);
    EXPECT_TRUE(shown("clientHeaderTags"));
    // A latitude alone places nothing on a map; one project is a job and shows the figures.
    EXPECT_FALSE(shown("clientMapCard"));
    EXPECT_TRUE(shown("clientStatisticsCard"));

    QTest::mouseClick(projects, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown("projectsListScreen"); }));
}

TEST_F(ClientPageLayout, AClientWithoutFiguresOrPlaceShowsNeitherCard)
{
    openClient(createClient(Json { { "name", "Blue Oak" } }));
    EXPECT_FALSE(shown("clientStatisticsCard"));
    EXPECT_FALSE(shown("clientMapCard"));
    EXPECT_FALSE(shown("clientHeaderProjects"));
    EXPECT_FALSE(shown("clientHeaderTags"));
    // Looks for the card whether visible or not, so a hidden one would fail here too.
    EXPECT_EQ(window->findChild<QWidget *>(u"clientInformationCard"_s), nullptr);
}

TEST_F(ClientPageLayout, TheActionsMenuOffersTheOppositeOfTheClientsState)
{
    const QString id = createClient(Json { { "name", "Blue Oak" } });
    openClient(id);
    EXPECT_EQ(menuValues(), (QStringList { u"edit"_s, u"deactivate"_s, u"lock"_s, u"delete"_s }));

    // The choice is set up before the click, since the open menu holds the click until something
    // is chosen.
    clientpagetest::chooseInNextMenu(u"lock"_s);
    click(u"clientDetailMenu"_s);
    // The backend's record is checked first, then the page, so a banner shown without a stored
    // lock would not pass.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return call("GET", u"/clients/"_s + id).value("is_locked", false) == true; }));
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown("clientLockedBanner"); }));
    // Only the lock entry turns into its opposite; the client is still active, so deactivate
    // stays.
    EXPECT_EQ(menuValues(), (QStringList { u"edit"_s, u"deactivate"_s, u"unlock"_s, u"delete"_s }));
}

} // namespace clientpagelayouttest
