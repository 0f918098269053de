/*
 * Checks that quickBooksAppUrl puts https, the configured host and "/app/" in front of a path and
 * keeps its query; true as the second argument selects the sandbox host.
 */
#include "core/utils/quickbooks_url.h"

#include "core/config/outside_services.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quickbooksurltest {

TEST(QuickBooksAddress, HttpsOnTheProductionOrSandboxHost)
{
    EXPECT_EQ(quickBooksAppUrl(u"invoice?txnId=42"_s, false),
        u"https://"_s + OutsideServices::quickBooksHost() + u"/app/invoice?txnId=42"_s);
    EXPECT_EQ(quickBooksAppUrl(u"recvpayment?txnId=7"_s, true),
        u"https://"_s + OutsideServices::quickBooksSandboxHost() + u"/app/recvpayment?txnId=7"_s);
}

} // namespace quickbooksurltest
