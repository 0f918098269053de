/*
 * Checks the dialog that asks for rates per length and prices a catalog's boxes with them, from
 * the typed text to the body sent and the answer the dialog closes with. The fixture scripts the
 * typical rates and the pricing replies, records each closing result in answers and collects the
 * POST bodies. Most tests open the dialog, type or click, then wait for a result or a message
 * before reading either list. An empty answers list means that the dialog is still open, and an
 * empty list of sent rates that nothing was priced.
 */
#include "presentation/common/layout_pricing/starter_rates_dialog.h"

#include "core/network/api_client.h"
#include "data/datasources/catalog/catalog_datasource.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/localization_scope.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"

#include "ui/buttons/button.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include "../../../core/network/network_fixture.h"
#include "../../../features/layout/metric_shop.h"
#include "late_replies.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;
using testsupport::waitUntil;
using Json = nlohmann::ordered_json;

namespace {

class StarterRatesDialogTest : public nettest::SharedClientTest {
protected:
    StarterRatesDialogTest()
    {
        // The typical rates have no "tall" entry, so a test can see what happens to a field the
        // reply does not cover.
        server.script("GET", u"/api/v1/catalog/starter/rates"_s,
            ScriptedReply::json(200,
                { { "data",
                    { { "typical", { { "base", 100 }, { "wall", 95.5 }, { "lines", 3 } } } } } }));
        server.script("POST", u"/api/v1/catalog/starter/rates"_s,
            ScriptedReply::json(200, { { "data", { { "priced", 31 } } } }));
        // A dialog opened for a line posts to that line's own address, one opened without a line
        // to the starter address above.
        server.script("POST", u"/api/v1/catalog/lines/oak/rates"_s,
            ScriptedReply::json(200, { { "data", { { "priced", 7 } } } }));
        host.resize(800, 600);
        host.show();
    }

    // An empty lineId prices the starter catalog. The dialog belongs to host, and open() does not
    // block, so the result is gathered through the finished signal while the test goes on
    // clicking.
    StarterRatesDialog *open(std::optional<QString> lineId = {}, bool beforeQuote = false)
    {
        auto *dialog = new StarterRatesDialog(catalog, std::move(lineId), beforeQuote, &host);
        QObject::connect(
            dialog, &QDialog::finished, dialog, [this](int result) { answers.append(result); });
        dialog->open();
        return dialog;
    }

    ~StarterRatesDialogTest() override { layoutpricingtest::keepForLateReplies(catalog); }

    template <typename T> T *child(QWidget *dialog, const QString &name) const
    {
        return dialog->findChild<T *>(name);
    }

    // The kind completes the field's object name: "base" finds "starter-rate-base". Clearing first
    // lets a second call replace the earlier rate instead of adding digits to it.
    void type(QWidget *dialog, const QString &kind, const QString &text)
    {
        QLineEdit *edit = child<ui::TextField>(dialog, u"starter-rate-"_s + kind)->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    // Leaves out the GET that fetches the typical rates, so an empty list means no rate was sent,
    // not that the server was never asked.
    QList<Json> sentRates() const
    {
        QList<Json> bodies;
        for (const auto &request : server.requests()) {
            if (request.method == "POST")
                bodies.append(Json::parse(request.body.toStdString()));
        }
        return bodies;
    }

    // Built without a repository for quotes, as these tests only read and send rates.
    std::shared_ptr<LayoutPricingHolder> catalog = std::make_shared<LayoutPricingHolder>(
        std::make_shared<CatalogDataSource>(std::make_shared<ApiClient>(client, context)), nullptr);
    QWidget host;
    // The failure text over the page is worded in the page's language.
    LocalizationScope scope { &host, QLocale(QLocale::English) };
    QList<int> answers;
};

TEST_F(StarterRatesDialogTest, ALowRateIsSentOnlyWhenConfirmedWithTheSameValues)
{
    StarterRatesDialog *dialog = open();
    auto *apply = child<ui::Button>(dialog, u"starter-rates-apply"_s);
    // A rate is judged low against the typical one, so the typical rates have to be there before
    // Apply is clicked.
    ASSERT_TRUE(waitUntil(
        [&] { return child<QWidget>(dialog, u"starter-rates-use-typical"_s)->isVisible(); }));
    EXPECT_EQ(child<ui::TextField>(dialog, u"starter-rate-base"_s)->helperText(),
        u"Typical list: $100/lf"_s);
    type(dialog, u"base"_s, u"19"_s);
    // The first click on a low rate only warns and turns the button into "Apply anyway". The
    // example in the warning is a 36" box, 3 feet at $19.00, which makes $57.00.
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_EQ(apply->text(), u"Apply anyway"_s);
    EXPECT_EQ(child<QLabel>(dialog, u"starter-rates-warning"_s)->text(),
        u"Base cabinets and fillers: $19.00/lf makes a 36\" box $57.00; the typical list is "
        u"$100.00/lf."_s);
    // The confirmation holds for the values that were warned about. Changing 19 to 18 takes it
    // back, so the next click warns again, now with $18.00, and only the one after that sends.
    type(dialog, u"base"_s, u"18"_s);
    EXPECT_EQ(apply->text(), u"Price the boxes"_s);
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_TRUE(sentRates().isEmpty());
    EXPECT_TRUE(child<QLabel>(dialog, u"starter-rates-warning"_s)->text().contains(u"$18.00"_s));
    QTest::mouseClick(apply, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !answers.isEmpty(); }));
    EXPECT_EQ(answers, QList<int> { QDialog::Accepted });
    // Fields left empty are absent from the body instead of being sent as zero.
    EXPECT_EQ(sentRates(), (QList<Json> { Json { { "base", 18.0 } } }));
}

