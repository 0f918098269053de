/*
 * Drives the quote versions screen through a scripted data source and checks its cards, comparison
 * table, area tabs, renaming, and empty and failed views. A screen test first scripts the answer
 * to getQuotes, then opens the screen, then waits for the expected widgets, because they appear
 * only once the event loop has delivered the answer. The fixture's cards() and table() search the
 * window afresh on each call, so they follow the screen as it changes. One test builds the
 * comparison table by itself, without screen or source, to check metric units.
 */
#include "../../../common/projects/crm_state_fixture.h"

#include "l10n/localization_scope.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/quotes/quote_versions/quote_comparison_table.h"
#include "presentation/features/quotes/quote_versions/quote_version_card.h"
#include "presentation/features/quotes/quote_versions/quote_versions_screen.h"

#include "support/wait.h"
#include "support/when_shown.h"
#include "ui/buttons/chip.h"
#include "ui/text_field.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quoteversionsscreentest {

using crmstatetest::answer;
using Json = nlohmann::ordered_json;

// The type serves as the line's name too, since these tests tell lines apart by type and area
// only.
Json line(const char *type, double qty, double price, const char *area, const char *areaName)
{
    return { { "name", type }, { "type", type }, { "qty", qty }, { "unit_price", price },
        { "area_id", area }, { "area_name", areaName } };
}

// The tax is a tenth of what remains without it: a total of 15000 holds 1363.64 of tax on
// 13636.36. No name is set, so the cards are titled by number, such as Q-1.
Quote version(const char *id, const char *status, const char *created, double total, Json lines)
{
    return Quote::fromJson({ { "id", id }, { "company_id", "1" }, { "project_id", "p1" },
        { "number", std::string("Q-") + id }, { "status", status }, { "created_at", created },
        { "total", total }, { "tax", total / 11 }, { "line_items", lines } });
}

// An accepted quote and two drafts: the drafts dearer and cheaper than the accepted one.
QuoteList threeVersions()
{
    // The list holds a fourth, rejected quote that must not get a card, which is why the tests
    // wait for exactly three. "kitchen" and "Kitchen" share the id k and so make one area.
    return { { version("1", "accepted", "2026-01-10T09:00:00Z", 15000,
                   Json::array({ line("material", 100, 120, "k", "kitchen"),
                       line("installation", 1, 1500, "i", "island") })),
                 version("2", "draft", "2026-02-10T09:00:00Z", 16250,
                     Json::array({ line("material", 100, 130, "k", "Kitchen") })),
                 version("3", "draft", "2026-03-10T09:00:00Z", 14500,
                     Json::array({ line("material", 90, 120, "k", "Kitchen") })),
                 version("4", "rejected", "2026-03-11T09:00:00Z", 100, Json::array()) },
        false };
}

class QuoteVersionsScreenTest : public crmstatetest::CrmStateTest {
protected:
    // Deletes the screen before the base fixture's container goes; a window that was never opened
    // is null, which is harmless.
    ~QuoteVersionsScreenTest() override { delete window; }

    // Call it after scripting the source. The localization scope is set on the window before the
    // screen is made as its child, so the screen finds its language from the start. The screen is
    // returned for tests that ask it for the selected area.
    QuoteVersionsScreen *open()
    {
        window = new QWidget;
        window->resize(1280, 800);
        new LocalizationScope(window, QLocale(QLocale::English));
        auto *screen = new QuoteVersionsScreen(container, u"p1"_s, window);
        (new QVBoxLayout(window))->addWidget(screen);
        window->show();
        return screen;
    }

    // Empty until the list has arrived, so it can be polled while waiting.
    QList<QuoteVersionCard *> cards() const
    {
        return window->findChildren<QuoteVersionCard *>(u"quoteVersionCard"_s);
    }
    // Null while no table is shown.
    QuoteComparisonTable *table() const { return window->findChild<QuoteComparisonTable *>(); }

    QWidget *window = nullptr;
};

QString titleOf(QuoteVersionCard *card)
{
    return card->findChild<QLabel *>(u"quoteVersionTitle"_s)->text();
}

