#pragma once

#include "core/utils/pdf_image.h"
#include "core/utils/time/date_time.h"
#include "data/models/clients/client.h"
#include "data/models/identity/user.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_pdf_settings.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct QuotePdfLayout;

enum class PdfDocumentKind { quote, invoice };

/// A built document and the name it is saved under (always ending in ".pdf").
struct QuotePdfBuildResult {
    QByteArray bytes;
    QString fileName;
};

/// A holiday's message printed as a band at the top of the body.
struct QuotePdfBanner {
    QString message;
    std::optional<QString> color;
    std::optional<QString> textColor;
};

/// A fetched attachment: its own page, titled by its name.
struct QuotePdfAttachment {
    QString name;
    PdfImage image;
};

/// Everything a quote or invoice document is made of, gathered beforehand: the document itself
/// is a pure function of these.
struct QuotePdfInputs {
    Quote quote;
    PdfDocumentKind kind = PdfDocumentKind::quote;
    // "detailed", "per_area"; anything else prints totals only.
    QString pricingMode = QStringLiteral("total_only");
    bool showQuantities = true;
    bool showSignature = false;
    std::optional<DateTime> dueDate;
    std::optional<Client> billToClient;
    std::optional<QString> headerTitleOverride;
    std::optional<QString> termsTextOverride;
    std::optional<QString> fileNameOverride;

    QuotePdfSettings settings;
    std::optional<Company> company;
    // The signed-in membership's company: the last fallback of the name and the tax kind.
    std::optional<QString> membershipCompanyName;
    std::optional<QString> membershipTaxKind;
    bool creditLine = false;
    QList<QuotePdfBanner> banners;
    bool metric = false;
    std::optional<PdfImage> logo;
    std::optional<QString> portalLink;
    // The project's kitchen drawing, printed after the body; none without one.
    std::shared_ptr<const QuotePdfLayout> layout;
    QList<QuotePdfAttachment> attachments;
};

/// The six colours of the settings, read once per document.
struct QuotePdfColors {
    QColor primary;
    QColor accent;
    QColor text;
    QColor headerBackground;
    QColor tableHeader;
    QColor border;
};
