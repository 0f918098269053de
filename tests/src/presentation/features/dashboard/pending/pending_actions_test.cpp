/*
 * Tests the dashboard card that lists projects with unmet stage requirements: first the plain
 * helpers behind it (column count, stage colour, detail rows), then the card in a whole dashboard
 * window. The live tests post projects into a stage that asks for an accepted quote, open the
 * dashboard and work its tiles as a user would. They post before they open, so the first load
 * already holds the projects. Tiles and data arrive asynchronously, so the tests wait for a
 * condition before they click or compare.
 */
#include "core/network/api_client.h"
#include "l10n/app_localizations.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/shell/dashboard_preferences_provider.h"
#include "presentation/features/dashboard/pending/dashboard_pending_actions.h"
#include "presentation/features/dashboard/pending/pending_details.h"
#include "presentation/features/dashboard/pending/pending_project_tile.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace pendingactionstest {

using authtest::Json;

// The width sets the column count and the number of tiles caps it. Both limits belong to the wider
// side: 599 gives one column and 600 two, 1199 gives two and 1200 three. At 1300 there is room for
// three, but two tiles get two columns.
TEST(PendingTileColumns, FollowTheCardsWidthAndNeverOutnumberTheTiles)
{
    const struct {
        int width;
        int tiles;
        int columns;
    } cases[] = {
        { 1199, 5, 2 },
        { 1200, 5, 3 },
        { 600, 5, 2 },
        { 599, 5, 1 },
        { 1300, 2, 2 },
        { 1300, 1, 1 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(pendingTileColumns(c.width, c.tiles), c.columns)
            << c.width << " wide, " << c.tiles << " tiles";
}

// QRgb is laid out as 0xAARRGGBB. Six digits get FF as their alpha, so #00FF00 becomes 0xFF00FF00,
// while eight digits bring their own alpha first, so #8000FF00 stays half transparent. The hash
// may be missing; text that is not hexadecimal and an absent colour both give opaque grey.
TEST(PendingStageColour, ReadsSixDigitsOpaqueEightWithTheirAlphaAndElseGrey)
{
    const struct {
        std::optional<QString> text;
        QRgb colour;
    } cases[] = {
        { u"#00FF00"_s, 0xFF00FF00 },
        { u"#8000FF00"_s, 0x8000FF00 },
        { u"00FF00"_s, 0xFF00FF00 },
        { u"#green"_s, 0xFF9E9E9E },
        { std::nullopt, 0xFF9E9E9E },
    };
    for (const auto &c : cases)
        EXPECT_EQ(PendingProjectTile::stageColor(c.text).rgba(), c.colour)
            << c.text.value_or(u"(none)"_s).toStdString();
}

// Flattens each row to "icon: first | further", so one comparison covers texts and order alike. A
// row without further text still ends in " | ", as some expected strings below do.
QStringList rowTexts(const QList<PendingDetailRow> &rows)
{
    QStringList texts;
    for (const PendingDetailRow &row : rows)
        texts.append(row.icon + u": "_s + row.first + u" | "_s + row.further);
    return texts;
}

TEST(PendingDetailRows, ShowOnlyWhatTheRecordHasInTheirOrder)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    // The current time is passed in, so the date texts do not depend on the day the test runs.
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
    ProjectPendingWarning bare;
    bare.projectName = u"Walnut kitchen"_s;

    ProjectPendingWarning full = bare;
    full.address = PendingActionAddress {};
    full.address->address = u"12 Elm St"_s;
    full.address->city = u"Salem"_s;
    full.address->contactName = u"Jo"_s;
    // A phone that is present but empty adds nothing: the expected contact row has just the
    // client's email and cell.
    full.address->contactPhone = u""_s;
    full.clientContact = PendingActionContact {};
    full.clientContact->email = u"ann@client.test"_s;
    full.clientContact->cell = u"555-0102"_s;
    // The site address above takes precedence, so this one must not turn up in the expected rows.
    full.clientContact->address = u"9 Oak Rd"_s;
    full.dates = PendingActionDates {};
    full.dates->createdAt = *DateTime::parse(u"2026-02-01T09:00:00");
    full.dates->scheduledInstallationAt = *DateTime::parse(u"2026-04-02T09:00:00");
    StageWarning quote;
    quote.label = u"An accepted quote"_s;
    StageWarning measure;
    measure.label = u"A measurement"_s;
    full.warnings = { quote, measure };

    // Without a job-site address the client's address tells where the job is.
    ProjectPendingWarning clientPlace = bare;
    clientPlace.address = PendingActionAddress {};
    // A state alone does not count as a site address. The expected place comes wholly from the
    // client, "9 Oak Rd, Salem", and MA is not mixed into it.
    clientPlace.address->state = u"MA"_s;
    clientPlace.clientContact = PendingActionContact {};
    clientPlace.clientContact->address = u"9 Oak Rd"_s;
    clientPlace.clientContact->city = u"Salem"_s;

    const struct {
        const char *name;
        ProjectPendingWarning record;
        QStringList rows;
    } cases[] = {
        { "nothing but a name", bare, {} },
        { "every row", full,
            { u"place: 12 Elm St, Salem | Jo"_s, u"contact_phone: ann@client.test · 555-0102 | "_s,
                u"event: Created Feb 1 | Installation: Apr 2"_s,
                u"warning: Pending (2) | •  An accepted quote\n•  A measurement"_s } },
        { "the client's address when the site has none", clientPlace,
            { u"place: 9 Oak Rd, Salem | "_s } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(rowTexts(pendingDetailRows(c.record, l10n, now)), c.rows) << c.name;
}

/// The dashboard against the backend stand-in, for an owner whose company's "Survey" stage asks
/// for an accepted quote.
class PendingActionsLive : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        // A fatal failure inside a helper leaves just that helper. The wrapper ends SetUp as well,
        // so the stage is not posted without a signed-in owner.
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        stageId = idText(post(u"/kanban-stages"_s,
            Json { { "name", "Survey" }, { "slug", "survey" }, { "sort_order", 50 },
                { "color_hex", "#1E88E5" },
                { "requirements",
                    Json::array({ { { "type", "quote_accepted" }, { "key", "quote" },
                        { "label", "An accepted quote" } } }) } }));
    }

    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body)).data;
    }

    // Takes a record either wrapped in "data" or bare, and an id that is text or a number:
    // {"data": {"id": 7}} and {"id": "7"} both give "7".
    static QString idText(const Json &record)
    {
        const Json &id = record.contains("data") ? record["data"]["id"] : record["id"];
        return id.is_string() ? QString::fromStdString(id.get<std::string>())
                              : QString::number(id.get<qint64>());
    }

    // Numbers the titles from 1 and waits for each answer before the next post, so the projects
    // are created in the order of their numbers.
    void addPendingProjects(int count)
    {
        for (int i = 1; i <= count; ++i)
            post(u"/projects"_s,
                Json { { "title", "Job " + std::to_string(i) },
                    { "kanban_stage_id", stageId.toStdString() } });
    }

    void openDashboard()
    {
        preferences().setBool(dashboardprefs::kSidebarCollapsedKey, true);
        open(u"/dashboard"_s, QLocale(QLocale::English), QSize(1280, 900));
    }

    // Hidden tiles are still children of the window, so visibility decides what counts.
    [[nodiscard]] qsizetype tiles() const
    {
        const auto all = window->findChildren<PendingProjectTile *>();
        return std::count_if(
            all.begin(), all.end(), [](const QWidget *tile) { return tile->isVisible(); });
    }

    [[nodiscard]] QAbstractButton *loadMore() const
    {
        for (QAbstractButton *button :
            window->findChildren<QAbstractButton *>(u"pendingLoadMore"_s)) {
            if (button->isVisible())
                return button;
        }
        return nullptr;
    }

    QString stageId;
};

