/*
 * Checks the commission report's data from the network up to its filters. A scripted server
 * answers the list, the totals and the writes, while the tests watch the two providers and count
 * the requests that reach the server. Any write, accepted or refused, must make both the list and
 * the totals load again. The filter tests need no server: they build commissions from JSON and
 * compare the ids that remain.
 */
#include "presentation/common/commissions/commission_actions_holder.h"
#include "presentation/common/commissions/commissions_filter.h"
#include "presentation/common/commissions/commissions_provider.h"

#include "core/errors/app_exception.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/time/app_clock.h"

#include "../../../core/providers/scratch_container.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace commissionstatetest {

using Json = nlohmann::ordered_json;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// The default amount agrees with the other figures, 5 percent of 800 being 40. Nothing has been
// paid, so the balance due equals whatever amount is passed in.
Json commissionJson(int id, double amount = 40, const char *status = "pending")
{
    return Json { { "id", std::to_string(id) }, { "company_id", "1" },
        { "recipient_type", "team_member" }, { "recipient_id", "3" }, { "recipient_name", "Cleo" },
        { "commission_type", "deductive" }, { "commission_rate_type", "percentage" },
        { "base_amount", 800 }, { "commission_percentage", 5 }, { "commission_amount", amount },
        { "amount_paid", 0 }, { "balance_due", amount }, { "status", status },
        { "created_at", "2026-03-10T12:00:00Z" } };
}

// Builds `count` commissions with ids that follow on from `firstId`. `lastPage` is what tells the
// reader how many pages to ask for; the current page is given as 1 in every reply built here,
// whichever page it stands for.
ScriptedReply page(int firstId, int count, int lastPage)
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(commissionJson(firstId + i));
    return ScriptedReply::json(200,
        Json { { "success", true }, { "data", list },
            { "meta", { { "current_page", 1 }, { "last_page", lastPage } } } });
}

ScriptedReply one(int id, const char *status)
{
    return ScriptedReply::json(
        200, Json { { "success", true }, { "data", commissionJson(id, 40, status) } });
}

// The body is the same for any status code, so the tests can look for one message whatever was
// refused.
ScriptedReply refusal(int code)
{
    return ScriptedReply::json(code,
        Json { { "success", false }, { "message", "Only a pending commission can be approved." },
            { "error_code", "invalid_state" } });
}

// The figures match a list holding one default commission.
const ScriptedReply kSummary = ScriptedReply::json(200,
    Json { { "success", true }, { "data", { { "total_commission", 40 }, { "total_count", 1 } } } });

class CommissionState : public testing::Test, protected providertest::ScratchContainer {
protected:
    CommissionState()
    {
        // The overrides come first, before a test reads any commission provider, so that none is
        // built on the real clock or the real server address.
        container.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(clock));
        // A backend in memory keeps the tests away from the secure storage of the machine they run
        // on.
        container.read(secureStorageServiceProvider)
            ->attach(std::make_shared<securestorage::SecureStorage>(
                std::make_shared<securestorage::MemoryBackend>()));
        container.overrideWithValue(httpClientProvider,
            makeSharedClient(
                server.url(u"/api/v1"_s).toString(), container.read(requestContextProvider)));
        // Scripted for the whole fixture because `keep` watches the totals in each test that uses
        // it.
        server.script("GET", u"/api/v1/commissions/summary"_s, kSummary);
    }

    // Keeps the list of `status` and the totals watched, and waits for their first values.
    std::pair<state::Subscription, state::Subscription> keep(const CommissionsQuery &query)
    {
        // The callbacks do nothing, as being listened to is what matters: the reload tests count
        // on the list and the totals being in use.
        auto list = container.listen(commissionsProvider(query), [](const auto &, const auto &) {});
        auto totals
            = container.listen(commissionSummaryProvider, [](const auto &, const auto &) {});
        // A provider stops loading when it fails as well as when it succeeds, so a refused list
        // ends this wait too and its error can be examined afterwards.
        waitUntil([&] {
            return !container.read(commissionsProvider(query)).isLoading()
                && !container.read(commissionSummaryProvider).isLoading();
        });
        // The caller has to hold on to the pair for as long as the list and the totals should stay
        // watched, which is why the tests name it `kept` even where they never read it.
        return { std::move(list), std::move(totals) };
    }

    // Counts on the exact path, so a request for the summary is not taken for one of the list,
    // although its path starts the same way. The method is compared too, since creating a
    // commission posts to the path the list is read from.
    qsizetype requestsTo(const QByteArray &method, const QString &path) const
    {
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
            [&](const auto &request) { return request.method == method && request.path == path; });
    }

    testsupport::ScriptedServer server;
    // Moved past the client's memory of recent reads, so that a reload reaches the server.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

