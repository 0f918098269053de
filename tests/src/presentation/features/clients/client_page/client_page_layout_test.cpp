#include "presentation/common/widgets/page/detail_page_grid.h"
#include "presentation/features/clients/client_page/client_header_card.h"

#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "client_page_fixture.h"

#include "support/when_shown.h"
#include "support/windows_shown.h"

#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace clientpagelayouttest {

using authtest::Json;
using clientpagetest::ClientPageCards;

/// The client page's two layouts and its header, against the backend stand-in.
class ClientPageLayout : public ClientPageCards {
protected:
    // Null while no visible grid exists, which the tests below read as the page being laid out as
    // a single list.
    DetailCardsMasonry *grid() const
    {
        return shownChild<DetailCardsMasonry>(u"clientCardsGrid"_s);
    }

    // Opens the actions menu and returns the data of its entries in order; an entry without data
    // gives an empty string. The timer has to run before the click, because the method relies on
    // the menu holding that click until the poll has read the entries and closed it.
    QStringList menuValues()
    {
        QStringList values;
        auto *poll = new QTimer;
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, &values] {
            auto *menu = qobject_cast<ui::PopupMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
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
    // Width alone drives this test, so a client with nothing but a name is enough.
    openClient(createClient(Json { { "name", "Blue Oak" } }));
    // The page's own width decides, the shell's sidebar aside.
    const auto columnsAt = [this](int windowWidth) {
        window->resize(windowWidth, 1400);
        int columns = 0;
        testsupport::waitUntil([&] {
            auto *page = shownChild<QWidget>(u"clientDetailScreen"_s);
            // The count stays 0 while the page is missing or still narrower than the wide layout.
            // That keeps the wait going until the resize has reached the page and the grid has
            // taken the number of columns its width calls for.
            columns = page && page->width() >= kDetailPageWideWidth
                ? detailPageColumns(page->width(), false)
                : 0;
            return columns > 0 && grid() && grid()->columns() == columns;
        });
        return columns;
    };
    // Only the widest window is held to an exact number, the four columns at which the grid stops
    // growing. For the others the sidebar's share decides, so at least two are asked for.
    EXPECT_GE(columnsAt(1300), 2);
    EXPECT_EQ(columnsAt(2400), 4);
    EXPECT_GE(columnsAt(1600), 2);
    ASSERT_TRUE(testsupport::finishAnimations(*window));
    render(u"client-page-wide"_s);

    // Going below the wide width must remove the grid, while the header and the contacts stay
    // visible in the list.
    window->resize(880, 1400);
    ASSERT_TRUE(testsupport::waitUntil([this] { return grid() == nullptr; }));
    EXPECT_NE(shownChild<QWidget>(u"clientHeaderCard"_s), nullptr);
    EXPECT_NE(shownChild<QWidget>(u"clientContactsCard"_s), nullptr);
}

// Laid out anew for another width, the page builds its sections again over what they read
// already: the client's reviews show in their place at once, never before as a window.
TEST_F(ClientPageLayout, TheReviewsLaidOutAnewShowInThePage)
{
    // The review is stored before the page opens, so that the section already has something to
    // show when it is built a second time.
    const QString client = createClient(Json { { "name", "Blue Oak" } });
    call("POST", u"/client-reviews"_s,
        Json { { "rating", 5 }, { "client_id", client.toStdString() }, { "comment", "Great" } });
    openClient(client);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown("clientReviewsCard"); }));
    // The old section may be deleted during the new layout. A QPointer then turns null, whereas a
    // plain pointer could by chance equal the address of the new section and make the wait miss
    // it.
    const QPointer<QWidget> reviews = shownChild<QWidget>(u"clientReviewsSection"_s);
    // Made after the page has opened and just before the resize, so that the check below concerns
    // the new layout alone.
    const testsupport::WindowsShown windows;
    window->resize(1600, 1400);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *again = shownChild<QWidget>(u"clientReviewsSection"_s);
        return again && again != reviews;
    }));
    EXPECT_EQ(windows.names(), QStringList());
}

