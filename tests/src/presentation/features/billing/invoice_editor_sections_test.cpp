/*
 * Checks how the name of an attached file leads to its type and icon, and which quantity and price
 * texts an invoice line accepts. Both tests walk a table of cases through shared assertions and
 * stream the input, so a failure tells which row it came from. The type found from a name is
 * passed on to the icon lookup, so one wrong type can fail both expectations of its row.
 */
#include "presentation/features/billing/invoice_editor/invoice_editor_sections.h"
#include "presentation/features/billing/invoice_editor/invoice_editor_sources_holder.h"
#include "presentation/features/billing/invoice_editor/invoice_line_card.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace invoiceeditorsectionstest {

struct FileCase {
    const char *name;
    const char *mimeType;
    const char *icon;
};

// A file is typed by the extension after its last dot, in any case.
TEST(InvoiceAttachments, AreTypedByTheirExtensionAndShownByTheirType)
{
    // README has no dot and gz has no type of its own here, so both fall back to the general type.
    // terms.doc is recognised, yet shares their icon.
    for (const FileCase c : { FileCase { "Plan.PDF", "application/pdf", "picture_as_pdf" },
             FileCase { "site.photo.JPeg", "image/jpeg", "image" },
             FileCase { "scan.png", "image/png", "image" },
             FileCase { "terms.doc", "application/msword", "insert_drive_file" },
             FileCase { "README", "application/octet-stream", "insert_drive_file" },
             FileCase { "archive.tar.gz", "application/octet-stream", "insert_drive_file" } }) {
        const QString type = invoiceAttachmentMimeType(QString::fromLatin1(c.name));
        EXPECT_EQ(type, QString::fromLatin1(c.mimeType)) << c.name;
        EXPECT_EQ(invoiceAttachmentIcon(type), QString::fromLatin1(c.icon)) << c.name;
    }
    // No type at all is told apart from an unknown one: attach_file, not insert_drive_file.
    EXPECT_EQ(invoiceAttachmentIcon(std::nullopt), u"attach_file"_s);
}

struct FieldCase {
    const char *quantity;
    const char *price;
    const char *category;
    const char *quantityProblem;
    const char *priceProblem;
};

// Only a discount line takes a price below zero; a quantity must be above zero.
TEST(InvoiceLineCard, RefusesEmptyAndOutOfRangeAmounts)
{
    const AppLocalizations l10n(u"en"_s);
    // An empty field reads Required, while 0 and -5.00 on a material line read Invalid. The
    // quantity 0.5 shows that it need not be whole.
    for (const FieldCase c : { FieldCase { "1", "10.00", "other", "", "" },
             FieldCase { "", "", "other", "Required", "Required" },
             FieldCase { "0", "-5.00", "material", "Invalid", "Invalid" },
             FieldCase { "0.5", "-5.00", "discount", "", "" } }) {
        EXPECT_EQ(invoiceLineQuantityProblem(QString::fromLatin1(c.quantity), l10n),
            QString::fromLatin1(c.quantityProblem))
            << c.quantity;
        EXPECT_EQ(invoiceLinePriceProblem(
                      QString::fromLatin1(c.price), QString::fromLatin1(c.category), l10n),
            QString::fromLatin1(c.priceProblem))
            << c.price << " " << c.category;
    }
}

} // namespace invoiceeditorsectionstest
