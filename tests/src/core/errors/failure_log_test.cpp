/*
 * Checks the text that describes a failure for the log: type name, status if there is one, and
 * message. describeFailure is tested on a table of stored exceptions and again under a Portuguese
 * localization scope, where the log must not change language. logIgnoredFailure is then checked
 * through a captured log category, which shows that it puts its context in front of the same kind
 * of description. failedRequest supplies the HTTP failures for both describeFailure tests.
 */
#include "core/errors/failure_log.h"

#include "core/errors/app_exception.h"
#include "core/utils/json/json_failures.h"
#include "src/core/utils/captured_log.h"

#include "http/failure.h"
#include "l10n/localization_scope.h"

#include <QLocale>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Without a body the failure carries no response at all and status is ignored. With one, the text
// must be valid JSON, because parse throws on anything else.
std::exception_ptr failedRequest(
    http::FailureKind kind, QString message, int status = 0, const char *body = nullptr)
{
    std::optional<http::Response> response;
    if (body) {
        response.emplace();
        response->statusCode = status;
        response->data = nlohmann::ordered_json::parse(body);
    }
    return std::make_exception_ptr(
        http::Failure(kind, std::move(message), http::RequestOptions {}, std::move(response)));
}

struct DescriptionCase {
    const char *name;
    std::exception_ptr failure;
    const char *expected;
};

class DescribeFailure : public testing::TestWithParam<DescriptionCase> { };

TEST_P(DescribeFailure, NamesTheTypeAndWhatWentWrong)
{
    const DescriptionCase &c = GetParam();
    EXPECT_EQ(describeFailure(c.failure), QString::fromUtf8(c.expected));
}

// The URL row keeps scheme, host and port but drops the path and the query, where the token sits;
// the words after the URL stay. In the badResponse row "Boom" from the body takes the place of the
// failure's own "status 500". A thrown int has no message, so its type is named.
INSTANTIATE_TEST_SUITE_P(Failures, DescribeFailure,
    testing::Values(DescriptionCase { "none", nullptr, "no failure" },
        DescriptionCase { "appFailureWithStatus",
            std::make_exception_ptr(NotFoundException(u"Order 7 is gone"_s)),
            "NotFoundException (status 404): Order 7 is gone" },
        DescriptionCase { "appFailureWithoutStatus",
            std::make_exception_ptr(AppException(u"Try later"_s)), "AppException: Try later" },
        DescriptionCase { "unreadableRecord",
            std::make_exception_ptr(JsonTypeError("user.id must be text")),
            "JsonTypeError: user.id must be text" },
        DescriptionCase { "standardFailure",
            std::make_exception_ptr(std::runtime_error("disk full")),
            "std::runtime_error: disk full" },
        DescriptionCase { "requestUrlLosesPathAndQuery",
            failedRequest(http::FailureKind::Unknown,
                u"Error transferring http://127.0.0.1:8787/api/v1/auth/user?token=abc - server "
                u"replied: Not Found"_s),
            "http::Failure [unknown]: Error transferring http://127.0.0.1:8787 - server replied: "
            "Not Found" },
        DescriptionCase { "badResponse",
            failedRequest(
                http::FailureKind::BadResponse, u"status 500"_s, 500, R"({"message":"Boom"})"),
            "http::Failure [badResponse] (status 500): Boom" },
        DescriptionCase { "notAnException", std::make_exception_ptr(42), "a failure of type int" }),
    [](const auto &info) { return std::string(info.param.name); });

// The developer's log is written in English whatever the user's language: a failed request is
// described by the backend's own words or the English texts, and a failure already worded for a
// Portuguese user keeps only its type and status.
TEST(DescribeFailure, IsInEnglishWhileTheApplicationSpeaksPortuguese)
{
    QWidget root;
    // Declared after root, so the scope ends before the widget it was given is destroyed.
    const LocalizationScope scope { &root, QLocale(QLocale::Portuguese, QLocale::Brazil) };
    EXPECT_EQ(describeFailure(failedRequest(http::FailureKind::BadResponse, u"status 500"_s, 500,
                  R"({"message":"network unreachable"})")),
        u"http::Failure [badResponse] (status 500): network unreachable"_s);
    EXPECT_EQ(describeFailure(failedRequest(http::FailureKind::BadResponse, u"status 401"_s, 401,
                  R"({"message":"Invalid email or password."})")),
        u"http::Failure [badResponse] (status 401): Invalid email or password."_s);
    // In the table above the same exception type keeps its message; under this scope the message
    // counts as worded for the user and is left out.
    EXPECT_EQ(describeFailure(std::make_exception_ptr(NotFoundException(u"Pedido 7 sumiu"_s))),
        u"NotFoundException (status 404)"_s);
}

TEST(LogIgnoredFailure, WritesOneLineWithTheContext)
{
    // The capture has to exist before the call, or the line would be written with nothing
    // collecting it.
    CapturedLog log("torvanel.failures.ignored");
    logIgnoredFailure(
        u"[Auth] logout"_s, std::make_exception_ptr(std::runtime_error("storage locked")));
    // Comparing the whole list also fails if a second line is written.
    EXPECT_EQ(log.lines(),
        QStringList { u"[Auth] logout: ignored failure: std::runtime_error: storage locked"_s });
}

} // namespace
