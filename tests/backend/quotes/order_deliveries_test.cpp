/*
 * Follows an order's goods from the truck to the claim: a check of the boxes is recorded, its
 * problem lines are claimed, the claims are mailed to the manufacturer and then resolved. One shop
 * serves all cases, and each case makes a new order in it, so deliveries and claims do not mix.
 * The helpers build good bodies, which the cases send as they are or spoil in one place to see
 * them refused. Later trucks are checked against what earlier ones left due. Rights are tested
 * with Bob, of another company, and Max, a member of Ann's.
 */
#include "sales_fixture.h"
#include "stand_in_database.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::FilePart;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// One shop for the file: Ann's order of two catalog lines (B24 twice, W3030 once), a photo each
// of Ann and Bob, and Max, a member of Ann's whose rights a case takes away.
struct DeliveryShop {
    // Declared first because members are initialised in the order of declaration, and max is made
    // through this shop.
    SalesShop &shop;
    QString order;
    QString annPhoto;
    QString bobPhoto;
    QString max;
    std::string base;
    std::string wall;

    // The catalog is built before the order and the photos, as newOrder() reads base and wall. A
    // manufacturer's id goes into the line, and the line's id into both items.
    DeliveryShop()
        : shop(keptForTheRun(std::make_unique<SalesShop>()))
        , max(shop.backend.memberOf(shop.ann, u"max@example.com"_s, u"admin"_s))
    {
        const auto made = [this](const QString &path, const Json &body) {
            return idOf(shop.backend.json("POST", path, body, shop.ann)).toStdString();
        };
        const std::string maker
            = made(u"/catalog/manufacturers"_s, Json { { "name", "Oak Works" } });
        const std::string line = made(
            u"/catalog/lines"_s, Json { { "name", "Shaker" }, { "manufacturer_id", maker } });
        base = made(u"/catalog/items"_s,
            Json { { "line_id", line }, { "sku", "B24" }, { "description", "Base 24" },
                { "list_price", 300 } });
        wall = made(u"/catalog/items"_s,
            Json { { "line_id", line }, { "sku", "W3030" }, { "description", "Wall 30" },
                { "list_price", 200 } });
        order = newOrder();
        annPhoto = upload(shop.ann);
        bobPhoto = upload(shop.bob);
    }

    // The bases become box 0 and the wall box 1, the numbers check() uses.
    QString newOrder()
    {
        return newOrder(Json::array({ Json { { "catalog_item_id", base }, { "qty", 2 } },
            Json { { "catalog_item_id", wall }, { "qty", 1 } } }));
    }

    // Two lines of the one base, by hinge (box 0: left, one; box 1: right, a pair), and three
    // walls (box 2).
    QString hingedOrder()
    {
        return newOrder(
            Json::array({ Json { { "catalog_item_id", base }, { "qty", 1 }, { "hinge", "L" } },
                Json { { "catalog_item_id", base }, { "qty", 2 }, { "hinge", "R" } },
                Json { { "catalog_item_id", wall }, { "qty", 3 } } }));
    }

    // Takes a quote the whole way: made empty, priced with the lines given, accepted, ordered. The
    // position of a line becomes its box number on the order.
    QString newOrder(const Json &lines)
    {
        const QString quote = shop.quote(Json::object());
        const Json input { { "items", lines } };
        shop.backend.json("PUT", u"/quotes/"_s + quote + u"/catalog-pricing"_s, input, shop.ann);
        shop.quoteAction(quote, "mark-accepted");
        return idOf(shop.backend.json("POST", u"/orders/from-quote/"_s + quote,
            Json { { "payment_terms", "net_30" } }, shop.ann));
    }