TEST_F(PendingActionsLive, LoadsTwelveAtATimeUntilNoneAreLeftAndAReloadStartsAgain)
{
    // Two full batches and one project more: the tiles go 12, 24, 25, and the button has to
    // survive the first click but not the second.
    addPendingProjects(25);
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    ASSERT_TRUE(testsupport::waitUntil([this] { return tiles() == 12 && loadMore(); }));
    render(u"pending-actions"_s);

    QTest::mouseClick(loadMore(), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return tiles() == 24 && loadMore(); }));
    QTest::mouseClick(loadMore(), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return tiles() == 25; }));
    EXPECT_EQ(loadMore(), nullptr);
    const auto *card = window->findChild<DashboardPendingActions *>();
    // The last project posted comes last, so later batches are added after the earlier ones.
    EXPECT_EQ(card->shownRecords().last().projectName, u"Job 25"_s);

    // Invalidating the provider makes it load again; the card must fall back to its first twelve
    // instead of keeping all 25.
    container.invalidate(pendingWarningsProvider);
    EXPECT_TRUE(testsupport::waitUntil([this] { return tiles() == 12 && loadMore(); }));
}

TEST_F(PendingActionsLive, TwelveShowWithoutLoadMoreAndATileOpensItsProject)
{
    // Exactly one full batch is the edge case: twelve tiles with nothing behind them must not
    // offer more.
    addPendingProjects(12);
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    ASSERT_TRUE(testsupport::waitUntil([this] { return tiles() == 12; }));
    EXPECT_EQ(loadMore(), nullptr);
    auto *tile = window->findChildren<PendingProjectTile *>().first();
    // The id is the rest of the object name, so "pendingProjectTile_42" gives "42". It is taken
    // before the click, and the wait then has no need of the tile.
    const QString id = tile->objectName().mid(QString(u"pendingProjectTile_"_s).size());
    QTest::mouseClick(tile, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([this, id] {
        return location() == u"/projects/detail/"_s + id;
    })) << location().toStdString();
}

