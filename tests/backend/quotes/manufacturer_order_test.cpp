/*
 * Follows an order to the manufacturer from a catalog-priced quote to its changes, the mail sent
 * when it is placed, its export files and the per-project summary. Helpers build the order through
 * the same requests a shop makes: price the quote, accept it, turn it into an order; the tests
 * then change it by PATCH and read it back with a separate GET. Most tests share one shop, whose
 * records and mails pile up during the run, so mail tests use addresses of their own to count
 * exactly. The exports and mails are read by outside programs, not by the backend's own code.
 */
#include "sales_fixture.h"
#include "stand_in_database.h"

#include "support/mail_file.h"
#include "support/outside_program.h"
#include "support/temporary_data_folder.h"
#include "support/text_pdf.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cctype>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// The one shop most tests here share, started at first use. A test that changes settings of the
// company or the user must make its own shop instead, or later tests would see them.
SalesShop &shop()
{
    // keptForTheRun is found without its namespace because the argument's type involves
    // salestest::SalesShop (argument-dependent lookup).
    static SalesShop &shared = keptForTheRun(std::make_unique<SalesShop>());
    return shared;
}

// Posts a record and returns its id as std::string, ready to go into another Json body. An empty
// token means Ann.
std::string made(const char *path, const Json &body, const QString &token = {})
{
    SalesShop &s = shop();
    return idOf(
        s.backend.json("POST", QString::fromLatin1(path), body, token.isEmpty() ? s.ann : token))
        .toStdString();
}

// An order of Ann's whose quote was priced from the catalog with `boxes` (SKU, description,
// quantity, hinge, modification each); gives the order's id.
struct BoxLine {
    // A null hinge or modification leaves that key out of the pricing request, which is not the
    // same as sending an empty text.
    const char *sku;
    const char *description;
    int qty;
    const char *hinge;
    const char *mod;
};

// Builds a new manufacturer, line and items on each call, so the same SKU can be used by many
// tests. Failed steps throw, because GoogleTest's ASSERT macros need a function that returns void;
// the exception ends the test with the reply's text or the step's name.
QString orderWithBoxes(const std::vector<BoxLine> &boxes, const QString &projectId = {})
{
    SalesShop &s = shop();
    const std::string maker = made("/catalog/manufacturers", Json { { "name", "Oak Works" } });
    const std::string line
        = made("/catalog/lines", Json { { "name", "Shaker" }, { "manufacturer_id", maker } });
    Json items = Json::array();
    for (const BoxLine &box : boxes) {
        // The first character decides the way in: "B24" is posted, while "=HYPERLINK" or a leading
        // tab is written straight into the data folder. The cast matters because isalnum is
        // undefined for a negative char.
        const Json fields { { "line_id", line }, { "sku", box.sku },
            { "description", box.description }, { "list_price", 100 } };
        // A SKU the stand-in takes no more (a formula) is one an older run kept.
        const std::string item = std::isalnum(static_cast<unsigned char>(box.sku[0]))
            ? made("/catalog/items", fields)
            : backendtest::StandInDatabase(s.backend.dataFolder())
                  .addRecord(s.companyOf(s.ann), "catalog/items", fields)
                  .toStdString();
        Json entry { { "catalog_item_id", item }, { "qty", box.qty } };
        if (box.hinge)
            entry["hinge"] = box.hinge;
        if (box.mod)
            entry["mods"] = Json::array({ Json { { "name", box.mod } } });
        items.push_back(entry);
    }
    // Starts as an empty object, since a default Json would be sent as null; the project is added
    // just for callers that need one.
    Json quoteFields = Json::object();
    if (!projectId.isEmpty())
        quoteFields["project_id"] = projectId.toStdString();
    const QString quote = s.quote(quoteFields);
    // Pricing comes before acceptance, and acceptance before the order, which takes its boxes from
    // the quote.
    const Reply priced = s.backend.json(
        "PUT", u"/quotes/"_s + quote + u"/catalog-pricing"_s, Json { { "items", items } }, s.ann);
    if (priced.status >= 300)
        throw std::runtime_error("not priced: " + priced.bytes.toStdString());
    if (s.quoteAction(quote, "mark-accepted").status != 200)
        throw std::runtime_error("quote not accepted");
    return idOf(s.backend.json(
        "POST", u"/orders/from-quote/"_s + quote, Json { { "payment_terms", "net_30" } }, s.ann));
}

QString fulfillmentPath(const QString &order, const QString &tail = {})
{
    return u"/orders/"_s + order + u"/fulfillment"_s + tail;
}

Reply patch(const QString &order, const Json &changes, const QString &token = {})
{
    SalesShop &s = shop();
    return s.backend.json(
        "PATCH", fulfillmentPath(order), changes, token.isEmpty() ? s.ann : token);
}

// Reads the stored state with a fresh GET, so a test can compare it with what a PATCH answered.
Json manufacturerOrder(const QString &order)
{
    return shop().backend.get(fulfillmentPath(order), shop().ann).data()["order"];
}

