// The card payment page through the application's routes, over a signed-in stand-in whose
// card status and saved cards the test gives; its pictures go to
// build/ui-renders/card-payment-*.png.

#include "../../auth/screens/auth_screen_fixture.h"

#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/payments/cards/qb_payment_methods_provider.h"
#include "presentation/common/payments/cards/qb_payments_status_provider.h"
#include "presentation/features/billing/card_payment/card_payment_screen.h"

#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/inline_message.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

namespace cardpaymentscreentest {

// The expiry month is the same for every card, so the year alone decides whether a card has
// expired.
QbPaymentToken savedCard(const char *id, const char *lastFour, int year, bool isDefault)
{
    QbPaymentToken token;
    token.id = QString::fromLatin1(id);
    token.clientId = u"c1"_s;
    token.tokenType = QbTokenType::Card;
    token.lastFour = QString::fromLatin1(lastFour);
    token.cardBrand = u"visa"_s;
    token.expiryMonth = 4;
    token.expiryYear = year;
    token.isDefault = isDefault;
    return token;
}

class CardPaymentScreenTest : public authtest::AuthScreenTest {
protected:
    // The overrides are set before a test opens a page, so the page reads the status and cards
    // given here. The defaults describe a connected company that may take payments; a test that
    // needs another status changes the member before it calls open.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        // The lambda reads the fixture's status when the provider runs and not when it is
        // registered, which is why a change made after SetUp still reaches the page.
        container.overrideWith(qbPaymentsStatusProvider,
            [this](state::Ref &) -> QCoro::Task<QbPaymentsStatus> { co_return status; });
        // The override holds for client c1 alone, the client that the addresses in these tests
        // name. The first card is the default and runs until 04/2031; the second ended in 04/2020
        // and serves as the expired one.
        container.overrideWith(qbPaymentMethodsProvider(u"c1"_s),
            [](state::Ref &) -> QCoro::Task<QList<QbPaymentToken>> {
                co_return QList<QbPaymentToken> { savedCard("m1", "4242", 2031, true),
                    savedCard("m2", "0005", 2020, false) };
            });
        status.paymentsEnabled = true;
        status.paymentsScopeGranted = true;
        status.isConnected = true;
    }

    QbPaymentsStatus status;
};

// The flag tells whether the charge page has to appear at that address or the user is led away
// from it.
struct RedirectCase {
    const char *name;
    const char *location;
    bool shown;
};

class ChargeRoute : public CardPaymentScreenTest,
                    public testing::WithParamInterface<RedirectCase> { };

// An amount that is no positive number, or a missing client or project, leads to the payments.
TEST_P(ChargeRoute, ShowsTheChargeOnlyForACompleteRequest)
{
    open(QString::fromLatin1(GetParam().location));
    if (GetParam().shown)
        EXPECT_TRUE(waitUntil([&] { return window->findChild<QbPaymentScreen *>(); }));
    else
        EXPECT_TRUE(waitUntil([&] {
            // The charge page's own address has to be ruled out too, as it lies below that of the
            // payments: "/payments/charge" also starts with "/payments", and the first condition
            // alone would hold without any redirect.
            return location().startsWith(locationOf(routeids::payments))
                && !location().startsWith(locationOf(routeids::paymentCharge));
        }));
}

// Each refused address differs from the complete one in a single part. The client is left out
// altogether while the project is there but empty, so both forms of an absent id are covered.
INSTANTIATE_TEST_SUITE_P(Requests, ChargeRoute,
    testing::Values(
        RedirectCase { "complete", "/payments/charge?amount=120&clientId=c1&projectId=p1", true },
        RedirectCase { "zeroAmount", "/payments/charge?amount=0&clientId=c1&projectId=p1", false },
        RedirectCase {
            "wordAmount", "/payments/charge?amount=ten&clientId=c1&projectId=p1", false },
        RedirectCase { "noClient", "/payments/charge?amount=120&projectId=p1", false },
        RedirectCase {
            "emptyProject", "/payments/charge?amount=120&clientId=c1&projectId=", false }),
    [](const auto &info) { return std::string(info.param.name); });