// The accepted version leads as the reference; the others show their difference to it, and
// the table compares them all, its totals coloured against the reference.
TEST_F(QuoteVersionsScreenTest, VersionsStandAgainstTheAcceptedOne)
{
    source->script("getQuotes", { answer(threeVersions()) });
    open();
    ASSERT_TRUE(testsupport::waitUntil([&] { return cards().size() == 3; }));
    QStringList titles;
    for (QuoteVersionCard *card : cards())
        titles.append(titleOf(card));
    // Q-1 leads although it is the oldest; Q-3 from March comes before Q-2 from February. The
    // table's columns follow the same order.
    EXPECT_EQ(titles, (QStringList { u"Q-1"_s, u"Q-3"_s, u"Q-2"_s }));
    EXPECT_TRUE(cards().at(0)->property("reference").toBool());
    // The reference has no difference label at all, not an empty one.
    EXPECT_FALSE(cards().at(0)->findChild<QLabel *>(u"quoteVersionDifference"_s));
    EXPECT_EQ(cards().at(2)->findChild<QLabel *>(u"quoteVersionDifference"_s)->text(),
        u"+$1,250.00 · +8.3%"_s);

    QuoteComparisonTable *grid = table();
    ASSERT_TRUE(grid);
    // A label column of 220 and 130 for each of the three versions, 610 in all.
    EXPECT_EQ(grid->width(), 220 + 3 * 130);
    EXPECT_EQ(grid->cellText(0, 0), u"All areas"_s);
    // Rows: header, material, installation, taxes, total, sq ft, price per sq ft.
    ASSERT_EQ(grid->rowCount(), 7);
    // Column 2 is Q-3, which has no installation line.
    EXPECT_EQ(grid->cellText(2, 2), u"-"_s);
    EXPECT_EQ(grid->cellText(4, 1), u"$15,000.00"_s);
    // An invalid QColor means that the reference total has no colour of its own.
    EXPECT_FALSE(grid->cellColor(4, 1).isValid());
    // Column 2 is Q-3 at 14500, column 3 is Q-2 at 16250. Only the stronger channel is compared,
    // so the exact shades may change without breaking the test.
    const QColor cheaper = grid->cellColor(4, 2);
    const QColor dearer = grid->cellColor(4, 3);
    EXPECT_TRUE(cheaper.isValid() && cheaper.green() > cheaper.red());
    EXPECT_TRUE(dearer.isValid() && dearer.red() > dearer.green());
    EXPECT_EQ(grid->cellText(5, 2), u"90.0"_s);
    EXPECT_EQ(grid->cellText(6, 0), u"$/sq ft"_s);
}

// A metric user compares the versions per square metre: the area in square metres in the
// language's decimal form, and the price per square metre worked out from the price per foot.
TEST(QuoteComparisonTable, AMetricUserReadsSquareMetres)
{
    // Declared before the table, which is its child and also a local variable. The table is then
    // destroyed first and leaves its parent; the other way round, the page would try to delete an
    // object that is not on the heap.
    QWidget page;
    new LocalizationScope(&page, QLocale(QLocale::Portuguese, QLocale::Brazil));
    const VersionMoney money { AppCurrency::fromCode(u"BRL"_s), LocaleCode::parse(u"pt-BR"_s) };
    // Drops the rejected quote. The table keeps the order it is given, so column 3 here is version
    // 3, unlike on the screen, where the versions are sorted first.
    const QList<Quote> versions = threeVersions().quotes.mid(0, 3);
    const QuoteComparisonTable table(versions, versions.first(), std::nullopt, money, true, &page);
    // Rows: header, material, installation, taxes, total, area, price per area.
    ASSERT_EQ(table.rowCount(), 7);
    EXPECT_EQ(table.cellText(5, 0), u"m²"_s);
    EXPECT_EQ(table.cellText(5, 1), u"9,29"_s); // 100 sq ft
    EXPECT_EQ(table.cellText(5, 3), u"8,36"_s); // 90 sq ft
    EXPECT_EQ(table.cellText(6, 0), u"R$/m²"_s);
    // 15000 / 100 sq ft is 150, times 10.7639 square feet in a square metre gives 1614.59.
    EXPECT_EQ(table.cellText(6, 1), money.format(1614.59)); // 150 a square foot
    // The price per foot must not be rounded on the way: 14500 / 90 × 10.7639 gives 1734.19, while
    // a rounded 161.11 would give 1734.17.
    EXPECT_EQ(table.cellText(6, 3), money.format(1734.19)); // 161.11 a square foot
}