// One change sent to an order. With status 200 the field stays "" and is not looked at; with 422
// it names the key expected under "errors".
struct FulfillmentChangeCase {
    const char *name;
    Json changes; // "{maker}" and "{othermaker}" stand for a manufacturer of Ann's and of Bob's
    int status;
    const char *field; // the field a refusal names
};

class ManufacturerOrderChanges : public testing::TestWithParam<FulfillmentChangeCase> { };

// An accepted change must be both answered and stored; a refused one must leave the whole
// manufacturer order as it was.
TEST_P(ManufacturerOrderChanges, AreCheckedBeforeAnythingIsStored)
{
    const FulfillmentChangeCase &c = GetParam();
    SalesShop &s = shop();
    const QString order = orderWithBoxes({ { "B24", "Base 24", 1, nullptr, nullptr } });
    // A copy, because the parameter is const and the placeholders are replaced in place.
    Json changes = c.changes;
    // The real ids go into `changes` itself, so the comparison at the end is made with the id that
    // was sent and not with "{maker}". Values that are not text, such as 3 or null, simply compare
    // unequal here.
    for (auto &[key, value] : changes.items()) {
        if (value == "{maker}")
            value = made("/catalog/manufacturers", Json { { "name", "Elm Cabinets" } });
        else if (value == "{othermaker}")
            value = made("/catalog/manufacturers", Json { { "name", "Bob's" } }, s.bob);
    }
    // Taken just before the change, so equality afterwards covers fields the change did not name
    // as well.
    const Json before = manufacturerOrder(order);

    const Reply answered = patch(order, changes);

    ASSERT_EQ(answered.status, c.status) << answered.bytes.toStdString();
    if (c.status == 422) {
        EXPECT_TRUE(answered.json["errors"].contains(c.field)) << answered.bytes.toStdString();
        EXPECT_EQ(manufacturerOrder(order), before);
        return;
    }
    const Json after = manufacturerOrder(order);
    EXPECT_EQ(answered.data()["order"], after);
    // A missing key reads as null, so the "Cleared" cases hold whether the backend stores null or
    // drops the field.
    for (const auto &[key, value] : changes.items())
        EXPECT_EQ(after.value(key, Json()), value) << key;
}

// Each accepted kind of value stands beside near misses: 2027-01-15 is taken, but 2027-02-30 is no
// day of the calendar and the same date with a time is refused. sent_at and manufacturer_name can
// be read but not set, as the backend fills them in itself.
INSTANTIATE_TEST_SUITE_P(Backend, ManufacturerOrderChanges,
    testing::Values(
        FulfillmentChangeCase { "confirmed", Json { { "order_status", "confirmed" } }, 200, "" },
        FulfillmentChangeCase { "cancelled", Json { { "order_status", "cancelled" } }, 200, "" },
        FulfillmentChangeCase {
            "unknownStatus", Json { { "order_status", "pending" } }, 422, "order_status" },
        FulfillmentChangeCase {
            "statusNotText", Json { { "order_status", 3 } }, 422, "order_status" },
        FulfillmentChangeCase { "eta", Json { { "eta", "2027-01-15" } }, 200, "" },
        FulfillmentChangeCase { "etaCleared", Json { { "eta", nullptr } }, 200, "" },
        FulfillmentChangeCase { "etaNoDay", Json { { "eta", "2027-02-30" } }, 422, "eta" },
        FulfillmentChangeCase { "etaWords", Json { { "eta", "next week" } }, 422, "eta" },
        FulfillmentChangeCase {
            "etaWithTime", Json { { "eta", "2027-01-15T10:00:00" } }, 422, "eta" },
        FulfillmentChangeCase { "dealerPo", Json { { "dealer_po", "P.O. 7/B" } }, 200, "" },
        FulfillmentChangeCase { "dealerPoCleared", Json { { "dealer_po", nullptr } }, 200, "" },
        FulfillmentChangeCase { "dealerPoNumber", Json { { "dealer_po", 7 } }, 422, "dealer_po" },
        FulfillmentChangeCase {
            "email", Json { { "supplier_email", "orders@oak.example" } }, 200, "" },
        FulfillmentChangeCase { "emailCleared", Json { { "supplier_email", nullptr } }, 200, "" },
        FulfillmentChangeCase {
            "emailOnlyMarks", Json { { "supplier_email", "@." } }, 422, "supplier_email" },
        FulfillmentChangeCase {
            "emailNoDot", Json { { "supplier_email", "a@b" } }, 422, "supplier_email" },
        FulfillmentChangeCase {
            "emailBlank", Json { { "supplier_email", "a b@c.de" } }, 422, "supplier_email" },
        FulfillmentChangeCase { "maker", Json { { "manufacturer_id", "{maker}" } }, 200, "" },
        FulfillmentChangeCase { "otherCompanysMaker",
            Json { { "manufacturer_id", "{othermaker}" } }, 422, "manufacturer_id" },
        FulfillmentChangeCase {
            "noSuchMaker", Json { { "manufacturer_id", "987654" } }, 422, "manufacturer_id" },
        FulfillmentChangeCase {
            "sentAtGiven", Json { { "sent_at", "2020-01-01T00:00:00Z" } }, 422, "sent_at" },
        FulfillmentChangeCase {
            "nameGiven", Json { { "manufacturer_name", "Anyone" } }, 422, "manufacturer_name" }),
    [](const auto &info) { return std::string(info.param.name); });

