/*
 * Builds real quote line rows, shows them and reads back their child widgets by object name. The
 * row gets at its line through a callback that returns a reference, so each test owns the line and
 * fills it in before the row is built. Two tests run over languages and unit systems, checking
 * that dropdown texts fit and that the help texts name the right unit. The others share a fixture
 * that shows one card at a given width and check its layout, totals, tax badge and price lock.
 */
#include "presentation/features/quotes/quote_form/quote_line_row.h"

#include "l10n/app_localizations.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/features/quotes/quote_form/quote_editor_line.h"

#include "support/wait.h"

#include "ui/dropdown.h"
#include "ui/text_field.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace quotelinerowtest {

struct ChoiceCase {
    const char *language;
    bool metric;
};

class QuoteLineRowChoices : public testing::TestWithParam<ChoiceCase> { };

// The room the combo box leaves for its text once the row is laid out.
int textRoom(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    // initFrom copies only what a plain widget has, such as its rectangle, state and font. Whether
    // the combo box is editable must be added by hand, because a style may place the edit field
    // differently for it.
    option.initFrom(combo);
    option.editable = combo->isEditable();
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
        .width();
}

TEST_P(QuoteLineRowChoices, EveryEntryOfTheLinesChoicesIsReadWhole)
{
    const ChoiceCase &c = GetParam();
    QuoteEditorLine line;
    QuoteLineRow::Args args;
    // The row keeps reaching for this local line, so the line is declared before the row and
    // destroyed after it.
    args.line = [&line]() -> QuoteEditorLine & { return line; };
    args.currency = u"USD"_s;
    args.metric = c.metric;
    args.taxesEnabled = true;
    args.money = [](double amount) { return QString::number(amount); };
    args.onChanged = [] {};
    args.onRemove = [] {};
    args.onTaxCategoryChanged = [](int) {};
    args.onAreaChosen = [](const std::optional<QString> &) {};
    QuoteLineRow row(AppLocalizations(QString::fromLatin1(c.language)), 0, args);
    // The row gets its size and is shown before anything is measured; until the layout has run,
    // the combo boxes have no final width and textRoom would measure the wrong one.
    row.resize(1100, row.heightForWidth(1100));
    row.show();
    testsupport::runQueuedWork();

    const auto choices = row.findChildren<ui::Dropdown *>();
    // Stops the test when a dropdown is absent; the loop below would otherwise pass without having
    // looked at it.
    ASSERT_EQ(choices.size(), 2) << "the unit and the tax category";
    for (const ui::Dropdown *choice : choices) {
        const QComboBox *combo = choice->comboBox();
        const QFontMetrics metrics(combo->font());
        // Goes through all entries, not just the chosen one, because the user may pick a longer
        // text in the same box.
        for (int i = 0; i < combo->count(); ++i)
            EXPECT_GE(textRoom(combo), metrics.horizontalAdvance(combo->itemText(i)))
                << combo->itemText(i).toStdString();
    }
}

// The help under the quantity and the price names the run in the shop's unit: a metric shop
// types metres, in every language.
TEST(QuoteLineRowHelp, NamesTheRunInTheShopsUnit)
{
    const struct {
        const char *language;
        bool metric;
        const char *qty;
        const char *price;
    } cases[] = {
        { "en", false, "Quantity of boxes, units or linear feet",
            "Price per unit or per linear foot" },
        { "en", true, "Quantity of boxes, units or linear meters",
            "Price per unit or per linear meter" },
        { "pt_BR", false, "Quantidade de caixas, unidades ou pés lineares",
            "Preço por unidade ou por pé linear" },
        { "pt_BR", true, "Quantidade de caixas, unidades ou metros lineares",
            "Preço por unidade ou por metro linear" },
        { "es", false, "Cantidad de cajas, unidades o pies lineales",
            "Precio por unidad o por pie lineal" },
        { "es", true, "Cantidad de cajas, unidades o metros lineales",
            "Precio por unidad o por metro lineal" },
    };
    for (const auto &c : cases) {
        QuoteEditorLine line;
        QuoteLineRow::Args args;
        args.line = [&line]() -> QuoteEditorLine & { return line; };
        args.currency = u"USD"_s;
        args.metric = c.metric;
        args.money = [](double amount) { return QString::number(amount); };
        args.onChanged = [] {};
        args.onRemove = [] {};
        args.onTaxCategoryChanged = [](int) {};
        args.onAreaChosen = [](const std::optional<QString> &) {};
        QuoteLineRow row(AppLocalizations(QLocale(QString::fromLatin1(c.language))), 0, args);
        row.resize(1100, row.heightForWidth(1100));
        row.show();
        testsupport::runQueuedWork();
        const auto *qty = row.findChild<ui::TextField *>(u"quoteLineQty0"_s);
        const auto *price = row.findChild<ui::TextField *>(u"quoteLinePrice0"_s);
        // Both fields are dereferenced next, so a missing one ends the test here, with the cases
        // after it left unrun.
        ASSERT_TRUE(qty && price);
        // The expected texts hold accented letters in UTF-8, as in "pés", and reading them as
        // Latin-1 would garble them.
        EXPECT_EQ(qty->helperText(), QString::fromUtf8(c.qty)) << c.language << c.metric;
        EXPECT_EQ(price->helperText(), QString::fromUtf8(c.price)) << c.language << c.metric;
    }
}

