#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Reply;

namespace {

// A refusal comes from the check its path has always made first: the method of a path before
// its id, the id before the method, the record before an unknown action, the company before
// anything. The table's rows must keep that order.
struct RefusalCase {
    const char *name;
    const char *method;
    const char *path; // `{company}` stands for the owner's company
    int status;
    bool withCompany = true;
};

class RouteRefusal : public testing::TestWithParam<RefusalCase> {
protected:
    static void SetUpTestSuite()
    {
        shared = new BackendProcess();
        owner = shared->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        company = shared->companyId(owner);
        newcomer = shared->registerUser(u"ben@example.com"_s);
    }
    static void TearDownTestSuite() { delete shared; }
    static inline BackendProcess *shared = nullptr;
    static inline QString owner;
    static inline QString company;
    static inline QString newcomer;
};

TEST_P(RouteRefusal, ComesFromTheFirstCheckOfItsPath)
{
    const RefusalCase &c = GetParam();
    const QString path = QString::fromUtf8(c.path).replace(u"{company}"_s, company);
    const Reply reply = shared->send(c.method, path, {}, c.withCompany ? owner : newcomer);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.left(300).toStdString();
    EXPECT_EQ(reply.json.value("success", true), false);
}

INSTANTIATE_TEST_SUITE_P(Backend, RouteRefusal,
    testing::Values(RefusalCase { "StageMethodBeforeId", "POST", "/projects/abc/stage", 405 },
        RefusalCase { "StageIdOfNoNumber", "PATCH", "/projects/abc/stage", 404 },
        RefusalCase { "TaskPhotosMethod", "PUT", "/tasks/1/photos", 405 },
        RefusalCase { "TaskPhotosIdOfNoNumber", "POST", "/tasks/abc/photos", 404 },
        RefusalCase {
            "PhotoSessionIdBeforeMethod", "PATCH", "/visualizer/photo-sessions/abc", 404 },
        RefusalCase { "PhotoSessionsMethod", "PATCH", "/visualizer/photo-sessions", 405 },
        RefusalCase {
            "EstimateActionMethodBeforeRecord", "GET", "/project-estimates/1/payments", 405 },
        RefusalCase {
            "EstimateRecordBeforeUnknownAction", "POST", "/project-estimates/999/frob", 404 },
        RefusalCase {
            "SharedLayoutProjectBeforeMethod", "PATCH", "/projects/999/layout/share", 404 },
        RefusalCase { "ReviewIdBeforeMethod", "PATCH", "/client-reviews/abc", 404 },
        RefusalCase { "ReviewsMethod", "PATCH", "/client-reviews", 405 },
        RefusalCase { "RouteBeforeUnknownAction", "POST", "/daily-routes/999/frob", 404 },
        RefusalCase { "RoutesMethod", "DELETE", "/daily-routes", 405 },
        RefusalCase { "TokenIdOfNoNumber", "GET", "/api-tokens/abc", 404 },
        RefusalCase { "TokensMethod", "PATCH", "/api-tokens", 404 },
        RefusalCase { "ReplayOfNoDelivery", "DELETE", "/webhooks/deliveries/1/replay", 404 },
        RefusalCase { "UnknownGateway", "GET", "/payment-gateways/nope", 404 },
        RefusalCase { "GatewayMethod", "GET", "/payment-gateways/stripe", 405 },
        RefusalCase { "GatewayDeeperPath", "GET", "/payment-gateways/stripe/a", 404 },
        RefusalCase {
            "HolidaysMethod", "PATCH", "/companies/{company}/settings/calendar/holidays", 405 },
        RefusalCase {
            "CalendarSettingUnknown", "GET", "/companies/{company}/settings/calendar/frob", 501 },
        RefusalCase {
            "SendingSettingMethod", "GET", "/companies/{company}/settings/sms/send-test", 405 },
        RefusalCase {
            "PortalPreviewMethod", "GET", "/companies/{company}/portal-preview-token", 405 },
        RefusalCase { "SettingsOfAnotherCompany", "GET",
            "/companies/999999/settings/email-template/smtp", 404 },
        RefusalCase { "LocationsNeedACompany", "PATCH", "/locations/whatever", 403, false },
        RefusalCase { "StageMovesNeedACompany", "PATCH", "/projects/1/stage", 403, false },
        RefusalCase { "AdminNeedsAnOperator", "GET", "/admin/dashboard", 403 }),
    [](const testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

} // namespace