// The order was priced from "Oak Works", so "Elm Cabinets" can only come from the manufacturer
// chosen by id; the name itself is not sent.
TEST(ManufacturerOrder, ChosenManufacturerGivesItsName)
{
    const QString order = orderWithBoxes({ { "B24", "Base 24", 1, nullptr, nullptr } });
    const std::string maker = made("/catalog/manufacturers", Json { { "name", "Elm Cabinets" } });
    ASSERT_EQ(patch(order, Json { { "manufacturer_id", maker } }).status, 200);
    EXPECT_EQ(manufacturerOrder(order)["manufacturer_name"], "Elm Cabinets");
}

TEST(ManufacturerOrder, IsSentAtTheFirstOrderedAndKeepsThatMoment)
{
    const QString order = orderWithBoxes({ { "B24", "Base 24", 1, nullptr, nullptr } });
    ASSERT_EQ(patch(order, Json { { "dealer_po", "PO-88" } }).status, 200);
    // An order nobody has placed has no sent_at, even after other fields change. Its order_status
    // is no sign of that, since an untouched order already reads "ordered".
    EXPECT_FALSE(manufacturerOrder(order).contains("sent_at"));

    ASSERT_EQ(
        patch(order, Json { { "order_status", "ordered" }, { "dealer_po", "PO-88" } }).status, 200);
    const Json placed = manufacturerOrder(order);
    ASSERT_TRUE(placed["sent_at"].is_string()) << placed.dump();
    // "ordered" comes a second time on purpose: a backend that stamped the moment at each
    // "ordered" would move sent_at here.
    for (const char *status : { "confirmed", "ordered", "delivered" })
        ASSERT_EQ(patch(order, Json { { "order_status", status } }).status, 200);
    const Json later = manufacturerOrder(order);
    EXPECT_EQ(later["sent_at"], placed["sent_at"]);
    EXPECT_EQ(later["order_status"], "delivered");
    // The later changes did not mention the number, so it must survive them.
    EXPECT_EQ(later["dealer_po"], "PO-88");
}

// The mails to `address` in the company's e-mail log.
std::vector<Json> loggedMailsTo(const std::string &address)
{
    std::vector<Json> mails;
    // The log belongs to the whole shared shop; matching the exact address keeps other tests'
    // mails out of the count.
    for (const Json &entry : shop().backend.get(u"/email-logs?all=true"_s, shop().ann).data()) {
        if (entry.value("recipient_email", std::string()) == address)
            mails.push_back(entry);
    }
    return mails;
}

// An order of the shop of `token` whose quote holds what a kitchen's order to the maker does:
// boxes, a crown moulding by the foot, a quartz top by the square foot, 30 hinges, and the
// installation the maker has no part in.
QString kitchenOrder(SalesShop &s, const QString &token)
{
    // Gives a line the fields all six have in common; what sets a line apart is added afterwards.
    const auto line = [](const char *name, double qty, double price) {
        return Json { { "name", name }, { "qty", qty }, { "unit_price", price } };
    };
    // The two cabinets carry a SKU and are the boxes of this order: 2 + 3 gives the "Total: 5
    // boxes" the tests look for.
    Json base = line("Base cabinet B24", 2, 450);
    base["sku"] = "B24";
    Json wall = line("Wall cabinet W3030", 3, 189.99);
    wall["sku"] = "W3030";
    // Crown and top have a unit and hinges a type; these are expected under "Ordered by the unit",
    // the hinges in pieces.
    Json crown = line("Crown molding", 22, 18.5);
    crown["unit"] = "linear_ft";
    Json top = line("Quartz top", 42.75, 96.4);
    top["unit"] = "sqft";
    Json hinges = line("Soft-close hinge", 30, 4.25);
    hinges["type"] = "hardware";
    // Marked as installation, so it is expected among what is left off the order.
    Json install = line("Installation", 1, 650);
    install["tax_category"] = "installation";
    const QString quote
        = s.quote(Json { { "currency", "USD" },
                      { "line_items", Json::array({ base, wall, crown, top, hinges, install }) } },
            token);
    if (s.quoteAction(quote, "mark-accepted", Json::object(), token).status != 200)
        throw std::runtime_error("quote not accepted");
    return idOf(s.backend.json("POST", u"/orders/from-quote/"_s + quote,
        Json { { "payment_terms", "net_30" }, { "deposit_required", false } }, token));
}

