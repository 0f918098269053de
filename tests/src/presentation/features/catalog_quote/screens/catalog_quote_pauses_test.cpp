// The catalog quote's pauses on a clock that stands still until the test moves it, and answers
// held until the test lets them through: which edits and keys send a request, and which answers
// the page takes.

#include "catalog_quote_fixture.h"
#include "held_answers.h"

#include "core/utils/time/clock_timer.h"

#include <QTimer>

using namespace Qt::StringLiterals;
using layouteditorfixture::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

namespace catalogquotepausestest {

using catalogquotefixture::HeldAnswers;

class CatalogQuotePausesTest : public catalogquotefixture::CatalogQuoteScreenTest {
protected:
    CatalogQuotePausesTest()
    {
        container.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(standing));
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CatalogQuoteScreenTest::SetUp());
        // Every item at once: the client remembers a search's answer for a while on the clock,
        // and this one stands still.
        for (const CatalogItem &item :
            awaitTask(container.read(catalogDataSourceProvider)
                          ->allItems(QString::fromStdString(starterLineId), {}, {}))) {
            if (item.sku == u"B24"_s)
                b24 = layoutItemOf(item);
        }
        ASSERT_FALSE(b24.sku.isEmpty());
        container.read(httpClientProvider)->addInterceptor(prices);
        container.read(httpClientProvider)->addInterceptor(searches);
    }

    void TearDown() override
    {
        // Nothing stays suspended past the test.
        for (const auto &held : { prices, searches }) {
            for (qsizetype i = 0; i < held->count(); ++i)
                held->release(i);
        }
        testsupport::runQueuedWork();
        CatalogQuoteScreenTest::TearDown();
    }

    /// Moves the clock on by `milliseconds` and lets the pause named `pause` look at it.
    void pass(const char *pause, qint64 milliseconds)
    {
        standing->advance(milliseconds);
        auto *timer = find<ClockTimer>(pause);
        ASSERT_TRUE(timer) << pause;
        ASSERT_TRUE(testsupport::waitForTick(*timer->findChild<QTimer *>()));
    }

    void passRepricePause(qint64 milliseconds = CatalogQuoteScreen::kRepriceDelay.count())
    {
        pass("catalog-quote-reprice-pause", milliseconds);
    }

    static int sentQty(const http::RequestOptions &request)
    {
        return std::get<nlohmann::ordered_json>(request.body)["items"][0]["qty"].get<int>();
    }

    layout::CatalogQuoteDraft boxes(int qty) const
    {
        return layout::CatalogQuoteDraft {}.addItem(b24, qty);
    }

    std::shared_ptr<ManualClock> standing = std::make_shared<ManualClock>();
    std::shared_ptr<HeldAnswers> prices = std::make_shared<HeldAnswers>(u"/catalog/price"_s);
    std::shared_ptr<HeldAnswers> searches
        = std::make_shared<HeldAnswers>(u"/catalog/items"_s, u"q"_s);
    layout::CatalogItem b24;
};

TEST_F(CatalogQuotePausesTest, ABurstOfEditsIsPricedOnceThePauseHasPassedSinceTheLast)
{
    CatalogQuoteScreen *page = openQuote(u"projectId="_s + projectId);
    ASSERT_TRUE(page);
    for (int qty = 1; qty <= 5; ++qty) {
        page->update(boxes(qty));
        ASSERT_NO_FATAL_FAILURE(passRepricePause(CatalogQuoteScreen::kRepriceDelay.count() - 1));
    }
    EXPECT_EQ(prices->count(), 0) << "each edit came within the pause of the one before";
    EXPECT_EQ(page->draft().items()[0].qty, 5) << "the page shows every edit at once";
    ASSERT_NO_FATAL_FAILURE(passRepricePause(1));
    ASSERT_TRUE(waitUntil([&] { return prices->count() == 1; }));
    EXPECT_EQ(sentQty(prices->request(0)), 5) << "the last edit is priced";
    prices->release(0);
    ASSERT_TRUE(waitUntil([&] { return page->pricing().has_value(); }));
    EXPECT_EQ(page->priceRequests(), 1);
}

TEST_F(CatalogQuotePausesTest, OnlyTheAnswerToTheNewestRequestIsTaken)
{
    CatalogQuoteScreen *page = openQuote(u"projectId="_s + projectId);
    ASSERT_TRUE(page);
    auto *loader = find<QWidget>("catalog-quote-pricing");
    ASSERT_TRUE(loader);
    page->update(boxes(1));
    ASSERT_NO_FATAL_FAILURE(passRepricePause());
    ASSERT_TRUE(waitUntil([&] { return prices->count() == 1; }));
    page->update(boxes(2));
    ASSERT_NO_FATAL_FAILURE(passRepricePause());
    ASSERT_TRUE(waitUntil([&] { return prices->count() == 2; }));

    // The older answer comes last but one: dropped, and the page still says it is pricing.
    prices->release(0);
    testsupport::runQueuedWork();
    EXPECT_FALSE(page->pricing().has_value());
    EXPECT_TRUE(loader->isVisible());
    prices->release(1);
    ASSERT_TRUE(waitUntil([&] { return page->pricing().has_value(); }));
    const double two = page->pricing()->total;
    EXPECT_FALSE(loader->isVisible());

    // A failure of an older request is dropped as quietly as its answer would be.
    page->update(boxes(3));
    ASSERT_NO_FATAL_FAILURE(passRepricePause());
    ASSERT_TRUE(waitUntil([&] { return prices->count() == 3; }));
    page->update(boxes(4));
    ASSERT_NO_FATAL_FAILURE(passRepricePause());
    ASSERT_TRUE(waitUntil([&] { return prices->count() == 4; }));
    prices->release(3);
    ASSERT_TRUE(waitUntil([&] { return page->pricing()->total > two; }));
    const double four = page->pricing()->total;
    prices->release(2, true);
    testsupport::runQueuedWork();
    EXPECT_EQ(page->pricing()->total, four);
    EXPECT_TRUE(notice().isEmpty()) << notice().toStdString();
    EXPECT_NEAR(four, 2 * two, 0.01);

    // The newest request's failure is told, and the last price stays.
    page->update(boxes(5));
    ASSERT_NO_FATAL_FAILURE(passRepricePause());
    ASSERT_TRUE(waitUntil([&] { return prices->count() == 5; }));
    prices->release(4, true);
    ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }));
    EXPECT_EQ(page->pricing()->total, four);
    EXPECT_FALSE(loader->isVisible());
}