// The suffix keeps the names apart, since pt_BR and es come twice and googletest needs unique
// names within a suite.
INSTANTIATE_TEST_SUITE_P(Languages, QuoteLineRowChoices,
    testing::Values(ChoiceCase { "en", false }, ChoiceCase { "pt_BR", false },
        ChoiceCase { "pt_BR", true }, ChoiceCase { "es", false }, ChoiceCase { "es", true }),
    [](const auto &info) {
        return std::string(info.param.language) + (info.param.metric ? "_metric" : "_imperial");
    });

// One card on a line of its own, shown at a width.
class QuoteLineCard : public testing::Test {
protected:
    // googletest makes a new fixture for each test, so the static flag is set before and after
    // every one.
    QuoteLineCard() { CurrencyInputFormatter::wholeUnitMode = true; }
    ~QuoteLineCard() override { CurrencyInputFormatter::wholeUnitMode = true; }

    // Each call builds a new row from the current state of the line and deletes the one before, so
    // a pointer found earlier is dangling afterwards and has to be looked up again. Changes to the
    // line are therefore made before the call.
    QuoteLineRow *show(int width, bool removable = true, bool showMoney = true)
    {
        QuoteLineRow::Args args;
        args.line = [this]() -> QuoteEditorLine & { return line; };
        args.currency = u"USD"_s;
        args.removable = removable;
        args.taxesEnabled = true;
        args.showMoney = showMoney;
        args.money = [](double amount) { return u"$"_s + QString::number(amount, 'f', 2); };
        args.onChanged = [] {};
        args.onRemove = [] {};
        args.onTaxCategoryChanged = [](int) {};
        args.onAreaChosen = [](const std::optional<QString> &) {};
        row = std::make_unique<QuoteLineRow>(AppLocalizations(u"en"_s), 0, args);
        row->resize(width, row->heightForWidth(width));
        row->show();
        testsupport::runQueuedWork();
        return row.get();
    }

    // Gives null when no descendant of that type has the name, which the tests use to tell a
    // widget that was not built from one that is hidden.
    template <typename T> T *find(const QString &name) const { return row->findChild<T *>(name); }

    bool shown(const QString &name) const
    {
        auto *widget = find<QWidget>(name);
        // Asks about visibility within the row, so a hidden parent in between counts as hidden. A
        // widget that doesn't exist counts as not shown too.
        return widget && widget->isVisibleTo(row.get());
    }

    // Declared before the row so that it is destroyed after it; the row's callback refers to this
    // member.
    QuoteEditorLine line;
    std::unique_ptr<QuoteLineRow> row;
};

// A typed line heads its card with its type and the remove button; a line without a type has
// the remove button at the end of its area row, and a quote's only line has none.
TEST_F(QuoteLineCard, TheRemoveButtonStandsInTheHeaderOrTheAreaRow)
{
    line.typeText = u"edge"_s;
    show(800);
    ASSERT_TRUE(find<QLabel>(u"quoteLineType"_s));
    EXPECT_EQ(find<QLabel>(u"quoteLineType"_s)->text(), u"Edge Finish"_s);
    // Sharing a parent with the type label is what places the button in the header; below, the
    // same is asked of the area field.
    EXPECT_EQ(find<QWidget>(u"quoteLineRemove0"_s)->parentWidget(),
        find<QLabel>(u"quoteLineType"_s)->parentWidget());

    line.typeText.clear();
    show(800);
    EXPECT_FALSE(find<QLabel>(u"quoteLineType"_s));
    EXPECT_EQ(find<QWidget>(u"quoteLineRemove0"_s)->parentWidget(),
        find<QWidget>(u"quoteLineArea0"_s)->parentWidget());

    show(800, false);
    EXPECT_FALSE(find<QWidget>(u"quoteLineRemove0"_s));
}

