/*
 * Checks the rules behind the delivery check: which boxes are still due, how a receiver's choices
 * change a box's check, and what is sent when the check is saved. Checks are kept in a map keyed
 * by box number, and choose, step and markAllOk change them while unchecked, anyProblem and
 * requestBody read them against the list of boxes. dueBoxes works the other way round, from the
 * deliveries already recorded to the lines and counts the next truck has to bring. The remaining
 * cases cover the texts shown to the user and the name given to a photo.
 */
#include "l10n/app_localizations.h"
#include "presentation/features/orders/fulfillment/delivery_check_rules.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The SKU is made from the number, so boxes with different numbers have different SKUs: box 3
// becomes "B3".
OrderBox boxOf(qint64 number, qint64 qty)
{
    OrderBox box;
    box.box = number;
    box.qty = qty;
    box.sku = u"B"_s + QString::number(number);
    return box;
}

// One run of the affected-count stepper: the line's count, the steps taken, then the count shown
// and which of the two buttons may still be used.
struct AffectedCase {
    const char *name;
    qint64 qty;
    QList<int> steps; // applied after choosing "missing"
    qint64 shown;
    bool lower;
    bool raise;
};

class AffectedQuantities : public testing::TestWithParam<AffectedCase> { };

TEST_P(AffectedQuantities, StayWithinOneAndTheLinesCount)
{
    const AffectedCase &c = GetParam();
    const OrderBox box = boxOf(1, c.qty);
    BoxCheck check;
    // Choosing a problem has to come first: it sets the count to the whole line, which is where
    // the steps start from.
    deliverycheck::choose(check, u"missing"_s, box);
    for (const int delta : c.steps)
        deliverycheck::step(check, box, delta);
    EXPECT_EQ(deliverycheck::shownAffected(check, box), c.shown);
    EXPECT_EQ(deliverycheck::canLower(check, box), c.lower);
    EXPECT_EQ(deliverycheck::canRaise(check, box), c.raise);
}

