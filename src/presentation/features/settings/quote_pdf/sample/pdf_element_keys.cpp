/*
 * Lists the keys of the quote page's elements and answers, for a key, its label, the controls its
 * editor offers and its inherited font size. Each function tests the key's text on its own, so a
 * new element has to be entered in every list that applies to it. A key found in none counts as a
 * text element that can be hidden, takes no custom text and has the body size.
 */
#include "presentation/features/settings/quote_pdf/sample/pdf_element_keys.h"

#include "data/models/quotes/quote_pdf_settings.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/quote_pdf_settings_hub.h"

using namespace Qt::StringLiterals;

// The same 15 keys, in the same order, stand in the list of elementLabel().
const QStringList &pdfElementKeys()
{
    static const QStringList keys { u"logo"_s, u"company_name"_s, u"company_info"_s,
        u"quote_badge"_s, u"bill_to"_s, u"project_info"_s, u"drawing"_s, u"table_header"_s,
        u"table_items"_s, u"totals"_s, u"notes"_s, u"valid_until"_s, u"terms"_s, u"thank_you"_s,
        u"footer"_s };
    return keys;
}

QString elementLabel(const QString &key, const AppLocalizations &l10n)
{
    using Label = QString (*)(const AppLocalizations &);
    // Holds functions instead of texts: the list is built once, yet each call gives the label in
    // the language of the `l10n` passed in.
    static const QList<std::pair<QString, Label>> labels {
        { u"logo"_s, texts::elementLogo },
        { u"company_name"_s, texts::elementCompanyName },
        { u"company_info"_s, texts::elementCompanyInfo },
        { u"quote_badge"_s, texts::elementQuoteBadge },
        { u"bill_to"_s, texts::billTo },
        { u"project_info"_s, texts::elementProjectInfo },
        { u"drawing"_s, texts::elementDrawing },
        { u"table_header"_s, texts::tableHeaderColor },
        { u"table_items"_s, texts::elementTableItems },
        { u"totals"_s, texts::elementTotals },
        { u"notes"_s, texts::elementNotes },
        { u"valid_until"_s, texts::elementValidUntil },
        { u"terms"_s, texts::termsConditions },
        { u"thank_you"_s, texts::thankYouMessage },
        { u"footer"_s, texts::elementFooter },
    };
    for (const auto &[known, label] : labels) {
        if (known == key)
            return label(l10n);
    }
    // An unknown key serves as its own label.
    return key;
}

// ElementStyleForm builds no font controls for these.
bool isPictureElement(const QString &key)
{
    return key == u"logo" || key == u"drawing";
}

bool takesCustomText(const QString &key)
{
    static const QStringList keys { u"company_name"_s, u"company_info"_s, u"quote_badge"_s,
        u"footer"_s, u"thank_you"_s, u"terms"_s, u"notes"_s, u"valid_until"_s };
    return keys.contains(key);
}

// The list names the exceptions, so the answer is negated: "logo" gives false, "footer" true.
bool takesVisibility(const QString &key)
{
    static const QStringList always { u"logo"_s, u"company_name"_s, u"quote_badge"_s, u"drawing"_s,
        u"table_header"_s };
    return !always.contains(key);
}

bool isLogoElement(const QString &key)
{
    return key == u"logo";
}

// With a header size of 24 and a body size of 10, "quote_badge" gives 24 and "terms" gives 10.
double defaultElementFontSize(const QString &key, const QuotePdfSettings &settings)
{
    if (key == u"company_name" || key == u"quote_badge")
        return double(settings.headerFontSize);
    if (key == u"footer")
        return double(settings.footerFontSize);
    return double(settings.bodyFontSize);
}