    // The token decides which company the photo belongs to, and that is what the refusals of Bob's
    // photo rest on. The address returned is what the delivery bodies carry.
    QString upload(const QString &token)
    {
        // The dash after the last escape matters: a hex escape in C++ runs on as long as hex
        // digits follow, and the dash is none.
        const Reply stored = shop.backend.form(u"/storage/upload"_s,
            { { u"folder"_s, u"deliveries"_s } },
            { FilePart { u"file"_s, u"box.jpg"_s, "image/jpeg", QByteArray("\xff\xd8\xff-jpeg") } },
            token);
        return QString::fromStdString(stored.json["url"].get<std::string>());
    }

    // A check of the order's two lines (boxes 0 and 1): the base damaged (one box, Ann's photo),
    // the wall fine.
    Json check() const
    {
        // The signature reuses Ann's photo, since it too must be a file of her company. Two bases
        // were ordered, so a damaged quantity of 1 leaves one good; the wall has no quantity
        // because it is all fine.
        return Json { { "signed_by_name", "Rita" }, { "signature_url", annPhoto.toStdString() },
            { "items",
                Json::array(
                    { Json { { "box", 0 }, { "status", "damaged" }, { "qty", 1 },
                          { "photo_url", annPhoto.toStdString() }, { "note", "Corner crushed" } },
                        Json { { "box", 1 }, { "status", "ok" } } }) } };
    }

    // With no rest this is the collection a check is posted to; with one it leads on to a delivery
    // and its claims.
    QString path(const QString &orderId, const QString &rest = {}) const
    {
        return u"/orders/"_s + orderId + u"/deliveries"_s + rest;
    }

    // Deliveries and claims are both read from here. It asks the shop anew on each call, so a case
    // sees the state after its last write.
    Json fulfillment(const QString &orderId)
    {
        return shop.backend.get(u"/orders/"_s + orderId + u"/fulfillment"_s, shop.ann).data();
    }

    // Records the check on a new order; gives the order and the delivery's id.
    std::pair<QString, QString> delivered()
    {
        // A new order each time, because a line that was checked once cannot be checked again.
        const QString fresh = newOrder();
        return { fresh, idOf(shop.backend.json("POST", path(fresh), check(), shop.ann)) };
    }

    // Gives back the whole reply, as cases look for 409 and 422 as well as 201.
    Reply claim(const QString &orderId, const QString &delivery, const Json &body)
    {
        return shop.backend.json(
            "POST", path(orderId, u"/"_s + delivery + u"/claims"_s), body, shop.ann);
    }

    // Matches the damaged line of check(): the same item, one box, the same photo. It names no box
    // number, so the line is found by its catalog item.
    Json damagedClaim() const
    {
        return Json { { "catalog_item_id", base }, { "kind", "damaged" }, { "qty", 1 },
            { "photos", Json::array({ annPhoto.toStdString() }) }, { "notes", "Corner" } };
    }
};

// Built on first use and never deleted, so its destructor does not run at exit, when other statics
// may already be gone.
DeliveryShop &deliveryShop()
{
    static DeliveryShop *shared = new DeliveryShop;
    return *shared;
}

// Sends only box numbers and findings, and expects the SKU, the catalog item and the ordered
// quantity to be filled in from the order.
TEST(OrderDeliveries, ACheckIsStoredWithTheBoxesItNamesAndReadWithTheOrder)
{
    DeliveryShop &d = deliveryShop();
    const QString order = d.newOrder();
    const Reply recorded = d.shop.backend.json("POST", d.path(order), d.check(), d.shop.ann);
    ASSERT_EQ(recorded.status, 201) << recorded.bytes.toStdString();
    const std::string id = recorded.data()["id"].get<std::string>();

    const Json read = d.fulfillment(order);
    ASSERT_EQ(read["deliveries"].size(), 1u);
    // The references point into read, which has to stay alive as long as they are used.
    const Json &delivery = read["deliveries"][0];
    EXPECT_EQ(delivery["id"], id);
    EXPECT_EQ(delivery["signed_by_name"], "Rita");
    EXPECT_EQ(delivery["signature_url"], d.annPhoto.toStdString());
    const Json &damaged = delivery["items"][0];
    EXPECT_EQ(damaged["sku"], "B24");
    EXPECT_EQ(damaged["catalog_item_id"], d.base);
    EXPECT_EQ(damaged["ordered_qty"], 2);
    EXPECT_EQ(damaged["qty"], 1);
    EXPECT_EQ(damaged["note"], "Corner crushed");
    const Json &fine = delivery["items"][1];
    EXPECT_EQ(fine["status"], "ok");
    // A fine line keeps no count of affected boxes, so the member is absent rather than 0.
    EXPECT_FALSE(fine.contains("qty"));
    // A damaged line does not open a claim by itself; that takes a request of its own.
    EXPECT_TRUE(read["claims"].empty());
}