TEST_F(ClientPageLayout, ANarrowPageStandsItsCardsInOneColumnInItsOwnOrder)
{
    // The city and the coordinates give the client a place; a client with only a name has no
    // address card, and the order below expects one.
    openClient(createClient(Json { { "name", "Blue Oak" }, { "email", "blue@oak.test" },
        { "latitude", 30.27 }, { "longitude", -97.74 }, { "city", "Austin" } }));
    window->resize(700, 4000);
    const QStringList order { u"clientHeaderCard"_s, u"clientPortalCard"_s, u"clientContactsCard"_s,
        u"clientAddressesSection"_s, u"clientCreditCard"_s, u"clientCommissionCard"_s,
        u"clientAddressCard"_s, u"clientAdditionalInfoCard"_s, u"clientStorageCard"_s,
        u"clientProjectsSection"_s, u"clientFilesSection"_s, u"clientDocumentsSection"_s };
    QString missing;
    // Returns the top of each card, or an empty list as soon as one is missing or hidden, noting
    // its name for the failure message. The tops are measured from the scroll area, so cards
    // nested at different depths can be compared.
    const auto tops = [&] {
        QList<int> found;
        auto *scroll = shownChild<QWidget>(u"clientDetailScroll"_s);
        for (const QString &name : order) {
            auto *card = scroll ? scroll->findChild<QWidget *>(name) : nullptr;
            if (!card || card->isHidden()) {
                missing = name;
                return QList<int> {};
            }
            found.append(card->mapTo(scroll, QPoint()).y());
        }
        return found;
    };
    QList<int> found;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        found = tops();
        return !found.isEmpty() && grid() == nullptr;
    })) << missing.toStdString();
    // The list is complete here, because the wait accepted only a full one, so both indexes are
    // valid. Each card must start strictly below the one before it.
    for (qsizetype index = 1; index < order.size(); ++index)
        EXPECT_LT(found.at(index - 1), found.at(index))
            << order.at(index - 1).toStdString() << " before " << order.at(index).toStdString();
    window->resize(500, 1600);
    ASSERT_TRUE(testsupport::finishAnimations(*window));
    render(u"client-page-narrow-500"_s);
}

TEST_F(ClientPageLayout, NotesAreEditedInTheNoteEditorAndShownWithTheirMarkup)
{
    const QString id = createClient(Json { { "name", "Blue Oak" } });
    openClient(id);
    window->resize(700, 2000);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shownChild<QLabel>(u"clientNotesPrompt"_s); }));
    EXPECT_EQ(shownChild<QLabel>(u"clientNotesPrompt"_s)->text(), u"Add notes"_s);

    // Set up before the click, since a modal dialog could keep the click from returning until it
    // is closed. The spaces around the text are there to show that saving trims them.
    testsupport::whenShown<QDialog>([](QDialog *dialog) {
        dialog->findChild<QPlainTextEdit *>()->setPlainText(u"  Gate code **1234**  "_s);
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"clientNotesSave"_s), Qt::LeftButton);
    });
    click(u"clientNotesEdit"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return notice() == u"Notes updated"_s; }));
    // The stored notes keep their asterisks; only the outer spaces are gone.
    EXPECT_EQ(call("GET", u"/clients/"_s + id)["notes"], "Gate code **1234**");
    // The page shows the notes fetched again, their markup drawn.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        auto *text = shownChild<QLabel>(u"clientNotesText"_s);
        return text && text->text().contains(u"1234"_s) && !text->text().contains(u"**"_s);
    }));
}

TEST_F(ClientPageLayout, TheHeaderLinksOnlyWhatItCanOpen)
{
    // The client carries an account name but no account id, so the header has a name to show and
    // nothing to open. The latitude comes without a longitude on purpose.
    const QString id = createClient(Json { { "name", "Blue Oak" }, { "account_name", "Oak Group" },
        { "latitude", 30.2672 }, { "tags", { "vip", "Lakeside" } } });
    call(
        "POST", u"/projects"_s, Json { { "title", "Kitchen" }, { "client_id", id.toStdString() } });
    openClient(id);

    auto *account = shownChild<ClientHeaderLink>(u"clientHeaderAccount"_s);
    ASSERT_NE(account, nullptr);
    EXPECT_FALSE(account->isLink());
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown("clientHeaderProjects"); }));
    // With one project the label must use the singular, "1 Project", and the entry is a link that
    // opens the project list.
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
    // Looks for the widget itself rather than its visibility: without a place the card must not
    // exist at all, not even hidden.
    EXPECT_EQ(window->findChild<QWidget *>(u"clientAddressCard"_s), nullptr);
}

