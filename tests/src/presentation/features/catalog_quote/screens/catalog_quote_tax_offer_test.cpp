// A company without a sales tax rate is offered its state's base rate on the catalog quote, and
// the quote is priced at that rate once it is taken.

#include "catalog_quote_fixture.h"

#include "presentation/common/company/current_company_id_provider.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using layouteditorfixture::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

namespace catalogquotetaxoffertest {

// Each test starts with a signed-in company in Texas, and pricedPage() adds one box so that the
// page has a price whose tax source can be read.
class CatalogQuoteTaxOfferTest : public catalogquotefixture::CatalogQuoteScreenTest {
protected:
    void SetUp() override
    {
        // A failed base setup ends this one here, before the company id below is dereferenced.
        ASSERT_NO_FATAL_FAILURE(CatalogQuoteScreenTest::SetUp());
        company = *container.read(currentCompanyIdProvider);
        awaitTask(api()->put(u"/companies/"_s + company, Json { { "state", "TX" } }));
    }

    /// The page with a priced box, in `locale`.
    CatalogQuoteScreen *pricedPage(const QLocale &locale)
    {
        CatalogQuoteScreen *page = openQuote(u"projectId="_s + projectId, locale);
        // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is
        // recorded here and callers assert on the null pointer.
        EXPECT_TRUE(page);
        if (!page)
            return nullptr;
        search(u"B24"_s);
        click(u"catalog-quote-add-B24"_s);
        // The price arrives asynchronously; pricing() holds nothing until the answer is in.
        EXPECT_TRUE(waitUntil([&] { return page->pricing().has_value(); }));
        return page;
    }

    QString company;
};

TEST_F(CatalogQuoteTaxOfferTest, TheStatesBaseRateIsOfferedReadInTheUsersLanguageAndTaken)
{
    // English stands last because the window of the last pass stays open for the press after the
    // loop, where the helper text is expected in English.
    const struct {
        QLocale locale;
        const char *title;
    } languages[] { { QLocale(QLocale::Portuguese, QLocale::Brazil),
                        "Alíquota base de Texas: 6,25%" },
        { QLocale(QLocale::Spanish, QLocale::Spain), "Tasa base de Texas: 6,25%" },
        { QLocale(QLocale::English), "Texas base rate: 6.25%" } };
    for (const auto &language : languages) {
        SCOPED_TRACE(language.locale.name().toStdString());
        // The window of the pass before goes first, so that lookups by object name meet the new
        // language's widgets.
        delete window;
        CatalogQuoteScreen *page = pricedPage(language.locale);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->pricing()->taxRateSource, u"none"_s);
        // The offer may not exist yet when the price is in, so the lookup allows null and asks for
        // visibility as well.
        ASSERT_TRUE(waitUntil([&] {
            auto *offer = window->findChild<QWidget *>(u"state-base-rate-offer"_s);
            return offer && offer->isVisible();
        }));
        EXPECT_TRUE(find<QWidget>("catalog-quote-no-tax-rate")->isVisible());
        EXPECT_EQ(find<QLabel>("state-base-rate-title")->text(), QString::fromUtf8(language.title));
        testsupport::settleLayouts();
        // Read after the layouts settle, or the maximum could still be that of an unfinished page
        // and the picture would miss the bottom.
        QScrollBar *scroll = find<QScrollArea>("catalog-quote-scroll")->verticalScrollBar();
        scroll->setValue(scroll->maximum());
        render(u"catalog-quote-tax-offer-"_s + language.locale.name());
    }

    CatalogQuoteScreen *page = quotePage();
    click(u"state-base-rate-use"_s);
    // Pricing may be empty while the new price is asked for, hence the check before its source is
    // read.
    ASSERT_TRUE(waitUntil(
        [&] { return page->pricing() && page->pricing()->taxRateSource == u"company_default"_s; }));
    EXPECT_GT(page->pricing()->tax, 0);
    EXPECT_EQ(find<ui::TextField>("tax")->helperText(), u"Company sales tax: 6.25%"_s);
    EXPECT_FALSE(find<QWidget>("catalog-quote-no-tax")->isVisible());
    EXPECT_FALSE(page->draft().taxPercentage()) << "the quote keeps no tax of its own";
}

TEST_F(CatalogQuoteTaxOfferTest, ARefusedApplyIsToldAndTheOfferCanBePressedAgain)
{
    CatalogQuoteScreen *page = pricedPage(QLocale(QLocale::English));
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] {
        auto *offer = window->findChild<QWidget *>(u"state-base-rate-offer"_s);
        return offer && offer->isVisible();
    }));
    // Elsewhere the company moved to a place without a base rate: the apply is refused.
    awaitTask(api()->put(u"/companies/"_s + company, Json { { "state", "ZZ" } }));
    click(u"state-base-rate-use"_s);
    ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }));
    EXPECT_TRUE(notice().contains(u"base rate"_s)) << notice().toStdString();
    // The button must be enabled again after the refusal, otherwise the user could not retry; the
    // quote itself stays without a rate.
    EXPECT_TRUE(waitUntil([&] { return find<QWidget>("state-base-rate-use")->isEnabled(); }));
    EXPECT_EQ(page->pricing()->taxRateSource, u"none"_s);
}

TEST_F(CatalogQuoteTaxOfferTest, ACompanyWithARateIsPricedAtItAndOfferedNothing)
{
    // The rate is stored before the page opens, so the first price already carries it.
    awaitTask(api()->post(u"/companies/"_s + company + u"/tax-rates-state-base"_s));
    CatalogQuoteScreen *page = pricedPage(QLocale(QLocale::English));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->pricing()->taxRateSource, u"company_default"_s);
    EXPECT_FALSE(find<QWidget>("catalog-quote-no-tax")->isVisible());
    // The offer must be absent altogether, not just hidden.
    EXPECT_FALSE(window->findChild<QWidget *>(u"state-base-rate-offer"_s))
        << "no offer is asked of a company that has a rate";
}

} // namespace catalogquotetaxoffertest