// A report over the first page only would filter and total a part of the company's commissions.
TEST_F(CommissionState, TheListHoldsEveryPageAndNamesItsStatus)
{
    // Two replies for the same path are used up in order, 100 commissions and then 21, and both
    // name 2 as the last page.
    server.script("GET", u"/api/v1/commissions"_s, page(1, 100, 2));
    server.script("GET", u"/api/v1/commissions"_s, page(101, 21, 2));
    const auto kept = keep({ u"pending"_s });
    // All 121 must be present; a reader that stopped after the first page would show 100.
    EXPECT_EQ(container.read(commissionsProvider({ u"pending"_s })).valueOr({}).size(), 121);
    ASSERT_EQ(requestsTo("GET", u"/api/v1/commissions"_s), 2);
    for (const auto &request : server.requests()) {
        // The status has to go with each page request, or later pages would bring in commissions
        // of other statuses.
        if (request.path == u"/api/v1/commissions"_s)
            EXPECT_EQ(request.query.queryItemValue(u"status"_s), u"pending"_s);
    }
}

TEST_F(CommissionState, AFailedReadIsTheListsFailureNotAnEmptyList)
{
    server.script("GET", u"/api/v1/commissions"_s, refusal(403));
    const auto kept = keep({});
    // Error and value are checked separately, since an empty list beside the error could be shown
    // as a company without commissions.
    EXPECT_TRUE(container.read(commissionsProvider({})).hasError());
    EXPECT_FALSE(container.read(commissionsProvider({})).hasValue());
}

TEST_F(CommissionState, AnAcceptedWriteReloadsTheListAndTheTotals)
{
    server.script("GET", u"/api/v1/commissions"_s, page(1, 1, 1));
    server.script("PUT", u"/api/v1/commissions/1/approve"_s, one(1, "approved"));
    const auto kept = keep({});
    const auto actions = container.notifier(commissionActionsProvider);
    const CommissionPayable approved = awaitTask(actions->approve(u"1"_s));
    EXPECT_EQ(approved.status, CommissionPayableStatus::Approved);
    // Two of each means the first load plus one reload. The clock is not moved in this test, so
    // after an accepted write the reload must reach the server without any time passing.
    EXPECT_TRUE(waitUntil([&] {
        return requestsTo("GET", u"/api/v1/commissions"_s) == 2
            && requestsTo("GET", u"/api/v1/commissions/summary"_s) == 2;
    }));
}

struct RefusedWrite {
    const char *name;
    QByteArray method;
    QString path;
    // The writes take different arguments, so each is wrapped in a coroutine of one common type
    // that throws away its result. Exceptions still pass through to the caller.
    std::function<QCoro::Task<>(CommissionActions &)> run;
};

// The parameter interface is added by itself because CommissionState is already a test class.
// TestWithParam would bring in testing::Test a second time and make the base ambiguous.
class CommissionRefusal : public CommissionState,
                          public testing::WithParamInterface<RefusedWrite> { };

