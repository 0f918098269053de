/*
 * Checks what the payment methods notifier sends and what becomes of the list around a write. A
 * table runs each write against a scripted reply and compares the request's body with the expected
 * one. A separate test loads the full and the active list, has an update refused and makes sure
 * nothing is fetched again. The last table covers the pure function that turns a drag and drop
 * into the new order of ids.
 */
#include "presentation/common/payments/methods/payment_methods_notifier.h"

#include "core/errors/app_exception.h"

#include "../payment_fixture.h"

#include "support/wait.h"

#include "state/container.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace paymentmethodsnotifiertest {

using paymentfixture::Json;

// One write with the request it must cause. `method` and `path` serve twice: to script the reply
// and to find the request afterwards.
struct WriteCase {
    const char *name;
    std::function<QCoro::Task<>(PaymentMethodsNotifier &)> write;
    const char *method;
    QString path;
    // What the write sends; none for no body at all.
    const char *body;
};

class PaymentMethodWrites : public paymentfixture::PaymentViewTest,
                            public testing::WithParamInterface<WriteCase> { };

// Awaits the creation and drops its result, so that it fits the plain `Task<>` of the table.
// `method` is taken by value and so lives in the coroutine's frame, while `notifier` is a
// reference and must outlive the task.
QCoro::Task<> creating(PaymentMethodsNotifier &notifier, NewPaymentMethod method)
{
    co_await notifier.createMethod(std::move(method));
}

// Each write sends what its call gives and nothing more: an update never carries a member the
// user did not change, and a clear is a null, not a missing key.
TEST_P(PaymentMethodWrites, SendOnlyWhatTheCallGives)
{
    const WriteCase &c = GetParam();
    // One reply serves all the rows, including the delete and the reorder, because the test looks
    // at the request and not at the result.
    answer(c.method, c.path,
        Json { { "id", "7" }, { "name", "Pix" }, { "is_active", true }, { "sequence", 4 } });
    const auto notifier = container.notifier(paymentMethodsProvider);
    testsupport::awaitTask(c.write(*notifier));
    ASSERT_EQ(countOf(c.method, c.path), 1);
    // Searching by method alone is enough, since the count above has shown that the write was sent
    // and a GET made along the way does not match.
    const auto sent = std::find_if(server.requests().cbegin(), server.requests().cend(),
        [&](const auto &request) { return request.method == c.method; });
    // A null `body` demands an empty request, not an empty JSON object. Otherwise both sides are
    // parsed, so spacing does not count, but `ordered_json` also compares the order of the
    // members.
    if (!c.body)
        EXPECT_TRUE(sent->body.isEmpty()) << sent->body.toStdString();
    else
        EXPECT_EQ(Json::parse(sent->body), Json::parse(c.body));
}

