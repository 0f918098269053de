// Renders the delivery check and the claim screen in both themes, three languages and two
// widths for people to look at, and checks that every text on them can be read:
// build/ui-renders/delivery-check-*.png, delivery-claims-*.png and delivery-claims-email-*.png.

#include "core/network/api_client.h"
#include "l10n/localization_scope.h"
#include "presentation/common/orders/order_fulfillment_provider.h"
#include "presentation/features/orders/fulfillment/claim_screen.h"
#include "presentation/features/orders/fulfillment/delivery_check_screen.h"

#include "ui/theme_controller.h"

#include "../../../../core/network/network_fixture.h"
#include "../../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"
#include "support/wider_than_window.h"

#include <QAbstractButton>
#include <QTest>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// One picture of each test. The width is that of the window in pixels and the language is a
// QLocale name such as pt_BR. All three fields go into the file name of the picture, so two equal
// rows would write over each other's PNG.
struct DeliveryRenderCase {
    int width;
    bool dark;
    const char *language;
};

// An order of five lines, delivered once with the base damaged (claimed, open), a filler missing
// (not claimed yet) and the last two lines left for a later truck.
OrderFulfillment renderedFulfillment()
{
    // Claim 31 names no box; it points at its line through catalog item c1, which is box 1 of
    // delivery 41. No claim names c3, so box 3 is left for ClaimEmailPrepared to claim.
    // Json::array is spelled out because a brace list around a single Json, as in deliveries and
    // claims, may be taken as a copy of that element instead of an array holding it.
    return OrderFulfillment::fromJson(Json {
        { "order",
            Json { { "id", "5" }, { "dealer_po", "PO 1042" },
                { "manufacturer_name", "Oak Works Cabinetry" }, { "order_status", "ordered" } } },
        { "boxes",
            Json::array({ Json { { "box", 1 }, { "sku", "B24" }, { "description", "Base 24 in" },
                              { "qty", 2 } },
                Json { { "box", 2 }, { "sku", "W3030" }, { "description", "Wall 30 by 30 in" },
                    { "qty", 1 } },
                Json {
                    { "box", 3 }, { "sku", "F3" }, { "description", "Filler 3 in" }, { "qty", 3 } },
                Json { { "box", 4 }, { "sku", "SB36" }, { "description", "Sink base 36 in" },
                    { "qty", 3 } },
                Json { { "box", 5 }, { "sku", "W3630" }, { "description", "Wall 36 by 30 in" },
                    { "qty", 1 } } }) },
        { "deliveries",
            Json::array({ Json { { "id", "41" },
                { "items",
                    Json::array({ Json { { "box", 1 }, { "catalog_item_id", "c1" },
                                      { "sku", "B24" }, { "description", "Base 24 in" },
                                      { "ordered_qty", 2 }, { "status", "damaged" }, { "qty", 1 },
                                      { "note", "Corner crushed in the truck" } },
                        Json { { "box", 2 }, { "catalog_item_id", "c2" }, { "sku", "W3030" },
                            { "ordered_qty", 1 }, { "status", "ok" } },
                        Json { { "box", 3 }, { "catalog_item_id", "c3" }, { "sku", "F3" },
                            { "description", "Filler 3 in" }, { "ordered_qty", 3 },
                            { "status", "missing" }, { "qty", 3 } },
                        Json { { "box", 4 }, { "sku", "SB36" }, { "ordered_qty", 3 },
                            { "status", "not_on_truck" } },
                        Json { { "box", 5 }, { "sku", "W3630" }, { "ordered_qty", 1 },
                            { "status", "not_on_truck" } } }) } } }) },
        { "claims",
            Json::array({ Json { { "id", "31" }, { "delivery_id", "41" },
                { "catalog_item_id", "c1" }, { "kind", "damaged" }, { "status", "open" } } }) } });
}

