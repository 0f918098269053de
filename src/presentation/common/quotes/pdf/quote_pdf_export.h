#pragma once

#include "presentation/common/quotes/pdf/pdf_export_choices.h"
#include "presentation/common/quotes/pdf/quote_pdf_gathering.h"

#include <qcoro/qcorofwd.h>

class QWidget;

/// The choices a quote's export starts with (`startingExportChoices` of the quote's showing its
/// prices), billed to the project's bill-to party, else the quote's.
PdfExportChoices initialQuoteExportChoices(const Quote &quote,
    const std::optional<Project> &project, const QuotePdfSettings &settings,
    const std::optional<DocumentTemplate> &defaultTemplate = std::nullopt);

/// The quote billed to the chosen party: unchanged when it is the quote's own, else a copy for
/// the project's account or for the client alone.
Quote quoteBilledTo(
    const Quote &quote, const QString &billToType, const std::optional<Project> &project);

/// The company's quote templates, of which the default one starts an export or a send; none when
/// they cannot be read.
QCoro::Task<QList<DocumentTemplate>> quoteTemplatesOrNone(state::Scope &scope);

/// The look a quote's document goes out in, as its export starts: the whole settings of the
/// default template when the company marked one, else the company's settings `company`.
QCoro::Task<QuotePdfSettings> sendingLook(state::Scope &scope, QuotePdfSettings company);

/// "quote_" and the quote's number, else its id, and ".pdf".
QString quoteExportFileName(const Quote &quote);

/// Opens the export dialog for the quote: reads the quote in full, its project with the images
/// it can append, and the company's document settings, then builds the document as the options
/// change. A window narrower than a desktop's shows the document of the starting choices in the
/// preview instead.
QCoro::Task<void> exportQuotePdf(QWidget *context, state::Scope &scope, QString quoteId);
