/*
 * Covers an order's fulfillment from its pieces up to the card that shows it. Table tests check
 * the tone of a status and the row of marks computed from a fulfillment record; another checks the
 * translated messages. The last test builds real cards on a container with a scripted server, and
 * follows them through a missing order, a failed read and a retry.
 */
#include "presentation/common/orders/manufacturer_order_card.h"
#include "presentation/common/orders/order_fulfillment_provider.h"

#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/secure_storage_service.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/fulfillment_marks.h"

#include "../../../core/providers/scratch_container.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"

#include <QLabel>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace fulfillmentstatetest {

using Json = nlohmann::ordered_json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// A raw status as the data holds it, and the name of the tone it must get.
struct ToneCase {
    const char *status;
    const char *tone;
};

class StateTones : public testing::TestWithParam<ToneCase> { };

TEST_P(StateTones, GiveEachStatusItsTone)
{
    EXPECT_EQ(
        stateTone(QString::fromLatin1(GetParam().status)), QString::fromLatin1(GetParam().tone));
}

// The match is exact, letter case included: "delivered" is a success, while "Delivered" falls to
// "drawing" like the empty status and "pending".
INSTANTIATE_TEST_SUITE_P(Statuses, StateTones,
    testing::Values(ToneCase { "ok", "success" }, ToneCase { "delivered", "success" },
        ToneCase { "resolved", "success" }, ToneCase { "closed", "success" },
        ToneCase { "missing", "danger" }, ToneCase { "damaged", "danger" },
        ToneCase { "wrong", "danger" }, ToneCase { "cancelled", "danger" },
        ToneCase { "open", "warning" }, ToneCase { "in_transit", "warning" },
        ToneCase { "ordered", "drawing" }, ToneCase { "confirmed", "drawing" },
        ToneCase { "submitted", "drawing" }, ToneCase { "pending", "drawing" },
        ToneCase { "Delivered", "drawing" }, ToneCase { "", "drawing" }),
    [](const auto &info) {
        // A test name may not be empty, so the case with the empty status needs a word of its own.
        const std::string status = info.param.status;
        return status.empty() ? std::string("empty") : status;
    });

// Only the status is set, as it alone decides whether a claim counts in the marks.
ClaimRecord claim(const char *status)
{
    ClaimRecord made;
    made.status = QString::fromLatin1(status);
    return made;
}

// Builds the record the marks are computed from. Without a status the order keeps its defaults and
// stands for one not yet sent; with one it also gets a sending time, so the two never disagree.
OrderFulfillment fulfillment(
    std::optional<QString> status, QList<qint64> boxes, QList<ClaimRecord> claims)
{
    OrderFulfillment made;
    if (status) {
        made.order.orderStatus = *status;
        // The current time will do, as no expected mark shows a date.
        made.order.sentAt = DateTime::currentUtc();
    }
    // Each number becomes one box record with that quantity, so { 1, 2 } makes two records holding
    // three boxes.
    for (qint64 qty : boxes) {
        OrderBox box;
        box.qty = qty;
        made.boxes.append(box);
    }
    made.claims = std::move(claims);
    return made;
}

// The marks are compared as a whole list, so their order, label and tone all count.
struct MarksCase {
    const char *name;
    const char *language;
    OrderFulfillment fulfillment;
    QList<StateMark> marks;
};

class ManufacturerOrderMarks : public testing::TestWithParam<MarksCase> { };

TEST_P(ManufacturerOrderMarks, StatusBoxesThenOpenClaims)
{
    const MarksCase &c = GetParam();
    EXPECT_EQ(
        manufacturerOrderMarks(c.fulfillment, AppLocalizations(QString::fromLatin1(c.language))),
        c.marks);
}

