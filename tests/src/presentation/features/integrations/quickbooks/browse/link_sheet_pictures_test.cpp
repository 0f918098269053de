#include "browse_sheets_fixture.h"
#include "link_sheet_cases.h"

#include "presentation/features/integrations/quickbooks/browse/sheets/invoice_order_match.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/link_customer_sheet.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/link_entity_sheet.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/link_invoice_sheet.h"

using namespace Qt::StringLiterals;

namespace browsesheetstest {

class LinkSheetPictures : public BrowseSheetPictureTest { };

TEST_P(LinkSheetPictures, ClientRecordAndOrderSheets)
{
    signIn();
    const auto listed = [](QWidget *sheet) { return sheet->findChild<LinkSheet *>() != nullptr; };
    pictureSheet(named("link-client"), listed, [this] {
        pickClientToLink(host({ 1280, 720 }, locale()), u"Maple Street Kitchens"_s, kClients);
    });
    QStringList queries;
    pictureSheet(named("link-record"), listed, [&] {
        pickRecordToLink(host({ 1280, 720 }, locale()), u"Link to Quote"_s,
            u"Select a quote to link with \"#1045\""_s, quoteRows(&queries));
    });
    const Json invoice = Json::parse(
        R"({"id":"1045","docNumber":"INV-1045","customerName":"Harbor Cabinets","totalAmount":"1,234.50"})");
    pictureSheet(named("link-order"), listed, [&] {
        pickOrderForInvoice(container, host({ 1280, 720 }, locale()), invoice, u"#INV-1045"_s,
            u"harbor cabinets"_s, 1234.50,
            invoicematch::orderedForInvoice(shopOrders(), u"harbor cabinets"_s, 1234.50));
    });
    pictureSheet(named("link-order-narrow"), listed, [&] {
        pickOrderForInvoice(container, host({ 500, 720 }, locale()), invoice, u"#INV-1045"_s,
            u"harbor cabinets"_s, 1234.50,
            invoicematch::orderedForInvoice(shopOrders(), u"harbor cabinets"_s, 1234.50));
    });
    pictureSheet(named("link-order-empty"), listed, [&] {
        pickOrderForInvoice(container, host({ 500, 720 }, locale()), invoice, u"#INV-1045"_s,
            u"harbor cabinets"_s, 1234.50, {});
    });
}

INSTANTIATE_TEST_SUITE_P(QuickBooksBrowse, LinkSheetPictures, kRenderLanguages, renderLanguageName);

} // namespace browsesheetstest