// Each test calls makeWindow, then show, then clicks what it needs, and calls save last.
// makeWindow has to come first, because the screen is built with the window as its parent and both
// show and save use it.
class DeliveryScreensRender : public nettest::SharedClientTest,
                              public testing::WithParamInterface<DeliveryRenderCase> {
protected:
    DeliveryScreensRender()
    {
        // Both overrides are made in the constructor so that they stand before a test builds a
        // screen on the container.
        container.overrideWithValue(
            apiClientProvider, std::make_shared<ApiClient>(client, context));
        const OrderFulfillment fulfillment = renderedFulfillment();
        // The lambda keeps its own copy of the order because it can run long after this
        // constructor has returned. It awaits nothing, and each run gives the same order, so a
        // reread after a claim is made still shows only claim 31. Only order "5" is answered this
        // way, which is why the screens are opened with that id.
        container.overrideWith(orderFulfillmentProvider(u"5"_s),
            [fulfillment](
                state::Ref &) -> QCoro::Task<OrderFulfillment> { co_return fulfillment; });
    }
    ~DeliveryScreensRender() override
    {
        // The screen was added to the window's layout and goes with it. This runs before the
        // members of the base class are destroyed, so the screen never outlives the container it
        // was given. Deleting null is fine when a test ended before makeWindow.
        delete window;
        // The theme is not tied to the window, so a dark case would otherwise leave its colours to
        // the tests that run after it.
        ui::applyTheme(ui::Theme::light());
    }

    void show(QWidget *screen, const DeliveryRenderCase &c)
    {
        (new QVBoxLayout(window))->addWidget(screen);
        window->resize(c.width, 1100);
        window->show();
        // Queued work runs first, so that animations it starts are already there when
        // finishAnimations ends them.
        testsupport::runQueuedWork();
        testsupport::finishAnimations(*window);
    }

    // The picture is written before the texts are checked, so a case that fails a check still
    // leaves its picture to look at.
    void save(const char *page, const DeliveryRenderCase &c)
    {
        testsupport::settleWindow(*window);
        // For example delivery-check-500-pt_BR-dark.
        const QString name = u"%1-%2-%3-%4"_s.arg(QString::fromLatin1(page))
                                 .arg(c.width)
                                 .arg(QString::fromLatin1(c.language))
                                 .arg(c.dark ? u"dark"_s : u"light"_s);
        // A failed ASSERT leaves only this method, not the test that called it. The two checks
        // below are EXPECTs, so one run reports both unreadable and overflowing texts.
        ASSERT_TRUE(
            window->grab().toImage().save(testsupport::renderFolder() + u'/' + name + u".png"_s));
        const QStringList unreadable = testsupport::unreadableTexts(window);
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
        const QStringList overflowing = testsupport::widerThanWindow(window);
        EXPECT_TRUE(overflowing.isEmpty()) << name.toStdString() << '\n'
                                           << overflowing.join(u'\n').toStdString();
    }

    // Theme and language are set up here, before show receives a screen, so the screen is built
    // with both already in place.
    void makeWindow(const DeliveryRenderCase &c)
    {
        testsupport::applyAppTheme(c.dark);
        window = new QWidget;
        new LocalizationScope(window, QLocale(QString::fromLatin1(c.language)));
    }

    // Null until makeWindow; the destructor deletes it.
    QWidget *window = nullptr;
};

// The second truck: the two lines the first left due, one damaged, one still not on it.
TEST_P(DeliveryScreensRender, DeliveryCheckWithAProblemBox)
{
    const DeliveryRenderCase &c = GetParam();
    makeWindow(c);
    show(new DeliveryCheckScreen(container, u"5"_s, window), c);
    auto *damaged = window->findChild<QWidget *>(u"deliveryCheckBox_4"_s);
    ASSERT_NE(damaged, nullptr);
    // The first delivery already recorded box 1 as damaged, so it is no longer due and has no row.
    // Only lines marked not_on_truck, boxes 4 and 5, come up again.
    EXPECT_EQ(window->findChild<QWidget *>(u"deliveryCheckBox_1"_s), nullptr);
    QTest::mouseClick(
        damaged->findChild<QAbstractButton *>(u"deliveryCheckSegment_damaged"_s), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QWidget *>(u"deliveryCheckBox_5"_s)
                          ->findChild<QAbstractButton *>(u"deliveryCheckSegment_not_on_truck"_s),
        Qt::LeftButton);
    save("delivery-check", c);
}