// Resting on a tile shows its details card under it; no tooltip of the tile's texts (its name
// is cut short in a narrow tile) covers the card's first line.
TEST_F(PendingActionsLive, TheDetailsCardShowsUnderItsTileWithNoTooltipOverIt)
{
    addPendingProjects(1);
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    ASSERT_TRUE(testsupport::waitUntil([this] { return tiles() == 1; }));
    auto *tile = window->findChildren<PendingProjectTile *>().first();
    QTest::mouseMove(tile, tile->rect().center());
    ASSERT_TRUE(testsupport::waitUntil(
        [tile] { return tile->hoverDetails() && tile->hoverDetails()->isVisible(); }));
    EXPECT_GT(
        tile->hoverDetails()->geometry().top(), tile->mapToGlobal(tile->rect().bottomLeft()).y());

    auto *name = tile->findChild<QLabel *>(u"pendingProjectName"_s);
    ASSERT_NE(name, nullptr);
    // The label must have a tooltip text of its own; without one, the last check would pass with
    // nothing to suppress.
    ASSERT_FALSE(name->toolTip().isEmpty());
    // Asks for the tooltip directly instead of waiting for the hover delay. sendEvent returns once
    // the event is handled, so the result can be checked at once.
    QHelpEvent asked(QEvent::ToolTip, QPoint(2, 2), name->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(name, &asked);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(PendingActionsLive, ACompanyWithNothingPendingSeesNoCard)
{
    // Posted without a stage id, so the Survey stage's demand for a quote does not apply to it.
    post(u"/projects"_s, Json { { "title", "Ready job" } });
    ASSERT_NO_FATAL_FAILURE(openDashboard());
    // Waits for the finished load first, since a card that is hidden merely because its data is
    // still on the way would pass too early.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const auto pending = container.read(pendingWarningsProvider);
        return pending.hasValue() && !pending.isLoading();
    }));
    auto *card = window->findChild<DashboardPendingActions *>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(testsupport::waitUntil([card] { return !card->isVisible(); }));
}

} // namespace pendingactionstest
