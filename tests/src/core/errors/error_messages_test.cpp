/*
 * Checks the texts a user sees for a failure, by feeding stored exceptions to apiErrorUserMessage
 * and friendlyErrorMessage and comparing whole strings. Both table-driven suites share SnackCase:
 * a row holds a callable that builds the std::exception_ptr, and the test body calls it just
 * before the message function. The first suite also passes English localizations and labelOf as
 * the source of permission labels; the second passes the failure alone.
 */
#include "core/errors/error_messages.h"

#include "core/errors/app_exception.h"
#include "core/utils/json/json_failures.h"
#include "l10n/app_localizations.h"

#include "http/failure.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

struct SnackCase {
    const char *name;
    testsupport::CaseCall<std::exception_ptr()> failure;
    const char *expected;
};

// The result becomes part of the test's name, so within a suite it must be unique and made of
// letters, digits and underscores.
std::string snackNameOf(const testing::TestParamInfo<SnackCase> &info)
{
    return info.param.name;
}

// Failure is deduced as the concrete type and copied into the lambda, so make_exception_ptr keeps
// that type and handlers for a derived class still match. An AppException parameter here would
// slice PermissionDeniedException and lose its required key.
template <typename Failure> std::function<std::exception_ptr()> failing(Failure failure)
{
    return [failure] { return std::make_exception_ptr(failure); };
}

// Wraps a 403 response in an http::Failure, so the details have to be found in the JSON body and
// not in a typed app exception.
http::Failure forbiddenAnswer(nlohmann::ordered_json body)
{
    http::Response response;
    response.statusCode = 403;
    response.data = std::move(body);
    return http::Failure(http::FailureKind::BadResponse, u"status 403"_s, {}, std::move(response));
}

// Labels as the team's permission catalogue gives them; unknown keys stand for themselves.
QString labelOf(const AppLocalizations &, const QString &key)
{
    return key == u"billing.view_invoices"_s ? u"View invoices"_s : key;
}

// Shared by the rows with no key and with an empty key, which have to read alike: there is no
// permission to name, so the text gives general advice.
const char *const kNoPermissionAndHint
    = "You don't have permission to access this resource. Ask your company administrator for "
      "access. If you believe you should have access, ask your admin to update your permissions.";

class SnackBarMessage : public testing::TestWithParam<SnackCase> { };

TEST_P(SnackBarMessage, ExplainsTheFailure)
{
    const SnackCase &c = GetParam();
    EXPECT_EQ(apiErrorUserMessage(c.failure(), AppLocalizations(u"en"_s), labelOf),
        QString::fromUtf8(c.expected));
}

// The permission rows trace the lookup: billing.view_invoices turns into "View invoices", while
// labs.beta comes back from labelOf unchanged and is quoted as it is. The forbidden rows separate
// texts that tell the user nothing specific (a stock sentence, the default, two spaces) from a
// specific one, which is kept with its outer spaces trimmed. The text of a std::runtime_error,
// "disk full", gives way to the generic sentence.
INSTANTIATE_TEST_SUITE_P(Failures, SnackBarMessage,
    testing::Values(SnackCase { "knownPermissionByLabel",
                        failing(PermissionDeniedException(u"x"_s, u"billing.view_invoices"_s)),
                        "Missing permission: \"View invoices\". Ask your company administrator to "
                        "enable it under Settings → Team." },
        SnackCase { "unknownPermissionByKey",
            failing(PermissionDeniedException(u"x"_s, u"labs.beta"_s)),
            "Missing permission: \"labs.beta\". Ask your company administrator to enable "
            "it under Settings → Team." },
        SnackCase { "permissionWithoutKey", failing(PermissionDeniedException(u"x"_s)),
            kNoPermissionAndHint },
        SnackCase { "permissionWithEmptyKey", failing(PermissionDeniedException(u"x"_s, u""_s)),
            kNoPermissionAndHint },
        SnackCase { "genericForbiddenText",
            failing(ForbiddenException(u"This action is unauthorized."_s)),
            "You don't have permission to access this resource." },
        SnackCase { "defaultForbiddenText", failing(FacilityScopeException()),
            "You don't have permission to access this resource." },
        SnackCase { "blankForbiddenText", failing(NotInCompanyException(u"  "_s)),
            "You don't have permission to access this resource." },
        SnackCase { "specificForbiddenTextTrimmed",
            failing(ForbiddenException(u"  Only the owner can archive.  "_s)),
            "Only the owner can archive." },
        SnackCase { "httpFailureMappedFirst",
            failing(forbiddenAnswer({ { "error_code", "permission_denied" },
                { "required_permission", "billing.view_invoices" } })),
            "Missing permission: \"View invoices\". Ask your company administrator to "
            "enable it under Settings → Team." },
        SnackCase { "httpForbiddenGeneric",
            failing(forbiddenAnswer({ { "message", "Forbidden." } })),
            "You don't have permission to access this resource." },
        SnackCase { "otherAppException", failing(NotFoundException(u"Quote was deleted"_s)),
            "Quote was deleted" },
        SnackCase {
            "notAnAppException", failing(std::runtime_error("disk full")), "An error occurred" }),
    snackNameOf);

class FriendlyMessage : public testing::TestWithParam<SnackCase> { };

TEST_P(FriendlyMessage, GivesTheFailuresText)
{
    const SnackCase &c = GetParam();
    EXPECT_EQ(friendlyErrorMessage(c.failure()), QString::fromUtf8(c.expected));
}

// Here a std::runtime_error keeps its text, unlike in the suite above: "Exception: Disk full"
// loses its leading prefix, while the same word in mid-sentence stays. A JSON reading failure
// hides its field details, and a thrown int, which has no text, gets the generic sentence.
INSTANTIATE_TEST_SUITE_P(Failures, FriendlyMessage,
    testing::Values(SnackCase { "appException",
                        failing(BusinessRuleException(u"Stage is locked"_s)), "Stage is locked" },
        SnackCase { "httpFailure",
            failing(http::Failure(http::FailureKind::SendTimeout, u"slow"_s, {})),
            "Connection timeout. Please check your internet." },
        SnackCase {
            "prefixRemoved", failing(std::runtime_error("Exception: Disk full")), "Disk full" },
        SnackCase { "prefixOnlyAtTheStart",
            failing(std::runtime_error("Bad state. Exception: none")),
            "Bad state. Exception: none" },
        SnackCase { "unreadableReplyInTheUsersWords",
            failing(JsonMissingError(
                "ScheduledActivity: Client: 'company_id' is required (value: absent)")),
            "The server's answer could not be read. Try again; if it keeps happening, tell your "
            "administrator." },
        SnackCase {
            "notAnException", [] { return std::make_exception_ptr(42); }, "An error occurred" }),
    snackNameOf);

} // namespace