// One way to make a good check bad. The shop is passed along for the rows that need Bob's photo,
// because these lambdas must capture nothing to become plain function pointers.
struct DeliveryRefusal {
    const char *name;
    // Changes the good check into the refused one.
    void (*spoil)(Json &check, const DeliveryShop &shop);
};

class DeliveryRefusals : public testing::TestWithParam<DeliveryRefusal> { };

// Each row starts from a check that would be taken, so the refusal comes from the one change made
// to it. The order is new, so one stored delivery would be enough to fail the last line.
TEST_P(DeliveryRefusals, AreAnswered422AndRecordNothing)
{
    DeliveryShop &d = deliveryShop();
    const QString order = d.newOrder();
    Json body = d.check();
    GetParam().spoil(body, d);
    const Reply refused = d.shop.backend.json("POST", d.path(order), body, d.shop.ann);
    EXPECT_EQ(refused.status, 422) << refused.bytes.toStdString();
    EXPECT_TRUE(d.fulfillment(order)["deliveries"].empty());
}

// The numbers sit just outside the limits: the order has boxes 0 and 1, so 2 is unknown; two bases
// were ordered, so 3 is too many and 0 affects none. In "BoxTwice" both items name box 0.
INSTANTIATE_TEST_SUITE_P(Backend, DeliveryRefusals,
    testing::Values(DeliveryRefusal { "NoItems",
                        [](Json &c, const DeliveryShop &) { c["items"] = Json::array(); } },
        DeliveryRefusal {
            "UnknownBox", [](Json &c, const DeliveryShop &) { c["items"][1]["box"] = 2; } },
        DeliveryRefusal {
            "MoreThanOrdered", [](Json &c, const DeliveryShop &) { c["items"][0]["qty"] = 3; } },
        DeliveryRefusal {
            "NoneAffected", [](Json &c, const DeliveryShop &) { c["items"][0]["qty"] = 0; } },
        DeliveryRefusal {
            "BoxTwice", [](Json &c, const DeliveryShop &) { c["items"][1]["box"] = 0; } },
        DeliveryRefusal { "UnknownStatus",
            [](Json &c, const DeliveryShop &) { c["items"][1]["status"] = "fine"; } },
        DeliveryRefusal {
            "NoName", [](Json &c, const DeliveryShop &) { c.erase("signed_by_name"); } },
        DeliveryRefusal { "PhotoElsewhere",
            [](Json &c, const DeliveryShop &) {
                c["items"][0]["photo_url"] = "https://elsewhere.test/x.jpg";
            } },
        DeliveryRefusal { "PhotoOfAnotherCompany",
            [](Json &c, const DeliveryShop &d) {
                // A real upload in the same storage, so nothing but its owner is wrong.
                c["items"][0]["photo_url"] = d.bobPhoto.toStdString();
            } },
        DeliveryRefusal { "SignatureOfAnotherCompany",
            [](Json &c, const DeliveryShop &d) {
                c["signature_url"] = d.bobPhoto.toStdString();
            } }),
    [](const auto &info) { return std::string(info.param.name); });

