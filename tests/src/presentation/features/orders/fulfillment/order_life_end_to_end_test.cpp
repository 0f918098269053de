// An order's life against the backend stand-in, with the mouse: a kitchen's boxes put together
// on the catalog quote page (three left-hinged B24, a right-hinged pair of them, three walls and
// a crown molding the line has no price for), the quote accepted and ordered from its page; the
// purchase order, the order's pages, the order's and its invoice's lines and the stand-in's boxes
// agree box by box; pricing the ordered quote again is refused; two trucks deliver it, with a
// claim for each problem line of the first.

#include "../../catalog_quote/screens/catalog_quote_fixture.h"
#include "delivery_check_steps.h"

#include "presentation/common/catalog/sku_tag.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/features/orders/fulfillment/claim_screen.h"

#include "support/outside_program.h"
#include "support/shown_child.h"
#include "support/temporary_data_folder.h"
#include "support/when_shown.h"

#include "http/request_options.h"
#include "ui/popup_menu.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace orderlifeendtoendtest {

using deliverychecksteps::mailTheClaims;
using deliverychecksteps::segment;
using deliverychecksteps::signThePad;
using layouteditorfixture::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

/// A box of the order as every view of it should name it.
struct Box {
    const char *sku;
    const char *description; // as the purchase order reads it
    std::optional<QString> hinge;
    int qty;
    double unitPrice;
};

