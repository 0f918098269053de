#include "../quote_page_fixture.h"

#include "presentation/common/quotes/pricing_settings_provider.h"

#include "ui/snack_bar.h"

using namespace Qt::StringLiterals;

namespace quotedetailscreentest {

/// The company's rule that a quote's deposit comes before its order, for a quote that asks
/// for a deposit (none is paid).
enum class DepositRule {
    none, // the quote asks for no deposit
    known, // on before the page opens: the page asks first
    // On after the page has read the company's settings: only the stand-in knows of it.
    turnedOnMeanwhile,
};

/// One run of "Create Order" against the stand-in: how the client is set up, what the user
/// answers, and what comes of it.
struct RefusalCase {
    const char *name;
    bool poRequired;
    std::optional<double> creditLimit;
    DepositRule depositRule;
    /// The dialogs the user meets after the confirmation, each answered by its button.
    std::vector<std::pair<const char *, const char *>> answers;
    std::size_t orders;
    const char *message; // part of the last message shown; empty when none is
};

class QuoteOrderRefusals : public QuoteDetailScreens,
                           public testing::WithParamInterface<RefusalCase> {
protected:
    Json orders()
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)
                ->get(u"/orders?quote_id="_s + quoteId, {}, http::RequestOptions {}))
            .data["data"];
    }
};

TEST_P(QuoteOrderRefusals, AreAnsweredWithOneRetry)
{
    const RefusalCase &c = GetParam();
    const Json project = testsupport::awaitTask(
        container.read(apiClientProvider)
            ->get(u"/projects/"_s + projectId, {}, http::RequestOptions {}))
                             .data["data"];
    const QString client = QString::fromStdString(project["client_id"].dump()).remove(u'"');
    if (c.poRequired)
        post(u"/clients/"_s + client + u"/po-required"_s, Json { { "po_required", true } });
    if (c.creditLimit)
        post(u"/clients/"_s + client + u"/credit-limit"_s,
            Json { { "credit_limit", *c.creditLimit } });
    const QString company = container.read(authProvider).user->company->id;
    if (c.depositRule != DepositRule::none)
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->put(u"/quotes/"_s + quoteId,
                    Json { { "deposit_required", true }, { "deposit_percentage", 50 } }));
    if (c.depositRule == DepositRule::known)
        testsupport::awaitTask(container.read(apiClientProvider)
                                   ->put(u"/companies/"_s + company + u"/pricing/settings"_s,
                                       Json { { "enforce_deposit_before_order", true } }));
    post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
    openQuote();
    if (c.depositRule == DepositRule::turnedOnMeanwhile) {
        QNetworkAccessManager network;
        QNetworkRequest request(
            QUrl(backend->baseUrl() + u"/companies/"_s + company + u"/pricing/settings"_s));
        request.setHeader(
            QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        // Another session of the owner's, so that the page hears nothing of the change.
        const Json login = sendAs({}, u"/auth/login"_s,
            Json { { "email", "ana@shop.com" }, { "password", "correct horse" } });
        request.setRawHeader(
            "Authorization", "Bearer " + QByteArray::fromStdString(login["data"]["token"]));
        QNetworkReply *reply
            = network.put(request, QByteArray(R"({"enforce_deposit_before_order": true})"));
        ASSERT_TRUE(testsupport::waitUntil([reply] { return reply->isFinished(); }));
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200)
            << reply->readAll().toStdString();
        reply->deleteLater();
    }
    if (c.depositRule == DepositRule::known) {
        // The page asks about a rule it knows of only once it has read the company's rule.
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return container.read(pricingSettingsProvider).hasValue(); }));
    }
    clickCard(u"quoteAction_createOrder"_s);
    for (const auto &[dialog, button] : c.answers) {
        const QString dialogName = QString::fromLatin1(dialog);
        ASSERT_TRUE(testsupport::waitUntil([&] { return shown<QWidget>(dialogName); })) << dialog;
        if (dialogName == u"poNumberDialog")
            QTest::keyClicks(shown<ui::TextField>(u"poNumberField"_s)->lineEdit(), u" PO-9 "_s);
        click(QString::fromLatin1(button));
        ASSERT_TRUE(testsupport::waitUntil([&] { return !shown<QWidget>(dialogName); })) << dialog;
    }
    if (*c.message) {
        ASSERT_TRUE(testsupport::waitUntil([&] {
            auto *bar = shown<ui::SnackBar>({});
            return bar && bar->message().contains(QString::fromUtf8(c.message));
        })) << c.message;
    }
    EXPECT_EQ(orders().size(), c.orders);
    // No dialog of its own for a second refusal.
    EXPECT_FALSE(shown<QWidget>(u"creditLimitDialog"_s));
    EXPECT_FALSE(shown<QWidget>(u"confirmationDialog"_s));
}

const std::pair<const char *, const char *> kConfirm { "createOrderDialog", "createOrderConfirm" };

const std::pair<const char *, const char *> kGoWithoutDeposit { "confirmationDialog",
    "confirmationConfirm" };

INSTANTIATE_TEST_SUITE_P(StandIn, QuoteOrderRefusals,
    testing::Values(RefusalCase { "purchaseOrderTyped", true, std::nullopt, DepositRule::none,
                        { kConfirm, { "poNumberDialog", "poNumberConfirm" } }, 1, "Order created" },
        RefusalCase { "purchaseOrderCancelled", true, std::nullopt, DepositRule::none,
            { kConfirm, { "poNumberDialog", "poNumberCancel" } }, 0, "purchase order number" },
        RefusalCase { "creditLimitOverridden", false, 100, DepositRule::none,
            { kConfirm, { "creditLimitDialog", "creditLimitProceed" } }, 1, "Order created" },
        RefusalCase { "creditLimitKept", false, 100, DepositRule::none,
            { kConfirm, { "creditLimitDialog", "creditLimitCancel" } }, 0, "" },
        // The number is given, then the retry meets the credit limit: told, not asked again.
        RefusalCase { "secondRefusalTold", true, 100, DepositRule::none,
            { kConfirm, { "poNumberDialog", "poNumberConfirm" } }, 0,
            "Error creating order: Credit limit exceeded" },
        // The stand-in's deposit refusal asks whether to go on without it, then makes the order.
        RefusalCase { "depositSkipped", false, std::nullopt, DepositRule::turnedOnMeanwhile,
            { kConfirm, kGoWithoutDeposit }, 1, "Order created" },
        RefusalCase { "depositAwaited", false, std::nullopt, DepositRule::turnedOnMeanwhile,
            { kConfirm, { "confirmationDialog", "confirmationCancel" } }, 0, "" },
        // A rule the page knows of asks before the order's terms are shown.
        RefusalCase { "depositSkippedFirst", false, std::nullopt, DepositRule::known,
            { kGoWithoutDeposit, kConfirm }, 1, "Order created" },
        RefusalCase { "depositAwaitedFirst", false, std::nullopt, DepositRule::known,
            { { "confirmationDialog", "confirmationCancel" } }, 0, "" },
        // The retry for the number goes without the choice to skip the deposit, and its
        // refusal is told, not asked again.
        RefusalCase { "depositSkipNotCarriedOver", true, std::nullopt, DepositRule::known,
            { kGoWithoutDeposit, kConfirm, { "poNumberDialog", "poNumberConfirm" } }, 0,
            "Error creating order: Collect the quote deposit" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quotedetailscreentest
