/*
 * Checks how a payment method gets its picture, glyph, processor badge and group, and then how the
 * selector field loads, chooses and offers methods. The first tests call plain functions with
 * names. The Selector tests script the server's answers, build the field, wait for the list and
 * read what the field shows and reports. The field only reports a choice; the owner callback
 * records it and sets it back as the value. Server answers must therefore be in place before the
 * field is built or a reload is triggered.
 */
#include "presentation/common/payments/payment_method_selector_field.h"

#include "presentation/common/payments/methods/payment_methods_notifier.h"
#include "presentation/common/payments/payment_method_field_box.h"
#include "presentation/common/payments/payment_method_icons.h"
#include "presentation/common/payments/payment_method_picker_sheet.h"
#include "presentation/common/widgets/fields/search_field.h"

#include "payment_fixture.h"

#include "ui/bottom_sheet.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace paymentmethodselectortest {

using paymentfixture::Json;

// One method name and the image expected for it; nullopt means that no image may be found. The
// case name becomes part of the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct AssetCase {
    const char *name;
    QString methodName;
    std::optional<QString> asset;
};

class MethodAsset : public testing::TestWithParam<AssetCase> { };

TEST_P(MethodAsset, FirstKeywordTheNameContainsDecides)
{
    EXPECT_EQ(resolvePaymentMethodSvgAsset(GetParam().methodName), GetParam().asset);
}

