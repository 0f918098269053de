/*
 * Opens clients with chosen address and fact fields and checks which cards the page builds at a
 * given window width. Below the grid layout the address card carries the text, copy button, map
 * and directions; in the grid a map card takes its place. Cards appear after loading or resizing,
 * so tests wait for a card before they read it or conclude that another is absent.
 */
#include "presentation/features/clients/client_page/client_additional_info_card.h"

#include "client_page_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace clientaddressinfocardstest {

using authtest::Json;
using clientpagetest::ClientPageCards;

/// The client's own address and additional facts on the client page, against the stand-in.
class ClientAddressInfoCards : public ClientPageCards {
protected:
    // Returns only once the grid is gone and the facts card is shown, so a later check for a
    // missing card meets a built narrow page. A failed ASSERT leaves just this helper, which is
    // why callers wrap it in ASSERT_NO_FATAL_FAILURE. The width must stay below the one that
    // brings the grid, or the wait fails.
    void openNarrow(const QString &id, int width = 700)
    {
        ASSERT_NO_FATAL_FAILURE(openClient(id));
        window->resize(width, 2400);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return !shownChild<QWidget>(u"clientCardsGrid"_s)
                && shownChild<QWidget>(u"clientAdditionalInfoCard"_s);
        }));
    }

    // Reads the value labels afresh on every call, without their captions. While the card is not
    // shown the list is empty, which lets a wait poll on its size.
    QStringList factValues()
    {
        QStringList values;
        if (auto *card = shownChild<QWidget>(u"clientAdditionalInfoCard"_s))
            for (QWidget *row : card->findChildren<QWidget *>(u"clientInfoFact"_s))
                values.append(row->findChild<QLabel *>(u"infoRowValue"_s)->text());
        return values;
    }
};

TEST_F(ClientAddressInfoCards, TheAddressCardShowsTheLinesCopiesTheFormattedOneAndOpensTheMap)
{
    const QString id = createClient(Json { { "name", "Blue Oak" }, { "address", "12 Oak St" },
        { "city", "Austin" }, { "state", "TX" }, { "zip_code", "78701" },
        { "formatted_address", "12 Oak St, Austin, TX 78701, USA" }, { "latitude", 30.0 },
        { "longitude", -97.7431 } });
    ASSERT_NO_FATAL_FAILURE(openNarrow(id));
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shownChild<QWidget>(u"clientAddressCard"_s) != nullptr; }));
    // City and state share a line while the zip code takes its own; the formatted address is not
    // what the card displays.
    EXPECT_EQ(
        shownChild<QLabel>(u"clientAddressText"_s)->text(), u"12 Oak St\nAustin, TX\n78701"_s);
    EXPECT_NE(shownChild<QWidget>(u"clientAddressMap"_s), nullptr);
    EXPECT_EQ(shownChild<QWidget>(u"clientMapCard"_s), nullptr)
        << "the narrow page's address card carries the map";

    click(u"clientAddressCopy"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return notice() == u"Copied to clipboard"_s; }));
    // The copy takes the single-line formatted address, country included, rather than the three
    // lines on the card.
    EXPECT_EQ(QApplication::clipboard()->text(), u"12 Oak St, Austin, TX 78701, USA"_s);

    click(u"clientAddressDirections"_s);
    // last() needs a non-empty list, so the wait must succeed first.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !opened.isEmpty(); }));
    // A latitude of 30.0 keeps its decimal in the link's query instead of shrinking to 30.
    EXPECT_EQ(QUrlQuery(opened.last()).queryItemValue(u"query"_s), u"30.0,-97.7431"_s);
    render(u"client-page-address-card"_s);

    // The wide page shows the place on its map card instead.
    window->resize(1400, 2400);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown("clientCardsGrid"); }));
    EXPECT_NE(shownChild<QWidget>(u"clientMapCard"_s), nullptr);
    EXPECT_EQ(shownChild<QWidget>(u"clientAddressCard"_s), nullptr);
    EXPECT_NE(shownChild<QWidget>(u"clientAdditionalInfoCard"_s), nullptr);
}

// A city alone is enough for the card. Latitude without longitude is not a place, so both the map
// and the directions button stay away.
TEST_F(ClientAddressInfoCards, TheAddressCardNeedsAStreetOrACityAndMapsOnlyAKnownPlace)
{
    ASSERT_NO_FATAL_FAILURE(openNarrow(createClient(
        Json { { "name", "Blue Oak" }, { "city", "Austin" }, { "latitude", 30.27 } })));
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shownChild<QWidget>(u"clientAddressCard"_s) != nullptr; }));
    EXPECT_EQ(shownChild<QLabel>(u"clientAddressText"_s)->text(), u"Austin"_s);
    EXPECT_EQ(shownChild<QWidget>(u"clientAddressMap"_s), nullptr);
    EXPECT_EQ(shownChild<QWidget>(u"clientAddressDirections"_s), nullptr);
}