// The box mark sums quantities, not records: { 1, 2 } reads "3 boxes". It is there even at 0,
// while the claims mark appears only when some are open. Of the claims open, submitted, resolved
// and closed, the first two count, giving "2 open claims". The status "pending" has no label and
// is shown raw.
INSTANTIATE_TEST_SUITE_P(Orders, ManufacturerOrderMarks,
    testing::Values(MarksCase { "notSentWithoutBoxes", "en", fulfillment(std::nullopt, {}, {}),
                        { { u"Not ordered yet"_s, u"muted"_s }, { u"0 boxes"_s, u"drawing"_s } } },
        MarksCase { "boxesCountTheirQuantities", "en", fulfillment(u"confirmed"_s, { 1, 2 }, {}),
            { { u"Confirmed"_s, u"drawing"_s }, { u"3 boxes"_s, u"drawing"_s } } },
        MarksCase { "onlyOpenAndSentClaimsCount", "en",
            fulfillment(u"delivered"_s, { 1 },
                { claim("open"), claim("submitted"), claim("resolved"), claim("closed") }),
            { { u"Delivered"_s, u"success"_s }, { u"1 box"_s, u"drawing"_s },
                { u"2 open claims"_s, u"danger"_s } } },
        MarksCase { "unknownStatusAsItStands", "en", fulfillment(u"pending"_s, { 1 }, {}),
            { { u"pending"_s, u"drawing"_s }, { u"1 box"_s, u"drawing"_s } } },
        MarksCase { "portuguese", "pt", fulfillment(u"in_transit"_s, { 2 }, { claim("open") }),
            { { u"Em trânsito"_s, u"warning"_s }, { u"2 caixas"_s, u"drawing"_s },
                { u"1 reclamação aberta"_s, u"danger"_s } } }),
    [](const auto &info) { return std::string(info.param.name); });

// The messages answer in Portuguese and Spanish of any country, English otherwise; counts
// have their two forms, and a status outside the table stands as it came.
TEST(FulfillmentMessages, PickTheLanguageTheFormAndKeepUnknownValues)
{
    // The country differs from case to case to show that the language alone decides; French has no
    // texts here and gets the English ones.
    EXPECT_EQ(
        texts::ffManufacturerOrder(AppLocalizations(u"pt"_s, u"PT"_s)), u"Pedido ao fabricante"_s);
    EXPECT_EQ(
        texts::ffManufacturerOrder(AppLocalizations(u"es"_s, u"MX"_s)), u"Pedido al fabricante"_s);
    EXPECT_EQ(texts::ffManufacturerOrder(AppLocalizations(u"fr"_s)), u"Manufacturer order"_s);
    const AppLocalizations en(u"en"_s);
    // Zero takes the plural form, in English as in the Portuguese line below; only 1 takes the
    // singular.
    EXPECT_EQ(texts::ffBoxesCount(en, 0), u"0 boxes"_s);
    EXPECT_EQ(texts::ffBoxesCount(en, 1), u"1 box"_s);
    EXPECT_EQ(texts::ffProblems(AppLocalizations(u"pt"_s), 0), u"0 problemas"_s);
    EXPECT_EQ(texts::ffUnchecked(en, 1), u"1 left to check"_s);
    // Portuguese and Spanish agree the verb with the count.
    EXPECT_EQ(
        texts::ffUnchecked(AppLocalizations(u"pt"_s, u"BR"_s), 1), u"Falta 1 para conferir"_s);
    EXPECT_EQ(
        texts::ffUnchecked(AppLocalizations(u"pt"_s, u"BR"_s), 3), u"Faltam 3 para conferir"_s);
    EXPECT_EQ(texts::ffUnchecked(AppLocalizations(u"es"_s), 1), u"Falta 1 por revisar"_s);
    EXPECT_EQ(texts::ffUnchecked(AppLocalizations(u"es"_s), 2), u"Faltan 2 por revisar"_s);
    // This value reads the same in all three languages, so a missing translation and a right one
    // cannot be told apart by it; the claim status below is the one that shows a translated value.
    for (const char *language : { "en", "pt", "es" })
        EXPECT_EQ(
            texts::ffCheck(AppLocalizations(QString::fromLatin1(language)), u"ok"_s), u"OK"_s);
    EXPECT_EQ(texts::ffCheck(en, u"bent"_s), u"bent"_s);
    EXPECT_EQ(texts::ffClaimStatus(AppLocalizations(u"es"_s), u"submitted"_s), u"Enviado"_s);
    EXPECT_EQ(texts::ffClaimStatus(en, u"later"_s), u"later"_s);
    // The date goes in as finished text and is placed in the sentence unchanged.
    EXPECT_EQ(
        texts::ffDesignApproved(en, u"Ann"_s, u"Mar 5"_s), u"Design approved by Ann on Mar 5"_s);
}

