#pragma once

#include "presentation/common/quotes/pdf/quote_pdf_gathering.h"

#include <qcoro/qcorofwd.h>

#include <functional>

/// Told how many pages of the document are written so far.
using QuotePdfProgress = std::function<void(int pages)>;

/// Builds the quote's (or invoice's) document: gathers its inputs, then writes the pages on a
/// worker thread so that the window stays responsive. Throws when the document cannot be
/// written; a source that fails while gathering is only left out.
QCoro::Task<QuotePdfBuildResult> generateQuotePdf(state::Scope &scope, AppLocalizations l10n,
    QString pricingMode, Quote quote, QuotePdfOptions options = {},
    QuotePdfProgress onProgress = {});
