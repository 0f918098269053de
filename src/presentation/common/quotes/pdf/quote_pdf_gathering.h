#pragma once

#include "presentation/common/quotes/pdf/quote_pdf_inputs.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <qcoro/qcorofwd.h>

#include <optional>

struct Holiday;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A picture the document appends as a page of its own.
struct QuotePdfAttachmentRef {
    QString name;
    // Absolute, or relative to the service's web origin.
    QString url;
};

/// What a caller asks of one document besides the quote and its pricing mode.
struct QuotePdfOptions {
    QList<QuotePdfAttachmentRef> attachmentUrls;
    std::optional<Client> billToClient;
    PdfDocumentKind documentKind = PdfDocumentKind::quote;
    std::optional<DateTime> dueDate;
    std::optional<QString> fileNameOverride;
    std::optional<QString> headerTitleOverride;
    // Reads the company's settings afresh before use.
    bool refreshSettings = true;
    // Used as they are; nothing is fetched.
    std::optional<QuotePdfSettings> settingsOverride;
    bool showQuantities = true;
    bool showSignature = false;
    std::optional<QString> termsTextOverride;
};

/// The holidays whose message shows at `now`: from 14 days before the date until a day after
/// its end (its "active until", else three days after the date), in their stored order.
QList<QuotePdfBanner> activeHolidayBanners(const QList<Holiday> &holidays, const QDateTime &now);

/// The client portal's address of the quote, when it has an access token and the company a
/// subdomain.
std::optional<QString> quotePortalLink(const Quote &quote, const std::optional<Company> &company);

/// The language the document is written in for its reader, as its mail is: an invoice billed
/// to an account in the account's, any other document in its client's, else in the company's;
/// none when none of them names one.
std::optional<QString> documentReaderLocale(const QuotePdfInputs &inputs);

/// Gathers everything the document is made of: the settings, holiday messages, measurement
/// system, the company with its logo and the attachments. Each source that fails is logged and
/// left out; the document is still made.
QCoro::Task<QuotePdfInputs> gatherQuotePdfInputs(
    state::Scope &scope, QString pricingMode, Quote quote, QuotePdfOptions options);