// The three flags are copied into the status before the page opens; the message is the exact text
// that one of the page's labels has to show.
struct NoticeCase {
    const char *name;
    bool enabled;
    bool scope;
    bool reauthorize;
    const char *message;
};

class NotAvailable : public CardPaymentScreenTest,
                     public testing::WithParamInterface<NoticeCase> { };

TEST_P(NotAvailable, SaysWhyAndOffersNoPayment)
{
    const NoticeCase &c = GetParam();
    // The company is unconnected in every case, so the cases show which reason comes first. A
    // needed reauthorization is told although the scope is granted, a scope that was not granted
    // is told before the lost connection, and the general message is left for a company with the
    // scope but no connection.
    status.paymentsEnabled = c.enabled;
    status.paymentsScopeGranted = c.scope;
    status.isConnected = false;
    status.needsReauthorization = c.reauthorize;
    open(locationOf(routeids::paymentCharge) + u"?amount=120&clientId=c1&projectId=p1"_s);
    ASSERT_TRUE(
        waitUntil([&] { return window->findChild<QWidget *>(u"cardPaymentNotAvailable"_s); }));
    bool said = false;
    // The labels are searched by their whole text, so a message that is only part of a longer
    // label does not count.
    for (QLabel *label : window->findChildren<QLabel *>())
        said = said || label->text() == QString::fromUtf8(c.message);
    EXPECT_TRUE(said) << c.message;
    // The pay button must not exist at all here; a hidden one would fail this too.
    EXPECT_EQ(window->findChild<ui::Button *>(u"cardPaymentPay"_s), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Statuses, NotAvailable,
    testing::Values(NoticeCase { "reauthorizeWinsOverScope", true, true, true,
                        "QuickBooks Payments needs reauthorization. Please reconnect your "
                        "QuickBooks account with payments enabled." },
        NoticeCase { "scopeButNotConnected", true, true, false,
            "Online payments are not available at this time." },
        NoticeCase { "noScope", true, false, false,
            "QuickBooks Payments is not enabled. Please reconnect your QuickBooks account with "
            "payments permissions." }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CardPaymentScreenTest, ATypedCardIsCheckedBeforeAnythingIsSentAndKeptAcrossTheTabs)
{
    open(locationOf(routeids::paymentCharge) + u"?amount=120&clientId=c1&projectId=p1"_s);
    ASSERT_TRUE(
        waitUntil([&] { return window->findChild<ui::TextField *>(u"cardPaymentNumber"_s); }));
    auto *number = find<ui::TextField>("cardPaymentNumber");
    // The number is typed with a hyphen among the blanks; the field drops it and writes the digits
    // in groups of four.
    QTest::keyClicks(number->lineEdit(), u"4111-1111 1111 1111"_s);
    EXPECT_EQ(number->text(), u"4111 1111 1111 1111"_s);
    QTest::keyClicks(find<ui::TextField>("cardPaymentMonth")->lineEdit(), u"13"_s);
    // The year and the security code are still empty, yet the banner speaks of the month: 13 lies
    // outside 01 to 12, and the month is checked before them.
    QTest::mouseClick(find<ui::Button>("cardPaymentPay"), Qt::LeftButton);
    auto *banner = find<ui::InlineMessage>("cardPaymentError");
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->message(), u"Please enter a valid expiry month (01-12)."_s);
    EXPECT_TRUE(find<ui::Button>("cardPaymentPay")->isEnabled()) << "nothing was sent";

    auto *tabs = find<ui::SegmentedButton>("cardPaymentTabs");
    // Goes to the saved cards and back. The field's pointer is used again afterwards, so the test
    // relies on the same widget outliving the change of tabs and not being built anew.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(1).center());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(0).center());
    EXPECT_EQ(number->text(), u"4111 1111 1111 1111"_s);
}

TEST_F(CardPaymentScreenTest, AnExpiredSavedCardCannotBePicked)
{
    open(locationOf(routeids::paymentCharge) + u"?amount=120&clientId=c1&projectId=p1"_s);
    ASSERT_TRUE(waitUntil([&] { return window->findChild<ui::SegmentedButton *>(); }));
    auto *tabs = find<ui::SegmentedButton>("cardPaymentTabs");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(1).center());
    ASSERT_TRUE(waitUntil([&] { return window->findChild<QWidget *>(u"savedMethod_m2"_s); }));
    auto *pay = find<ui::Button>("cardPaymentPaySaved");
    // The click on the expired card has to leave the pay button hidden. The same kind of click on
    // the other card then brings the button up, which shows that clicks on these rows do have an
    // effect.
    QTest::mouseClick(window->findChild<QWidget *>(u"savedMethod_m2"_s), Qt::LeftButton);
    EXPECT_FALSE(pay->isVisible()) << "nothing picked, nothing to pay";
    QTest::mouseClick(window->findChild<QWidget *>(u"savedMethod_m1"_s), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return pay->isVisible(); }));
}