// Gives the cards a container with in-memory storage and a client that talks to the scripted
// server; both are in place before a test builds a card.
class ManufacturerOrderCardTest : public testing::Test, protected providertest::ScratchContainer {
protected:
    ManufacturerOrderCardTest()
    {
        container.read(secureStorageServiceProvider)
            ->attach(std::make_shared<securestorage::SecureStorage>(
                std::make_shared<securestorage::MemoryBackend>()));
        container.overrideWithValue(httpClientProvider,
            makeSharedClient(
                server.url(u"/api/v1"_s).toString(), container.read(requestContextProvider)));
    }

    testsupport::ScriptedServer server;
};

// An order without a manufacturer side shows no card; a failed read shows its failure with a
// retry, which reads again.
TEST_F(ManufacturerOrderCardTest, AbsentWithoutAManufacturerSideAndTellsAFailure)
{
    // Both reads fail, but with different meanings: 404 says there is nothing to show, so that
    // card must vanish, while 500 is a real failure that has to stay on screen.
    server.script("GET", u"/api/v1/orders/o1/fulfillment"_s,
        ScriptedReply::json(404, Json { { "message", "No order" } }));
    server.script("GET", u"/api/v1/orders/o2/fulfillment"_s,
        ScriptedReply::json(500, Json { { "message", "down" } }));
    ManufacturerOrderCard none(container, u"o1"_s);
    // Shown by hand, so that its being invisible later can only be the card's own doing.
    none.show();
    ManufacturerOrderCard failing(container, u"o2"_s);
    failing.show();
    // The provider holds an error for the 404 as well; the card, not the provider, turns this one
    // into absence. Waiting for both conditions keeps the test from passing on a card that has not
    // had its answer yet.
    ASSERT_TRUE(waitUntil([&] {
        return container.read(orderFulfillmentProvider(u"o1"_s)).hasError() && !none.isVisible();
    }));
    // The card is shown by the test before its first answer: the failure is known once the read
    // has failed, and a retry asked before that would join the read still on its way.
    ASSERT_TRUE(waitUntil([&] {
        auto *failure = failing.findChild<QLabel *>(u"manufacturerOrderFailure"_s);
        return container.read(orderFulfillmentProvider(u"o2"_s)).hasError() && failing.isVisible()
            && failure && failure->isVisible() && !failure->text().isEmpty();
    }));
    // From here on the same path answers with an order; it must be scripted before the retry is
    // clicked, or the second read would meet the old failure.
    server.script("GET", u"/api/v1/orders/o2/fulfillment"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    { { "order", { { "id", "o2" }, { "manufacturer_name", "Oakline" } } },
                        { "boxes", Json::array({ { { "box", 1 }, { "qty", 4 } } }) },
                        { "deliveries", Json::array() }, { "claims", Json::array() } } } }));
    auto *retry = failing.findChild<QWidget *>(u"manufacturerOrderRetry"_s);
    // Stops the test before a null pointer reaches the call below.
    ASSERT_NE(retry, nullptr);
    // The button is known here only as a QWidget, so its click is invoked by name through the
    // meta-object.
    QMetaObject::invokeMethod(retry, "click");
    // Two marks mean the status and the boxes, as the reply has no claims to add a third. Should
    // the wait run out, the card's failure text is printed to tell why.
    ASSERT_TRUE(waitUntil([&] { return failing.marks().size() == 2; }))
        << failing.findChild<QLabel *>(u"manufacturerOrderFailure"_s)->text().toStdString();
    EXPECT_EQ(failing.findChild<QLabel *>(u"manufacturerOrderTitle"_s)->text(),
        u"Manufacturer order · Oakline"_s);
    // Index 1 is the box mark, after the status; its single box record has quantity 4.
    EXPECT_EQ(failing.marks().at(1).label, u"4 boxes"_s);
}

} // namespace fulfillmentstatetest
