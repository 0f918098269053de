/*
 * Runs four dashboard and payment pages against a scripted server that fails their reads, and
 * checks when a retry button appears. Each page is described by a builder, a test for its failure
 * view and the name of its retry button, so one test body can drive them all. The pages are
 * crossed with two answers, a 403 and a 500. The body scripts the answer, builds and shows the
 * page, waits for the failure view and only then looks for the button.
 */
#include "core/network/api_client.h"
#include "l10n/localization_scope.h"
#include "presentation/common/navigation/deferred_screen.h"
#include "presentation/common/payments/cards/saved_payment_methods_list.h"
#include "presentation/features/dashboard/pipeline/pipeline_projects_list.h"
#include "presentation/features/dashboard/search/global_search_results_screen.h"

#include "http/client.h"

#include "../../../core/network/network_fixture.h"
#include "support/wait.h"

#include <QStackedLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace refusedreadretrytest {

using testsupport::ScriptedReply;

/// A page that builds its own failure view, the view it shows when its read failed, and the
/// retry that view offers.
struct Place {
    const char *name;
    // Receives both the container and the raw client because the deferred screen reads through the
    // client while the other pages take the container. The widget has no parent yet; the caller
    // must give it one.
    std::function<QWidget *(state::Container &, const std::shared_ptr<http::Client> &)> build;
    // Polled until true, so it has to be cheap and free of side effects.
    std::function<bool(QWidget *)> failureShown;
    // Object name of the retry button, which differs for the saved payment methods.
    const char *retry;
};

bool hasChild(QWidget *page, const QString &name)
{
    return page->findChild<QWidget *>(name) != nullptr;
}

const Place kPlaces[] = {
    { "pipelineProjectsList",
        [](state::Container &scope, const auto &) {
            return new PipelineProjectsList(scope, [](const Project &) {});
        },
        [](QWidget *page) { return hasChild(page, u"pipelineProjectsError"_s); },
        "errorStateRetry" },
    { "globalSearch",
        [](state::Container &scope, const auto &) {
            return new GlobalSearchResultsScreen(scope, u"Oakley"_s);
        },
        [](QWidget *page) { return hasChild(page, u"globalSearchError"_s); }, "errorStateRetry" },
    { "savedPaymentMethods",
        [](state::Container &scope, const auto &) {
            return new SavedPaymentMethodsList(scope, u"c-42"_s, [](const QbPaymentToken &) {});
        },
        [](QWidget *page) { return hasChild(page, u"savedMethodsError"_s); }, "savedMethodsRetry" },
    { "deferredScreen",
        [](state::Container &, const std::shared_ptr<http::Client> &client) {
            // The screen's part comes with what it reads first.
            return new DeferredScreen(
                [client]() -> QCoro::Task<void> { co_await client->get(u"/company"_s); },
                [] { return new QWidget; });
        },
        [](QWidget *page) {
            // This page is recognised by which widget its stacked layout currently shows, not by
            // whether a child exists, since a stack can hold pages that are not on view.
            return page->findChild<QStackedLayout *>()->currentWidget()->objectName()
                == u"reloadPage"_s;
        },
        "errorStateRetry" },
};

struct Answer {
    const char *name;
    int status;
    bool retryOffered;
};

// The status alone decides the expectation: 403 must leave the button out, 500 must bring it.
const Answer kAnswers[] = { { "refused", 403, false }, { "serverError", 500, true } };

class RefusedReadRetry : public nettest::SharedClientTest,
                         public testing::WithParamInterface<std::tuple<Place, Answer>> { };

// A read refused for want of a right is offered no retry, which could not succeed; one the
// server failed is.
TEST_P(RefusedReadRetry, OfferARetryOnlyForWhatMayPass)
{
    const Place &place = std::get<0>(GetParam());
    const Answer &answer = std::get<1>(GetParam());
    // The overrides and the scripted reply are set before the page is built, so that even its
    // first read meets them.
    container.overrideWithValue(httpClientProvider, client);
    container.overrideWithValue(apiClientProvider, std::make_shared<ApiClient>(client, context));
    // The wildcard lets one script answer whichever endpoint a page reads.
    server.script("GET", u"/api/v1/*"_s,
        ScriptedReply::json(answer.status,
            { { "success", false }, { "error", answer.status == 403 ? "forbidden" : "server" },
                { "message", "Not for this member" } }));
    QWidget window;
    LocalizationScope english(&window, QLocale(QLocale::English));
    // Adding the page to this layout makes the window its parent and owner. The window is local,
    // so it takes the page down at the end of the body, before the fixture's container goes.
    auto *column = new QVBoxLayout(&window);
    QWidget *page = place.build(container, client);
    column->addWidget(page);
    window.show();

    // The failure view must be there first. A page still loading has no retry button either, and
    // would pass the 403 case for the wrong reason.
    ASSERT_TRUE(testsupport::waitUntil([&] { return place.failureShown(page); }));
    EXPECT_EQ(hasChild(page, QString::fromLatin1(place.retry)), answer.retryOffered);
}

// Four pages by two answers make eight tests, named like globalSearch_refused. Test names may hold
// only letters, digits and underscores, so the name fields must keep to these.
INSTANTIATE_TEST_SUITE_P(Places, RefusedReadRetry,
    testing::Combine(testing::ValuesIn(kPlaces), testing::ValuesIn(kAnswers)),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

} // namespace refusedreadretrytest
