/*
 * Settles which failures mean that QuickBooks is not connected, by turning a table of status, path
 * and body into http::Failure exceptions and asking isQuickBooksNotConnectedError about each. In
 * the table only a 404 can say so, and what else it needs depends on the path: nothing more under
 * /quickbooks, a telling message under a project's QuickBooks paths, or the not_found code
 * elsewhere.
 */
#include "presentation/common/quickbooks/state/quickbooks_not_connected_error.h"

#include "http/failure.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace quickbooksnotconnectederrortest {

using Json = nlohmann::ordered_json;

struct ErrorCase {
    const char *name;
    int status; // 0: no answer came
    const char *path;
    // Has to be valid JSON whenever status is not 0, as it is parsed then; "null" is a valid body,
    // an empty string is not.
    const char *body;
    bool notConnected;
};

// Builds the failure the way a caller would catch it. Status 0 leaves the response empty and makes
// it a ConnectionError, while any other status gives a BadResponse with the parsed body.
std::exception_ptr failureOf(const ErrorCase &each)
{
    http::RequestOptions request;
    request.method = "POST";
    request.path = QString::fromLatin1(each.path);
    std::optional<http::Response> response;
    if (each.status) {
        response.emplace();
        response->statusCode = each.status;
        response->data = Json::parse(each.body);
    }
    return std::make_exception_ptr(http::Failure(
        each.status ? http::FailureKind::BadResponse : http::FailureKind::ConnectionError,
        u"failed"_s, request, response));
}

class NotConnectedError : public testing::TestWithParam<ErrorCase> { };

TEST_P(NotConnectedError, TellsNotConnectedFromOtherFailures)
{
    EXPECT_EQ(isQuickBooksNotConnectedError(failureOf(GetParam())), GetParam().notConnected);
}

// Under a project path the message must name QuickBooks and say it is not connected, in any letter
// case: "Not connected" alone fails, and so does the right sentence sent as a bare JSON string.
// The 401 case carries both the message and the code and still answers false, so the status
// outweighs them.
INSTANTIATE_TEST_SUITE_P(Failures, NotConnectedError,
    testing::Values(
        ErrorCase { "not_found_under_quickbooks", 404, "/quickbooks/sync-all", "{}", true },
        ErrorCase { "not_found_with_query", 404, "/quickbooks/export-queue?page=2", "null", true },
        ErrorCase { "not_found_code_anywhere", 404, "/orders/12/export",
            R"({"error_code":"not_found"})", true },
        ErrorCase { "project_sync_message_en", 404, "/projects/9/quickbooks/sync",
            R"({"message":"QuickBooks is NOT CONNECTED for this company"})", true },
        ErrorCase { "project_sync_message_pt", 404, "/projects/9/quickbooks/reconciliation",
            R"({"message":"O QuickBooks não está conectado"})", true },
        ErrorCase { "project_sync_message_es", 404, "/projects/9/quickbooks/sync",
            R"({"message":"QuickBooks no está conectado"})", true },
        ErrorCase { "project_sync_message_it", 404, "/projects/9/quickbooks/sync",
            R"({"message":"QuickBooks non è connesso"})", true },
        // A project's own 404 (the project is gone) is no word on the connection.
        ErrorCase { "project_sync_without_marker", 404, "/projects/9/quickbooks/sync",
            R"({"message":"Project not found"})", false },
        ErrorCase { "message_without_quickbooks", 404, "/projects/9/quickbooks/sync",
            R"({"message":"Not connected"})", false },
        ErrorCase { "body_not_an_object", 404, "/projects/9/quickbooks/sync",
            R"("QuickBooks not connected")", false },
        ErrorCase { "unauthorized", 401, "/quickbooks/status",
            R"({"message":"QuickBooks is not connected","error_code":"not_found"})", false },
        ErrorCase { "forbidden", 403, "/quickbooks/sync-all",
            R"({"message":"QuickBooks is not connected"})", false },
        ErrorCase { "server_error", 500, "/quickbooks/sync-all",
            R"({"message":"QuickBooks is not connected"})", false },
        ErrorCase { "no_answer", 0, "/quickbooks/sync-all", "{}", false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NotConnectedError, AnyOtherFailureIsNot)
{
    // The wording alone is not enough: the same sentence in an exception that is no http::Failure
    // answers false.
    EXPECT_FALSE(isQuickBooksNotConnectedError(
        std::make_exception_ptr(std::runtime_error("QuickBooks is not connected"))));
    // The braces make a null exception_ptr, which has to be answered without rethrowing it, since
    // there is nothing to throw.
    EXPECT_FALSE(isQuickBooksNotConnectedError({}));
}

} // namespace quickbooksnotconnectederrortest