TEST_F(CatalogQuotePausesTest, EmptyingTheDraftClearsThePriceAndDropsTheAnswerInFlight)
{
    CatalogQuoteScreen *page = openQuote(u"projectId="_s + projectId);
    ASSERT_TRUE(page);
    page->update(boxes(1));
    ASSERT_NO_FATAL_FAILURE(passRepricePause());
    ASSERT_TRUE(waitUntil([&] { return prices->count() == 1; }));
    prices->release(0);
    ASSERT_TRUE(waitUntil([&] { return page->pricing().has_value(); }));

    page->update(boxes(2));
    ASSERT_NO_FATAL_FAILURE(passRepricePause());
    ASSERT_TRUE(waitUntil([&] { return prices->count() == 2; }));
    // A discount alone is no quote.
    page->update(layout::CatalogQuoteDraft {}.setDiscount(10));
    ASSERT_NO_FATAL_FAILURE(passRepricePause());
    EXPECT_FALSE(page->pricing().has_value());
    prices->release(1);
    testsupport::runQueuedWork();
    EXPECT_FALSE(page->pricing().has_value()) << "the answer for the boxes came too late";
    EXPECT_EQ(prices->count(), 2) << "an empty draft is not sent";
    EXPECT_TRUE(find<QWidget>("catalogQuoteSave")->isHidden());
}

TEST_F(CatalogQuotePausesTest, TheSkuSearchAsksOncePerPauseAndShowsOnlyWhatTheFieldStillReads)
{
    CatalogQuoteScreen *page = openQuote(u"projectId="_s + projectId);
    ASSERT_TRUE(page);
    auto *field = find<ui::TextField>("catalog-quote-sku-field");
    ASSERT_TRUE(field);
    field->lineEdit()->setFocus();
    const auto row = [&](const char *sku) {
        return window->findChild<QWidget *>(u"catalog-quote-sku-"_s + QString::fromLatin1(sku));
    };
    const auto searchPause = [&](qint64 milliseconds = CatalogSkuSearch::kPause.count()) {
        pass("catalog-quote-sku-pause", milliseconds);
    };

    // Keys in a row: one request, for what the field reads after the last.
    QTest::keyClicks(field->lineEdit(), u"W3030"_s);
    ASSERT_NO_FATAL_FAILURE(searchPause(CatalogSkuSearch::kPause.count() - 1));
    EXPECT_EQ(searches->count(), 0);
    ASSERT_NO_FATAL_FAILURE(searchPause(1));
    ASSERT_TRUE(waitUntil([&] { return searches->count() == 1; }));
    EXPECT_EQ(searches->query(0).queryItemValue(u"q"_s), u"W3030"_s);
    searches->release(0);
    ASSERT_TRUE(waitUntil([&] { return row("W3030"); }));

    // Emptied, the field clears the list without asking.
    field->lineEdit()->clear();
    ASSERT_NO_FATAL_FAILURE(searchPause());
    ASSERT_TRUE(waitUntil([&] { return !row("W3030"); }));
    EXPECT_EQ(searches->count(), 1);
    EXPECT_TRUE(find<QWidget>("catalogQuoteNoResults")->isHidden());

    // The answer for B2 comes after the one for "B24 ", sent trimmed: the late one is dropped.
    QTest::keyClicks(field->lineEdit(), u"B2"_s);
    ASSERT_NO_FATAL_FAILURE(searchPause());
    ASSERT_TRUE(waitUntil([&] { return searches->count() == 2; }));
    QTest::keyClicks(field->lineEdit(), u"4 "_s);
    ASSERT_NO_FATAL_FAILURE(searchPause());
    ASSERT_TRUE(waitUntil([&] { return searches->count() == 3; }));
    EXPECT_EQ(searches->query(2).queryItemValue(u"q"_s), u"B24"_s);
    searches->release(2);
    ASSERT_TRUE(waitUntil([&] { return row("B24"); }));
    EXPECT_FALSE(row("B21"));
    searches->release(1);
    testsupport::runQueuedWork();
    EXPECT_FALSE(row("B21")) << "the answer for B2 lists B21, and came too late";
    EXPECT_TRUE(row("B24"));
}

} // namespace catalogquotepausestest
