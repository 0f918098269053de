/*
 * Turns a template into the JSON layout a send carries, reads such layouts back out of a payload,
 * and decides whether the addresses allow a send.
 */
#include "presentation/features/billing/invoice_send/invoice_send_choices.h"

#include "core/utils/email_rule.h"
#include "data/models/quotes/document_template.h"
#include "presentation/common/quotes/pdf/pdf_export_choices.h"

#include <algorithm>

using Json = nlohmann::ordered_json;

Json invoicePdfLayoutOf(const DocumentTemplate &documentTemplate)
{
    const PdfExportChoices choices = PdfExportChoices::fromTemplate(documentTemplate);
    Json layout { { "pricing_mode", choices.pricingMode.toStdString() },
        { "show_quantities", choices.showQuantities },
        { "show_signature", choices.showSignature } };
    // Left out when the template sets no title, so the key's absence means no title was chosen.
    if (documentTemplate.settings.documentTitle)
        layout["document_title"] = documentTemplate.settings.documentTitle->toStdString();
    layout["label"] = documentTemplate.name.toStdString();
    // An id that is empty or the text "null" names no template and is left out.
    if (!documentTemplate.id.isEmpty() && documentTemplate.id != u"null")
        layout["template_id"] = documentTemplate.id.toStdString();
    return layout;
}

QList<Json> invoicePdfLayouts(const Json &payload)
{
    QList<Json> layouts;
    if (payload.is_object() && payload.contains("pdf_layouts")
        && payload["pdf_layouts"].is_array()) {
        for (const Json &each : payload["pdf_layouts"]) {
            if (each.is_object())
                layouts << each;
        }
    }
    // Callers get at least one layout: a payload without usable maps still yields one document.
    if (layouts.isEmpty())
        layouts << Json::object();
    return layouts;
}

bool invoiceSendAllowed(const QString &to, const QStringList &cc)
{
    // An empty copy list passes; one bad copy blocks the whole send.
    return isEmailAddress(to.trimmed())
        && std::all_of(cc.begin(), cc.end(),
            [](const QString &copy) { return isEmailAddress(copy.trimmed()); });
}
