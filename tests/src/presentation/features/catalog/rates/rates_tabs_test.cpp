/*
 * Drives the multipliers and labour tabs of the catalog screen through their widgets and checks
 * the outcome on the screen and in the records the API returns. A test seeds records through put()
 * or post(), or starts from an empty list, before it opens the tab, since the tab has to load
 * them. It then waits for a widget, types, clicks Save and waits for the form to close before it
 * lists what was stored. The record's id joins the two sides: cards, rows and price labels carry
 * it in their object names.
 */
#include "../../auth/screens/shop_measures.h"
#include "../catalog_screen_fixture.h"

#include "presentation/features/catalog/rates/multipliers_tab.h"

#include "ui/buttons/segmented_button.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/dropdown.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace ratestabstest {

using authtest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

class RatesTabsTest : public catalogfixture::CatalogScreenTest {
protected:
    // Asks the API client directly, so the answer shows what was stored and not what a widget
    // still holds. Tests that save through a form must wait for it to close first, or they may
    // read the list too early.
    Json list(const QString &path)
    {
        return awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    // Stores a record without the form and hands back the answer's "data", whose id the tests need
    // to find the card.
    Json put(const QString &path, const Json &body)
    {
        return awaitTask(container.read(apiClientProvider)->put(path, body)).data["data"];
    }

    static QString idOf(const Json &record)
    {
        // dump() writes a JSON string with its quotes and a number without them. Dropping the
        // quotes gives plain text for both: "a1" in quotes becomes a1, and 7 stays 7.
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    /// What a multiplier's card says, from its scope down to its worked example.
    QStringList cardLines(const QString &id) const
    {
        QStringList lines;
        QWidget *text = shown<QWidget>(u"multiplier-text-"_s + id);
        // A card that is not on the screen yet gives an empty list, not a failure, so callers can
        // poll this inside waitUntil.
        if (!text)
            return lines;
        QList<QLabel *> labels = text->findChildren<QLabel *>();
        // findChildren promises no order from top to bottom, so the labels are sorted by their
        // height. y() counts from the label's parent, so the order is right only while the labels
        // share one parent.
        std::ranges::sort(labels, {}, [](const QLabel *label) { return label->y(); });
        for (const QLabel *label : labels)
            lines.append(label->text());
        return lines;
    }

    /// The multiplier cards' names from the top of the tab down.
    QStringList cardOrder() const
    {
        QStringList names;
        QWidget *list = shown<QWidget>(u"multipliersList"_s);
        if (!list)
            return names;
        QList<ui::Card *> cards = list->findChildren<ui::Card *>();
        // Sorted by position for the same reason as the labels; the object names then tell which
        // record stands where.
        std::ranges::sort(cards, {}, [](const ui::Card *card) { return card->y(); });
        for (const ui::Card *card : cards)
            names.append(card->objectName());
        return names;
    }
};

TEST_F(RatesTabsTest, AMultiplierTypedTheUsersWayIsSavedAndShowsWhatItMakesOfAListPrice)
{
    ASSERT_TRUE(openCatalog(u"/catalog?tab=multipliers"_s));
    ASSERT_TRUE(waitUntil([&] { return shows(u"multipliers-none"_s); }))
        << "an empty list still states the rule";
    EXPECT_TRUE(shows(u"multipliers-rule"_s));
    clickShown(u"new-multiplier"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-form"_s); }));
    // Text that is no number must leave the form open with the error on its field, as the next
    // lines go on typing into the same form.
    type(u"multiplier-cost"_s, u"abc"_s);
    clickShown(u"catalog-form-save"_s);
    EXPECT_EQ(shown<ui::TextField>(u"multiplier-cost"_s)->errorText(),
        u"Type a number, like 95 or 95.50"_s);
    // A decimal comma is accepted here too, although this screen writes its prices with a point:
    // "0,40" is stored as 0.4.
    type(u"multiplier-cost"_s, u"0,40"_s);
    type(u"multiplier-markup"_s, u"2"_s);
    clickShown(u"catalog-form-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !shows(u"catalog-form"_s); }));
    const Json saved = list(u"/catalog/multipliers"_s);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["cost_multiplier"], 0.4);
    EXPECT_EQ(saved[0]["sell_markup"], 2);
    // The scope was left untouched, and a record without a manufacturer is the company default.
    EXPECT_TRUE(saved[0]["manufacturer_id"].is_null());
    // The form may be gone before the new card is laid out, so the card is waited for separately.
    ASSERT_TRUE(waitUntil([&] { return !cardLines(idOf(saved[0])).isEmpty(); }));
    // The worked example starts from a list price of 100: 100 × 0.4 = 40 for the cost, then 40 × 2
    // = 80 for the sale. The markup multiplies the cost, not the list price.
    EXPECT_EQ(cardLines(idOf(saved[0])),
        QStringList({ u"Company default"_s, u"× 0.4"_s, u"Sell markup (× cost): × 2"_s,
            u"List $100.00 → cost $40.00 → sell $80.00"_s }));
}

TEST_F(RatesTabsTest, MultipliersListWidestFirstAndAChangedOneKeepsItsScope)
{
    const QString maker = makeManufacturer(Json { { "name", "Oak Works" } });
    // The maker's multiplier is stored before the company's, so finding the company's card on top
    // proves sorting by scope and not by order of entry.
    const Json makerOne = put(u"/catalog/multipliers"_s,
        Json { { "manufacturer_id", maker.toStdString() }, { "line_id", nullptr },
            { "cost_multiplier", 0.5 }, { "sell_markup", nullptr } });
    const Json companyOne = put(u"/catalog/multipliers"_s,
        Json { { "manufacturer_id", nullptr }, { "line_id", nullptr }, { "cost_multiplier", 0.4 },
            { "sell_markup", nullptr } });
    // Brazilian Portuguese writes decimals with a comma, which the card and the form's field must
    // both follow.
    ASSERT_TRUE(
        openCatalog(u"/catalog?tab=multipliers"_s, QLocale(QLocale::Portuguese, QLocale::Brazil)));
    ASSERT_TRUE(waitUntil([&] { return cardOrder().size() == 2; }));
    EXPECT_EQ(cardOrder(),
        QStringList({ u"multiplier-"_s + idOf(companyOne), u"multiplier-"_s + idOf(makerOne) }));
    const QStringList makerLines = cardLines(idOf(makerOne));
    ASSERT_EQ(makerLines.size(), 4);
    EXPECT_EQ(makerLines[0], u"Oak Works"_s);
    EXPECT_EQ(makerLines[1], u"× 0,5"_s);
    // A null markup is no factor of zero: the card says that the sale is then made at list price.
    EXPECT_EQ(makerLines[2], u"Vazio: vende pelo preço de lista (MSRP)"_s);
    EXPECT_TRUE(makerLines[3].contains(u"100,00"_s)) << makerLines[3].toStdString();

    clickShown(u"multiplier-"_s + idOf(makerOne));
    ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-form"_s); }));
    auto *scope = shown<ui::Dropdown>(u"multiplier-scope"_s);
    ASSERT_TRUE(scope);
    // The scope of a stored multiplier is shown but locked. Its value is "m:" followed by the
    // manufacturer's id.
    EXPECT_FALSE(scope->isEnabled());
    EXPECT_EQ(scope->currentValue().toString(), u"m:"_s + maker);
    EXPECT_EQ(shown<ui::TextField>(u"multiplier-cost"_s)->text(), u"0,5"_s);
    // A currency sign and a decimal point are typed into a form that shows commas. The result must
    // be 1.5, not 15.
    type(u"multiplier-cost"_s, u"$1.5"_s);
    clickShown(u"catalog-form-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !shows(u"catalog-form"_s); }));
    const Json saved = list(u"/catalog/multipliers"_s);
    ASSERT_EQ(saved.size(), 2u) << "the maker's multiplier was replaced, not added";
    for (const Json &entry : saved) {
        // The null manufacturer tells the company's record from the maker's, whatever order the
        // API lists them in. The first must still hold 0.4 after the other was changed.
        if (entry["manufacturer_id"].is_null())
            EXPECT_EQ(entry["cost_multiplier"], 0.4);
        else
            EXPECT_EQ(entry["cost_multiplier"], 1.5);
    }

    // The delete button only asks; the record goes when the confirm button is clicked.
    clickShown(u"multiplier-delete-"_s + idOf(companyOne));
    clickShown(u"catalog-delete-confirm-button"_s);
    ASSERT_TRUE(waitUntil([&] { return cardOrder().size() == 1; }));
    EXPECT_EQ(list(u"/catalog/multipliers"_s).size(), 1u);
}

TEST_F(RatesTabsTest, ALaborRatesKindSetsItsUnitWhichMayStillBeChangedByHand)
{
    ASSERT_TRUE(openCatalog(u"/catalog?tab=labor"_s));
    ASSERT_TRUE(waitUntil([&] { return shows(u"laborRatesEmpty"_s); }));
    clickShown(u"new-labor"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-form"_s); }));
    auto *kind = shown<ui::Dropdown>(u"labor-kind"_s);
    auto *unit = shown<ui::SegmentedButton>(u"labor-unit"_s);
    ASSERT_TRUE(kind && unit);
    EXPECT_EQ(unit->selected(), QSet<int> { 0 }) << "a new rate starts per linear foot";
    // The entry is picked by its stored key, not by its label, so the choice does not depend on
    // the wording. Segments count from 0: linear foot, each, square foot.
    kind->setCurrentIndex(kind->comboBox()->findData(u"per_box"_s));
    EXPECT_EQ(unit->selected(), QSet<int> { 1 });
    kind->setCurrentIndex(kind->comboBox()->findData(u"crown"_s));
    EXPECT_EQ(unit->selected(), QSet<int> { 0 });
    // The kind is still "crown", which set segment 0 just before. A click on segment 2 must win
    // over that, and the saved record below has kind "crown" with unit "sqft".
    QTest::mouseClick(unit, Qt::LeftButton, {}, unit->itemRect(2).center());
    EXPECT_EQ(unit->selected(), QSet<int> { 2 });
    // Saving without a rate is refused, and the kind and unit chosen so far must survive the
    // refusal because they are saved later on.
    clickShown(u"catalog-form-save"_s);
    EXPECT_EQ(shown<ui::TextField>(u"labor-rate"_s)->errorText(), u"Required"_s);
    // The spaces around the name are there to be trimmed; the stored name has none.
    type(u"labor-name"_s, u" Crown install "_s);
    // Here the point groups thousands and the comma marks decimals, so "1.234,50" is 1234.5. The
    // row later writes the same amount as $1,234.50.
    type(u"labor-rate"_s, u"1.234,50"_s);
    QTest::mouseClick(shown<ui::Switch>(u"labor-taxable"_s), Qt::LeftButton);
    clickShown(u"catalog-form-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !shows(u"catalog-form"_s); }));
    const Json rates = list(u"/catalog/labor-rates"_s);
    ASSERT_EQ(rates.size(), 1u);
    EXPECT_EQ(rates[0]["name"], "Crown install");
    EXPECT_EQ(rates[0]["kind"], "crown");
    EXPECT_EQ(rates[0]["unit"], "sqft");
    EXPECT_EQ(rates[0]["rate"], 1234.5);
    EXPECT_EQ(rates[0]["is_taxable"], true);
    // Declared outside the lambda so that the pointer found by the last poll is still there for
    // the checks; the assignment doubles as the condition.
    ui::ListTile *row = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (row = shown<ui::ListTile>(u"labor-"_s + idOf(rates[0]))); }));
    EXPECT_EQ(row->subtitle(), u"Crown molding · Taxable"_s);
    EXPECT_EQ(shown<QLabel>(u"labor-price-"_s + idOf(rates[0]))->text(), u"$1,234.50 / sqft"_s);
}

// A metric shop prices its runs by the metre: the rate's kind, its price's unit, the form's
// units and the empty tab's hint say metres in every language; an imperial shop's say feet.
TEST_F(RatesTabsTest, ALaborRateNamesTheRunInTheShopsUnit)
{
    const struct {
        const char *language;
        bool metric;
        const char *kind;
        const char *price;
        // The labels of the unit segments from first to last, joined by '|'.
        const char *units;
        const char *hint;
    } cases[] = {
        { "en", false, "Base, per lf", "/ lf", "Linear foot (lf)|Each|Sq ft", "linear foot" },
        { "en", true, "Base, per m", "/ m", "Linear meter (m)|Each|Sq m", "linear meter" },
        { "pt_BR", false, "Base, por pé linear", "/ lf", "Pé linear (lf)|Unidade|Pé²",
            "pé linear" },
        { "pt_BR", true, "Base, por metro linear", "/ m", "Metro linear (m)|Unidade|m²",
            "metro linear" },
        { "es", false, "Base, por pie lineal", "/ lf", "Pie lineal (lf)|Unidad|Pie²",
            "pie lineal" },
        { "es", true, "Base, por metro lineal", "/ m", "Metro lineal (m)|Unidad|m²",
            "metro lineal" },
    };
    // A named local lives until the test ends, so its destructor also runs when an ASSERT returns
    // early from the loop.
    const authtest::ImperialAfterwards restored;
    for (const auto &c : cases) {
        // The measure is set before the screen opens, so the tab is built with it.
        authtest::measureIn(container, c.metric);
        const QLocale locale(QString::fromLatin1(c.language));
        ASSERT_TRUE(openCatalog(u"/catalog?tab=labor"_s, locale));
        ASSERT_TRUE(waitUntil([&] { return shows(u"laborRatesEmpty"_s); })) << c.language;
        QStringList texts;
        for (const QLabel *label : shown<QWidget>(u"laborRatesEmpty"_s)->findChildren<QLabel *>())
            texts << label->text();
        EXPECT_TRUE(texts.join(u' ').contains(QString::fromUtf8(c.hint)))
            << c.language << " " << c.metric << ": " << texts.join(u'|').toStdString();
        clickShown(u"new-labor"_s);
        ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-form"_s); }));
        auto *unit = shown<ui::SegmentedButton>(u"labor-unit"_s);
        QStringList units;
        for (int i = 0; i < unit->count(); ++i)
            units << unit->item(i).label;
        EXPECT_EQ(units.join(u'|'), QString::fromUtf8(c.units)) << c.language << " " << c.metric;

        // The stored kind and unit stay "per_lf_base" and "lf" in each round, metric or not; only
        // the words on the screen change.
        const Json rate = post(u"/catalog/labor-rates"_s,
            Json { { "name", "Base install" }, { "kind", "per_lf_base" }, { "unit", "lf" },
                { "rate", 45.5 } });
        // The rate was posted past the screen while the form was open, so the tab is opened anew
        // to load it.
        ASSERT_TRUE(openCatalog(u"/catalog?tab=labor"_s, locale));
        ui::ListTile *row = nullptr;
        ASSERT_TRUE(
            waitUntil([&] { return (row = shown<ui::ListTile>(u"labor-"_s + idOf(rate))); }));
        EXPECT_EQ(row->subtitle(), QString::fromUtf8(c.kind)) << c.language << " " << c.metric;
        // Only the ending is compared, which keeps the format of the amount out of this test.
        EXPECT_TRUE(shown<QLabel>(u"labor-price-"_s + idOf(rate))
                        ->text()
                        .endsWith(QString::fromUtf8(c.price)))
            << c.language << " " << c.metric;
        // Each round begins by waiting for the empty tab, so a rate left behind would fail the
        // next one.
        awaitTask(container.read(apiClientProvider)
                      ->deleteRequest(u"/catalog/labor-rates/"_s + idOf(rate)));
    }
}

TEST_F(RatesTabsTest, ARateOfAnUnknownKindIsCustomAndKeepsItsKindWhenOnlyItsNameChanges)
{
    // The kind is none the form knows, and the unit is left out on purpose: the row must fall back
    // to "each".
    post(u"/catalog/labor-rates"_s,
        Json { { "name", "Permit" }, { "kind", "permit_fee" }, { "rate", 120 } });
    ASSERT_TRUE(openCatalog(u"/catalog?tab=labor"_s));
    const QString id = idOf(list(u"/catalog/labor-rates"_s)[0]);
    ui::ListTile *row = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (row = shown<ui::ListTile>(u"labor-"_s + id)); }));
    EXPECT_EQ(row->subtitle(), u"Custom"_s);
    EXPECT_EQ(shown<QLabel>(u"labor-price-"_s + id)->text(), u"$120.00 / each"_s)
        << "a rate stored without a unit";
    QTest::mouseClick(row, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-form"_s); }));
    type(u"labor-name"_s, u"City permit"_s);
    clickShown(u"catalog-form-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !shows(u"catalog-form"_s); }));
    const Json stored = list(u"/catalog/labor-rates"_s)[0];
    EXPECT_EQ(stored["name"], "City permit");
    // The screen calls this kind "Custom", but saving a new name must send back the stored key and
    // not replace it.
    EXPECT_EQ(stored["kind"], "permit_fee");
}

TEST_F(RatesTabsTest, AMemberWithoutTheRightIsOfferedNoChangeAndARefusedReadShowsItsError)
{
    put(u"/catalog/multipliers"_s,
        Json { { "manufacturer_id", nullptr }, { "line_id", nullptr }, { "cost_multiplier", 0.4 },
            { "sell_markup", nullptr } });
    // The id is fetched before the member signs in, because a salesperson is refused this list.
    const QString id = idOf(list(u"/catalog/multipliers"_s)[0]);
    // A fatal failure inside a helper returns only from the helper; this macro stops the test as
    // well, so it does not run on with the wrong user.
    ASSERT_NO_FATAL_FAILURE(signInAsMember("sales"));
    // The multipliers make the costs, which a salesperson may not read either.
    ASSERT_TRUE(openCatalog(u"/catalog?tab=multipliers"_s));
    ASSERT_TRUE(waitUntil([&] { return shows(u"multipliersError"_s); }));
    EXPECT_TRUE(cardOrder().isEmpty());
    EXPECT_FALSE(shows(u"new-multiplier"_s));
    // A hidden button alone proves little, so the deletion is also tried without the screen and
    // must be refused.
    EXPECT_THROW(
        awaitTask(container.read(catalogDataSourceProvider)->deleteEntity(u"multipliers"_s, id)),
        AppException);
    ASSERT_TRUE(openCatalog(u"/catalog?tab=labor"_s));
    // The labour rates are costs, which a salesperson may not read: an error, not "none yet".
    ASSERT_TRUE(waitUntil([&] { return shows(u"laborRatesError"_s); }));
    EXPECT_FALSE(shows(u"laborRatesEmpty"_s));
    EXPECT_FALSE(shows(u"new-labor"_s));
}

} // namespace ratestabstest
