#include "quote_page_fixture.h"

#include "presentation/common/payments/financial_visibility_provider.h"

namespace quotedetailscreentest {

// Hiding money amounts while the quote's page is open reaches it at once, and showing them
// again brings the amounts back.
TEST_F(QuoteDetailScreens, HidingMoneyReachesTheOpenPage)
{
    openQuote();
    const auto total = [this] {
        QLabel *amount = shown<QLabel>(u"quoteTotalAmount"_s);
        return amount ? amount->text() : QString();
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return total().startsWith(u'$'); }))
        << total().toStdString();
    const QString shownTotal = total();
    container.notifier(financialVisibilityProvider)->toggle();
    ASSERT_TRUE(testsupport::waitUntil([&] { return total() == u"***"_s; }))
        << total().toStdString();
    container.notifier(financialVisibilityProvider)->toggle();
    ASSERT_TRUE(testsupport::waitUntil([&] { return total() == shownTotal; }));
}

} // namespace quotedetailscreentest