// Walks one claim through its life and tries a wrong request before each step, checking that the
// claim has not moved.
TEST(DeliveryClaims, OnePerProblemItemMovesFromOpenToSubmittedToResolved)
{
    DeliveryShop &d = deliveryShop();
    const auto [order, delivery] = d.delivered();

    const Reply created = d.claim(order, delivery, d.damagedClaim());
    ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
    const Json claim = created.data();
    EXPECT_EQ(claim["status"], "open");
    EXPECT_EQ(claim["delivery_id"], delivery.toStdString());
    EXPECT_EQ(claim["sku"], "B24");
    // The damaged line has its claim already, so the same body again is a conflict.
    EXPECT_EQ(d.claim(order, delivery, d.damagedClaim()).status, 409);
    // The wall was recorded as fine, so there is no problem to claim on it.
    Json fineBox = d.damagedClaim();
    fineBox["catalog_item_id"] = d.wall;
    EXPECT_EQ(d.claim(order, delivery, fineBox).status, 422);
    EXPECT_EQ(d.fulfillment(order)["claims"].size(), 1u);

    const Json ids = Json::array({ claim["id"] });
    // The preview only proposes a text: the claim is still open when it is read again below.
    const Reply preview
        = d.shop.backend.json("POST", d.path(order, u"/"_s + delivery + u"/claims/email-preview"_s),
            Json { { "claim_ids", ids } }, d.shop.ann);
    ASSERT_EQ(preview.status, 200) << preview.bytes.toStdString();
    EXPECT_NE(preview.data()["body"].get<std::string>().find("B24"), std::string::npos);
    EXPECT_FALSE(preview.data()["subject"].get<std::string>().empty());

    const QString send = d.path(order, u"/"_s + delivery + u"/claims/send"_s);
    const Json message { { "claim_ids", ids }, { "to", "claims@maker.test" },
        { "subject", "Crushed base" }, { "body", "See the photo." } };
    // Has both an at sign and a dot but nothing around them, so a check for those two characters
    // alone would let it through.
    Json badAddress = message;
    badAddress["to"] = "@.";
    EXPECT_EQ(d.shop.backend.json("POST", send, badAddress, d.shop.ann).status, 422);
    // The sender is the company: a sender given is refused.
    Json spoofed = message;
    spoofed["from"] = "x@spoof.test";
    const Reply refused = d.shop.backend.json("POST", send, spoofed, d.shop.ann);
    EXPECT_EQ(refused.status, 422);
    EXPECT_TRUE(refused.json["errors"].contains("from")) << refused.bytes.toStdString();
    // Neither the preview nor the two refused messages may have submitted the claim.
    EXPECT_EQ(d.fulfillment(order)["claims"][0]["status"], "open");

    const Reply sent = d.shop.backend.json("POST", send, message, d.shop.ann);
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();
    // Copied, not held by reference: fulfillment() returns a temporary that is gone at the end of
    // the statement.
    const Json after = d.fulfillment(order)["claims"][0];
    EXPECT_EQ(after["status"], "submitted");
    EXPECT_EQ(after["sent_to"], "claims@maker.test");
    EXPECT_TRUE(after["sent_at"].is_string());
    EXPECT_TRUE(d.shop.backend.log().contains("claim to claims@maker.test: Crushed base"));
    const Json logged = d.shop.backend.get(u"/email-logs?type=claim"_s, d.shop.ann).data();
    ASSERT_FALSE(logged.empty());
    // The log names the company as the sender, which is why a message may not bring its own.
    EXPECT_EQ(logged[0]["metadata"]["from"], "Oak") << logged[0].dump();

    const QString claimPath = d.path(order,
        u"/"_s + delivery + u"/claims/"_s + QString::fromStdString(claim["id"].get<std::string>()));
    // A word that is no status is refused; the step to "resolved" follows on the same path.
    EXPECT_EQ(
        d.shop.backend.json("PATCH", claimPath, Json { { "status", "fixed" } }, d.shop.ann).status,
        422);
    EXPECT_EQ(d.shop.backend.json("PATCH", claimPath, Json { { "status", "resolved" } }, d.shop.ann)
                  .status,
        200);
    EXPECT_EQ(d.fulfillment(order)["claims"][0]["status"], "resolved");
}