// The caller hears the backend's words, as an AppException whatever the write, and the report
// reads the list and the totals again: a refusal often means another member changed them.
TEST_P(CommissionRefusal, ThrowsTheBackendsWordsAndReloadsTheListAndTheTotals)
{
    const RefusedWrite &c = GetParam();
    server.script("GET", u"/api/v1/commissions"_s, page(1, 1, 1));
    // Scripted under the method and path of the case, so a write sent anywhere else would not get
    // this refusal and its message.
    server.script(c.method, c.path, refusal(422));
    const auto kept = keep({});
    // Has to come after the first load and before the write. Otherwise the reload could be
    // answered from the client's memory, and the request count would stay at 1.
    clock->advance(60'000);
    const auto actions = container.notifier(commissionActionsProvider);
    try {
        // The coroutine holds the actions by reference, so `actions` must live until the task has
        // finished. Waiting for it within this statement makes sure of that.
        awaitTask(c.run(*actions));
        // Reached only when nothing was thrown. An exception of another type is not caught below
        // and fails the test as well.
        FAIL() << "the refusal was not thrown";
    } catch (const AppException &failure) {
        EXPECT_EQ(failure.message(), u"Only a pending commission can be approved."_s);
    }
    // The reload goes on by itself after the exception has reached the caller, so the counts are
    // waited for rather than compared at once.
    EXPECT_TRUE(waitUntil([&] {
        return requestsTo("GET", u"/api/v1/commissions"_s) == 2
            && requestsTo("GET", u"/api/v1/commissions/summary"_s) == 2;
    }));
}

// Covers the four ways to change an existing commission and the one that creates one, so no kind
// of write listed here can lose its error handling or its reload unnoticed.
INSTANTIATE_TEST_SUITE_P(Writes, CommissionRefusal,
    testing::Values(RefusedWrite { "approve", "PUT", u"/api/v1/commissions/1/approve"_s,
                        [](CommissionActions &a) -> QCoro::Task<> { co_await a.approve(u"1"_s); } },
        RefusedWrite { "cancel", "PUT", u"/api/v1/commissions/1/cancel"_s,
            [](CommissionActions &a) -> QCoro::Task<> { co_await a.cancel(u"1"_s); } },
        RefusedWrite { "markPaid", "PUT", u"/api/v1/commissions/1/mark-paid"_s,
            [](CommissionActions &a) -> QCoro::Task<> {
                co_await a.markPaid(u"1"_s, Json { { "amount", 10 } });
            } },
        RefusedWrite { "delete", "DELETE", u"/api/v1/commissions/1"_s,
            [](CommissionActions &a) -> QCoro::Task<> { co_await a.deleteCommission(u"1"_s); } },
        RefusedWrite { "createManual", "POST", u"/api/v1/commissions"_s,
            [](CommissionActions &a) -> QCoro::Task<> {
                co_await a.createManual(Json { { "recipient_type", "client" } });
            } }),
    [](const auto &info) { return std::string(info.param.name); });

struct FilterCase {
    const char *name;
    CommissionsFilter filter;
    // Ids expected to remain, in the order of the input.
    QStringList kept;
};

class CommissionFilter : public testing::TestWithParam<FilterCase> { };

// Ann's 40.00 of March 10 with notes, Bob's 1250.50 of March 31 (late evening), Cleo's 7.00
// with no creation date.
TEST_P(CommissionFilter, KeepsWhatPassesEveryCriterionInOrder)
{
    Json ann = commissionJson(1, 40);
    ann["recipient_name"] = "Ann Lee";
    ann["notes"] = "Referral from the Oak kitchen";
    Json bob = commissionJson(2, 1250.5);
    bob["recipient_name"] = "Bob";
    // Late in the evening on purpose: an upper bound of March 31 taken as the start of that day
    // would wrongly leave Bob out.
    bob["created_at"] = "2026-03-31T22:30:00";
    Json cleo = commissionJson(3, 7);
    // The field is removed, not emptied, so reading must cope with a commission that has no
    // creation date.
    cleo.erase("created_at");
    const QList<CommissionPayable> all { CommissionPayable::fromJson(ann),
        CommissionPayable::fromJson(bob), CommissionPayable::fromJson(cleo) };
    QStringList ids;
    for (const CommissionPayable &each : GetParam().filter.apply(all))
        ids.append(each.id);
    // Comparing whole lists checks the order too, so a filter that sorted its result would fail.
    EXPECT_EQ(ids, GetParam().kept);
}

// Text is looked for in names, notes and amounts, and an amount is matched as written with two
// decimals, so "1250.50" finds 1250.5. Any date bound drops Cleo, even one as early as 2020,
// because there is no date to compare. Amount bounds are inclusive: from 7 to 40 keeps both Cleo's
// 7 and Ann's 40.
INSTANTIATE_TEST_SUITE_P(Criteria, CommissionFilter,
    testing::Values(FilterCase { "nothingSet", {}, { u"1"_s, u"2"_s, u"3"_s } },
        FilterCase { "nameWithoutCase", { .search = u"ann l"_s }, { u"1"_s } },
        FilterCase { "notes", { .search = u"OAK"_s }, { u"1"_s } },
        FilterCase { "amountWithTwoDecimals", { .search = u"1250.50"_s }, { u"2"_s } },
        FilterCase { "upperDayWhole", { .dateTo = QDate(2026, 3, 31) }, { u"1"_s, u"2"_s } },
        FilterCase { "lowerDay", { .dateFrom = QDate(2026, 3, 11) }, { u"2"_s } },
        FilterCase {
            "undatedLeftOutByADate", { .dateFrom = QDate(2020, 1, 1) }, { u"1"_s, u"2"_s } },
        FilterCase { "boundsIncluded", { .minAmount = 7, .maxAmount = 40 }, { u"1"_s, u"3"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace commissionstatetest