// The total is the quantity times the unit price, before the line's own discount; a quantity
// that is no number gives 0.
TEST_F(QuoteLineCard, TheTotalIsQuantityTimesPriceBeforeTheDiscount)
{
    // 2.5 x 40 = 100; with the 10 % discount taken off, the label would read $90.00.
    line.qtyText = u"2.5"_s;
    line.unitPriceText = u"40"_s;
    line.discountType = u"percentage"_s;
    line.discountValueText = u"10"_s;
    show(800);
    EXPECT_EQ(find<QLabel>(u"quoteLineTotal0"_s)->text(), u"$100.00"_s);
    auto *qty = find<ui::TextField>(u"quoteLineQty0"_s)->lineEdit();
    // Selecting everything makes the typed point replace the 2.5. The point alone is no number, so
    // the quantity counts as 0 and the label must change on the same row, without another show().
    qty->selectAll();
    QTest::keyClicks(qty, u"."_s);
    EXPECT_EQ(find<QLabel>(u"quoteLineTotal0"_s)->text(), u"$0.00"_s);
}

// The rate badge shows only on a taxed line with a rate above 0, and the tax beside it only
// while there is one; hidden money leaves out the unit price and writes "***".
TEST_F(QuoteLineCard, TheTaxBadgeAndHiddenMoney)
{
    line.qtyText = u"1"_s;
    line.unitPriceText = u"200"_s;
    line.isTaxable = true;
    line.taxRate = 0;
    // A taxed line at 0 and an untaxed one at 7 are tried separately, so each of the two
    // conditions is seen to hide the badge by itself.
    show(800);
    EXPECT_FALSE(shown(u"quoteLineTaxBadge0"_s)) << "taxed at 0";
    line.isTaxable = false;
    line.taxRate = 7;
    show(800);
    EXPECT_FALSE(shown(u"quoteLineTaxBadge0"_s)) << "not taxed";
    line.isTaxable = true;
    line.taxRate = 8.25;
    show(800);
    ASSERT_TRUE(shown(u"quoteLineTaxBadge0"_s));
    EXPECT_EQ(find<QLabel>(u"quoteLineTaxRate0"_s)->text(), u"8.25%"_s);
    // 1 x 200 at 8.25 % is 16.50.
    EXPECT_EQ(find<QLabel>(u"quoteLineTax0"_s)->text(), u"+$16.50"_s);

    show(800, true, false);
    // The price field isn't built at all when money is hidden, while the total and the tax keep
    // their labels with the amount masked. The rate is no amount and stays readable.
    EXPECT_FALSE(find<QWidget>(u"quoteLinePrice0"_s));
    EXPECT_EQ(find<QLabel>(u"quoteLineTotal0"_s)->text(), u"***"_s);
    EXPECT_EQ(find<QLabel>(u"quoteLineTaxRate0"_s)->text(), u"8.25%"_s);
    EXPECT_EQ(find<QLabel>(u"quoteLineTax0"_s)->text(), u"+***"_s);
}

// Below 420 of content the amounts stack without their help texts.
TEST_F(QuoteLineCard, ANarrowCardStacksItsAmountsWithoutHelp)
{
    // The limit applies to the content, so the padding of 16 on both sides is added to get the
    // card's width.
    constexpr int kPadding = 2 * 16;
    // One pixel below the limit is narrow and the limit itself is wide, which pins down the
    // comparison at its edge.
    for (const int content : { QuoteLineRow::kWideFrom - 1, QuoteLineRow::kWideFrom }) {
        show(content + kPadding);
        const bool narrow = content < QuoteLineRow::kWideFrom;
        EXPECT_EQ(row->isNarrow(), narrow) << content;
        // Compared with narrow both ways: the help must be gone on the narrow card and present on
        // the wide one.
        EXPECT_EQ(find<ui::TextField>(u"quoteLineQty0"_s)->helperText().isEmpty(), narrow)
            << content;
    }
}

// A price the quote may not change is read-only, with its lock.
TEST_F(QuoteLineCard, APriceNotEditableOnTheQuoteIsLocked)
{
    line.editablePriceOnQuote = false;
    show(800);
    EXPECT_TRUE(find<ui::TextField>(u"quoteLinePrice0"_s)->lineEdit()->isReadOnly());
}

} // namespace quotelinerowtest
