/*
 * Checks which rows, buttons and progress sign the totals bar shows for a given pricing and page
 * state. The pricing is parsed from JSON as the backend would send it and handed to showTotals()
 * with three flags, which the tests show to mean a price being asked, a save under way and a page
 * that may save. shownRows() then reads the visible rows back as name, label and amount, so one
 * comparison covers presence, order and text. The later tests keep one bar and call showTotals()
 * on it repeatedly, so they also check that an earlier state is undone.
 */
#include "presentation/features/catalog_quote/widgets/catalog_totals_bar.h"

#include "presentation/common/audit/elided_line.h"
#include "presentation/common/widgets/labels/fitted_label.h"
#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/progress/circular_progress.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace catalogtotalsbartest {

using Json = nlohmann::ordered_json;

// The rows the bar shows, top to bottom: each row's name, its label and its amount ("" for a
// row whose right side is a link).
using Rows = QList<std::array<QString, 3>>;

// Reads the bar as a user would: hidden rows are skipped, and a missing label or amount widget
// becomes an empty string.
Rows shownRows(const CatalogTotalsBar &bar)
{
    // New rows show once the event loop is back.
    testsupport::runQueuedWork();
    Rows rows;
    const QWidget *column = bar.findChild<QWidget *>(u"catalog-quote-totals"_s);
    // Direct children are the rows themselves; a recursive search would also return the widgets
    // inside each row.
    for (const QWidget *row : column->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!row->isVisible())
            continue;
        const auto *label = row->findChild<ElidedLine *>(u"catalog-quote-row-label"_s);
        const auto *amount = row->findChild<FittedLabel *>(u"catalog-quote-row-amount"_s);
        rows.append({ row->objectName(), label ? label->fullText() : QString(),
            amount ? amount->text() : QString() });
    }
    return rows;
}

// One pricing answer and the rows expected from it, in order; name becomes the suffix of the
// test's name.
struct TotalsCase {
    const char *name;
    const char *pricing;
    Rows rows;
};

class CatalogTotalsBarRows : public testing::TestWithParam<TotalsCase> { };

TEST_P(CatalogTotalsBarRows, ShowsTheRowsThePricingHas)
{
    CatalogTotalsBar bar;
    // The bar is given a size and shown first, since isVisible() is false for a child of a hidden
    // parent.
    bar.resize(640, 160);
    bar.show();
    // With all three flags false, neither the loader nor the save button may appear, whatever the
    // pricing holds.
    bar.showTotals(CatalogPricing::fromJson(Json::parse(GetParam().pricing)), false, false, false);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(shownRows(bar), GetParam().rows);
    EXPECT_FALSE(bar.findChild<QWidget *>(u"catalog-quote-pricing"_s)->isVisible());
    EXPECT_FALSE(bar.findChild<QWidget *>(u"catalogQuoteSave"_s)->isVisible());
}