// The two creations differ in what they leave out: a missing icon is not sent at all, a missing
// gateway is sent as null, and `is_active` goes out as true although neither call sets it.
INSTANTIATE_TEST_SUITE_P(Bodies, PaymentMethodWrites,
    testing::Values(
        WriteCase { "createUntied", [](auto &n) { return creating(n, { .name = u"Pix"_s }); },
            "POST", u"/payment-methods"_s,
            R"({"name":"Pix","is_active":true,"payment_gateway_id":null})" },
        WriteCase { "createWithIconAndGateway",
            [](auto &n) {
                return creating(n,
                    { .name = u"Cartão de crédito"_s,
                        .icon = u"credit_card"_s,
                        .paymentGatewayId = u"stripe"_s });
            },
            "POST", u"/payment-methods"_s,
            R"({"name":"Cartão de crédito","icon":"credit_card","is_active":true,
                "payment_gateway_id":"stripe"})" },
        WriteCase { "switchedOff",
            [](auto &n) { return n.updateMethod(u"7"_s, { .isActive = false }); }, "PATCH",
            u"/payment-methods/7"_s, R"({"is_active":false})" },
        WriteCase { "renamed",
            [](auto &n) { return n.updateMethod(u"7"_s, { .name = u"Cheque"_s }); }, "PATCH",
            u"/payment-methods/7"_s, R"({"name":"Cheque"})" },
        WriteCase { "iconAndGatewayDropped",
            [](auto &n) {
                // Clearing needs flags of its own, because an update that leaves `icon` or
                // `paymentGatewayId` unset means that the member stays as it is.
                return n.updateMethod(u"7"_s, { .clearIcon = true, .clearGateway = true });
            },
            "PATCH", u"/payment-methods/7"_s, R"({"icon":null,"payment_gateway_id":null})" },
        WriteCase { "tiedToAGateway",
            [](auto &n) { return n.updateMethod(u"7"_s, { .paymentGatewayId = u"stripe"_s }); },
            "PATCH", u"/payment-methods/7"_s, R"({"payment_gateway_id":"stripe"})" },
        WriteCase { "deleted", [](auto &n) { return n.deleteMethod(u"7"_s); }, "DELETE",
            u"/payment-methods/7"_s, nullptr },
        WriteCase { "reordered",
            [](auto &n) {
                // The ids are deliberately out of numeric order, so sorting them on the way would
                // show.
                return n.reorderMethods({ u"3"_s, u"1"_s, u"2"_s });
            },
            "POST", u"/payment-methods/reorder"_s, R"({"method_ids":["3","1","2"]})" },
        WriteCase { "reset", [](auto &n) { return n.resetToDefaults(); }, "POST",
            u"/payment-methods/reset-defaults"_s, nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

class PaymentMethodsList : public paymentfixture::PaymentViewTest { };

// A refused write reaches the page as a failure and leaves the shown list alone: nothing asks
// for the list again.
TEST_F(PaymentMethodsList, ARefusedWriteThrowsAndLoadsNothingAgain)
{
    answer("GET", u"/payment-gateways"_s, Json::array());
    // The reply is not in sequence order, so Check (1) must move ahead of Cash (2). Cash has no
    // `is_active` and must count as active, while Check is switched off and must be missing from
    // the active list.
    answer("GET", u"/payment-methods"_s,
        Json::array({ { { "id", "1" }, { "name", "Cash" }, { "sequence", 2 } },
            { { "id", "2" }, { "name", "Check" }, { "sequence", 1 }, { "is_active", false } } }));
    refuse("PATCH", u"/payment-methods/1"_s, 403, "You may not edit the company");
    const auto shown = container.listen(paymentMethodsProvider, [](auto, auto) {});
    const auto active = container.listen(activePaymentMethodsProvider, [](auto, auto) {});
    // Both providers load asynchronously, and `value()` is read below only once each has one.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return container.read(paymentMethodsProvider).hasValue()
            && container.read(activePaymentMethodsProvider).hasValue();
    }));
    // This copy from before the write is what the list is compared with at the end.
    const QList<PaymentMethod> methods = container.read(paymentMethodsProvider).value();
    ASSERT_EQ(methods.size(), 2);
    EXPECT_EQ(methods[0].name, u"Check");
    ASSERT_EQ(container.read(activePaymentMethodsProvider).value().size(), 1);
    EXPECT_EQ(container.read(activePaymentMethodsProvider).value()[0].name, u"Cash");

    const auto notifier = container.notifier(paymentMethodsProvider);
    EXPECT_THROW(testsupport::awaitTask(notifier->updateMethod(u"1"_s, { .name = u"Coins"_s })),
        AppException);
    // Gives a reload that was merely queued the chance to reach the server. Without this step the
    // count below could be 1 just because it was taken too early.
    testsupport::runQueuedWork();
    // The one GET is the first load. Paths are compared whole, so the PATCH to
    // `/payment-methods/1` could not be counted here in any case.
    EXPECT_EQ(countOf("GET", u"/payment-methods"_s), 1);
    EXPECT_EQ(container.read(paymentMethodsProvider).value(), methods);
}

// A drag from `oldIndex` to `newIndex` over five rows with the ids 1 to 5, and the ids expected
// afterwards.
struct MoveCase {
    const char *name;
    int oldIndex;
    int newIndex; // counted before the row is taken out, as the list reports a drop
    QStringList ids;
};

class MethodMoves : public testing::TestWithParam<MoveCase> { };

TEST_P(MethodMoves, SendEveryIdInTheNewOrder)
{
    QList<PaymentMethod> methods;
    for (const char *id : { "1", "2", "3", "4", "5" })
        methods.append(PaymentMethod { .id = QString::fromLatin1(id) });
    EXPECT_EQ(
        reorderedMethodIds(methods, GetParam().oldIndex, GetParam().newIndex), GetParam().ids);
}

// Moving down shifts the target by one. From 1 to 4, taking out id 2 leaves 1, 3, 4, 5, and the
// slot becomes 3, which gives 1, 3, 4, 2, 5. From 2 to 3 the slot becomes 2 again and nothing
// moves. Moving up needs no shift, and 5, the size of the list, is a valid target meaning the end.
INSTANTIATE_TEST_SUITE_P(Drops, MethodMoves,
    testing::Values(MoveCase { "secondBelowTheFourth", 1, 4, { "1", "3", "4", "2", "5" } },
        MoveCase { "lastToTheTop", 4, 0, { "5", "1", "2", "3", "4" } },
        MoveCase { "firstToTheEnd", 0, 5, { "2", "3", "4", "5", "1" } },
        MoveCase { "droppedWhereItWas", 2, 3, { "1", "2", "3", "4", "5" } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace paymentmethodsnotifiertest
