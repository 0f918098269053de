#pragma once

#include "presentation/common/quotes/pdf/quote_pdf_inputs.h"

#include <functional>

class AppLocalizations;
struct PdfTheme;

/// "quote_" or "invoice_" and the quote's number (else its id), or the override; with ".pdf".
QString quotePdfFileName(const QuotePdfInputs &inputs);

/// Writes the document of gathered inputs: the body's pages, the kitchen drawing's, then one
/// page per attachment.
/// `betweenPages` runs after each page is drawn, for the caller to let other work in.
QuotePdfBuildResult buildQuotePdf(const QuotePdfInputs &inputs, const AppLocalizations &l10n,
    const PdfTheme &theme, const std::function<void()> &betweenPages = {});