// The first case adds up as 1087.25 - 81.54 + 82.97 = 1088.68, and the discount is sent as a
// positive number but shown with a minus sign. Fields left out of the JSON, such as the tax in the
// last case, give no row, just like a 0.
INSTANTIATE_TEST_SUITE_P(Cases, CatalogTotalsBarRows,
    testing::Values(
        TotalsCase { "discountTaxAndMargin",
            R"({"subtotal": 1087.25, "discount_amount": 81.54, "tax": 82.97, "total": 1088.68,
                "gross_margin": 217.45, "costs": [{"multiplier_source": "line"}]})",
            { { u"catalog-quote-subtotal"_s, u"Subtotal"_s, u"$1,087.25"_s },
                { u"catalog-quote-discount"_s, u"Discount"_s, u"-$81.54"_s },
                { u"catalog-quote-tax"_s, u"Tax"_s, u"$82.97"_s },
                { u"catalog-quote-total"_s, u"Total"_s, u"$1,088.68"_s },
                { u"catalog-quote-margin"_s, u"Margin"_s, u"$217.45"_s } } },
        // No discount and no tax: neither row, not even at 0.
        TotalsCase { "onlySubtotalTotalAndMargin",
            R"({"subtotal": 412.5, "discount_amount": 0, "tax": 0, "total": 412.5,
                "gross_margin": 62.5, "costs": []})",
            { { u"catalog-quote-subtotal"_s, u"Subtotal"_s, u"$412.50"_s },
                { u"catalog-quote-total"_s, u"Total"_s, u"$412.50"_s },
                { u"catalog-quote-margin"_s, u"Margin"_s, u"$62.50"_s } } },
        // A member who may not see costs gets no margin: no margin row.
        TotalsCase { "noMargin", R"({"subtotal": 412.5, "tax": 34.03, "total": 446.53})",
            { { u"catalog-quote-subtotal"_s, u"Subtotal"_s, u"$412.50"_s },
                { u"catalog-quote-tax"_s, u"Tax"_s, u"$34.03"_s },
                { u"catalog-quote-total"_s, u"Total"_s, u"$446.53"_s } } },
        // A cost without a multiplier: the margin is no figure, the link sets one.
        TotalsCase { "marginWithoutMultiplier",
            R"({"subtotal": 412.5, "total": 412.5, "gross_margin": 0,
                "costs": [{"multiplier_source": "line"}, {"multiplier_source": "none"}]})",
            { { u"catalog-quote-subtotal"_s, u"Subtotal"_s, u"$412.50"_s },
                { u"catalog-quote-total"_s, u"Total"_s, u"$412.50"_s },
                { u"catalog-quote-margin"_s, u"Margin"_s, QString() } } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CatalogTotalsBar, ShowsNothingWithoutAPricingAProgressOrASave)
{
    CatalogTotalsBar bar;
    bar.show();
    // Without a pricing and with all flags false the bar hides itself, even though show() was
    // called on it.
    bar.showTotals(std::nullopt, false, false, false);
    EXPECT_FALSE(bar.isVisible());

    // Asking the first price: no rows yet, the loader, no "Pricing…" text.
    bar.showTotals(std::nullopt, true, false, false);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_TRUE(shownRows(bar).isEmpty());
    // The pointer is kept for the next step, so the loader has to be the same widget across
    // showTotals() calls.
    auto *loader = bar.findChild<ui::CircularProgress *>(u"catalog-quote-pricing"_s);
    ASSERT_TRUE(loader);
    EXPECT_TRUE(loader->isVisible());
    EXPECT_TRUE(loader->isSpinning());
    EXPECT_EQ(loader->diameter(), 20);
    EXPECT_EQ(loader->strokeWidth(), 2);

    // A page that may save shows its button before any price.
    bar.showTotals(std::nullopt, false, false, true);
    EXPECT_TRUE(bar.isVisible());
    // The price is no longer being asked, so the loader must go although the bar stays for its
    // save button.
    EXPECT_FALSE(loader->isVisible());
    EXPECT_TRUE(bar.findChild<QWidget *>(u"catalogQuoteSave"_s)->isVisible());
}

TEST(CatalogTotalsBar, SaveIsDisabledWhileSavingAndTheLinkAsksForAMultiplier)
{
    CatalogTotalsBar bar;
    bar.resize(640, 160);
    bar.show();
    // The spies are connected before the first click, so that a signal sent from a disabled button
    // would be counted too.
    QSignalSpy saves(&bar, &CatalogTotalsBar::saveAsked);
    QSignalSpy multipliers(&bar, &CatalogTotalsBar::setMultiplierAsked);
    const CatalogPricing pricing = CatalogPricing::fromJson(Json::parse(
        R"({"subtotal": 412.5, "total": 412.5, "gross_margin": 0,
            "costs": [{"multiplier_source": "none"}]})"));
    // Saving is under way on a page that may save: the button stays in sight but takes no click.
    bar.showTotals(pricing, false, true, true);
    auto *save = bar.findChild<ui::Button *>(u"catalogQuoteSave"_s);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->text(), u"Save to quote"_s);
    EXPECT_FALSE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(saves.count(), 0);

    // A price being asked does not block saving: the button is enabled with the second flag set.
    bar.showTotals(pricing, true, false, true);
    EXPECT_TRUE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(saves.count(), 1);
    auto *link = bar.findChild<ui::Button *>(u"catalog-quote-set-multiplier"_s);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->text(), u"Set multiplier"_s);
    EXPECT_TRUE(link->font().underline());
    // The single cost has no multiplier, so the margin row carries this link instead of a figure;
    // a click has to emit the signal once.
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(multipliers.count(), 1);
}

} // namespace catalogtotalsbartest