// The first truck of the hinged order: the left base missing, the right pair damaged, the walls
// left for a later truck.
Json firstTruck()
{
    // The missing base has no quantity, as only one was ordered. For the walls the quantity counts
    // those left behind: 3 of 3 means none delivered.
    return Json { { "signed_by_name", "Rita" },
        { "items",
            Json::array({ Json { { "box", 0 }, { "status", "missing" } },
                Json { { "box", 1 }, { "status", "damaged" }, { "qty", 2 },
                    { "note", "Both doors split" } },
                Json { { "box", 2 }, { "status", "not_on_truck" }, { "qty", 3 },
                    { "note", "Next week" } } }) } };
}

TEST(DeliveryClaims, AreOnePerLineOfTheDeliveryWhenTwoLinesShareTheCatalogItem)
{
    DeliveryShop &d = deliveryShop();
    const QString order = d.hingedOrder();
    const Reply recorded = d.shop.backend.json("POST", d.path(order), firstTruck(), d.shop.ann);
    ASSERT_EQ(recorded.status, 201) << recorded.bytes.toStdString();
    const QString delivery = idOf(recorded);
    // The walls are still due, all three of them: nothing about them is kept to claim.
    const Json later = d.fulfillment(order)["deliveries"][0]["items"][2];
    EXPECT_EQ(later["status"], "not_on_truck");
    EXPECT_EQ(later["qty"], 3) << later.dump();
    EXPECT_EQ(later["delivered_qty"], 0) << later.dump();
    EXPECT_FALSE(later.contains("note")) << later.dump();

    // Starts from a damaged base and lets the argument override or add members, so a row gives
    // only what differs. It returns the raw reply for either outcome.
    const auto claimOf = [&](const Json &line) {
        Json body { { "catalog_item_id", d.base }, { "kind", "damaged" } };
        body.update(line);
        return d.claim(order, delivery, body);
    };
    // No claim here gives a quantity. It is taken from the delivery's line: 1 for the missing
    // base, 2 for the damaged pair.
    const Reply left = claimOf(Json { { "box", 0 }, { "kind", "missing" } });
    ASSERT_EQ(left.status, 201) << left.bytes.toStdString();
    const Reply right = claimOf(Json { { "box", 1 } });
    ASSERT_EQ(right.status, 201) << right.bytes.toStdString();
    EXPECT_EQ(left.data()["box"], 0);
    EXPECT_EQ(left.data()["qty"], 1);
    EXPECT_EQ(right.data()["box"], 1);
    EXPECT_EQ(right.data()["qty"], 2);
    EXPECT_EQ(claimOf(Json { { "box", 1 } }).status, 409);
    // The walls were not on the truck, so they are still due and not a problem; box 0 is a base,
    // not a wall; and the delivery has no box 7.
    for (const Json &refused : { Json { { "box", 2 }, { "catalog_item_id", d.wall } },
             Json { { "box", 0 }, { "catalog_item_id", d.wall } }, Json { { "box", 7 } } })
        EXPECT_EQ(claimOf(refused).status, 422) << refused.dump();
    EXPECT_EQ(d.fulfillment(order)["claims"].size(), 2u);
}

