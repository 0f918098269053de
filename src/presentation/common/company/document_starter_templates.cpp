#include "presentation/common/company/document_starter_templates.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

DocumentTemplate starter(DocumentTemplateType type, const QString &name,
    const std::function<void(QuotePdfSettings &)> &adjust = {})
{
    DocumentTemplate made;
    made.id = QString();
    made.docType = documentTemplateTypeText(type);
    made.name = name;
    if (adjust)
        adjust(made.settings);
    return made;
}

QList<DocumentTemplate> quoteStarters(const AppLocalizations &l10n)
{
    const DocumentTemplateType quote = DocumentTemplateType::Quote;
    const QString agreementTitle = texts::pdfAgreementTitle(l10n);
    const QString receiptTitle = texts::pdfReceiptTitle(l10n);
    return {
        starter(quote, texts::pdfPresetStandard(l10n)),
        starter(quote, texts::pdfPresetNoUnitPrices(l10n),
            [](QuotePdfSettings &s) { s.defaultPricingMode = u"per_area"_s; }),
        starter(quote, texts::pdfPresetNoNumbers(l10n),
            [](QuotePdfSettings &s) { s.showQuantities = false; }),
        starter(quote, texts::pdfPresetInternal(l10n),
            [](QuotePdfSettings &s) {
                s.defaultPricingMode = u"detailed"_s;
                s.presetGroup = u"internal"_s;
            }),
        starter(quote, texts::pdfPresetAgreement(l10n),
            [agreementTitle](QuotePdfSettings &s) {
                s.documentTitle = agreementTitle;
                s.showSignature = true;
                s.presetGroup = u"agreement"_s;
            }),
        starter(quote, texts::pdfPresetReceipt(l10n),
            [receiptTitle](QuotePdfSettings &s) {
                s.documentTitle = receiptTitle;
                s.presetGroup = u"agreement"_s;
            }),
    };
}

QList<DocumentTemplate> invoiceStarters(const AppLocalizations &l10n)
{
    const DocumentTemplateType invoice = DocumentTemplateType::Invoice;
    const QString receiptTitle = texts::pdfReceiptTitle(l10n);
    return {
        starter(invoice, texts::standard(l10n)),
        starter(invoice, texts::pdfPresetReceipt(l10n),
            [receiptTitle](QuotePdfSettings &s) {
                s.documentTitle = receiptTitle;
                s.presetGroup = u"agreement"_s;
            }),
    };
}

} // namespace

QList<DocumentTemplate> documentStarterTemplates(
    const AppLocalizations &l10n, DocumentTemplateType type)
{
    return type == DocumentTemplateType::Invoice ? invoiceStarters(l10n) : quoteStarters(l10n);
}

QString documentPresetIcon(const QString &presetGroup)
{
    if (presetGroup == u"agreement"_s)
        return u"handshake"_s;
    if (presetGroup == u"internal"_s)
        return u"business_center"_s;
    return u"description"_s;
}

QString documentPresetGroupLabel(const AppLocalizations &l10n, const QString &presetGroup)
{
    if (presetGroup == u"agreement"_s)
        return texts::pdfPresetGroupAgreement(l10n);
    if (presetGroup == u"internal"_s)
        return texts::pdfPresetGroupInternal(l10n);
    return texts::pdfPresetGroupQuote(l10n);
}