TEST_P(DeliveryScreensRender, ClaimsOfADelivery)
{
    const DeliveryRenderCase &c = GetParam();
    makeWindow(c);
    show(new ClaimScreen(container, u"5"_s, u"41"_s, window), c);
    // Without this check a screen that never got its order would still be saved as a picture and
    // could pass.
    ASSERT_NE(window->findChild<QWidget *>(u"claimPrepare"_s), nullptr);
    save("delivery-claims", c);
}

TEST_P(DeliveryScreensRender, ClaimEmailPrepared)
{
    const DeliveryRenderCase &c = GetParam();
    // The missing filler is claimed first, then the e-mail of both claims is prepared.
    server.script("POST", u"/api/v1/orders/5/deliveries/41/claims"_s,
        testsupport::ScriptedReply::json(201,
            Json { { "success", true },
                { "data",
                    Json { { "id", "32" }, { "delivery_id", "41" }, { "catalog_item_id", "c3" },
                        { "kind", "missing" }, { "status", "open" } } } }));
    // The subject and body are fixed text, not worked out from the claims. They are written to
    // agree with claim 31 on box 1 and the new claim 32 on box 3, hence "2 items". Both replies
    // are scripted before the click that needs them.
    server.script("POST", u"/api/v1/orders/5/deliveries/41/claims/email-preview"_s,
        testsupport::ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    Json { { "to", "claims@oakworks.test" },
                        { "subject", "PO 1042: 2 items damaged or missing" },
                        { "body",
                            "Box 1 B24 Base 24 in: damaged (1)\nBox 3 F3 Filler 3 in: missing "
                            "(3)" } } } }));
    makeWindow(c);
    show(new ClaimScreen(container, u"5"_s, u"41"_s, window), c);
    QTest::mouseClick(window->findChild<QAbstractButton *>(u"claimPrepare"_s), Qt::LeftButton);
    // The recipient field appears only after the replies have come in, so the test has to wait for
    // it. The lambda searches the window anew each time, since the field does not exist at the
    // start.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return window->findChild<QWidget *>(u"claimTo"_s) != nullptr; }));
    save("delivery-claims-email", c);
}

// Two widths, three languages and two themes make twelve rows, and with three tests 36 pictures. A
// new language or width needs a row for each theme.
INSTANTIATE_TEST_SUITE_P(Renders, DeliveryScreensRender,
    testing::Values(DeliveryRenderCase { 1280, false, "en" },
        DeliveryRenderCase { 1280, true, "en" }, DeliveryRenderCase { 1280, false, "pt_BR" },
        DeliveryRenderCase { 1280, true, "pt_BR" }, DeliveryRenderCase { 1280, false, "es" },
        DeliveryRenderCase { 1280, true, "es" }, DeliveryRenderCase { 500, false, "en" },
        DeliveryRenderCase { 500, true, "en" }, DeliveryRenderCase { 500, false, "pt_BR" },
        DeliveryRenderCase { 500, true, "pt_BR" }, DeliveryRenderCase { 500, false, "es" },
        DeliveryRenderCase { 500, true, "es" }),
    [](const auto &info) {
        // GoogleTest allows only letters, digits and underscores in these names and wants them
        // unique. 500, pt_BR and dark give 500_pt_BR_dark; a language written pt-BR would be
        // refused.
        return std::to_string(info.param.width) + '_' + info.param.language
            + (info.param.dark ? "_dark" : "_light");
    });

} // namespace
