#include "live_client.h"

#include "data/datasources/accounting/commission_datasource.h"
#include "data/models/accounting/commission_payable.h"

#include "http/interceptor.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using testsupport::awaitTask;

namespace commissionpaymentlivetest {

// Sends each mark-paid request a second time as it is, as a double click or a resend after a
// lost answer would, and gives the caller the second answer.
class SendsPaymentsTwice : public http::Interceptor {
public:
    explicit SendsPaymentsTwice(http::Client &client)
        : _client(client)
    { }

    QCoro::Task<http::ResponseStep> onResponse(http::Response response) override
    {
        if (_resending || !response.request.path.endsWith(u"/mark-paid"_s))
            co_return http::ResponseStep::next(std::move(response));
        _resending = true;
        http::Response again = co_await _client.request(response.request);
        _resending = false;
        co_return http::ResponseStep::next(std::move(again));
    }

private:
    http::Client &_client;
    bool _resending = false;
};

class CommissionPaymentLive : public backendtest::LiveClientTest {
protected:
    // An approved commission of 100 for Cleo, a member of the owner's shop.
    void SetUp() override
    {
        const QString cleo = backend.memberOf(ownerToken, u"cleo@shop.test"_s, u"sales"_s);
        const Json created = backend
                                 .json("POST", u"/commissions"_s,
                                     Json { { "recipient_type", "team_member" },
                                         { "recipient_id", backend.userId(cleo).toStdString() },
                                         { "commission_type", "inclusive" },
                                         { "commission_rate_type", "percentage" },
                                         { "base_amount", 1000 }, { "commission_percentage", 10 } },
                                     ownerToken)
                                 .data();
        commission = QString::fromStdString(created["id"].get<std::string>());
        backend.json(
            "PUT", u"/commissions/"_s + commission + u"/approve"_s, Json::object(), ownerToken);
        live->addInterceptor(std::make_shared<SendsPaymentsTwice>(*live));
    }

    double paidOnTheServer()
    {
        return backend.get(u"/commissions/"_s + commission, ownerToken)
            .data()["amount_paid"]
            .get<double>();
    }

    QString commission;
};

// Each payment reaches the stand-in twice; each is recorded once, and two payments are two.
TEST_F(CommissionPaymentLive, APaymentSentTwiceIsRecordedOnce)
{
    CommissionDatasource source(apiClient());
    const Json part { { "amount", 40 }, { "payment_method", "cash" } };
    const CommissionPayable first = awaitTask(source.markPaid(commission, part));
    EXPECT_DOUBLE_EQ(first.amountPaid, 40);
    EXPECT_DOUBLE_EQ(first.balanceDue, 60);
    EXPECT_DOUBLE_EQ(paidOnTheServer(), 40);

    const CommissionPayable second = awaitTask(source.markPaid(commission, part));
    EXPECT_DOUBLE_EQ(second.amountPaid, 80);
    EXPECT_DOUBLE_EQ(paidOnTheServer(), 80);
}

} // namespace commissionpaymentlivetest