// A step past a limit is dropped, not saved up: for "NeverAboveTheLine" the count goes 3, 2, 3, 3,
// 3. A line of one box starts at both limits, so neither button works. The names become part of
// the test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(DeliveryCheck, AffectedQuantities,
    testing::Values(AffectedCase { "WholeLineAtFirst", 3, {}, 3, true, false },
        AffectedCase { "DownToOne", 3, { -1, -1 }, 1, false, true },
        AffectedCase { "NeverBelowOne", 3, { -1, -1, -1 }, 1, false, true },
        AffectedCase { "NeverAboveTheLine", 3, { -1, 1, 1, 1 }, 3, true, false },
        AffectedCase { "ASingleBoxCannotMove", 1, { -1, 1 }, 1, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DeliveryCheck, AChosenCountStaysWhenTheProblemChanges)
{
    const OrderBox box = boxOf(1, 3);
    BoxCheck check;
    deliverycheck::choose(check, u"damaged"_s, box);
    // Lowers the count from 3 to 2; switching to another problem, or to "ok", must not set it back
    // to the whole line.
    deliverycheck::step(check, box, -1);
    deliverycheck::choose(check, u"wrong"_s, box);
    EXPECT_EQ(check.affected, 2);
    deliverycheck::choose(check, u"ok"_s, box);
    EXPECT_EQ(check.affected, 2);
}

TEST(DeliveryCheck, AllOkMarksOnlyTheBoxesNotMarkedYet)
{
    const QList<OrderBox> boxes { boxOf(1, 1), boxOf(2, 2), boxOf(3, 1) };
    BoxChecks checks;
    // The key is the box number and the list index starts at 0, so checks[2] goes with boxes[1].
    // Indexing the map creates the entry.
    deliverycheck::choose(checks[2], u"wrong"_s, boxes[1]);
    // Boxes 1 and 3 have no status yet; the wrong box counts as checked.
    EXPECT_EQ(deliverycheck::unchecked(checks, boxes), 2);
    deliverycheck::markAllOk(checks, boxes);
    EXPECT_EQ(checks[1].status, u"ok"_s);
    EXPECT_EQ(checks[2].status, u"wrong"_s);
    EXPECT_EQ(checks[3].status, u"ok"_s);
    EXPECT_EQ(deliverycheck::unchecked(checks, boxes), 0);
    // Marking the rest OK leaves box 2 wrong, so the check as a whole still has a problem.
    EXPECT_TRUE(deliverycheck::anyProblem(checks, boxes));
}

TEST(DeliveryCheck, TheSaveLabelCountsWhatIsLeftInTheUsersLanguage)
{
    // With nothing left the label turns into the save text; one and several need different verbs
    // in Portuguese ("Falta", "Faltam").
    const struct {
        const char *language;
        int left;
        QString label;
    } cases[] = {
        { "en", 2, u"2 left to check"_s },
        { "en", 0, u"Save delivery check"_s },
        { "pt", 1, u"Falta 1 para conferir"_s },
        { "pt", 3, u"Faltam 3 para conferir"_s },
        { "es", 1, u"Falta 1 por revisar"_s },
        { "es", 0, u"Guardar revisión de la entrega"_s },
    };
    for (const auto &c : cases) {
        const AppLocalizations l10n(QString::fromLatin1(c.language));
        EXPECT_EQ(deliverycheck::saveLabel(l10n, c.left), c.label) << c.language << c.left;
    }
}

TEST(DeliveryCheck, TheSummaryNamesThePoTheMakerAndEveryBoxChecked)
{
    FulfillmentOrder order;
    // An order without a PO or maker shows the count alone, with no separators. The count adds up
    // the quantities, 2 + 1 = 3, and is not the number of lines.
    EXPECT_EQ(
        deliverycheck::summary(AppLocalizations(u"en"_s), order, { boxOf(1, 2), boxOf(2, 1) }),
        u"3 boxes"_s);
    order.dealerPo = u"PO 12"_s;
    order.manufacturerName = u"Oak Works"_s;
    EXPECT_EQ(deliverycheck::summary(AppLocalizations(u"pt"_s, u"BR"_s), order, { boxOf(1, 1) }),
        u"PO 12 · Oak Works · 1 caixa"_s);
}

// Only the box and status are set; a test about part of a line fills in the quantities itself.
DeliveryItem lineOf(qint64 box, const char *status)
{
    DeliveryItem item;
    item.box = box;
    item.status = QString::fromLatin1(status);
    return item;
}

// Boxes 0 to 3; a first truck brought box 0, found box 1 damaged and left boxes 2 and 3 for
// later; a second brought box 2 and again left box 3.
TEST(DeliveryCheck, ALaterTruckIsCheckedAgainstTheBoxesStillDue)
{
    OrderFulfillment fulfillment;
    fulfillment.boxes = { boxOf(0, 1), boxOf(1, 2), boxOf(2, 3), boxOf(3, 1) };
    // Captures the fulfillment by reference, so each call works out the due boxes from the
    // deliveries added so far.
    const auto dueNumbers = [&] {
        QList<qint64> numbers;
        for (const OrderBox &box : deliverycheck::dueBoxes(fulfillment))
            numbers << box.box;
        return numbers;
    };
    // Before the first delivery the whole order is due.
    EXPECT_EQ(dueNumbers(), (QList<qint64> { 0, 1, 2, 3 }));
    DeliveryRecord first;
    first.items = { lineOf(0, "ok"), lineOf(1, "damaged"), lineOf(2, "not_on_truck"),
        lineOf(3, "not_on_truck") };
    fulfillment.deliveries << first;
    // The damaged box did arrive, so it is not due again; only the lines left off the truck are.
    EXPECT_EQ(dueNumbers(), (QList<qint64> { 2, 3 }));
    // "not_on_truck" is not among the problems, so a box left for later does not lead to a claim.
    EXPECT_EQ(first.problems(), QList<DeliveryItem> { lineOf(1, "damaged") });
    DeliveryRecord second;
    second.items = { lineOf(2, "ok"), lineOf(3, "not_on_truck") };
    fulfillment.deliveries << second;
    // Box 3 was left behind twice and stays due until a delivery brings it.
    EXPECT_EQ(dueNumbers(), QList<qint64> { 3 });
}

// Part of a line can wait for the next truck: of three walls two came and one was left, so the
// next check is of that one.
TEST(DeliveryCheck, TheRestOfALinePartlyDeliveredIsStillDue)
{
    OrderFulfillment fulfillment;
    fulfillment.boxes = { boxOf(0, 2), boxOf(1, 3) };
    DeliveryItem ok = lineOf(0, "ok");
    ok.deliveredQty = 2;
    DeliveryItem walls = lineOf(1, "not_on_truck");
    // On a "not_on_truck" line qty is the count left behind and deliveredQty the count that came:
    // 1 + 2 = 3, the ordered quantity.
    walls.qty = 1;
    walls.deliveredQty = 2;
    DeliveryRecord first;
    first.items = { ok, walls };
    fulfillment.deliveries << first;
    const QList<OrderBox> due = deliverycheck::dueBoxes(fulfillment);
    ASSERT_EQ(due.size(), 1);
    EXPECT_EQ(due[0].box, 1);
    // The due box carries the rest, 1, and not the 3 ordered, so the next check cannot count more
    // than is still to come.
    EXPECT_EQ(due[0].qty, 1);
}

TEST(DeliveryCheck, ABoxLeftForALaterTruckIsNoProblemButCountsTheBoxesItLeaves)
{
    const QList<OrderBox> due { boxOf(2, 3), boxOf(3, 1) };
    BoxChecks checks;
    deliverycheck::choose(checks[3], u"not_on_truck"_s, due[1]);
    // Nothing to photograph or claim, but the boxes it leaves are counted, the whole line at
    // first.
    EXPECT_EQ(checks[3].affected, 1);
    EXPECT_FALSE(deliverycheck::isProblem(u"not_on_truck"_s));
}

TEST(DeliveryCheck, TheBodyCarriesProblemsWithTheirCountPhotoAndNoteOnly)
{
    // Two lines under one box number share its check and are recorded once.
    const QList<OrderBox> boxes { boxOf(1, 2), boxOf(2, 1), boxOf(3, 3), boxOf(4, 2), boxOf(4, 2) };
    BoxChecks checks;
    // A damaged line with a photo and a note of only blanks.
    deliverycheck::choose(checks[1], u"damaged"_s, boxes[0]);
    // Lowers the count from 2 to 1, the qty expected in the body below.
    deliverycheck::step(checks[1], boxes[0], -1);
    checks[1].photoUrl = u"http://127.0.0.1/storage/files/a.jpg"_s;
    checks[1].note = u"   "_s;
    // A box that had a problem, a photo and a note, then was found fine.
    deliverycheck::choose(checks[2], u"missing"_s, boxes[1]);
    checks[2].photoUrl = u"http://127.0.0.1/storage/files/b.jpg"_s;
    checks[2].note = u"Not on the truck"_s;
    // The photo and note stay in the check after the change to "ok"; it is the body that must
    // leave them out.
    deliverycheck::choose(checks[2], u"ok"_s, boxes[1]);
    deliverycheck::choose(checks[3], u"wrong"_s, boxes[2]);
    checks[3].note = u"  Left hinge  "_s;
    deliverycheck::choose(checks[4], u"not_on_truck"_s, boxes[3]);
    checks[4].note = u"Next week"_s;
    // Saved at 10:00:30 in New York on the morning clocks went forward (UTC-4 from 2:00):
    // received a minute before, written in UTC.
    const QDateTime now(QDate(2026, 3, 8), QTime(10, 0, 30), QTimeZone("America/New_York"));

    const Json body
        = deliverycheck::requestBody(boxes, checks, u"  Rita Sousa "_s, std::nullopt, now);
    // 10:00:30 at UTC-4 is 14:00:30 in UTC, and a minute less is 13:59:30. With the winter offset,
    // UTC-5, it would come out an hour later.
    EXPECT_EQ(body["received_at"], "2026-03-08T13:59:30Z");
    EXPECT_EQ(body["signed_by_name"], "Rita Sousa");
    // Without a signature the key is absent, not null.
    EXPECT_FALSE(body.contains("signature_url"));
    // The note of three blanks is trimmed to nothing and left out.
    EXPECT_EQ(body["items"][0],
        (Json { { "box", 1 }, { "status", "damaged" }, { "qty", 1 },
            { "photo_url", "http://127.0.0.1/storage/files/a.jpg" } }));
    EXPECT_EQ(body["items"][1], (Json { { "box", 2 }, { "status", "ok" } }));
    EXPECT_EQ(body["items"][2],
        (Json { { "box", 3 }, { "status", "wrong" }, { "qty", 3 }, { "note", "Left hinge" } }));
    // A box left for later sends its count, here the whole line of 2, but not the note typed for
    // it.
    EXPECT_EQ(
        body["items"][3], (Json { { "box", 4 }, { "status", "not_on_truck" }, { "qty", 2 } }));
    // Five lines went in; the two numbered 4 give one item.
    EXPECT_EQ(body["items"].size(), 4u);
    const Json signedBody
        = deliverycheck::requestBody(boxes, checks, u"Rita"_s, u"http://x/s.png"_s, now);
    EXPECT_EQ(signedBody["signature_url"], "http://x/s.png");
}

TEST(DeliveryCheck, APhotoWithoutAnExtensionIsStoredAsJpeg)
{
    // The extension is added only when the name has none, so a PNG keeps its own.
    EXPECT_EQ(deliverycheck::photoFileName(u"IMG_0042"_s), u"IMG_0042.jpg"_s);
    EXPECT_EQ(deliverycheck::photoFileName(u"box.png"_s), u"box.png"_s);
}

} // namespace