TEST_F(ClientPageLayout, TheActionsMenuOffersTheOppositeOfTheClientsState)
{
    const QString id = createClient(Json { { "name", "Blue Oak" } });
    openClient(id);
    EXPECT_EQ(menuValues(),
        (QStringList { QString(), u"create_account"_s, QString(), u"edit"_s, u"deactivate"_s,
            u"lock"_s, u"delete"_s }));

    // The entry is chosen by a timer that waits for the menu, so it must be started before the
    // menu button is clicked. The lock is then confirmed without typing a reason.
    clientpagetest::chooseInNextMenu(u"lock"_s);
    click(u"clientDetailMenu"_s);
    click(u"clientReasonConfirm"_s);
    // A client without the key counts as not locked, so the wait simply goes on. The backend is
    // asked first and the banner second, as the page has to read the client again before it can
    // show it.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return call("GET", u"/clients/"_s + id).value("is_locked", false) == true; }));
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown("clientLockedBanner"); }));
    EXPECT_EQ(menuValues(),
        (QStringList { QString(), u"create_account"_s, QString(), u"edit"_s, u"deactivate"_s,
            u"unlock"_s, u"delete"_s }));

    // Unlocking asks first; a cancelled question changes nothing.
    for (const char *answer : { "confirmationCancel", "confirmationConfirm" }) {
        // Cancelling comes first because it must leave the client locked for the second round;
        // confirming then unlocks it. The flag shows that the question really appeared in each
        // round.
        bool answered = false;
        testsupport::whenShown<ConfirmationDialogView>(
            [answer, &answered](ConfirmationDialogView *dialog) {
                QTest::mouseClick(dialog->findChild<QAbstractButton *>(QString::fromLatin1(answer)),
                    Qt::LeftButton);
                answered = true;
            });
        clientpagetest::chooseInNextMenu(u"unlock"_s);
        click(u"clientDetailMenu"_s);
        ASSERT_TRUE(testsupport::waitUntil([&] { return answered; })) << answer;
        // The string_view makes this a comparison of texts; two plain char pointers would be
        // compared by address.
        if (answer == std::string_view("confirmationCancel"))
            EXPECT_EQ(call("GET", u"/clients/"_s + id)["is_locked"], true);
    }
    ASSERT_TRUE(testsupport::waitUntil([this] { return !shown("clientLockedBanner"); }));
    EXPECT_EQ(call("GET", u"/clients/"_s + id)["is_locked"], false);
}

TEST_F(ClientPageLayout, ADeactivatedClientsBannerGivesTheReasonAndReactivatesIt)
{
    const QString id = createClient(Json { { "name", "Blue Oak" } });
    openClient(id);
    clientpagetest::chooseInNextMenu(u"deactivate"_s);
    click(u"clientDetailMenu"_s);
    ui::TextArea *reason = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (reason = shownChild<ui::TextArea>(u"clientReason"_s)) != nullptr; }));
    // The keys go to the editor inside the text area, which is the widget that takes the typing.
    QTest::keyClicks(reason->findChild<QPlainTextEdit *>(), u"Moved away"_s);
    click(u"clientReasonConfirm"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown("clientInactiveBanner"); }));
    EXPECT_EQ(shownChild<QLabel>(u"clientInactiveDetail"_s)->text(), u"Moved away"_s);
    EXPECT_EQ(call("GET", u"/clients/"_s + id)["is_active"], false);

    bool answered = false;
    testsupport::whenShown<ConfirmationDialogView>([&answered](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
        answered = true;
    });
    // Reactivating from the banner asks for confirmation, which the handler above answers. The
    // banner must be gone before the stored state is checked.
    click(u"clientInactiveReactivate"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return answered; }));
    ASSERT_TRUE(testsupport::waitUntil([this] { return !shown("clientInactiveBanner"); }));
    EXPECT_EQ(call("GET", u"/clients/"_s + id)["is_active"], true);
}

TEST_F(ClientPageLayout, AnAccountCreatedFromTheClientTakesItInAndKeepsItsDealerType)
{
    // The dealer type and the email are set so that the end of the test can tell whether linking
    // the account overwrote them.
    const QString id = createClient(Json { { "name", "Cedar Designs" }, { "type", "dealer" },
        { "dealer_type", "designer" }, { "email", "cedar@designs.io" } });
    openClient(id);
    clientpagetest::chooseInNextMenu(u"create_account"_s);
    click(u"clientDetailMenu"_s);
    ui::TextField *name = nullptr;
    // Waiting for the text, not just the field, makes sure the form has been filled from the
    // client before it is saved.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        name = shownChild<ui::TextField>(u"accountName"_s);
        return name && name->text() == u"Cedar Designs"_s;
    })) << "the account form starts from the client";
    auto *bar = shownChild<QWidget>(u"accountFormSaveBar"_s);
    ASSERT_NE(bar, nullptr);
    QAbstractButton *save = nullptr;
    // Takes the last button of the bar that is both visible and enabled, so a button that can't be
    // used at this moment is never clicked.
    for (auto *button : bar->findChildren<QAbstractButton *>())
        if (button->isVisible() && button->isEnabled())
            save = button;
    ASSERT_NE(save, nullptr);
    QTest::mouseClick(save, Qt::LeftButton);

    // A missing account id and a null one both mean the client isn't linked yet.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !call("GET", u"/clients/"_s + id).value("account_id", Json()).is_null(); }));
    const Json stored = call("GET", u"/clients/"_s + id);
    EXPECT_EQ(stored["dealer_type"], "designer") << "linking blanks nothing else";
    EXPECT_EQ(stored["email"], "cedar@designs.io");
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return notice() == u"Client linked to the account Cedar Designs"_s;
    })) << notice().toStdString();
}

} // namespace clientpagelayouttest
