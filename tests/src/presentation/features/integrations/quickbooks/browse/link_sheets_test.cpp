#include "browse_sheets_fixture.h"
#include "link_sheet_cases.h"

#include "presentation/common/widgets/dialogs/dialog_header.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/link_customer_sheet.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/link_entity_sheet.h"

#include "ui/buttons/icon_button.h"

using namespace Qt::StringLiterals;

namespace browsesheetstest {

struct ClientFilterCase {
    const char *name;
    QString typed;
    QStringList listed;
};

class ClientLinkSheetFilter : public BrowseSheetsTest,
                              public testing::WithParamInterface<ClientFilterCase> { };

TEST_P(ClientLinkSheetFilter, ListsTheClientsWhoseNameOrContactHoldsTheQuery)
{
    signInToShop();
    const ClientFilterCase &c = GetParam();
    whenLinkSheetShown([&c](LinkSheet *sheet) {
        type(sheet, c.typed);
        EXPECT_EQ(shownTitles(sheet), c.listed);
        EXPECT_EQ(
            sheet->findChild<EmptyState *>(u"linkClientEmpty"_s)->isVisible(), c.listed.isEmpty());
        emit sheet->closeRequested();
    });
    EXPECT_EQ(pickClientToLink(host(), u"Maple Street Kitchens"_s, kClients), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(QuickBooksBrowse, ClientLinkSheetFilter,
    testing::Values(
        ClientFilterCase { "nothingTypedListsAllInTheirOrder", QString(),
            { u"Maple Street Kitchens"_s, u"Harbor Cabinet Co"_s, u"Birch & Oak Remodeling"_s,
                u"Lakeside Renovations"_s, u"Cedar Millwork"_s } },
        ClientFilterCase { "capitalsFindTheSame", u"MAPLE"_s, { u"Maple Street Kitchens"_s } },
        ClientFilterCase { "theCityAlone", u"salem"_s, { u"Harbor Cabinet Co"_s } },
        ClientFilterCase { "thePhone", u"555-0199"_s, { u"Birch & Oak Remodeling"_s } },
        ClientFilterCase { "withinWords", u"re"_s,
            { u"Maple Street Kitchens"_s, u"Birch & Oak Remodeling"_s,
                u"Lakeside Renovations"_s } },
        ClientFilterCase { "aLeadingBlankIsKept", u" re"_s,
            { u"Birch & Oak Remodeling"_s, u"Lakeside Renovations"_s } },
        ClientFilterCase { "noneShowsTheEmptyView", u"walnut"_s, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BrowseSheetsTest, ClientLinkSheetRowsShowTheContactAndKeepLinkedClientsFromBeingPicked)
{
    signInToShop();
    std::optional<Client> picked;
    whenLinkSheetShown([](LinkSheet *sheet) {
        const QList<std::tuple<QString, QString, bool>> rows {
            { u"orders@maplestreet.com • 503-555-0142 • Portland"_s, QString(), true },
            { u"hello@harborcabinet.com • Salem"_s, u"QB #58"_s, false },
            { u"971-555-0199"_s, QString(), true },
            { u"Lake Oswego"_s, QString(), true },
            { QString(), QString(), true },
        };
        for (int row = 0; row < int(rows.size()); ++row) {
            const LinkRow shown = sheet->row(row);
            EXPECT_EQ(std::tuple(shown.subtitle, shown.chip, shown.enabled), rows.at(row))
                << shown.title.toStdString();
        }
        type(sheet, u"harbor"_s);
        clickRow(sheet, 0);
        EXPECT_TRUE(sheet->isVisible()) << "a linked client was picked";
        clearSearch(sheet);
        EXPECT_EQ(sheet->shown().size(), 5);
        type(sheet, u"birch"_s);
        clickRow(sheet, 0);
    });
    picked = pickClientToLink(host(), u"Birch & Oak"_s, kClients);
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->id, u"c3"_s);
}

TEST_F(BrowseSheetsTest, ClosingAClientLinkSheetPicksNobody)
{
    signInToShop();
    whenLinkSheetShown([](LinkSheet *sheet) { closeSheet(sheet); });
    EXPECT_EQ(pickClientToLink(host(), u"Maple Street Kitchens"_s, kClients), std::nullopt);
}

TEST_F(BrowseSheetsTest, RecordLinkSheetSearchesLowerCasedAndKeepsLinkedRecordsFromBeingPicked)
{
    signInToShop();
    QStringList queries;
    const LinkEntityRows rows = quoteRows(&queries);
    whenLinkSheetShown([&queries](LinkSheet *sheet) {
        EXPECT_EQ(sheet->row(1).chip, u"Linked"_s);
        EXPECT_FALSE(sheet->row(1).enabled);
        EXPECT_TRUE(sheet->row(0).chip.isEmpty());
        type(sheet, u"Q-104"_s);
        EXPECT_EQ(shownTitles(sheet), (QStringList { u"Q-1041"_s, u"Q-1042"_s }));
        EXPECT_TRUE(queries.contains(u"q-104"_s));
        EXPECT_FALSE(queries.contains(u"Q-104"_s));
        clickRow(sheet, 1);
        EXPECT_TRUE(sheet->isVisible()) << "a linked record was picked";
        type(sheet, u"9"_s);
        EXPECT_TRUE(sheet->findChild<EmptyState *>(u"linkRecordEmpty"_s)->isVisible());
        clearSearch(sheet);
        clickRow(sheet, 2);
    });
    EXPECT_EQ(pickRecordToLink(host(), u"Link to Quote"_s, u"Select a quote"_s, rows), 2);
}

TEST_F(BrowseSheetsTest, RecordLinkSheetWithNothingLinkedLetsEveryRowBePicked)
{
    signInToShop();
    QStringList queries;
    LinkEntityRows rows = quoteRows(&queries);
    rows.isLinked = [](int) { return false; };
    rows.linkedLabel = [](int) { return QString(); };
    whenLinkSheetShown([](LinkSheet *sheet) {
        for (int row = 0; row < sheet->shown().size(); ++row) {
            EXPECT_TRUE(sheet->row(row).enabled);
            EXPECT_TRUE(sheet->row(row).chip.isEmpty());
        }
        clickRow(sheet, 1);
    });
    EXPECT_EQ(pickRecordToLink(host(), u"Link to Payment"_s, u"Select a payment"_s, rows), 1);
}

} // namespace browsesheetstest