// Choosing an area compares only its lines: no taxes row, and a version without lines there
// shows dashes and a zero total.
TEST_F(QuoteVersionsScreenTest, AnAreaComparesOnlyItsLines)
{
    source->script("getQuotes", { answer(threeVersions()) });
    QuoteVersionsScreen *screen = open();
    ASSERT_TRUE(testsupport::waitUntil([&] { return table() != nullptr; }));
    QList<ui::Chip *> tabs = window->findChildren<ui::Chip *>(u"quoteVersionAreaTab"_s);
    // Two areas and one more tab in front of them, which puts Island at index 2.
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_EQ(tabs.at(2)->text(), u"Island"_s);
    QTest::mouseClick(tabs.at(2), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->selectedAreaId() == u"i"_s; }));
    // Waited for separately, since the table may change after the selection does. The corner cell
    // reads "Quote" instead of "All areas" once an area is chosen.
    ASSERT_TRUE(testsupport::waitUntil([&] { return table()->cellText(0, 0) == u"Quote"_s; }));
    // Rows: header, installation, total, sq ft, price per sq ft.
    ASSERT_EQ(table()->rowCount(), 5);
    EXPECT_EQ(table()->cellText(1, 1), u"$1,500.00"_s);
    EXPECT_EQ(table()->cellText(1, 2), u"-"_s);
    // The total is a sum over no lines and so a real zero, while the cells that have nothing to
    // show get a dash.
    EXPECT_EQ(table()->cellText(2, 2), u"$0.00"_s);
    EXPECT_EQ(table()->cellText(3, 2), u"-"_s);
    EXPECT_EQ(table()->cellText(4, 2), u"-"_s);
}

// A name of blanks is sent as an empty name; the list is read again.
TEST_F(QuoteVersionsScreenTest, RenamingSendsTheTrimmedName)
{
    source->script("getQuotes", { answer(threeVersions()) });
    // The rename needs its own scripted answer; without regard to what was typed, it returns the
    // first quote.
    source->script("updateQuote", { answer(threeVersions().quotes.first()) });
    open();
    ASSERT_TRUE(testsupport::waitUntil([&] { return cards().size() == 3; }));
    // Registered before the click, so that it is in place when the dialog appears.
    testsupport::whenShown<TextPromptDialog>([](TextPromptDialog *dialog) {
        QTest::keyClicks(dialog->field()->lineEdit(), u"   "_s);
        QTest::keyClick(dialog->field()->lineEdit(), Qt::Key_Return);
    });
    // Card 1 is Q-3, the newer draft, because the cards are sorted.
    QTest::mouseClick(
        cards().at(1)->findChild<QAbstractButton *>(u"quoteVersionRename"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !source->quoteChanges.isEmpty(); }));
    EXPECT_EQ(source->quoteChanges.first().name, u""_s);
    // The first reading came from opening the screen, so a count of two shows that the rename
    // caused another. It is waited for because it follows the update.
    EXPECT_TRUE(testsupport::waitUntil([&] { return source->count(u"getQuotes"_s) >= 2; }));
}

TEST_F(QuoteVersionsScreenTest, OnlyClosedQuotesShowTheEmptyView)
{
    // The source does return quotes, but neither status counts as a version, so the empty view
    // must depend on the filtered list.
    QuoteList closed { { version("4", "rejected", "2026-03-11T09:00:00Z", 100, Json::array()),
                           version("5", "expired", "2026-03-12T09:00:00Z", 100, Json::array()) },
        false };
    source->script("getQuotes", { answer(closed) });
    open();
    ASSERT_TRUE(testsupport::waitUntil([&] { return window->findChild<EmptyState *>(); }));
    EXPECT_TRUE(cards().isEmpty());
}

TEST_F(QuoteVersionsScreenTest, AFailedListOffersARetry)
{
    // The answers are used in order: the first reading fails, and the one started by the retry
    // button gets the list.
    source->script("getQuotes", { crmstatetest::failure(), answer(threeVersions()) });
    open();
    ASSERT_TRUE(testsupport::waitUntil([&] { return window->findChild<ErrorState *>(); }));
    // Searched inside the error view, so that no other button of the screen is clicked.
    QAbstractButton *retry = window->findChild<ErrorState *>()->findChild<QAbstractButton *>();
    ASSERT_TRUE(retry);
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return cards().size() == 3; }));
}

} // namespace quoteversionsscreentest