struct LookCase {
    int width;
    const char *language;
};

class CardPaymentLook : public CardPaymentScreenTest,
                        public testing::WithParamInterface<LookCase> { };

// Takes two pictures per width and language, one of the form for a new card and one of the saved
// cards with the first of them picked. Paying with nothing but the number filled in brings the
// page's answer to an incomplete card into the first picture.
TEST_P(CardPaymentLook, IntoPngFilesWithReadableTexts)
{
    const LookCase &c = GetParam();
    open(locationOf(routeids::paymentCharge)
            + u"?amount=1234.5&clientId=c1&projectId=p1&description=Deposit"_s,
        QLocale(QString::fromLatin1(c.language)), QSize(c.width, 1000));
    ASSERT_TRUE(
        waitUntil([&] { return window->findChild<ui::TextField *>(u"cardPaymentNumber"_s); }));
    QTest::keyClicks(find<ui::TextField>("cardPaymentNumber")->lineEdit(), u"4111111111111111"_s);
    QTest::mouseClick(find<ui::Button>("cardPaymentPay"), Qt::LeftButton);
    // Lets queued work finish first, so that the picture is not taken before the page has answered
    // the click.
    testsupport::runQueuedWork();
    // Width and language make the file names distinct, as in card-payment-new-1280-pt_BR, so no
    // run overwrites the picture of another.
    const QString tag = u"%1-%2"_s.arg(c.width).arg(QString::fromLatin1(c.language));
    render(u"card-payment-new-"_s + tag);
    auto *tabs = find<ui::SegmentedButton>("cardPaymentTabs");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(1).center());
    ASSERT_TRUE(waitUntil([&] { return window->findChild<QWidget *>(u"savedMethod_m1"_s); }));
    QTest::mouseClick(window->findChild<QWidget *>(u"savedMethod_m1"_s), Qt::LeftButton);
    testsupport::runQueuedWork();
    render(u"card-payment-saved-"_s + tag);
}

// The parts are joined with an underscore and not with the hyphen of the picture names, because
// GoogleTest allows only letters, digits and underscores in a test's name.
INSTANTIATE_TEST_SUITE_P(Looks, CardPaymentLook,
    testing::Values(LookCase { 1280, "en" }, LookCase { 1280, "pt_BR" }, LookCase { 1280, "es" },
        LookCase { 500, "en" }, LookCase { 500, "pt_BR" }, LookCase { 500, "es" }),
    [](const auto &info) {
        return std::to_string(info.param.width) + "_" + std::string(info.param.language);
    });

} // namespace cardpaymentscreentest