class OrderLifeEndToEnd : public catalogquotefixture::CatalogQuoteScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CatalogQuoteScreenTest::SetUp());
        // An order is made for the project's client.
        const QString client = postedId(
            u"/clients"_s, Json { { "name", "Dana Miller" }, { "email", "dana@example.com" } });
        awaitTask(api()->put(
            u"/projects/"_s + projectId, Json { { "client_id", client.toStdString() } }));
        // The company sells at 1.5 times a cost of 0.47 of the list: a B24 listed at 240.00
        // sells at 169.20, a W3030 listed at 150.00 at 105.75.
        awaitTask(api()->put(u"/catalog/multipliers"_s,
            Json { { "manufacturer_id", nullptr }, { "line_id", nullptr },
                { "cost_multiplier", 0.47 }, { "sell_markup", 1.5 } }));
        container.overrideWithValue(fileCopiesFolderProvider, copies.path());
        container.overrideWithValue(fileSaveChooserProvider,
            FileDownloadHelper::SaveLocationChooser([this](const QString &name) {
                return std::optional<QString>(saved.filePath(name));
            }));
    }

    /// What the stand-in holds at `path` now.
    Json read(const QString &path)
    {
        return awaitTask(api()->get(path, {}, http::RequestOptions {})).data["data"];
    }

    /// Adds the box of the search row's button `button` and raises it to `qty` with its row's +.
    void addBox(CatalogQuoteScreen *page, const QString &sku, const QString &button, int qty)
    {
        find<ui::TextField>("catalog-quote-sku-field")->lineEdit()->clear();
        ASSERT_NO_FATAL_FAILURE(search(sku));
        const qsizetype row = page->draft().items().size();
        ASSERT_NO_FATAL_FAILURE(click(u"catalog-quote-add-"_s + button));
        ASSERT_TRUE(waitUntil([&] { return page->draft().items().size() == row + 1; }));
        for (int count = 2; count <= qty; ++count) {
            ASSERT_NO_FATAL_FAILURE(
                clickIn(u"catalog-quote-item-"_s + QString::number(row), u"catalog-quote-more"_s));
            ASSERT_TRUE(waitUntil([&] { return page->draft().items()[row].qty == count; }));
        }
    }

    void typeInto(const char *name, const QString &text)
    {
        QLineEdit *edit = find<ui::TextField>(name)->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QString shownText(const char *name) const
    {
        auto *label = testsupport::shownChild<QLabel>(*window, QString::fromLatin1(name));
        return label ? label->text() : QString();
    }

    /// Chooses `value` in the popup menu the next click opens.
    static void chooseInNextMenu(const QString &value)
    {
        testsupport::whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->data().toString() == value)
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
    }

    QByteArray savedFile(const QString &name) const
    {
        QFile file(saved.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    testsupport::TemporaryDataFolder copies;
    testsupport::TemporaryDataFolder saved;
};

QString dollars(double amount)
{
    return u"$"_s + QLocale(QLocale::English, QLocale::UnitedStates).toString(amount, 'f', 2);
}

TEST_F(OrderLifeEndToEnd, TheBoxesQuotedAreOrderedBilledPrintedAndDeliveredAsOneList)
{
    const Box boxes[] = { { "B24", "Base 24 in, Standard US sizes", u"L"_s, 3, 169.20 },
        { "B24", "Base 24 in, Standard US sizes", u"R"_s, 2, 169.20 },
        { "W3030", "Wall 30 in, Standard US sizes", std::nullopt, 3, 105.75 },
        { "CM8", "Molding 96 in, Standard US sizes", std::nullopt, 1, 0 } };

    // The quote: the boxes, a discount of 5 % and a tax of 8.25 %, saved into the project.
    CatalogQuoteScreen *page = openQuote(u"projectId="_s + projectId);
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(addBox(page, u"B24"_s, u"B24-L"_s, 3));
    ASSERT_NO_FATAL_FAILURE(addBox(page, u"B24"_s, u"B24-R"_s, 2));
    ASSERT_NO_FATAL_FAILURE(addBox(page, u"W3030"_s, u"W3030"_s, 3));
    ASSERT_NO_FATAL_FAILURE(addBox(page, u"CM8"_s, u"CM8"_s, 1));
    typeInto("discount", u"5"_s);
    typeInto("tax", u"8.25"_s);
    ASSERT_TRUE(waitUntil([&] {
        return page->pricing() && page->pricing()->tax > 0 && page->pricing()->discountAmount > 0;
    }));
    ASSERT_NO_FATAL_FAILURE(click(u"catalogQuoteSave"_s));
    ASSERT_TRUE(waitUntil([&] { return location().startsWith(u"/quotes/detail/"_s); }))
        << notice().toStdString();
    const QString quoteId = location().mid(QString(u"/quotes/detail/"_s).size());

    // The client's acceptance recorded on the quote's page, and the order made there.
    ASSERT_NO_FATAL_FAILURE(click(u"quoteAction_markAccepted"_s));
    ASSERT_NO_FATAL_FAILURE(click(u"markAcceptedConfirm"_s));
    ASSERT_NO_FATAL_FAILURE(click(u"confirmationConfirm"_s));
    ASSERT_NO_FATAL_FAILURE(click(u"createOrderConfirm"_s));
    ASSERT_TRUE(waitUntil([&] { return location().startsWith(u"/orders/detail/"_s); }))
        << notice().toStdString();
    const QString orderId = location().mid(QString(u"/orders/detail/"_s).size());

    // What the stand-in holds: the quote's lines, the order's, its invoice's and its boxes.
    const Json quote = read(u"/quotes/"_s + quoteId);
    const Json order = read(u"/orders/"_s + orderId);
    const Json ordered = read(u"/orders/"_s + orderId + u"/fulfillment"_s)["boxes"];
    ASSERT_EQ(order["invoices"].size(), 1u) << order.dump();
    const Json invoice = read(
        u"/invoices/"_s + QString::fromStdString(order["invoices"][0]["id"].get<std::string>()));
    ASSERT_EQ(ordered.size(), std::size(boxes)) << ordered.dump();
    ASSERT_EQ(order["line_items"].size(), std::size(boxes)) << order.dump();
    ASSERT_EQ(invoice["line_items"].size(), std::size(boxes)) << invoice.dump();
    // The order holds the quote's lines, each also under an invoice line's names.
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        Json line = order["line_items"][i];
        EXPECT_EQ(line["description"], quote["line_items"][i]["name"]) << i;
        EXPECT_EQ(line["quantity"], quote["line_items"][i]["qty"]) << i;
        line.erase("description");
        line.erase("quantity");
        EXPECT_EQ(line, quote["line_items"][i]) << i;
    }
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        const Box &box = boxes[i];
        const double total = box.qty * box.unitPrice;
        const Json &stored = ordered[i];
        EXPECT_EQ(stored["sku"], box.sku) << i;
        EXPECT_EQ(stored["hinge"], box.hinge ? Json(box.hinge->toStdString()) : Json()) << i;
        EXPECT_EQ(stored["qty"], box.qty) << i;
        EXPECT_DOUBLE_EQ(stored["unit_price"].get<double>(), box.unitPrice) << i;
        const Json &line = order["line_items"][i];
        EXPECT_EQ(line["sku"], box.sku) << i;
        EXPECT_EQ(line["qty"], box.qty) << i;
        EXPECT_DOUBLE_EQ(line["unit_price"].get<double>(), box.unitPrice) << i;
        EXPECT_DOUBLE_EQ(line["total"].get<double>(), total) << i;
        EXPECT_EQ(line.value("unpriced", false), box.unitPrice == 0) << i;
        const Json &billed = invoice["line_items"][i];
        EXPECT_EQ(billed["description"], box.sku) << i;
        EXPECT_EQ(billed["quantity"], box.qty) << i;
        EXPECT_DOUBLE_EQ(billed["unit_price"].get<double>(), box.unitPrice) << i;
        EXPECT_DOUBLE_EQ(billed["total"].get<double>(), total) << i;
    }
    // 5 % off 1,163.25 of boxes, taxed after the discount.
    EXPECT_DOUBLE_EQ(invoice["subtotal"].get<double>(), 1163.25);
    for (const char *figure : { "discount_amount", "tax", "total" }) {
        EXPECT_EQ(order[figure], quote[figure]) << figure;
        EXPECT_EQ(invoice[figure], quote[figure]) << figure;
    }
    EXPECT_DOUBLE_EQ(quote["discount_amount"].get<double>(), 58.16);
    const double total = quote["total"].get<double>();

    // The order page reads them so: the subtotal less the discount and with the tax makes the
    // total, the quote's and the invoice's.
    ASSERT_TRUE(waitUntil([&] { return !shownText("orderTotal").isEmpty(); }));
    EXPECT_EQ(shownText("orderSubtotal"), dollars(1163.25));
    EXPECT_EQ(shownText("orderDiscount"), u"- "_s + dollars(58.16));
    EXPECT_EQ(shownText("orderTax"), dollars(quote["tax"].get<double>()));
    EXPECT_EQ(shownText("orderTotal"), dollars(total));
    EXPECT_EQ(shownText("orderSourceQuoteTotal"), dollars(total));
    ASSERT_TRUE(testsupport::shownChild<QWidget>(*window, u"orderInvoiceItem"_s));
    QStringList invoiceRow;
    for (QLabel *label :
        testsupport::shownChild<QWidget>(*window, u"orderInvoiceItem"_s)->findChildren<QLabel *>())
        invoiceRow << label->text();
    EXPECT_TRUE(invoiceRow.contains(dollars(total))) << invoiceRow.join(u" | "_s).toStdString();

    // The manufacturer order lists the same boxes, and is placed with the dealer's PO.
    ASSERT_NO_FATAL_FAILURE(click(u"manufacturerOrderCard"_s));
    ASSERT_TRUE(waitUntil([&] {
        return testsupport::shownChild<QWidget>(*window, u"manufacturerOrderMarkOrdered"_s);
    }));
    QList<QWidget *> rows;
    for (QWidget *row : window->findChildren<QWidget *>(u"manufacturerOrderBox"_s))
        if (row->isVisible())
            rows << row;
    ASSERT_EQ(rows.size(), qsizetype(std::size(boxes)));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Box &box = boxes[i];
        QStringList texts;
        for (QLabel *label : rows[i]->findChildren<QLabel *>())
            texts << label->text();
        EXPECT_EQ(rows[i]->findChild<SkuTag *>()->text(), QString::fromLatin1(box.sku)) << i;
        EXPECT_TRUE(texts.contains(u"× "_s + QString::number(box.qty))) << i;
        EXPECT_EQ(
            texts.contains(u"Hinge "_s + box.hinge.value_or(QString())), box.hinge.has_value())
            << texts.join(u" | "_s).toStdString();
    }
    QLineEdit *dealerPo = testsupport::shownChild<QWidget>(*window, u"manufacturerOrderDealerPo"_s)
                              ->findChild<QLineEdit *>();
    QTest::mouseClick(dealerPo, Qt::LeftButton);
    QTest::keyClicks(dealerPo, u"PO 4471"_s);
    ASSERT_NO_FATAL_FAILURE(click(u"manufacturerOrderMarkOrdered"_s));
    ASSERT_TRUE(waitUntil(
        [&] { return testsupport::shownChild<QWidget>(*window, u"manufacturerOrderStatuses"_s); }));

    // Its purchase order, read back from the PDF the app writes: a row of each box, described.
    chooseInNextMenu(u"pdf"_s);
    ASSERT_NO_FATAL_FAILURE(click(u"manufacturerOrderExport"_s));
    ASSERT_TRUE(waitUntil([&] { return !savedFile(u"PO-4471.pdf"_s).isEmpty(); }));
    const QString printed = testsupport::runProgram(
        u"pdftotext"_s, { u"-layout"_s, saved.filePath(u"PO-4471.pdf"_s), u"-"_s })
                                .out;
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        const Box &box = boxes[i];
        const QRegularExpression row(
            u"(?m)^\\s*%1\\s+%2\\s+%3\\s+%4%5\\s*$"_s.arg(i + 1)
                .arg(QString::fromLatin1(box.sku),
                    QRegularExpression::escape(QString::fromLatin1(box.description)))
                .arg(box.qty)
                .arg(box.hinge ? u"\\s+"_s + *box.hinge : QString()));
        EXPECT_TRUE(printed.contains(row)) << row.pattern().toStdString() << "\n"
                                           << printed.toStdString();
    }
    EXPECT_TRUE(printed.contains(u"Total: 9 boxes"_s)) << printed.toStdString();

    // Pricing the ordered quote again: its page no longer offers it, and the catalog quote page
    // opened on it is refused in the stand-in's words; the order keeps its boxes and lines.
    open(u"/quotes/detail/"_s + quoteId, QLocale(QLocale::English), QSize(1280, 900));
    QStringList offered;
    testsupport::whenShown<ui::PopupMenu>([&offered](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions())
            offered << action->data().toString();
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    ASSERT_NO_FATAL_FAILURE(click(u"quoteDetailMenu"_s));
    ASSERT_TRUE(waitUntil([&] { return !offered.isEmpty(); }));
    EXPECT_FALSE(offered.contains(u"catalog"_s)) << offered.join(u' ').toStdString();
    page = openQuote(u"quoteId="_s + quoteId);
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->draft().items().size() == 4 && page->pricing(); }));
    ASSERT_NO_FATAL_FAILURE(clickIn(u"catalog-quote-item-2"_s, u"catalog-quote-more"_s));
    ASSERT_TRUE(waitUntil([&] { return page->draft().items()[2].qty == 4; }));
    ASSERT_NO_FATAL_FAILURE(click(u"catalogQuoteSave"_s));
    ASSERT_TRUE(waitUntil([&] { return notice().contains(u"This quote has an order"_s); }))
        << notice().toStdString();
    EXPECT_EQ(read(u"/quotes/"_s + quoteId)["line_items"], quote["line_items"]);
    EXPECT_EQ(read(u"/orders/"_s + orderId)["line_items"], order["line_items"]);
    EXPECT_EQ(read(u"/orders/"_s + orderId + u"/fulfillment"_s)["boxes"], ordered);

    // The first truck: one of the three left B24 missing, the right pair damaged; the walls and
    // the molding come later.
    const QString fulfillmentPath = u"/orders/"_s + orderId + u"/fulfillment"_s;
    open(u"/orders/detail/"_s + orderId + u"/fulfillment"_s, QLocale(QLocale::English),
        QSize(1280, 1300));
    ASSERT_NO_FATAL_FAILURE(click(u"manufacturerOrderCheckDelivery"_s));
    ASSERT_TRUE(waitUntil([&] { return segment(*window, 3, "not_on_truck") != nullptr; }));
    EXPECT_EQ(find<QLabel>("deliveryCheckSummary")->text(), u"PO 4471 · 9 boxes"_s);
    QTest::mouseClick(segment(*window, 0, "missing"), Qt::LeftButton);
    // Of the three, one is missing.
    for (const QString &affected : { u"2"_s, u"1"_s }) {
        ASSERT_NO_FATAL_FAILURE(clickIn(u"deliveryCheckBox_0"_s, u"deliveryCheckMinus"_s));
        ASSERT_TRUE(waitUntil([&] {
            return window->findChild<QWidget *>(u"deliveryCheckBox_0"_s)
                       ->findChild<QLabel *>(u"deliveryCheckAffected"_s)
                       ->text()
                == affected;
        }));
    }
    QTest::mouseClick(segment(*window, 1, "damaged"), Qt::LeftButton);
    QTest::mouseClick(segment(*window, 2, "not_on_truck"), Qt::LeftButton);
    QTest::mouseClick(segment(*window, 3, "not_on_truck"), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(signThePad(*window));
    clickWhenEnabled("deliveryCheckSave");
    ASSERT_TRUE(waitUntil([this] { return window->findChild<ClaimScreen *>() != nullptr; }))
        << notice().toStdString();
    EXPECT_NE(read(fulfillmentPath)["order"]["order_status"], "delivered");

    // A claim for each problem line, sent in one e-mail.
    ASSERT_TRUE(waitUntil([this] { return window->findChild<QWidget *>(u"claimPrepare"_s); }));
    EXPECT_EQ(window->findChildren<QWidget *>(u"claimItem"_s).size(), 2);
    ASSERT_NO_FATAL_FAILURE(mailTheClaims(*window, u"claims@oakworks.test"_s));
    ASSERT_TRUE(waitUntil([&] {
        const Json claims = read(fulfillmentPath)["claims"];
        return claims.size() == 2 && claims[0]["status"] == "submitted"
            && claims[1]["status"] == "submitted";
    })) << notice().toStdString();
    const Json claims = read(fulfillmentPath)["claims"];
    EXPECT_EQ(claims[0]["box"], 0);
    EXPECT_EQ(claims[0]["kind"], "missing");
    EXPECT_EQ(claims[0]["qty"], 1);
    EXPECT_EQ(claims[1]["box"], 1);
    EXPECT_EQ(claims[1]["kind"], "damaged");
    EXPECT_EQ(claims[1]["qty"], 2);
    EXPECT_NE(read(fulfillmentPath)["order"]["order_status"], "delivered");

    // The second truck brings the rest, the walls, the molding and the base that was missing,
    // and only it delivers the order, which still has the boxes it was placed with.
    open(u"/orders/detail/"_s + orderId + u"/fulfillment"_s, QLocale(QLocale::English),
        QSize(1280, 1300));
    ASSERT_NO_FATAL_FAILURE(click(u"manufacturerOrderCheckDelivery"_s));
    ASSERT_TRUE(waitUntil([&] { return segment(*window, 3, "ok") != nullptr; }));
    EXPECT_TRUE(window->findChild<QWidget *>(u"deliveryCheckBox_0"_s));
    EXPECT_FALSE(window->findChild<QWidget *>(u"deliveryCheckBox_1"_s));
    EXPECT_EQ(find<QLabel>("deliveryCheckSummary")->text(), u"PO 4471 · 5 boxes"_s);
    QTest::mouseClick(segment(*window, 0, "ok"), Qt::LeftButton);
    QTest::mouseClick(segment(*window, 2, "ok"), Qt::LeftButton);
    QTest::mouseClick(segment(*window, 3, "ok"), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(signThePad(*window));
    clickWhenEnabled("deliveryCheckSave");
    ASSERT_TRUE(waitUntil([&] {
        return read(fulfillmentPath)["order"]["order_status"] == "delivered";
    })) << notice().toStdString();
    const Json delivered = read(fulfillmentPath);
    EXPECT_EQ(delivered["deliveries"].size(), 2u);
    EXPECT_EQ(delivered["claims"].size(), 2u);
    EXPECT_EQ(delivered["boxes"], ordered);
    EXPECT_EQ(read(u"/orders/"_s + orderId)["total"], order["total"]);
}

} // namespace orderlifeendtoendtest
