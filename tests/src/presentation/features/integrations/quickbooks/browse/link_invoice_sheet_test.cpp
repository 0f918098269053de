#include "browse_sheets_fixture.h"
#include "link_sheet_cases.h"

#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/integrations/quickbooks/browse/browse_values.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/invoice_order_match.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/link_invoice_sheet.h"

#include "ui/buttons/button.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace browsesheetstest {

class InvoiceLinkSheetTest : public BrowseSheetsTest {
protected:
    const Json invoice = Json::parse(
        R"({"id":"1045","docNumber":"INV-1045","customerName":"Harbor Cabinets","totalAmount":"1,234.50"})");
    const double total = browsevalues::amountOf(invoice["totalAmount"]).value_or(0);
    const QList<Order> orders
        = invoicematch::orderedForInvoice(shopOrders(), u"harbor cabinets"_s, total);

    InvoiceOrderChoice pick(const QList<Order> &offered)
    {
        return pickOrderForInvoice(
            container, host(), invoice, u"#INV-1045"_s, u"harbor cabinets"_s, total, offered);
    }
};

TEST_F(InvoiceLinkSheetTest, RowsCarryTheMatchBadgesAndTheLinkedOrdersChip)
{
    signInToShop();
    whenLinkSheetShown([](LinkSheet *sheet) {
        struct Expected {
            QString title;
            QStringList badges;
            QString subtitle;
            QString chip;
        };
        const QList<Expected> rows {
            { u"Harbor Cabinets LLC"_s, { u"Client match"_s, u"$ match"_s },
                u"#A-1203 • $1,234.50 • Partially Paid • Kitchen remodel"_s, QString() },
            { u"Harbor Cabinets"_s, { u"Client match"_s }, u"#A-1207 • $2,100.00 • Unpaid"_s,
                u"QB #131"_s },
            { u"A-1211"_s, { u"$ match"_s }, u"#A-1211 • $1,234.50 • Unpaid"_s, QString() },
            { u"Maple Street Kitchens"_s, { u"$ match"_s }, u"#A-1188 • $1,180.00 • Unpaid"_s,
                QString() },
            { u"Oak Hill"_s, {}, u"#A-1190 • $150.50 • Unpaid"_s, QString() },
            { u"Cedar Millwork"_s, {}, u"#A-1215 • $980.00 • Paid"_s, QString() },
        };
        ASSERT_EQ(sheet->shown().size(), rows.size());
        for (int row = 0; row < int(rows.size()); ++row) {
            const LinkRow shown = sheet->row(row);
            QStringList badges;
            for (const LinkRowBadge &badge : shown.badges)
                badges << badge.text;
            EXPECT_EQ(shown.title, rows.at(row).title);
            EXPECT_EQ(badges, rows.at(row).badges) << shown.title.toStdString();
            EXPECT_EQ(shown.subtitle, rows.at(row).subtitle);
            EXPECT_EQ(shown.chip, rows.at(row).chip);
            EXPECT_EQ(shown.enabled, rows.at(row).chip.isEmpty());
        }
        EXPECT_EQ(sheet->findChild<QLabel *>(u"linkOrderCustomer"_s)->text(), u"Harbor Cabinets"_s);
        EXPECT_EQ(sheet->findChild<QLabel *>(u"linkOrderInvoiceTotal"_s)->text(), u"$1,234.50"_s);
        emit sheet->closeRequested();
    });
    // An order whose own name came back empty.
    Order unnamed = numbered(order("o6", 980.00, u"Cedar Millwork"_s, u""_s), "A-1215");
    unnamed.paymentStatus = OrderPaymentStatus::Paid;
    const InvoiceOrderChoice choice = pick(orders + QList<Order> { unnamed });
    EXPECT_FALSE(choice.order || choice.createOrder);
}

TEST_F(InvoiceLinkSheetTest, SearchFindsNumbersAndTotalsAndALinkedOrderCannotBePicked)
{
    signInToShop();
    whenLinkSheetShown([](LinkSheet *sheet) {
        type(sheet, u"12"_s);
        EXPECT_EQ(shownTitles(sheet),
            (QStringList { u"Harbor Cabinets LLC"_s, u"Harbor Cabinets"_s, u"A-1211"_s }));
        clickRow(sheet, 1);
        EXPECT_TRUE(sheet->isVisible()) << "an order already linked was picked";
        clearSearch(sheet);
        type(sheet, u"50.5"_s);
        EXPECT_EQ(shownTitles(sheet), QStringList { u"Oak Hill"_s });
        clearSearch(sheet);
        type(sheet, u"KITCHEN"_s);
        EXPECT_EQ(shownTitles(sheet),
            (QStringList { u"Harbor Cabinets LLC"_s, u"Maple Street Kitchens"_s }));
        clickRow(sheet, 0);
    });
    const InvoiceOrderChoice choice = pick(orders);
    ASSERT_TRUE(choice.order.has_value());
    EXPECT_EQ(choice.order->id, u"o1"_s);
    EXPECT_FALSE(choice.createOrder);
}

TEST_F(InvoiceLinkSheetTest, CreateOrderFromInvoiceAsksForANewOrder)
{
    signInToShop();
    whenLinkSheetShown([](LinkSheet *sheet) {
        QTest::mouseClick(sheet->findChild<ui::Button *>(u"linkOrderCreate"_s), Qt::LeftButton);
    });
    InvoiceOrderChoice choice = pick(orders);
    EXPECT_TRUE(choice.createOrder);
    EXPECT_FALSE(choice.order);

    whenLinkSheetShown([](LinkSheet *sheet) {
        auto *empty = sheet->findChild<EmptyState *>(u"linkOrderEmpty"_s);
        ASSERT_TRUE(testsupport::waitUntil([empty] { return empty->isVisible(); }));
        QAbstractButton *action = nullptr;
        for (auto *button : empty->findChildren<ui::Button *>()) {
            if (button->text() == u"Create Order from Invoice"_s)
                action = button;
        }
        ASSERT_NE(action, nullptr);
        QTest::mouseClick(action, Qt::LeftButton);
    });
    choice = pick({});
    EXPECT_TRUE(choice.createOrder);
}

TEST_F(InvoiceLinkSheetTest, HiddenFiguresHideTheOrdersAmountsAndAreNotSearched)
{
    signInToShop();
    container.notifier(financialVisibilityProvider)->toggle();
    ASSERT_FALSE(container.read(financialVisibilityProvider));
    whenLinkSheetShown([](LinkSheet *sheet) {
        EXPECT_EQ(sheet->row(0).subtitle, u"#A-1203 • *** • Partially Paid • Kitchen remodel"_s);
        EXPECT_EQ(sheet->findChild<QLabel *>(u"linkOrderInvoiceTotal"_s)->text(), u"***"_s);
        type(sheet, u"1234"_s);
        EXPECT_TRUE(sheet->shown().isEmpty());
        emit sheet->closeRequested();
    });
    pick(orders);
}

} // namespace browsesheetstest