TEST_F(StarterRatesDialogTest, NothingTypedOrUnreadableSendsNothing)
{
    StarterRatesDialog *dialog = open();
    auto *apply = child<ui::Button>(dialog, u"starter-rates-apply"_s);
    QTest::mouseClick(apply, Qt::LeftButton);
    // With nothing typed there is no field to blame, so the message goes to the dialog's general
    // error line; the unreadable "lots" further down is marked on its own field.
    EXPECT_EQ(child<QLabel>(dialog, u"starterRatesError"_s)->text(), u"Type at least one rate."_s);
    type(dialog, u"wall"_s, u"lots"_s);
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_FALSE(child<ui::TextField>(dialog, u"starter-rate-wall"_s)->errorText().isEmpty());
    EXPECT_TRUE(sentRates().isEmpty());
    EXPECT_TRUE(answers.isEmpty());
}

TEST_F(StarterRatesDialogTest, ARefusedPricingIsToldOverThePageAndKeepsTheTypedRates)
{
    server.script("POST", u"/api/v1/catalog/lines/maple/rates"_s,
        ScriptedReply::json(422, Json { { "message", "The line is locked" } }));
    StarterRatesDialog *dialog = open(u"maple"_s);
    type(dialog, u"base"_s, u"120"_s);
    QTest::mouseClick(child<ui::Button>(dialog, u"starter-rates-apply"_s), Qt::LeftButton);
    // The server's message is looked for over the host page, not inside the dialog. It also marks
    // the moment the refusal has arrived, so the checks on the dialog come after it.
    ASSERT_TRUE(waitUntil([&] {
        ui::SnackBar *bar = ui::SnackBar::current(&host);
        return bar && bar->message() == u"The line is locked"_s;
    }));
    EXPECT_TRUE(answers.isEmpty()) << "the dialog stays open";
    EXPECT_EQ(child<ui::TextField>(dialog, u"starter-rate-base"_s)->text(), u"120"_s);
    // The button comes back after the refusal, so the same rates can be sent again without
    // retyping.
    EXPECT_TRUE(waitUntil(
        [&] { return child<ui::Button>(dialog, u"starter-rates-apply"_s)->isEnabled(); }));
}

TEST_F(StarterRatesDialogTest, TheTypicalRatesFillTheFieldsAsSentAndALinePricesItsOwnBoxes)
{
    StarterRatesDialog *dialog = open(u"oak"_s, true);
    EXPECT_EQ(child<QLabel>(dialog, u"starter-rates-before-quote"_s)->text(),
        u"Nothing on this drawing has a price yet, so the quote would be $0."_s);
    EXPECT_EQ(
        child<ui::Button>(dialog, u"starter-rates-skip"_s)->text(), u"Quote without prices"_s);
    auto *typical = child<QLabel>(dialog, u"starter-rates-use-typical"_s);
    // The label exists from the start but is shown only when the typical rates have come in, so
    // finding it is not enough before clicking it.
    ASSERT_TRUE(waitUntil([&] { return typical->isVisible(); }));
    // The label holds rich text, which is why the apostrophe is escaped. The 3 is the "lines"
    // count of the reply.
    EXPECT_TRUE(typical->text().contains(
        u">Don&#39;t know yours? Use the typical list price of 3 manufacturer lines<"_s));
    // On the first words of the link.
    QTest::mouseClick(typical, Qt::LeftButton, {}, QPoint(12, 8));
    EXPECT_EQ(child<ui::TextField>(dialog, u"starter-rate-base"_s)->text(), u"100"_s);
    EXPECT_EQ(child<ui::TextField>(dialog, u"starter-rate-wall"_s)->text(), u"95.5"_s);
    // No typical rate for tall cabinets was served, so the field stays empty and the body below
    // has no "tall" key.
    EXPECT_TRUE(child<ui::TextField>(dialog, u"starter-rate-tall"_s)->text().isEmpty());
    QTest::mouseClick(child<ui::Button>(dialog, u"starter-rates-apply"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !answers.isEmpty(); }));
    // With a line id the rates go to that line's address, so the starter boxes keep their prices.
    EXPECT_EQ(server.requests().last().path, u"/api/v1/catalog/lines/oak/rates"_s);
    EXPECT_EQ(sentRates(), QList<Json> { (Json { { "base", 100.0 }, { "wall", 95.5 } }) });
}

using layout::testing_support::MetricShop;

TEST_F(StarterRatesDialogTest, AMetricShopAsksForNoTypicalRatesAndSpeaksItsCurrency)
{
    // Made before the dialog, whose texts depend on the shop's currency and units, and kept until
    // the test ends.
    const MetricShop metric { u"EUR"_s };
    StarterRatesDialog *dialog = open(std::nullopt, true);
    EXPECT_EQ(child<QLabel>(dialog, u"starter-rates-before-quote"_s)->text(),
        u"Nothing on this drawing has a price yet, so the quote would be €0."_s);
    EXPECT_TRUE(child<QLabel>(dialog, u"starterRatesIntro"_s)->text().contains(u"linear meter"_s));
    EXPECT_EQ(
        child<ui::TextField>(dialog, u"starter-rate-tall"_s)->label(), u"Tall cabinets (€/m)"_s);
    QTest::mouseClick(child<ui::Button>(dialog, u"starter-rates-skip"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !answers.isEmpty(); }));
    // Skipping closes with Rejected, which tells the caller apart from Accepted that no rates were
    // applied.
    EXPECT_EQ(answers, QList<int> { QDialog::Rejected });
    // Not even the GET for typical rates was made, and skipping posts nothing either.
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
