/*
 * Tests the rules behind the hub's return notice and its connect error text without opening a
 * window. A return query is parsed by QuickBooksReturn::fromQuery and, together with whether the
 * connection is active after the reload, turned into a notice of connected, failed or none. The
 * failure tests hand an exception to quickBooksConnectFailureText and compare the English wording.
 */
#include "l10n/app_localizations.h"
#include "presentation/features/integrations/quickbooks/hub/quickbooks_return.h"

#include "http/failure.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace quickbooksreturntest {

struct ReturnCase {
    const char *name;
    QHash<QString, QString> query;
    // Stands for the status read again after the return, which the test supplies directly.
    bool activeAfterReload;
    QuickBooksReturnNotice notice;
};

class QuickBooksReturnNotices : public testing::TestWithParam<ReturnCase> { };

// The link's flag is anyone's to send: only the company's status read again says connected.
TEST_P(QuickBooksReturnNotices, TheStatusDecidesWhatTheReturnTells)
{
    const ReturnCase &c = GetParam();
    const QuickBooksReturn back = QuickBooksReturn::fromQuery(c.query);
    EXPECT_EQ(quickBooksReturnNotice(back, c.activeAfterReload), c.notice);
}

// With both the flag and an error present, the status settles it: active gives connected, inactive
// gives failed. An error without the flag is failed even while a connection is active. The flag
// must be exactly true in lower case, so TRUE gives none.
INSTANTIATE_TEST_SUITE_P(Hub, QuickBooksReturnNotices,
    testing::Values(ReturnCase { "connectedAndActive", { { u"quickbooks_connected"_s, u"true"_s } },
                        true, QuickBooksReturnNotice::connected },
        ReturnCase { "connectedClaimedButInactive", { { u"quickbooks_connected"_s, u"true"_s } },
            false, QuickBooksReturnNotice::none },
        ReturnCase { "connectedWithErrorAndActive",
            { { u"quickbooks_connected"_s, u"true"_s }, { u"quickbooks_error"_s, u"late"_s } },
            true, QuickBooksReturnNotice::connected },
        ReturnCase { "connectedWithErrorButInactive",
            { { u"quickbooks_connected"_s, u"true"_s }, { u"quickbooks_error"_s, u"late"_s } },
            false, QuickBooksReturnNotice::failed },
        ReturnCase { "deniedWhileStillActive", { { u"quickbooks_error"_s, u"access_denied"_s } },
            true, QuickBooksReturnNotice::failed },
        ReturnCase { "notConnectedNoError", { { u"quickbooks_connected"_s, u"false"_s } }, true,
            QuickBooksReturnNotice::none },
        ReturnCase { "flagNotExactlyTrue", { { u"quickbooks_connected"_s, u"TRUE"_s } }, true,
            QuickBooksReturnNotice::none },
        ReturnCase { "nothing", {}, true, QuickBooksReturnNotice::none }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuickBooksReturnQuery, OnlyAFlagOrAnErrorIsNews)
{
    // A realm id alone says nothing about the outcome, so it is not news.
    EXPECT_FALSE(QuickBooksReturn::fromQuery({ { u"realm_id"_s, u"9130"_s } }).carriesNews());
    EXPECT_TRUE(QuickBooksReturn::fromQuery({ { u"quickbooks_error"_s, u""_s } }).carriesNews());
    // Decoded once by the router: a "%" the service sent stays one.
    EXPECT_EQ(
        QuickBooksReturn::fromQuery({ { u"quickbooks_error"_s, u"100%25 <b>off</b>"_s } }).error,
        std::optional(u"100%25 <b>off</b>"_s));
}

// Builds the failure of a request that was answered, carrying the status code and the body already
// parsed as JSON.
http::Failure failureAnswered(int status, const nlohmann::ordered_json &body)
{
    http::Response response;
    response.statusCode = status;
    response.data = body;
    return http::Failure(http::FailureKind::BadResponse, u"bad response"_s, {}, response);
}

struct FailureCase {
    const char *name;
    // An exception_ptr can hold any exception type, so one table covers HTTP failures and a plain
    // runtime_error.
    std::exception_ptr failure;
    QString text;
};

class QuickBooksConnectFailures : public testing::TestWithParam<FailureCase> { };

TEST_P(QuickBooksConnectFailures, NameTheServicesStatusAndItsOwnWords)
{
    const AppLocalizations english(u"en"_s);
    EXPECT_EQ(quickBooksConnectFailureText(GetParam().failure, english), GetParam().text);
}

// A message in the body is preferred over its error: 503 with both gives the message. With
// neither, as when the body is a bare JSON string, the text ends after the code. Without a
// response, or for another exception type, there is no code to name and the general sentence is
// used.
INSTANTIATE_TEST_SUITE_P(Hub, QuickBooksConnectFailures,
    testing::Values(FailureCase { "messageFirst",
                        std::make_exception_ptr(failureAnswered(503,
                            { { "message", "QuickBooks is down" }, { "error", "unavailable" } })),
                        u"QuickBooks Error (503): QuickBooks is down"_s },
        FailureCase { "errorWithoutMessage",
            std::make_exception_ptr(failureAnswered(429, { { "error", "rate_limited" } })),
            u"QuickBooks Error (429): rate_limited"_s },
        FailureCase { "bodyNotAnObject",
            std::make_exception_ptr(failureAnswered(502, "Bad gateway")),
            u"QuickBooks Error (502)"_s },
        FailureCase { "noAnswer",
            std::make_exception_ptr(
                http::Failure(http::FailureKind::ConnectionError, u"refused"_s, {}, std::nullopt)),
            u"Error connecting to QuickBooks"_s },
        FailureCase { "notAnHttpFailure",
            std::make_exception_ptr(std::runtime_error("unreadable address")),
            u"Error connecting to QuickBooks"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quickbooksreturntest
