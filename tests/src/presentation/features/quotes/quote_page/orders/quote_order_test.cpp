#include "../quote_page_fixture.h"

#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/quotes/pricing_settings_provider.h"

#include "support/laid_out_click.h"
#include "support/text_contrast.h"

#include "router/router.h"
#include "ui/snack_bar.h"

using namespace Qt::StringLiterals;

namespace quotedetailscreentest {

/// Orders made from the fixture's quote once it is accepted, for a client who must give a
/// purchase-order number.
class QuoteOrders : public QuoteDetailScreens {
protected:
    void SetUp() override
    {
        QuoteDetailScreens::SetUp();
        const Json project = testsupport::awaitTask(
            container.read(apiClientProvider)
                ->get(u"/projects/"_s + projectId, {}, http::RequestOptions {}))
                                 .data["data"];
        clientId = QString::fromStdString(project["client_id"].dump()).remove(u'"');
        post(u"/clients/"_s + clientId + u"/po-required"_s, Json { { "po_required", true } });
        post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
    }

    Json orders()
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)
                ->get(u"/orders?quote_id="_s + quoteId, {}, http::RequestOptions {}))
            .data["data"];
    }

    /// Creates the order up to the purchase-order question.
    void askForTheOrder()
    {
        clickCard(u"quoteAction_createOrder"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"createOrderDialog"_s); }));
        click(u"createOrderConfirm"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"poNumberDialog"_s); }));
    }

    QString clientId;
};

TEST_F(QuoteOrders, APurchaseOrderNumberIsAskedForThenTheOrderIsMadeWithIt)
{
    openQuote();
    askForTheOrder();
    renderDialog(u"poNumberDialog"_s, u"quote-order-po-refusal"_s);
    // Without a number nothing more is sent.
    click(u"poNumberCancel"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !shown<QWidget>(u"poNumberDialog"_s); }));
    EXPECT_TRUE(orders().empty());

    askForTheOrder();
    auto *field = shown<ui::TextField>(u"poNumberField"_s);
    ASSERT_TRUE(field);
    EXPECT_FALSE(shown<QWidget>(u"poNumberConfirm"_s) == nullptr);
    QTest::keyClicks(field->lineEdit(), u"  PO-7  "_s);
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(testsupport::waitUntil([this] { return orders().size() == 1; }));
    EXPECT_EQ(orders()[0]["po_number"], "PO-7");
    const QString orderId = QString::fromStdString(orders()[0]["id"].dump()).remove(u'"');
    ASSERT_TRUE(testsupport::waitUntil([this, orderId] {
        return appRouter->state().matchedLocation.startsWith(u"/orders/detail/"_s + orderId);
    })) << appRouter->state().matchedLocation.toStdString();
}

/// The strongest contrast of the card's title, as painted, against the card behind it.
double titleContrast(ui::Card *card)
{
    auto *title = card->findChild<QLabel *>(u"quoteActionTitle"_s);
    const QImage image = card->grab(QRect(title->mapTo(card, QPoint()), title->size())).toImage();
    const QRgb ground = image.pixel(0, 0);
    double strongest = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            strongest = std::max(strongest, testsupport::contrastRatio(image.pixel(x, y), ground));
    return strongest;
}

TEST_F(QuoteOrders, ASecondOrderOfTheQuoteIsRefusedAndPointsAtTheFirst)
{
    // The order is made elsewhere while the page shows the quote without it.
    openQuote();
    post(u"/orders/from-quote/"_s + quoteId,
        Json {
            { "payment_terms", "custom" }, { "deposit_required", false }, { "po_number", "A" } });
    clickCard(u"quoteAction_createOrder"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"createOrderDialog"_s); }));
    click(u"createOrderConfirm"_s);
    ui::SnackBar *refusal = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        refusal = shown<ui::SnackBar>({});
        return refusal && refusal->message().contains(u"already exists"_s);
    }));
    EXPECT_EQ(orders().size(), 1u);
    EXPECT_TRUE(appRouter->state().matchedLocation.startsWith(u"/quotes/detail/"_s));
    // Opened again, the page knows the order and offers no other.
    delete window;
    window = nullptr;
    openQuote();
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"quoteRelatedOrders"_s); }));
    ASSERT_TRUE(shown<ui::Card>(u"quoteAction_createOrder"_s));
    EXPECT_FALSE(shown<ui::Card>(u"quoteAction_createOrder"_s)->isEnabled());
    // Greyed out beside a card that runs.
    EXPECT_LT(titleContrast(shown<ui::Card>(u"quoteAction_createOrder"_s)),
        titleContrast(shown<ui::Card>(u"quoteAction_cancelAcceptance"_s)) / 2);
}

// A failure that is no refusal the flow can answer (here the backend is gone) is told on the
// page; no question follows, no order opens and the quote stays on screen.
TEST_F(QuoteOrders, AFailedOrderRequestIsToldAndTheQuoteStays)
{
    openQuote();
    clickCard(u"quoteAction_createOrder"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"createOrderDialog"_s); }));
    backend.reset();
    click(u"createOrderConfirm"_s);
    ui::SnackBar *failure = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] { return (failure = shown<ui::SnackBar>({})); }));
    EXPECT_FALSE(failure->message().isEmpty());
    EXPECT_FALSE(shown<QWidget>(u"poNumberDialog"_s));
    EXPECT_TRUE(appRouter->state().matchedLocation.startsWith(u"/quotes/detail/"_s));
}

} // namespace quotedetailscreentest

