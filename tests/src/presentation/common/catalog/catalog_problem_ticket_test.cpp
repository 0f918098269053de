/*
 * Checks the ticket that catalogProblemTicket builds from a report on a catalog line or on one
 * item of it. The same input feeds three outputs: a subject for people, a description in sentences
 * and a compact JSON context for programs. Fields left out of the input must vanish from all
 * three, not appear as empty values.
 */
#include "presentation/common/catalog/catalog_problem_ticket.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace catalogproblemtickettest {

TEST(CatalogProblemTicket, AnItemsReportNamesTheLineTheSkuAndTheReason)
{
    const CatalogProblemTicket ticket = catalogProblemTicket({ .lineId = u"l1"_s,
        .lineTitle = u"Shaker White · Acme"_s,
        .itemId = u"i9"_s,
        .sku = u"B24"_s,
        .description = u"Base 24"_s,
        .listPrice = 412.5,
        .reason = u"price"_s,
        .note = u"  list says 412 \n"_s });
    // The subject joins line title and SKU, while the item's description goes only into the text
    // below.
    EXPECT_EQ(ticket.subject, u"Catalog problem: Shaker White · Acme · B24"_s);
    EXPECT_EQ(ticket.description, u"Wrong price.\nSKU B24 (Base 24).\nlist says 412"_s);
    // Compared as a string, so key order and the absence of blanks are part of what is checked.
    EXPECT_EQ(ticket.appContext,
        uR"({"line_id":"l1","catalog_item_id":"i9","sku":"B24","list_price":412.5,"reason":"price"})"_s);
}

TEST(CatalogProblemTicket, ALinesReportCarriesNoItemAndAnEmptyNoteNoLine)
{
    // A note of blanks trims to nothing and must not leave an empty last line behind the reason.
    const CatalogProblemTicket ticket = catalogProblemTicket(
        { .lineId = u"l1"_s, .lineTitle = u"Shaker"_s, .reason = u"missing"_s, .note = u"  "_s });
    EXPECT_EQ(ticket.subject, u"Catalog problem: Shaker"_s);
    EXPECT_EQ(ticket.description, u"Missing SKU."_s);
    EXPECT_EQ(ticket.appContext, uR"({"line_id":"l1","reason":"missing"})"_s);
}

TEST(CatalogProblemTicket, TheReasonIsWrittenInEnglishAndAnUnknownOneIsOther)
{
    // The code "odd" stands for one the function does not know, and it must still give a readable
    // sentence.
    const std::pair<const char16_t *, const char16_t *> reasons[]
        = { { u"size", u"Wrong size." }, { u"description", u"Wrong description or drawing." },
              { u"other", u"Other." }, { u"odd", u"Other." } };
    for (const auto &[reason, first] : reasons) {
        const CatalogProblemTicket ticket = catalogProblemTicket(
            { .lineId = u"l"_s, .sku = u"B24"_s, .reason = QString::fromUtf16(reason) });
        // Without a description the SKU stands alone, with no empty parentheses.
        EXPECT_EQ(ticket.description, QString::fromUtf16(first) + u"\nSKU B24."_s);
    }
}

} // namespace catalogproblemtickettest