// The mail files of the outbox of `s` sent to `address`, as a mail program reads them.
std::vector<Json> mailFilesTo(SalesShop &s, const std::string &address)
{
    // Complements loggedMailsTo: the log tells what was recorded, these files what was really
    // written out, attachments included.
    std::vector<Json> read;
    const QDir outbox(s.backend.dataFolder() + u"/outbox"_s);
    for (const QString &file : outbox.entryList({ u"*.eml"_s }, QDir::Files, QDir::Name)) {
        const testsupport::ProgramRun run = testsupport::readMailFile(outbox.filePath(file));
        // With exceptions turned off, output that is not JSON gives a discarded value; is_object()
        // is then false and the file is skipped.
        const Json parsed = Json::parse(run.out.toStdString(), nullptr, false);
        // Searched within "to" rather than compared, since a recipient header may hold more than
        // the bare address.
        if (parsed.is_object()
            && parsed.value("to", std::string()).find(address) != std::string::npos)
            read.push_back(parsed);
    }
    return read;
}

// Placing the order with its purchase order's PDF mails the distributor once: every line of the
// order in the mail, and the very PDF the page sent attached. An order without that address
// sends nothing.
TEST(ManufacturerOrder, MarkedOrderedMailsEveryLineAndThePurchaseOrderToTheDistributorOnce)
{
    SalesShop &s = shop();
    const QString order = kitchenOrder(s, s.ann);
    const std::string maker = made("/catalog/manufacturers", Json { { "name", "Elm Cabinets" } });
    // The address is saved in a request of its own, to show that naming a distributor does not yet
    // mail it.
    ASSERT_EQ(patch(order,
                  Json { { "manufacturer_id", maker }, { "supplier_email", "orders@elm.example" } })
                  .status,
        200);
    EXPECT_TRUE(loggedMailsTo("orders@elm.example").empty())
        << "nothing goes out before it is placed";
    const QByteArray purchaseOrder
        = testsupport::textPdf({ u"PURCHASE ORDER"_s, u"PO-88"_s, u"Crown molding 22 lin ft"_s });
    // The PDF travels as a file part, so this change is a form whose `_method` field says PATCH.
    const Reply placed = s.backend.form(fulfillmentPath(order),
        { { u"_method"_s, u"PATCH"_s }, { u"order_status"_s, u"ordered"_s },
            { u"dealer_po"_s, u"PO-88"_s } },
        { { u"purchase_order"_s, u"PO-88.pdf"_s, "application/pdf", purchaseOrder } }, s.ann);
    ASSERT_EQ(placed.status, 200) << placed.bytes.toStdString();
    EXPECT_EQ(placed.data()["order"]["dealer_po"], "PO-88");
    // Marks it ordered once more without a file; the single mail counted below shows that this
    // repeat sends nothing.
    ASSERT_EQ(patch(order, Json { { "order_status", "ordered" } }).status, 200);

    const std::vector<Json> mails = loggedMailsTo("orders@elm.example");
    ASSERT_EQ(mails.size(), 1u);
    // The number came in the same form as the status, so it has to be applied before the mail is
    // written.
    EXPECT_EQ(mails[0]["subject"], "Purchase order PO-88 from Oak");
    const std::string body = mails[0].value("body_html", std::string());
    // Checked as separate pieces, so the markup around them may change; the whole body is printed
    // when one is absent.
    for (const char *expected : { "The purchase order is attached.", "2 x B24 - Base cabinet B24",
             "3 x W3030 - Wall cabinet W3030", "Total: 5 boxes",
             "Ordered by the unit:", "22 lin ft - Crown molding", "42.75 sq ft - Quartz top",
             "30 pieces - Soft-close hinge",
             "Left off this order:", "Installation (work, not goods)" })
        EXPECT_NE(body.find(expected), std::string::npos) << expected << "\n" << body;
    // First the log's account of the attachment, then the mail file: both must give the size of
    // the bytes that were uploaded.
    const Json attachments = mails[0]["metadata"].value("attachments", Json::array());
    ASSERT_EQ(attachments.size(), 1u) << mails[0].dump();
    EXPECT_EQ(attachments[0]["file_name"], "PO-88.pdf");
    EXPECT_EQ(attachments[0]["size"], purchaseOrder.size());
    const std::vector<Json> files = mailFilesTo(s, "orders@elm.example");
    ASSERT_EQ(files.size(), 1u);
    ASSERT_EQ(files[0]["attachments"].size(), 1u) << files[0].dump();
    EXPECT_EQ(files[0]["attachments"][0]["size"], purchaseOrder.size());
    // Equal size would not prove equal content, so a line of the PDF's text is looked for too.
    EXPECT_NE(files[0]["attachments"][0].value("text", std::string()).find("Crown molding 22"),
        std::string::npos);

    const QString unaddressed = orderWithBoxes({ { "B24", "Base 24", 1, nullptr, nullptr } });
    // Without an address there is nothing to filter by, so the size of the whole log is compared
    // before and after.
    const std::size_t before
        = shop().backend.get(u"/email-logs?all=true"_s, shop().ann).data().size();
    ASSERT_EQ(patch(unaddressed, Json { { "order_status", "ordered" } }).status, 200);
    EXPECT_EQ(shop().backend.get(u"/email-logs?all=true"_s, shop().ann).data().size(), before);
}

