/*
 * Checks that CommissionRepository passes its operations on to the data source with arguments,
 * results and failures unchanged. A recording data source turns a call into text such as
 * "approve(9)", logs it and returns it as the commission's id, so one expected string checks both
 * what went in and what came out. The parameterised cases each run one repository call and expect
 * exactly one log entry. A separate test makes the data source throw and expects the same
 * exception type at the caller.
 */
#include "data/repositories/accounting/commission_repository.h"

#include "core/errors/app_exception.h"
#include "data/datasources/accounting/commission_datasource.h"

#include "support/case_call.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using Json = nlohmann::ordered_json;

namespace commissionrepositorytest {

// Records each call with its arguments and answers a commission whose id is that record, so a
// result shows which call produced it.
class RecordingCommissions : public CommissionDatasource {
public:
    RecordingCommissions()
        : CommissionDatasource(nullptr)
    { }

    // A missing status is written as "none", which keeps an unfiltered call apart from a filtered
    // one. The list has one element because the cases read first() of it.
    QCoro::Task<QList<CommissionPayable>> getCommissions(std::optional<QString> status) override
    {
        co_return QList { answer(u"getCommissions("_s + status.value_or(u"none"_s) + u')') };
    }
    QCoro::Task<CommissionPayable> getCommission(QString id) override
    {
        co_return answer(u"getCommission("_s + id + u')');
    }
    // A summary has no id to carry the call text, so the call is logged directly and the count of
    // 7 marks the result instead.
    QCoro::Task<CommissionSummary> getSummary(
        std::optional<QString> dateFrom, std::optional<QString> dateTo) override
    {
        calls.append(u"getSummary("_s + dateFrom.value_or(u"none"_s) + u','
            + dateTo.value_or(u"none"_s) + u')');
        co_return CommissionSummary { .count = 7 };
    }
    QCoro::Task<CommissionPayable> approve(QString id) override
    {
        co_return answer(u"approve("_s + id + u')');
    }
    QCoro::Task<CommissionPayable> cancel(QString id) override
    {
        co_return answer(u"cancel("_s + id + u')');
    }
    // The body goes into the text as compact JSON in insertion order, so an added, dropped,
    // changed or reordered key fails the comparison.
    QCoro::Task<CommissionPayable> markPaid(QString id, Json payment) override
    {
        co_return answer(
            u"markPaid("_s + id + u',' + QString::fromStdString(payment.dump()) + u')');
    }
    QCoro::Task<CommissionPayable> createManual(Json commission) override
    {
        co_return answer(u"createManual("_s + QString::fromStdString(commission.dump()) + u')');
    }
    QCoro::Task<> deleteCommission(QString id) override
    {
        // Throws before logging, so a failed delete leaves no entry in calls.
        if (failDelete)
            throw NotFoundException(u"gone"_s);
        calls.append(u"deleteCommission("_s + id + u')');
        co_return;
    }

    CommissionPayable answer(const QString &call)
    {
        calls.append(call);
        CommissionPayable payable;
        payable.id = call;
        return payable;
    }

    QStringList calls;
    bool failDelete = false;
};

struct ForwardCase {
    // Also becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    // The id of the result, or "" for an operation without one.
    testsupport::CaseCall<QCoro::Task<QString>(CommissionRepository &)> call;
    QString expectedCall;
};

void PrintTo(const ForwardCase &value, std::ostream *out)
{
    *out << value.name;
}

// The task is taken by value so that the coroutine frame owns it until the await has finished.
template <typename T> QCoro::Task<QString> idOf(QCoro::Task<T> task)
{
    const T payable = co_await task;
    co_return payable.id;
}

class CommissionForwarding : public testing::TestWithParam<ForwardCase> {
protected:
    // Must stay declared before repository, whose initialiser copies this pointer.
    std::shared_ptr<RecordingCommissions> source = std::make_shared<RecordingCommissions>();
    CommissionRepository repository { source };
};

TEST_P(CommissionForwarding, CallsItsDataSourceWithTheSameArgumentsAndResult)
{
    const QString result = awaitTask(GetParam().call(repository));
    // Comparing the whole list also catches a repeated or an extra call, not just a missing one.
    EXPECT_EQ(source->calls, QStringList { GetParam().expectedCall });
    // The summary and delete cases return an empty string, so for them the log is the only
    // evidence.
    if (!result.isEmpty()) {
        EXPECT_EQ(result, GetParam().expectedCall);
    }
}

const Json kPayment = Json::parse(R"({"amount":120.5,"payment_method":"check"})");

INSTANTIATE_TEST_SUITE_P(Operations, CommissionForwarding,
    testing::Values(ForwardCase { "listByStatus",
                        [](auto &r) -> QCoro::Task<QString> {
                            const auto list = co_await r.getCommissions(u"approved"_s);
                            co_return list.first().id;
                        },
                        u"getCommissions(approved)"_s },
        ForwardCase { "listAll",
            [](auto &r) -> QCoro::Task<QString> {
                const auto list = co_await r.getCommissions(std::nullopt);
                co_return list.first().id;
            },
            u"getCommissions(none)"_s },
        ForwardCase {
            "one", [](auto &r) { return idOf(r.getCommission(u"9"_s)); }, u"getCommission(9)"_s },
        ForwardCase { "summaryNeverSendsADateRange",
            [](auto &r) -> QCoro::Task<QString> {
                const CommissionSummary summary = co_await r.getSummary();
                // EXPECT is required here: the ASSERT macros leave with a plain return, which a
                // coroutine does not allow.
                EXPECT_EQ(summary.count, 7);
                co_return QString();
            },
            u"getSummary(none,none)"_s },
        ForwardCase { "approve", [](auto &r) { return idOf(r.approve(u"9"_s)); }, u"approve(9)"_s },
        ForwardCase { "cancel", [](auto &r) { return idOf(r.cancel(u"9"_s)); }, u"cancel(9)"_s },
        ForwardCase { "markPaidBodyUnchanged",
            [](auto &r) { return idOf(r.markPaid(u"9"_s, kPayment)); },
            u"markPaid(9,{\"amount\":120.5,\"payment_method\":\"check\"})"_s },
        ForwardCase { "createManualBodyUnchanged",
            [](auto &r) {
                return idOf(r.createManual(Json { { "amount", 10 } }));
            },
            u"createManual({\"amount\":10})"_s },
        ForwardCase { "delete",
            [](auto &r) -> QCoro::Task<QString> {
                co_await r.deleteCommission(u"9"_s);
                co_return QString();
            },
            u"deleteCommission(9)"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CommissionFailures, ReachTheCallerAsTheDataSourceTypedThem)
{
    const auto source = std::make_shared<RecordingCommissions>();
    source->failDelete = true;
    CommissionRepository repository(source);
    // The exception is stored in the task and comes out when it is awaited, so awaitTask has to be
    // inside the expectation.
    EXPECT_THROW(awaitTask(repository.deleteCommission(u"9"_s)), NotFoundException);
}

} // namespace commissionrepositorytest