// A caller that names only the catalog item, and a claim stored before claims named their line
// (on the first problem line of its item), keep working: each line is still claimed once.
TEST(DeliveryClaims, ByCatalogItemAloneTakeTheFirstLineNotClaimedYet)
{
    DeliveryShop &d = deliveryShop();
    const QString order = d.hingedOrder();
    const QString delivery
        = idOf(d.shop.backend.json("POST", d.path(order), firstTruck(), d.shop.ann));
    const Json byItem { { "catalog_item_id", d.base }, { "kind", "damaged" } };
    const Reply first = d.claim(order, delivery, byItem);
    ASSERT_EQ(first.status, 201) << first.bytes.toStdString();
    EXPECT_EQ(first.data()["box"], 0);
    // Sets the claim's box to null, the form of a claim kept without its line.
    backendtest::StandInDatabase(d.shop.backend.dataFolder()).setMember(idOf(first), "box", Json());

    // The claim without a box still counts for box 0, the first problem line of its item, so
    // naming that box is a conflict.
    Json onTheLeft = byItem;
    onTheLeft["box"] = 0;
    EXPECT_EQ(d.claim(order, delivery, onTheLeft).status, 409);
    // With box 0 taken, the item alone leads to box 1. A third request finds both lines claimed
    // and is refused.
    const Reply second = d.claim(order, delivery, byItem);
    ASSERT_EQ(second.status, 201) << second.bytes.toStdString();
    EXPECT_EQ(second.data()["box"], 1);
    EXPECT_EQ(d.claim(order, delivery, byItem).status, 409);
    EXPECT_EQ(d.fulfillment(order)["claims"].size(), 2u);
}

// One write to be refused. The ids in its path and body are not known when the table is built, so
// the test puts them in.
struct DeliveryRight {
    const char *name;
    const char *method;
    const char *path; // below /orders/{order}/deliveries; "{delivery}" and "{claim}" are Ann's
    Json body;
};

class DeliveryRights : public testing::TestWithParam<DeliveryRight> { };

// Each write needs orders.edit, and another company's order is absent whatever the rights.
TEST_P(DeliveryRights, NeedOrdersEditAndTheCompanysOwnOrder)
{
    // Ann sets up the delivery and the claim, so the paths lead to records that exist and a
    // refusal can only come from who is asking.
    DeliveryShop &d = deliveryShop();
    const auto [order, delivery] = d.delivered();
    const QString claim = idOf(d.claim(order, delivery, d.damagedClaim()));
    const QString path = d.path(order,
        QString::fromUtf8(GetParam().path)
            .replace(u"{delivery}"_s, delivery)
            .replace(u"{claim}"_s, claim));
    Json body = GetParam().body;
    // The row's empty list only marks where the ids belong; the claim made above is put in.
    if (body.contains("claim_ids"))
        body["claim_ids"] = Json::array({ claim.toStdString() });
    const QByteArray method(GetParam().method);

    // Bob has the rights in his own company, so he is answered 404, as if the order did not exist.
    EXPECT_EQ(d.shop.backend.json(method, path, body, d.shop.bob).status, 404);
    const QString team = u"/companies/"_s + d.shop.companyOf(d.shop.ann) + u"/team/"_s
        + d.shop.backend.userId(d.max);
    // Viewing stays allowed, so that the 403 can only be about editing. The shop is shared, so Max
    // remains without the right in later rows; the other cases act as Ann.
    d.shop.backend.json("PUT", team,
        Json { { "permissions", Json { { "orders.edit", false }, { "orders.view", true } } } },
        d.shop.ann);
    const Reply refused = d.shop.backend.json(method, path, body, d.max);
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.json.value("required_permission", std::string()), "orders.edit");
}

// Some bodies would not pass on their own: "Record" has no items and "Claim" no catalog item. The
// 404 and 403 must still come, so company and right are decided before the body is looked at.
INSTANTIATE_TEST_SUITE_P(Backend, DeliveryRights,
    testing::Values(DeliveryRight { "Record", "POST", "", Json { { "signed_by_name", "R" } } },
        DeliveryRight { "Claim", "POST", "/{delivery}/claims", Json { { "kind", "damaged" } } },
        DeliveryRight { "Preview", "POST", "/{delivery}/claims/email-preview",
            Json { { "claim_ids", Json::array() } } },
        DeliveryRight { "Send", "POST", "/{delivery}/claims/send",
            Json { { "claim_ids", Json::array() }, { "to", "a@b.test" }, { "subject", "S" },
                { "body", "B" } } },
        DeliveryRight { "ChangeClaim", "PATCH", "/{delivery}/claims/{claim}",
            Json { { "status", "closed" } } }),
    [](const auto &info) { return std::string(info.param.name); });