namespace quotedetailscreentest {

/// A quote that came from QuickBooks alone, with the client of the fixture's project (coded
/// "P-104") and no project of its own.
class QuickBooksQuotes : public QuoteDetailScreens {
protected:
    void SetUp() override
    {
        QuoteDetailScreens::SetUp();
        const Json project = testsupport::awaitTask(
            container.read(apiClientProvider)
                ->get(u"/projects/"_s + projectId, {}, http::RequestOptions {}))
                                 .data["data"];
        const std::string client = project["client_id"].is_string()
            ? project["client_id"].get<std::string>()
            : project["client_id"].dump();
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->put(u"/projects/"_s + projectId, Json { { "code", "P-104" } }));
        quoteId = idText(post(u"/quotes"_s,
            Json { { "source", "quickbooks" }, { "client_id", client }, { "status", "draft" },
                { "line_items", Json::array({ line("Base 30", 1, 450) }) } }));
    }

    /// Opens the picker from the quote's button and picks the fixture's project.
    void pickTheProject()
    {
        click(u"quickBooksAssociateButton"_s);
        // The rows come into a dialog already shown: clicked before they are laid out, the
        // click lands on what lay there before.
        QString picked;
        ASSERT_TRUE(testsupport::clickLaidOut([&] {
            auto *row = shown<QAbstractButton>(u"projectPickerRow"_s);
            picked = row ? row->text() : QString();
            return row;
        }));
        EXPECT_TRUE(picked.startsWith(u"P-104 · "_s)) << picked.toStdString();
    }
};

// The stand-in reaches no QuickBooks, so the attempt fails and the button stays for another try.
TEST_F(QuickBooksQuotes, AFailedAttachmentLeavesTheButtonForAnotherTry)
{
    openQuote();
    ASSERT_NO_FATAL_FAILURE(pickTheProject());
    ASSERT_TRUE(testsupport::waitUntil([this] {
        auto *button = shown<QAbstractButton>(u"quickBooksAssociateButton"_s);
        return button && button->isEnabled() && !shown<QWidget>(u"projectPickerDialog"_s);
    }));
    EXPECT_FALSE(shown<QWidget>(u"quickBooksAssociated"_s));
}

// Against a QuickBooks service that answers, the quote goes to the project picked; the button
// cannot be used again while the request runs, then gives way to its confirmation line.
TEST_F(QuickBooksQuotes, TheQuoteIsAttachedToTheProjectPicked)
{
    auto toService = std::make_shared<http::Client>(
        http::BaseOptions { .baseUrl = server.url(u"/api/v1"_s).toString() });
    container.overrideWithValue(
        quickBooksDatasourceProvider, std::make_shared<QuickBooksDatasource>(toService));
    server.script("POST", u"/api/v1/quickbooks/associate-project"_s,
        testsupport::ScriptedReply::json(200, Json { { "success", true } }));
    // What the button offers at the moment the request arrives.
    std::optional<bool> enabledWhileSent;
    const QObject watching;
    QObject::connect(&server, &testsupport::ScriptedServer::requestReceived, &watching,
        [this, &enabledWhileSent](const testsupport::RecordedRequest &request) {
            if (!request.path.endsWith(u"/quickbooks/associate-project"_s))
                return;
            auto *button = shown<QAbstractButton>(u"quickBooksAssociateButton"_s);
            enabledWhileSent = button && button->isEnabled();
        });
    openQuote();
    // The page lays its header out again once the connection's status is known, and draws
    // itself again once the pricing settings come: the button picked from must be the one that
    // stays.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return container.read(quickBooksConnectionProvider).hasValue()
            && container.read(pricingSettingsProvider).hasValue();
    }));
    testsupport::runQueuedWork();
    ASSERT_NO_FATAL_FAILURE(pickTheProject());
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shown<QWidget>(u"quickBooksAssociated"_s); }, std::chrono::seconds(30)))
        << "request sent: " << enabledWhileSent.has_value();
    EXPECT_FALSE(shown<QWidget>(u"quickBooksAssociateButton"_s));
    EXPECT_EQ(enabledWhileSent, false);
    ui::SnackBar *success = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        success = shown<ui::SnackBar>({});
        return success != nullptr;
    }));
    EXPECT_EQ(success->message(), u"Document associated with the project"_s);
    const auto sent = std::ranges::find_if(server.requests(), [](const auto &request) {
        return request.path.endsWith(u"/quickbooks/associate-project"_s);
    });
    ASSERT_NE(sent, server.requests().end());
    const Json body = Json::parse(sent->body.toStdString());
    EXPECT_EQ(body["entity_type"], "quote");
    EXPECT_EQ(QString::fromStdString(body["entity_id"].get<std::string>()), quoteId);
    EXPECT_EQ(QString::fromStdString(body["project_id"].get<std::string>()), projectId);
}

} // namespace quotedetailscreentest

namespace quotedetailscreentest {

// Once accepted, the page asks whether to make the order and starts it on yes.
TEST_F(QuoteDetailScreens, AnAcceptanceLeadsToTheOrderQuestion)
{
    openQuote();
    clickCard(u"quoteAction_markAccepted"_s);
    click(u"markAcceptedConfirm"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"confirmationDialog"_s); }));
    EXPECT_EQ(shown<QAbstractButton>(u"confirmationCancel"_s)->text(), u"Later"_s);
    click(u"confirmationConfirm"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"createOrderDialog"_s); }));
    click(u"createOrderCancel"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !shown<QWidget>(u"createOrderDialog"_s); }));

    EXPECT_EQ(fetchQuote()["status"], "accepted");
}

} // namespace quotedetailscreentest