// Placed as JSON, without a purchase order of the page's, the mail still lists every line and
// carries no PDF it would have to make up.
TEST(ManufacturerOrder, PlacedWithoutAPurchaseOrderMailsTheLinesAlone)
{
    SalesShop &s = shop();
    const QString order = kitchenOrder(s, s.ann);
    // Status, number and address arrive together, so the address must already count for the mail
    // this very request sends.
    ASSERT_EQ(patch(order,
                  Json { { "order_status", "ordered" }, { "dealer_po", "PO-91" },
                      { "supplier_email", "orders@birch.example" } })
                  .status,
        200);
    const std::vector<Json> mails = loggedMailsTo("orders@birch.example");
    ASSERT_EQ(mails.size(), 1u);
    const std::string body = mails[0].value("body_html", std::string());
    // The sentence about the attachment has to go along with the attachment, or the mail would
    // promise a file it lacks.
    EXPECT_EQ(body.find("attached"), std::string::npos) << body;
    EXPECT_NE(body.find("42.75 sq ft - Quartz top"), std::string::npos) << body;
    // A log entry without the "attachments" key counts as having none.
    EXPECT_TRUE(mails[0]["metadata"].value("attachments", Json::array()).empty());
    const std::vector<Json> files = mailFilesTo(s, "orders@birch.example");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files[0]["attachments"].empty()) << files[0].dump();
}