// A later truck brings what the first left, and only that: a line checked once (damaged or
// arrived) is not taken again, a box recorded missing is still due until it arrives, and part
// of a line can wait for the next truck.
TEST(OrderDeliveries, ALaterTruckTakesWhatIsStillDueAndNothingTwice)
{
    // The first truck leaves one left base missing, the right pair damaged, and two walls
    // delivered with one to come: 3 due less 1 left behind is 2.
    DeliveryShop &d = deliveryShop();
    const QString order = d.hingedOrder();
    Json first = firstTruck();
    // Two of the three walls came; one waits for the next truck.
    first["items"][2]["qty"] = 1;
    ASSERT_EQ(d.shop.backend.json("POST", d.path(order), first, d.shop.ann).status, 201);
    const Json walls = d.fulfillment(order)["deliveries"][0]["items"][2];
    EXPECT_EQ(walls["due_qty"], 3);
    EXPECT_EQ(walls["delivered_qty"], 2);

    // Posts a further check on the same order, signed but without a signature or photos.
    const auto truck = [&](const Json &items) {
        return d.shop.backend.json("POST", d.path(order),
            Json { { "signed_by_name", "Rita" }, { "items", items } }, d.shop.ann);
    };
    // The pair was checked as damaged on the first truck, so nothing of box 1 is due. The error is
    // on the box, not on its quantity.
    const Reply damagedAgain
        = truck(Json::array({ Json { { "box", 1 }, { "status", "damaged" }, { "qty", 2 } } }));
    EXPECT_EQ(damagedAgain.status, 422) << damagedAgain.bytes.toStdString();
    EXPECT_TRUE(damagedAgain.json["errors"].contains("items.0.box"));
    // The missing base is still due: one box of it, no more.
    const Reply missingTwice
        = truck(Json::array({ Json { { "box", 0 }, { "status", "damaged" }, { "qty", 3 } } }));
    EXPECT_EQ(missingTwice.status, 422) << missingTwice.bytes.toStdString();
    EXPECT_TRUE(missingTwice.json["errors"].contains("items.0.qty"));
    // One wall is still due, so two are refused, this time on the quantity: the box itself may
    // still be checked.
    const Reply tooMany
        = truck(Json::array({ Json { { "box", 2 }, { "status", "damaged" }, { "qty", 2 } } }));
    EXPECT_EQ(tooMany.status, 422) << tooMany.bytes.toStdString();
    EXPECT_TRUE(tooMany.json["errors"].contains("items.0.qty"));
    // The three refused trucks must have left no delivery behind.
    ASSERT_EQ(d.fulfillment(order)["deliveries"].size(), 1u);

    // The boxes come in another order than on the order, since each line is matched by its number.
    // One wall and one base were due, so both lines expect 1 due and 1 delivered.
    const Reply last = truck(Json::array(
        { Json { { "box", 2 }, { "status", "ok" } }, Json { { "box", 0 }, { "status", "ok" } } }));
    ASSERT_EQ(last.status, 201) << last.bytes.toStdString();
    for (const Json &item : last.data()["items"]) {
        EXPECT_EQ(item["due_qty"], 1) << item.dump();
        EXPECT_EQ(item["delivered_qty"], 1) << item.dump();
    }
    // Nothing of either line is due any more, so even a plain "ok" is refused.
    for (const int box : { 0, 2 })
        EXPECT_EQ(truck(Json::array({ Json { { "box", box }, { "status", "ok" } } })).status, 422)
            << box;
}

} // namespace