// Zip code, country and even full coordinates don't bring the card up without a street or a city.
TEST_F(ClientAddressInfoCards, AClientWithNeitherStreetNorCityHasNoAddressCard)
{
    ASSERT_NO_FATAL_FAILURE(
        openNarrow(createClient(Json { { "name", "Red Elm" }, { "zip_code", "78701" },
            { "country", "US" }, { "latitude", 30.27 }, { "longitude", -97.74 } })));
    EXPECT_EQ(shownChild<QWidget>(u"clientAddressCard"_s), nullptr);
}

TEST_F(ClientAddressInfoCards, TheAdditionalFactsStandSideBySideOnlyOnAWideEnoughCard)
{
    ASSERT_NO_FATAL_FAILURE(openNarrow(createClient(Json { { "name", "Cedar Designs" },
        { "type", "dealer" }, { "dealer_type", "designer" }, { "source", "trade_show" },
        { "salesperson", "Ana Lima" }, { "days_since_last_activity", 12 } })));
    ASSERT_TRUE(testsupport::waitUntil([this] { return factValues().size() >= 4; }));
    const QStringList values = factValues();
    // Only the first three values and the last are compared, so further facts may stand between
    // them. The dealer's type and dealer type join into one value, and the stored trade_show reads
    // as Trade Show.
    EXPECT_EQ(values.mid(0, 3),
        (QStringList { QString::fromUtf8("Dealer · Designer"), u"Trade Show"_s, u"Ana Lima"_s }));
    EXPECT_EQ(values.last(), u"12 days ago"_s);

    // Waits for the card, built again whenever data arrives, to stand its facts as expected.
    const auto sideBySideAt = [this](int width, bool expected) {
        window->resize(width, 2400);
        return testsupport::waitUntil([&] {
            auto *card = shownChild<ClientAdditionalInfoCard>(u"clientAdditionalInfoCard"_s);
            // The grid must be gone too, since a card still in the wide layout would say nothing
            // about the narrow width being tested.
            if (!card || shownChild<QWidget>(u"clientCardsGrid"_s))
                return false;
            const QList<QWidget *> rows = card->findChildren<QWidget *>(u"clientInfoFact"_s);
            // Guards the two at() calls below against a card with fewer than two facts.
            if (rows.size() < 2)
                return false;
            // Equal y means the first two facts share a row. The card's own column count must
            // agree: 2 at a width of 899, 1 at 500.
            const bool beside = rows.at(0)->y() == rows.at(1)->y();
            return beside == expected && card->columns() == (expected ? 2 : 1);
        });
    };
    EXPECT_TRUE(sideBySideAt(899, true));
    render(u"client-page-additional-info"_s);
    EXPECT_TRUE(sideBySideAt(500, false));
}

TEST_F(ClientAddressInfoCards, TheNarrowPagesOwnCardsReadInBothThemesAndEachLanguage)
{
    const QString id = createClient(Json { { "name", "Cedar Designs" }, { "type", "dealer" },
        { "dealer_type", "designer" }, { "source", "trade_show" }, { "salesperson", "Ana Lima" },
        { "days_since_last_activity", 12 }, { "address", "12 Oak St" }, { "city", "Austin" },
        { "state", "TX" }, { "zip_code", "78701" }, { "latitude", 30.27 }, { "longitude", -97.74 },
        { "notes", "Prefers morning visits." } });
    for (const char *language : { "en", "pt_BR", "es" }) {
        // Each language gets a window of its own, opened directly at the client's route. The old
        // one goes first because open() sets window anew, as the resize after it relies on.
        delete window;
        open(u"/clients/detail/"_s + id, QLocale(QString::fromLatin1(language)));
        window->resize(700, 3000);
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return shownChild<QWidget>(u"clientAddressCard"_s)
                && shownChild<QWidget>(u"clientNotesText"_s) && factValues().size() >= 4;
        })) << language;
        // Animations are run to their end so that the rendered picture shows the settled page.
        ASSERT_TRUE(testsupport::finishAnimations(*window));
        render(u"client-page-narrow-cards-"_s + QString::fromLatin1(language));
    }
}

} // namespace clientaddressinfocardstest