// A placing form that brings what the order does not take is refused whole: the order stays
// unplaced and nothing is mailed.
TEST(ManufacturerOrder, APlacingFormWithAnythingButItsPurchaseOrderIsRefused)
{
    SalesShop &s = shop();
    const QByteArray pdf = testsupport::textPdf({ u"PO"_s });
    // Each case differs from a valid form in one respect and names the field to blame. "noPdf" has
    // the right part name, file name and media type but the bytes "<html>", so the content itself
    // is examined. Two files under purchase_order are refused as well, rather than one being
    // picked.
    const struct {
        const char *name;
        QList<std::pair<QString, QString>> fields;
        QList<backendtest::FilePart> files;
        const char *field;
    } cases[] = {
        { "noPdf", { { u"order_status"_s, u"ordered"_s } },
            { { u"purchase_order"_s, u"po.pdf"_s, "application/pdf", "<html>" } },
            "purchase_order" },
        { "otherFile", { { u"order_status"_s, u"ordered"_s } },
            { { u"drawing"_s, u"plan.pdf"_s, "application/pdf", pdf } }, "drawing" },
        { "twoPdfs", { { u"order_status"_s, u"ordered"_s } },
            { { u"purchase_order"_s, u"a.pdf"_s, "application/pdf", pdf },
                { u"purchase_order"_s, u"b.pdf"_s, "application/pdf", pdf } },
            "purchase_order" },
        { "undeclaredMember", { { u"order_status"_s, u"ordered"_s }, { u"sent_at"_s, u"x"_s } },
            { { u"purchase_order"_s, u"po.pdf"_s, "application/pdf", pdf } }, "sent_at" },
        { "blankStatus", { { u"order_status"_s, u""_s } },
            { { u"purchase_order"_s, u"po.pdf"_s, "application/pdf", pdf } }, "order_status" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString order = orderWithBoxes({ { "B24", "Base 24", 1, nullptr, nullptr } });
        // The address is needed for the check after the loop: without it no mail could go out in
        // any case, and an empty log would prove nothing.
        ASSERT_EQ(patch(order, Json { { "supplier_email", "orders@ash.example" } }).status, 200);
        // The method field comes first, then the case's own fields; `fields` is made anew for each
        // case so that nothing carries over.
        QList<std::pair<QString, QString>> fields { { u"_method"_s, u"PATCH"_s } };
        fields += c.fields;
        const Reply refused = s.backend.form(fulfillmentPath(order), fields, c.files, s.ann);
        EXPECT_EQ(refused.status, 422) << refused.bytes.toStdString();
        EXPECT_TRUE(refused.json["errors"].contains(c.field)) << refused.bytes.toStdString();
        // sent_at is the mark of a placed order, so its absence shows that the refused form did
        // not place it.
        EXPECT_FALSE(manufacturerOrder(order).contains("sent_at"));
    }
    // All cases use the same address, so this one look at the log covers them together.
    EXPECT_TRUE(loggedMailsTo("orders@ash.example").empty());
}

// A Brazilian shop that measures in metres writes to its maker in Portuguese, its runs in metres
// and its areas in square metres, as its order page shows them.
TEST(ManufacturerOrder, APortugueseMetricShopsMailIsInItsLanguageAndUnits)
{
    // A shop of its own, because the language and units set below would change the mails of every
    // later test in the shared one.
    SalesShop own;
    // The language is set on the company, the unit of measure in Ann's own settings; both must be
    // in place before the order is marked ordered, as the mail goes out then.
    ASSERT_EQ(own.backend
                  .json("PUT", u"/companies/"_s + own.companyOf(own.ann),
                      Json { { "locale", "pt-BR" } }, own.ann)
                  .status,
        200);
    ASSERT_EQ(
        own.backend
            .json("PUT", u"/auth/settings"_s, Json { { "measurement_unit", "metric" } }, own.ann)
            .status,
        200);
    const QString order = kitchenOrder(own, own.ann);
    const Reply placed = own.backend.form(fulfillmentPath(order),
        { { u"_method"_s, u"PATCH"_s }, { u"order_status"_s, u"ordered"_s },
            { u"supplier_email"_s, u"pedidos@ipe.example"_s } },
        { { u"purchase_order"_s, u"PO.pdf"_s, "application/pdf",
            testsupport::textPdf({ u"PEDIDO DE COMPRA"_s }) } },
        own.ann);
    ASSERT_EQ(placed.status, 200) << placed.bytes.toStdString();
    const std::vector<Json> files = mailFilesTo(own, "pedidos@ipe.example");
    ASSERT_EQ(files.size(), 1u);
    const std::string html = files[0].value("html", std::string());
    // The quantities are converted and rounded to two places with a decimal comma: 22 ft x 0.3048
    // = 6.7056, shown as 6,71 m, and 42.75 sq ft x 0.092903 = 3.9716, shown as 3,97 m². The names
    // of the lines stay as they were typed.
    for (const char *expected : { "O pedido de compra segue anexo.", "2 x B24", "Total: 5 módulos",
             "Pedido pela unidade:", "6,71 m - Crown molding", "3,97 m² - Quartz top",
             "30 peças - Soft-close hinge",
             "Fora deste pedido:", "Installation (serviço, não mercadoria)" })
        EXPECT_NE(html.find(expected), std::string::npos) << expected << "\n" << html;
    // Catches a mail that is translated in part, which the phrases above would not show.
    for (const char *english : { "lin ft", "sq ft", "Ordered by", "Please" })
        EXPECT_EQ(html.find(english), std::string::npos) << english;
}

// A size of a ready line carries no description of its own: the manufacturer reads its kind and
// width, the line and the line's door style.
TEST(ManufacturerOrder, ABoxWithoutADescriptionIsDescribedByItsSizeAndLine)
{
    SalesShop &s = shop();
    // Built step by step instead of by orderWithBoxes, which sends a description with every item.
    const std::string maker
        = made("/catalog/manufacturers", Json { { "name", "Northfield Cabinetry" } });
    const std::string line = made("/catalog/lines",
        Json {
            { "name", "Shaker White" }, { "door_style", "Shaker" }, { "manufacturer_id", maker } });
    const std::string item = made("/catalog/items",
        Json { { "line_id", line }, { "sku", "B24" }, { "kind", "base" }, { "width_in", 24 },
            { "list_price", 206.67 } });
    const QString quote = s.quote(Json::object());
    ASSERT_EQ(s.backend
                  .json("PUT", u"/quotes/"_s + quote + u"/catalog-pricing"_s,
                      Json { { "items",
                          Json::array({ Json { { "catalog_item_id", item }, { "qty", 2 } } }) } },
                      s.ann)
                  .status,
        200);
    ASSERT_EQ(s.quoteAction(quote, "mark-accepted").status, 200);
    const QString order = idOf(s.backend.json(
        "POST", u"/orders/from-quote/"_s + quote, Json { { "payment_terms", "net_30" } }, s.ann));
    const Json boxes = s.backend.get(fulfillmentPath(order), s.ann).data()["boxes"];
    ASSERT_EQ(boxes.size(), 1u) << boxes.dump();
    // Joined from the kind "base", the width 24, the line's name and its door style, in that
    // order.
    EXPECT_EQ(boxes[0]["description"], "Base 24 in, Shaker White, Shaker");
}

TEST(ManufacturerOrder, IsNotChangedThroughTheOrdersOwnPath)
{
    SalesShop &s = shop();
    const QString order = orderWithBoxes({ { "B24", "Base 24", 1, nullptr, nullptr } });
    // An allowed field goes along with the nested fulfillment, so the request is refused for that
    // member and not for being empty.
    const Reply refused = s.backend.json("PATCH", u"/orders/"_s + order,
        Json { { "notes", "Rush" },
            { "fulfillment", { { "sent_at", "2020-01-01" }, { "order_status", "bogus" } } } },
        s.ann);
    ASSERT_EQ(refused.status, 422) << refused.bytes.toStdString();
    EXPECT_TRUE(refused.json["errors"].contains("fulfillment")) << refused.bytes.toStdString();
    const Json after = manufacturerOrder(order);
    EXPECT_FALSE(after.contains("sent_at"));
    // "ordered" is what an order shows before anyone touches it, so this says that "bogus" was not
    // stored, not that the order was placed.
    EXPECT_EQ(after["order_status"], "ordered");
}

// Bob gets the same 404 as for an order that does not exist, for the change and for the three
// export files alike.
TEST(ManufacturerOrder, AnotherCompanysOrderIsAbsentOnEveryPath)
{
    SalesShop &s = shop();
    const QString order = orderWithBoxes({ { "B24", "Base 24", 1, nullptr, nullptr } });
    EXPECT_EQ(patch(order, Json { { "dealer_po", "X" } }, s.bob).status, 404);
    for (const char *file : { "/export.csv", "/export.tsv", "/export.txt" })
        EXPECT_EQ(
            s.backend.get(fulfillmentPath(order, QString::fromLatin1(file)), s.bob).status, 404)
            << file;
    // Read as Ann, whose view would show the "X" had Bob's change been stored.
    EXPECT_FALSE(manufacturerOrder(order).contains("dealer_po"));
}

// The path exists, so a method it does not take gives 405; a file format it does not offer gives
// 404.
TEST(ManufacturerOrder, OtherMethodsAndFilesAreRefused)
{
    SalesShop &s = shop();
    const QString order = orderWithBoxes({ { "B24", "Base 24", 1, nullptr, nullptr } });
    EXPECT_EQ(s.backend.json("PUT", fulfillmentPath(order), Json::object(), s.ann).status, 405);
    EXPECT_EQ(s.backend.send("DELETE", fulfillmentPath(order), {}, s.ann).status, 405);
    EXPECT_EQ(s.backend.get(fulfillmentPath(order, u"/export.pdf"_s), s.ann).status, 404);
}

// The export files as a spreadsheet program reads them: Python's csv module in the dialect of
// each file gives back every box as it was typed.
TEST(BoxListFiles, ReadBackByPythonsCsvModuleGiveTheBoxes)
{
    SalesShop &s = shop();
    // Each box tests a different hazard: commas and quotes; a SKU that is a formula, with tabs
    // inside the text; a line break inside a cell; and a tab or carriage return in front of the
    // dangerous sign.
    const QString order = orderWithBoxes({ { "B24", "Base, 24 \"deep\"", 2, "L", "Glass door" },
        { "=HYPERLINK(\"x\")", "+1 wall\twith\ttabs", 1, nullptr, nullptr },
        { "W3030", "-wide\nwall", 3, "R", "@sum" },
        { "\t=HYPERLINK(\"y\")", "\r+1 wall", 1, "\tL", "\rGlass door" } });
    const testsupport::TemporaryDataFolder folder;
    // newline='' hands the line breaks inside cells to the csv module unchanged; otherwise Python
    // would turn the "\r" of the last box into "\n" and the rows would not match.
    const QString script = folder.write(u"read.py"_s,
        "import csv, json, sys\n"
        "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
        "    print(json.dumps(list(csv.reader(f, dialect=sys.argv[2]))))\n");
    // The csv module returns text for each cell, so line numbers and quantities are expected as
    // "1" or "2", not as numbers.
    const Json header = Json::array(
        { "Line", "SKU", "Description", "Qty", "Hinge", "Modifications", "Unit", "Note" });
    struct Expected {
        const char *format;
        const char *dialect;
        Json rows;
    };
    // A cell that begins with =, +, - or @, or with a tab or carriage return, gets an apostrophe
    // in front so that a spreadsheet takes it as text. The csv file keeps tabs and breaks inside
    // cells; the tsv file makes them spaces, so "\tL" becomes "'\tL" in one and "' L" in the
    // other.
    const Expected cases[] = {
        { "csv", "excel",
            Json::array(
                { header, { "1", "B24", "Base, 24 \"deep\"", "2", "L", "Glass door", "", "" },
                    { "2", "'=HYPERLINK(\"x\")", "'+1 wall\twith\ttabs", "1", "", "", "", "" },
                    { "3", "W3030", "'-wide\nwall", "3", "R", "'@sum", "", "" },
                    { "4", "'\t=HYPERLINK(\"y\")", "'\r+1 wall", "1", "'\tL", "'\rGlass door", "",
                        "" } }) },
        { "tsv", "excel-tab",
            Json::array(
                { header, { "1", "B24", "Base, 24 \"deep\"", "2", "L", "Glass door", "", "" },
                    { "2", "'=HYPERLINK(\"x\")", "'+1 wall with tabs", "1", "", "", "", "" },
                    { "3", "W3030", "'-wide wall", "3", "R", "'@sum", "", "" },
                    { "4", "' =HYPERLINK(\"y\")", "' +1 wall", "1", "' L", "' Glass door", "",
                        "" } }) },
    };
    for (const Expected &c : cases) {
        const Reply file = s.backend.get(
            fulfillmentPath(order, u"/export."_s + QString::fromLatin1(c.format)), s.ann);
        ASSERT_EQ(file.status, 200) << c.format;
        const QString path = folder.write(u"boxes."_s + QString::fromLatin1(c.format), file.bytes);
        const testsupport::ProgramRun read = testsupport::runProgram(
            u"python3"_s, { script, path, QString::fromLatin1(c.dialect) });
        // A failed script is reported with its error output here, before its output is parsed as
        // JSON.
        ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
        // The whole table is compared, so an extra or missing row fails as well as a changed cell.
        EXPECT_EQ(Json::parse(read.out.toStdString()), c.rows) << c.format;
    }
}

// The files list every line the purchase order does: after the boxes, what is ordered by its
// unit, at its quantity and unit, and what is left off the order, with why.
TEST(BoxListFiles, ListTheLinesBesideTheBoxesAsThePurchaseOrderDoes)
{
    SalesShop &s = shop();
    const QString order = kitchenOrder(s, s.ann);
    const testsupport::TemporaryDataFolder folder;
    // [3:] drops the header and the rows of the two cabinets, which leaves the lines beside the
    // boxes.
    const QString script = folder.write(u"read.py"_s,
        "import csv, json, sys\n"
        "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
        "    print(json.dumps(list(csv.reader(f, dialect=sys.argv[2]))[3:]))\n");
    // Numbering goes on from the boxes, so the first of these is 3. Installation has neither
    // quantity nor unit, as it is not ordered, and gives its reason in the Note column.
    const Json beside = Json::array({ { "3", "", "Crown molding", "22", "", "", "lin ft", "" },
        { "4", "", "Quartz top", "42.75", "", "", "sq ft", "" },
        { "5", "", "Soft-close hinge", "30", "", "", "pieces", "" },
        { "6", "", "Installation", "", "", "", "", "work, not goods" } });
    for (const auto &[format, dialect] : { std::pair { "csv", "excel" }, { "tsv", "excel-tab" } }) {
        const Reply file = s.backend.get(
            fulfillmentPath(order, u"/export."_s + QString::fromLatin1(format)), s.ann);
        ASSERT_EQ(file.status, 200) << format;
        const QString path = folder.write(u"lines."_s + QString::fromLatin1(format), file.bytes);
        const testsupport::ProgramRun read
            = testsupport::runProgram(u"python3"_s, { script, path, QString::fromLatin1(dialect) });
        ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
        EXPECT_EQ(Json::parse(read.out.toStdString()), beside) << format;
    }
    const Reply text = s.backend.get(fulfillmentPath(order, u"/export.txt"_s), s.ann);
    ASSERT_EQ(text.status, 200);
    // The text file is held to the same wording as the distributor's mail, so a change of phrase
    // in one has to be made in both.
    for (const char *expected : { "2 x B24 - Base cabinet B24", "Total: 5 boxes",
             "Ordered by the unit:", "22 lin ft - Crown molding", "42.75 sq ft - Quartz top",
             "30 pieces - Soft-close hinge",
             "Left off this order:", "Installation (work, not goods)" })
        EXPECT_TRUE(text.bytes.contains(expected)) << expected << "\n" << text.bytes.toStdString();
}

// Compared byte for byte, final newline included. The break in "Wall\n30" becomes a space to keep
// one line per box, a box without hinge or modification leaves out their separators, and 2 + 3
// gives the total. With boxes alone, no heading for other lines appears.
TEST(BoxListFiles, TheTextListHasALinePerBoxAndTheTotal)
{
    SalesShop &s = shop();
    const QString order = orderWithBoxes({ { "B24", "Base 24", 2, "L", "Glass door" },
        { "W3030", "Wall\n30", 3, nullptr, nullptr } });
    const Reply file = s.backend.get(fulfillmentPath(order, u"/export.txt"_s), s.ann);
    ASSERT_EQ(file.status, 200);
    EXPECT_EQ(file.bytes,
        "2 x B24 - Base 24 - Hinge L - Glass door\n3 x W3030 - Wall 30\nTotal: 5 boxes\n");
}

// Both orders are given a status of their own, so the summary shows by its values as well as by
// its id which order it was taken from.
TEST(ProjectsFulfillment, GivesEachProjectItsLatestManufacturerOrder)
{
    SalesShop &s = shop();
    const QString project = s.project();
    const QString older = orderWithBoxes({ { "B24", "Base 24", 1, nullptr, nullptr } }, project);
    // A second order of the same project, made later.
    const QString newer = idOf(s.backend.json("POST", u"/orders"_s,
        Json { { "project_id", project.toStdString() }, { "name", "Second order" } }, s.ann));
    ASSERT_EQ(patch(older, Json { { "order_status", "delivered" } }).status, 200);
    ASSERT_EQ(
        patch(newer, Json { { "order_status", "in_transit" }, { "eta", "2027-03-01" } }).status,
        200);
    // The answer is an object keyed by project id, so one request covers all of the company's
    // projects.
    const Json summary
        = s.backend.get(u"/fulfillment/projects"_s, s.ann).data()[project.toStdString()];
    EXPECT_EQ(summary["order_id"], newer.toStdString());
    EXPECT_EQ(summary["order_status"], "in_transit");
    EXPECT_EQ(summary["eta"], "2027-03-01");
    // A project without claims reports 0 rather than leaving the key out.
    EXPECT_EQ(summary["open_claims"], 0);
    // Bob's summary is asked for with his own token and must not hold the key of Ann's project.
    EXPECT_FALSE(
        s.backend.get(u"/fulfillment/projects"_s, s.bob).data().contains(project.toStdString()));
}

} // namespace