// Matching is by substring and ignores case, so the order of the keywords counts. "Velocity Bank"
// holds both "elo" (V-elo-city) and "bank" and must give the elo image; "PIX transfer" gets the
// transfer image although "Pix" alone has none.
INSTANTIATE_TEST_SUITE_P(Keywords, MethodAsset,
    testing::Values(
        AssetCase { "visaAnyCase", u"VISA Credit"_s, u"assets/icons/payment/cards/visa.svg"_s },
        AssetCase { "eCheckIsACheck", u"E-Check"_s, u"assets/icons/payment/generic/invoice.svg"_s },
        AssetCase { "pixTransferIsATransfer", u"PIX transfer"_s,
            u"assets/icons/payment/generic/card-generic.svg"_s },
        AssetCase { "eloBeforeBank", u"Velocity Bank"_s, u"assets/icons/payment/cards/elo.svg"_s },
        AssetCase {
            "qbPayments", u"QB Payments card"_s, u"assets/icons/payment/apm/quickbooks.svg"_s },
        AssetCase {
            "applePayWallet", u"Apple Pay"_s, u"assets/icons/payment/wallets/apple-pay.svg"_s },
        AssetCase { "cash", u"Cash"_s, u"assets/icons/payment/generic/card-generic-alt.svg"_s },
        AssetCase { "pixAloneHasNoImage", u"Pix"_s, std::nullopt },
        AssetCase { "terminalHasNoImage", u"Front desk terminal"_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MethodAssets, EveryImageTheTableNamesIsBuiltIn)
{
    for (const QString &name :
        { u"visa"_s, u"mastercard"_s, u"amex"_s, u"discover"_s, u"diners"_s, u"jcb"_s, u"elo"_s,
            u"hipercard"_s, u"maestro"_s, u"unionpay"_s, u"paypal"_s, u"quickbooks"_s, u"stripe"_s,
            u"klarna"_s, u"alipay"_s, u"amazon pay"_s, u"samsung pay"_s, u"sepa"_s, u"ideal"_s,
            u"giropay"_s, u"bancontact"_s, u"skrill"_s, u"crypto"_s, u"apple pay"_s,
            u"google pay"_s, u"gift card"_s, u"credit card"_s, u"check"_s, u"bank"_s, u"cash"_s }) {
        // The name must resolve before the optional is read, so a miss ends the test here. A path
        // without a built-in file only marks a failure, and the loop goes on to report the others.
        const auto asset = resolvePaymentMethodSvgAsset(name);
        ASSERT_TRUE(asset) << name.toStdString();
        EXPECT_TRUE(QFile::exists(paymentAssetResource(*asset))) << asset->toStdString();
    }
}

TEST(MethodGlyphs, NamesWithoutImageGetTheirGlyphAndTone)
{
    EXPECT_EQ(fallbackMethodGlyph(u"Station 2"_s).tone, MethodGlyphTone::tertiary);
    EXPECT_EQ(fallbackMethodGlyph(u"Friendly discount"_s).color, QColor(0xFF, 0xA0, 0x00));
    // "Pix" is also a nullopt case of the image test above, so this glyph is what stands in for
    // its picture.
    EXPECT_EQ(fallbackMethodGlyph(u"Pix"_s).iconName, u"qr_code"_s);
    EXPECT_EQ(fallbackMethodGlyph(u"Barter"_s).tone, MethodGlyphTone::outline);
}

TEST(ProcessorBadges, ProcessorNamesFindTheirBrandElseOnline)
{
    EXPECT_EQ(processorBadgeStyle(u"Intuit payments"_s).label, u"QuickBooks"_s);
    EXPECT_EQ(processorBadgeStyle(u"STRIPE"_s).brandColor, QColor(0x63, 0x5B, 0xFF));
    EXPECT_EQ(processorBadgeStyle(u"Square POS"_s).glyphName, u"crop_square"_s);
    // Without a processor name the badge still gets a label, but its colour stays an invalid
    // QColor, which callers can test for to tell that there is no brand colour.
    const ProcessorBadgeStyle online = processorBadgeStyle(std::nullopt);
    EXPECT_EQ(online.label, u"Online"_s);
    EXPECT_FALSE(online.brandColor.isValid());
}

// A gateway fills both the id and the name, "Stripe" giving "g-Stripe" and "Stripe". Without one
// both stay unset, and the method counts as manual when grouped.
PaymentMethod method(const char *id, const char *name, std::optional<QString> gateway = {})
{
    PaymentMethod m;
    m.id = QString::fromLatin1(id);
    m.name = QString::fromLatin1(name);
    if (gateway) {
        m.paymentGatewayId = u"g-"_s + *gateway;
        m.gatewayName = gateway;
    }
    return m;
}

TEST(MethodGroups, QueryMatchesNameOrProcessorAndKeepsOrder)
{
    const QList<PaymentMethod> methods { method("1", "Card online", u"Stripe"_s),
        method("2", "Cash"), method("3", "Wallet", u"PayPal"_s), method("4", "Check") };
    // The query is padded and in capitals, yet finds method 1 through its processor "Stripe", as
    // the name "Card online" does not hold the word. An empty query below keeps all four: 1 and 3
    // online, 2 and 4 manual.
    const PaymentMethodGroups stripe
        = groupPaymentMethods(methods, paymentMethodQueryOf(u" STRIPE "_s));
    ASSERT_EQ(stripe.online.size(), 1);
    EXPECT_EQ(stripe.online.first().id, u"1"_s);
    EXPECT_TRUE(stripe.manual.isEmpty());
    const PaymentMethodGroups all = groupPaymentMethods(methods, {});
    EXPECT_EQ(all.online.size(), 2);
    EXPECT_EQ(all.manual.last().id, u"4"_s);
}

Json methodJson(
    const char *id, const char *name, int sequence, bool active, const char *gateway = nullptr)
{
    Json json { { "id", id }, { "company_id", "5" }, { "name", name }, { "sequence", sequence },
        { "is_active", active } };
    // Without a gateway both keys are left out of the object rather than sent as null.
    if (gateway) {
        json["payment_gateway_id"] = std::string("g-") + gateway;
        json["gateway_name"] = gateway;
    }
    return json;
}

// Holds what the field tests share: a scripted gateway list, a field with its owner, and the
// record of the choices it reported.
class Selector : public paymentfixture::PaymentViewTest {
protected:
    // Loading the methods reads the gateways too, so each test needs an answer for them even when
    // it is about methods alone.
    Selector() { answer("GET", u"/payment-gateways"_s, Json::array()); }

    PaymentMethodSelectorField *field()
    {
        auto *f = new PaymentMethodSelectorField(container, &window);
        // Plays the owner: the id is noted first, then the method goes back in as the field's
        // value. Without setValue the field would report a choice that nobody stores. The window
        // is the field's parent and deletes it.
        f->setOnChanged([this, f](const PaymentMethod &m) {
            chosen.append(m.id);
            f->setValue(m);
        });
        f->resize(420, 80);
        f->show();
        return f;
    }
    // Until the list has loaded and the field has shown it.
    bool settled()
    {
        // Loading also ends when the request fails, so the failed-list test can wait here as well.
        // The result is false if the wait runs out.
        const bool loaded = testsupport::waitUntil(
            [&] { return !container.read(activePaymentMethodsProvider).isLoading(); });
        testsupport::runQueuedWork();
        return loaded;
    }
    QList<QString> tileIds(ui::BottomSheet *sheet) const
    {
        QList<QString> ids;
        // Ids come in the order of the widget tree. isVisibleTo asks whether a tile would show
        // together with the sheet, which leaves out tiles hidden by a search. The prefix has 18
        // characters, so "paymentMethodTile_9" gives "9".
        for (auto *tile : sheet->findChildren<QAbstractButton *>()) {
            if (tile->objectName().startsWith(u"paymentMethodTile_"_s) && tile->isVisibleTo(sheet))
                ids.append(tile->objectName().mid(18));
        }
        return ids;
    }

    // Ids in the order reported, the automatic first choice as well as clicks.
    QStringList chosen;
};

TEST_F(Selector, ActiveMethodsBySequenceAndTheFirstIsChosenForTheOwner)
{
    answer("GET", u"/payment-methods"_s,
        Json::array({ methodJson("7", "Check", 3, true), methodJson("8", "Old card", 1, false),
            methodJson("9", "Cash", 2, true) }));
    auto *f = field();
    ASSERT_TRUE(settled());
    // The automatic choice may come after the list has loaded, so it has a wait of its own. Method
    // 8 has the lowest sequence, 1, but is inactive; of 9 (2) and 7 (3) the first wins.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !chosen.isEmpty(); }));
    EXPECT_EQ(chosen, QStringList { u"9"_s }) << "lowest sequence among the active ones";
    EXPECT_TRUE(testsupport::waitUntil([&] { return f->box()->shownText() == u"Cash"_s; }))
        << f->box()->shownText().toStdString() << " value " << f->value().has_value();
    EXPECT_TRUE(f->validate());
}

TEST_F(Selector, EmptyListChoosesNothingAndValidationAsksForAMethod)
{
    answer("GET", u"/payment-methods"_s, Json::array());
    auto *f = field();
    ASSERT_TRUE(settled());
    // That nothing gets chosen cannot be waited for, so queued work runs once more to give a wrong
    // choice the chance to appear.
    testsupport::runQueuedWork();
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(f->box()->shownText(), u"Please select a payment method"_s);
    EXPECT_FALSE(f->validate());
    EXPECT_EQ(f->box()->errorText(), u"Please select a payment method"_s);
    // An empty list still opens the sheet, which then says that there are no results; a failed
    // list opens none.
    f->openPicker();
    ASSERT_TRUE(f->picker());
    EXPECT_TRUE(f->picker()->findChild<QLabel *>(u"paymentMethodNoResults"_s));
    f->picker()->reject();
}

TEST_F(Selector, FailedListShowsTheErrorAndTakesNoPartInValidation)
{
    refuse("GET", u"/payment-methods"_s, 500, "down");
    auto *f = field();
    ASSERT_TRUE(settled());
    EXPECT_EQ(f->box()->errorText(), u"Error loading payment methods"_s);
    // The user cannot pick from a list that did not load, so the field does not hold back the
    // form.
    EXPECT_TRUE(f->validate());
    f->openPicker();
    EXPECT_FALSE(f->picker());
}

TEST_F(Selector, SheetGroupsOnlineAndManualOnlyWhenBothExistAndAPickReachesTheOwner)
{
    answer("GET", u"/payment-methods"_s,
        Json::array({ methodJson("1", "Cash", 1, true), methodJson("2", "Check", 2, true) }));
    auto *f = field();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !chosen.isEmpty(); }));
    f->openPicker();
    ASSERT_TRUE(f->picker());
    testsupport::runQueuedWork();
    EXPECT_TRUE(f->picker()->findChildren<QWidget *>(u"paymentMethodGroupHeader"_s).isEmpty())
        << "manual methods alone carry no header";
    EXPECT_EQ(tileIds(f->picker()), (QList<QString> { u"1"_s, u"2"_s }));
    QTest::mouseClick(
        f->picker()->findChild<QAbstractButton *>(u"paymentMethodTile_2"_s), Qt::LeftButton);
    // The log starts with the automatic choice "1", so the click is its last entry.
    EXPECT_EQ(chosen.last(), u"2"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return !f->picker(); }));

    // The new list must be scripted before the write, because the write's notice starts the reload
    // at once.
    answer("GET", u"/payment-methods"_s,
        Json::array(
            { methodJson("1", "Cash", 1, true), methodJson("3", "Card", 0, true, "Stripe") }));
    // Connecting a gateway brings its card method; the write's notice reloads the methods.
    answer("PUT", u"/payment-gateways/stripe"_s, Json::object());
    ASSERT_EQ(send({ .method = "PUT", .path = u"/payment-gateways/stripe"_s }), 200);
    // The old list also had two entries, so the size alone would accept it. The card's sequence 0
    // puts id 3 first, and that marks the new list.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto list = container.read(activePaymentMethodsProvider);
        return list.hasValue() && list.value().size() == 2 && !list.isLoading()
            && list.value().first().id == u"3"_s;
    }));
    testsupport::runQueuedWork();
    f->openPicker();
    ASSERT_TRUE(f->picker());
    testsupport::runQueuedWork();
    EXPECT_EQ(f->picker()->findChildren<QWidget *>(u"paymentMethodGroupHeader"_s).size(), 2);
    EXPECT_EQ(tileIds(f->picker()), (QList<QString> { u"3"_s, u"1"_s })) << "online first";
    EXPECT_FALSE(f->picker()->findChild<QLabel *>(u"paymentMethodSelectedMark"_s))
        << "the chosen Check is no longer active: no tile is marked";

    // Only the processor of method 3 holds "stripe"; its name is "Card". The tile for Cash must be
    // hidden.
    f->picker()->findChild<SearchField *>()->lineEdit()->setText(u"stripe"_s);
    testsupport::runQueuedWork();
    EXPECT_EQ(tileIds(f->picker()), (QList<QString> { u"3"_s }));
    f->picker()->reject();
}

} // namespace paymentmethodselectortest
