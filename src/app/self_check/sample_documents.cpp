/*
 * Builds two PDF documents from fixed data, using the same builders and the shared PDF fonts. The
 * quote goes from JSON text to a model, has its money figures computed and filled in, and is then
 * laid out. The cutting plan goes from a short list of panels through the nesting step to its own
 * PDF builder. Both return the document's bytes and write nothing to disk.
 */
#include "app/self_check/sample_documents.h"

#include "core/utils/pdf_fonts.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_figures_of.h"
#include "features/layout/shop/cutting_plan.h"
#include "features/layout/shop/cutting_plan_pdf.h"
#include "l10n/app_localizations.h"
#include "presentation/common/quotes/pdf/quote_pdf_document.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Two lines of one box, one of them discounted on its own, at prices with cents.
constexpr const char *kSampleQuote = R"({
    "id": "sample", "company_id": "sample", "project_id": "sample", "number": "Q-1001",
    "name": "Smith kitchen", "currency": "USD",
    "line_items": [
        {"name": "Base cabinet B24", "sku": "B24", "qty": 3, "unit_price": 289.95,
         "tax_rate": 8.25, "tax_category": "material"},
        {"name": "Base cabinet B24", "sku": "B24", "qty": 2, "unit_price": 289.95,
         "tax_rate": 8.25, "tax_category": "material", "discount_type": "percentage",
         "discount_value": 5},
        {"name": "Wall cabinet W3030", "sku": "W3030", "qty": 4, "unit_price": 212.4,
         "tax_rate": 8.25, "tax_category": "material"},
        {"name": "Installation", "qty": 12.5, "unit_price": 65, "is_taxable": false,
         "tax_category": "installation"}
    ],
    "discount_type": "percentage", "discount_value": 10, "discount_applies_to_tax": true
})";

// Fixes what the sample panels share (label, material, one banded edge value), so calls differ
// only in part name, size and quantity. Lengths and widths are in inches.
layout::CutPart carcassPanel(const QString &part, double lengthIn, double widthIn, int qty)
{
    // Designated initialisers must follow the order in which CutPart declares its members;
    // reordering them here does not compile.
    return { .banded = 1,
        .label = u"B24"_s,
        .lengthIn = lengthIn,
        .material = u"carcass"_s,
        .part = part,
        .qty = qty,
        .widthIn = widthIn };
}

} // namespace

QByteArray sampleQuotePdf(const AppLocalizations &l10n)
{
    // Malformed JSON makes parse throw; nothing here catches it, so the failure reaches the
    // caller.
    Quote quote = Quote::fromJson(nlohmann::ordered_json::parse(kSampleQuote));
    // The sample text carries no totals. They are computed from its lines and discounts, and must
    // be stored in the quote before it is copied into the inputs below, or the copy would lack
    // them.
    const documentfigures::Figures figures = documentfigures::figuresOf(quoteFigureInputs(quote));
    quote.subtotal = documentfigures::fromCents(figures.subtotal);
    quote.discountAmount = documentfigures::fromCents(figures.discount);
    quote.tax = documentfigures::fromCents(figures.tax);
    quote.total = documentfigures::fromCents(figures.total);
    QuotePdfInputs inputs;
    inputs.quote = quote;
    inputs.pricingMode = u"detailed"_s;
    return buildQuotePdf(inputs, l10n, PdfFonts::shared().loadTheme()).bytes;
}

QByteArray sampleCuttingPlanPdf(const AppLocalizations &l10n)
{
    // Three kinds of panel, 10 + 5 + 8 = 23 pieces in all, so the plan has to place repeated and
    // differing sizes together.
    const layout::CuttingPlan plan = layout::cuttingPlan({ carcassPanel(u"Side"_s, 34.5, 23.25, 10),
        carcassPanel(u"Bottom"_s, 22.5, 23.25, 5), carcassPanel(u"Shelf"_s, 22.5, 11.75, 8) });
    return layout::buildCuttingPlanPdf(plan, l10n, PdfFonts::shared().loadTheme());
}
