/*
 * Writes the HTML a client gets behind a quote link: the quote itself with its decision forms, and
 * the short answer to a decision. Both kinds of page pick one constant word table by locale and
 * end in htmlPage with the same style. The quote page takes its figures once from the stored
 * quote, and the line totals and the sums under them are written from those by one money writer.
 * Texts of the quote and the company are escaped before they join the markup. The quote page puts
 * table words in as they stand, so they must stay free of markup characters.
 */
#include "backend/quotes/quote_approval_page.h"

#include "backend/quotes/quote_figures.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/html_page.h"
#include "backend/server/html_text.h"
#include "money_text/money_text.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace backend {

namespace {

const char *const kStyle
    = "body{font-family:sans-serif;max-width:720px;margin:2em auto;padding:0 1em;color:#222}"
      "table{width:100%;border-collapse:collapse}td,th{padding:6px;border-bottom:1px solid #ddd;"
      "text-align:left}td.n,th.n{text-align:right}form{margin-top:1.5em}"
      "input{padding:6px;margin:4px 0;width:100%;box-sizing:border-box}"
      "button{padding:8px 16px;margin-top:6px}";

// The words of the page and of its answers in one language.
struct PageWords {
    // Language code that htmlPage receives with each page of this language.
    const char *lang;
    QLocale locale;
    // A QDate pattern in which quoted text is copied as it stands, so "d 'de' MMMM 'de' yyyy"
    // gives "31 de janeiro de 2027". It is read as Latin-1, so it must hold no character outside
    // that set.
    const char *dayPattern;
    // The three tables below fill these fields by position. As they share one type, a word added
    // or moved here but not at the same place in each table still compiles and shows the wrong
    // text.
    const char *quote, *item, *qty, *price, *total, *subtotal, *discount, *tax, *validUntil,
        *downloadPdf, *wasApproved, *wasDeclined, *fullName, *reason, *approve, *decline;
    const char *thankYou, *nowApproved, *nowDeclined, *nameNeeded, *giveName, *alreadyDecided,
        *alreadyApproved, *alreadyDeclined, *notOpenTitle, *notOpen, *contactUs, *anotherApproved;
};

// Also the fallback of wordsFor. The tables live as long as the program, which lets wordsFor hand
// out references to them.
const PageWords kEnglish { "en", QLocale(QLocale::English, QLocale::UnitedStates), "MMMM d, yyyy",
    "Quote", "Item", "Qty", "Price", "Total", "Subtotal", "Discount", "Tax", "Valid until",
    "Download the PDF", "This quote was approved.", "This quote was declined.", "Your full name",
    "Reason (optional)", "Approve", "Decline", "Thank you",
    "The quote is approved. We will be in touch.",
    "The quote is declined. Thank you for letting us know.", "Your name is needed",
    "Please go back and give your full name to approve or decline the quote.", "Already decided",
    "This quote was already approved.", "This quote was already declined.",
    "Not open for a decision", "This quote can no longer be decided here; please contact us.",
    "Please contact us",
    "Another quote of this project is already approved; we will be in touch." };

const PageWords kPortuguese { "pt", QLocale(QLocale::Portuguese, QLocale::Brazil),
    "d 'de' MMMM 'de' yyyy", "Orçamento", "Item", "Qtd.", "Preço", "Total", "Subtotal", "Desconto",
    "Imposto", "Válido até", "Baixar o PDF", "Este orçamento foi aprovado.",
    "Este orçamento foi recusado.", "Seu nome completo", "Motivo (opcional)", "Aprovar", "Recusar",
    "Obrigado", "O orçamento foi aprovado. Entraremos em contato.",
    "O orçamento foi recusado. Obrigado por nos avisar.", "Seu nome é necessário",
    "Volte e informe seu nome completo para aprovar ou recusar o orçamento.", "Já decidido",
    "Este orçamento já foi aprovado.", "Este orçamento já foi recusado.", "Fora de decisão",
    "Este orçamento não pode mais ser decidido aqui; fale conosco.", "Fale conosco",
    "Outro orçamento deste projeto já foi aprovado; entraremos em contato." };

const PageWords kSpanish { "es", QLocale(QLocale::Spanish, QLocale::Spain), "d 'de' MMMM 'de' yyyy",
    "Presupuesto", "Artículo", "Cant.", "Precio", "Total", "Subtotal", "Descuento", "Impuesto",
    "Válido hasta", "Descargar el PDF", "Este presupuesto fue aprobado.",
    "Este presupuesto fue rechazado.", "Su nombre completo", "Motivo (opcional)", "Aprobar",
    "Rechazar", "Gracias", "El presupuesto está aprobado. Nos pondremos en contacto.",
    "El presupuesto está rechazado. Gracias por avisarnos.", "Se necesita su nombre",
    "Vuelva e indique su nombre completo para aprobar o rechazar el presupuesto.", "Ya decidido",
    "Este presupuesto ya fue aprobado.", "Este presupuesto ya fue rechazado.",
    "Sin decisión posible", "Este presupuesto ya no puede decidirse aquí; contáctenos.",
    "Contáctenos",
    "Otro presupuesto de este proyecto ya está aprobado; nos pondremos en contacto." };

// Matches on the start of the tag: "pt" and "pt-BR" both give Portuguese, "es-MX" gives Spanish
// with the number format of Spain, and "fr" or an empty locale gives English.
const PageWords &wordsFor(const std::string &locale)
{
    if (locale.starts_with("pt"))
        return kPortuguese;
    if (locale.starts_with("es"))
        return kSpanish;
    return kEnglish;
}

// An amount as the reader's language writes money in the company's country.
struct MoneyWriter {
    std::string tag;
    std::string currency;

    // Takes whole cents, the unit of the computed figures; the result is already escaped and goes
    // straight into the markup.
    [[nodiscard]] std::string operator()(documentfigures::Cents cents) const
    {
        return escapeHtml(
            moneytext::formatMoney(tag, currency, documentfigures::fromCents(cents), 2));
    }
    // Takes an amount in currency units, such as a line's unit price, and turns it into cents
    // first so that both kinds are printed by the same code.
    [[nodiscard]] std::string operator()(double amount) const
    {
        return (*this)(documentfigures::toCents(amount));
    }
};

// Gives a field ready for the markup, so callers must not escape it again. A missing or null field
// gives an empty text, a string is taken without its JSON quotes, and another value is written as
// JSON, so 12 becomes "12".
std::string lineText(const Json &line, const char *key)
{
    const auto value = line.find(key);
    if (value == line.end() || value->is_null())
        return {};
    return escapeHtml(value->is_string() ? value->get<std::string>() : value->dump());
}

// A whole quantity without decimals ("6", not "6.0"), another with those it has.
std::string quantityText(const Json &line, const PageWords &words)
{
    // A line that carries both keys is read by its "qty"; "quantity" counts when there is no "qty"
    // at all.
    const char *key = line.contains("qty") ? "qty" : "quantity";
    const auto value = line.find(key);
    // A quantity stored as text, such as "6 sets", is shown as it came instead of being formatted.
    if (value == line.end() || !value->is_number())
        return lineText(line, key);
    const double quantity = value->get<double>();
    // The shortest form drops needless zeros: 6.0 becomes "6", while 2.5 becomes "2.5" in English
    // and "2,5" in Portuguese.
    return escapeHtml(
        words.locale.toString(quantity, 'f', QLocale::FloatingPointShortest).toStdString());
}

// Names, quantities and prices come from the stored lines, but each line's total comes from the
// figures, so the column agrees with the subtotal written under it.
std::string linesTable(const Json &quote, const documentfigures::Figures &figures,
    const PageWords &words, const MoneyWriter &money)
{
    std::string rows;
    std::size_t index = 0;
    for (const Json &line : quote.value("line_items", Json::array())) {
        // The index does not move for an entry that is no object, so lineTotals must hold one
        // total for each object line, in the same order. If it held fewer, at() would throw rather
        // than show another line's total.
        if (!line.is_object())
            continue;
        // The description stands in for a missing or empty name, so the row still says what is
        // sold.
        const std::string name = lineText(line, "name");
        rows += "<tr><td>" + (name.empty() ? lineText(line, "description") : name)
            + "</td><td class=n>" + quantityText(line, words) + "</td><td class=n>"
            + money(amountOf(line, "unit_price")) + "</td><td class=n>"
            + money(figures.lineTotals.at(index++)) + "</td></tr>";
    }
    return std::string("<table><tr><th>") + words.item + "</th><th class=n>" + words.qty
        + "</th><th class=n>" + words.price + "</th><th class=n>" + words.total + "</th></tr>"
        + rows + "</table>";
}

// "Discount", with its percentage as the quote page writes it: "Discount @ -7.5%".
std::string discountLabel(const Json &quote, const PageWords &words)
{
    // A discount of another type has just the word, as its amount follows the label anyway.
    if (textOf(quote, "discount_type") != "percentage")
        return words.discount;
    const double value = amountOf(quote, "discount_value");
    // A whole percentage has no decimals and another has one: 10 gives "-10%", 7.5 gives "-7.5%".
    const bool whole = value == std::floor(value);
    return std::string(words.discount) + " @ -"
        + words.locale.toString(value, 'f', whole ? 0 : 1).toStdString() + "%";
}

// A day as the language writes it ("January 31, 2027"); a text that is no day as it came.
std::string writtenDay(const std::string &stored, const PageWords &words)
{
    // The first ten characters hold the day of a date or of a timestamp: "2027-01-31T00:00:00Z" is
    // read as 2027-01-31.
    const QDate day = QDate::fromString(QString::fromStdString(stored).left(10), Qt::ISODate);
    return escapeHtml(day.isValid()
            ? words.locale.toString(day, QString::fromLatin1(words.dayPattern)).toStdString()
            : stored);
}

// The label is a table word and goes in unescaped, unlike the address. The required mark and the
// length limits act in the browser alone, so decideOnLink checks the name and cuts the reason
// again.
std::string decisionForm(
    const std::string &action, const char *label, bool withReason, const PageWords &words)
{
    return "<form method=post action=\"" + escapeHtml(action) + "\"><label>" + words.fullName
        + "<input name=signer_name required maxlength=120></label>"
        + (withReason ? std::string("<label>") + words.reason
                    + "<input name=reason maxlength=500></label>"
                      : std::string())
        + "<button type=submit>" + label + "</button></form>";
}

} // namespace

// Reads the quote as it was handed in and changes nothing; counting the view and recording a
// decision are the work of QuoteDelivery.
Response QuoteApprovalPage::render() const
{
    const PageWords &words = wordsFor(locale);
    const std::string title = std::string(words.quote) + " " + textOf(quote, "number");
    std::string body = "<p>" + escapeHtml(companyName) + "</p><h1>" + escapeHtml(title) + "</h1>";
    // lineText has escaped the name already; the title above comes raw from textOf and is escaped
    // where it is used.
    if (const std::string name = lineText(quote, "name"); !name.empty())
        body += "<p>" + name + "</p>";
    // The figures of the quote's page: the lines add up to the subtotal, the discount comes off
    // under it.
    const documentfigures::Figures figures = storedQuoteFigures(quote);
    // An empty locale is turned into "en-US" here, to match the English words that wordsFor picks
    // for it.
    const MoneyWriter money { moneytext::moneyLocaleTag(locale.empty() ? "en-US" : locale, country),
        currencyOf(quote) };
    body += linesTable(quote, figures, words, money);
    body += std::string("<p>") + words.subtotal + ": " + money(figures.subtotalAfterLineDiscounts);
    // The discount is a positive amount in the figures; the minus sign is written here, and a
    // quote with no discount has no such line.
    if (figures.discount > 0)
        body += "<br>" + discountLabel(quote, words) + ": -" + money(figures.discount);
    body += std::string("<br>") + words.tax + ": " + money(figures.tax) + "<br><strong>"
        + words.total + ": " + money(figures.total) + "</strong></p>";
    if (const std::string validUntil = textOf(quote, "valid_until"); !validUntil.empty())
        body
            += std::string("<p>") + words.validUntil + " " + writtenDay(validUntil, words) + "</p>";
    // This address lies under the view link, whose "pdf" step handleLink serves, so the page needs
    // no separate PDF link.
    if (hasPdf)
        body += "<p><a href=\"" + escapeHtml(actionBase + "/pdf") + "\">" + words.downloadPdf
            + "</a></p>";
    const std::string status = textOf(quote, "status");
    // A decided quote shows its outcome in place of the forms. The forms stand for each other
    // status, though decideOnLink takes a decision just while the status is "sent".
    if (status == "accepted" || status == "rejected") {
        body += std::string("<p>") + (status == "accepted" ? words.wasApproved : words.wasDeclined)
            + "</p>";
        return htmlPage(200, words.lang, title, kStyle, body);
    }
    body += decisionForm(actionBase + "/approve", words.approve, false, words);
    body += decisionForm(actionBase + "/decline", words.decline, true, words);
    return htmlPage(200, words.lang, title, kStyle, body);
}

// Maps an outcome to its HTTP status and words: 200 for a decision taken now, 422 for a missing
// name and 409 where the state of the quote or its project stands in the way.
Response quoteDecisionPage(
    QuoteDecisionOutcome outcome, const std::string &locale, bool approvedBefore)
{
    const PageWords &words = wordsFor(locale);
    const auto page = [&words](int status, const char *title, const char *text) {
        return htmlPage(status, words.lang, title, kStyle,
            "<h1>" + escapeHtml(title) + "</h1><p>" + escapeHtml(text) + "</p>");
    };
    switch (outcome) {
    case QuoteDecisionOutcome::approved:
        return page(200, words.thankYou, words.nowApproved);
    case QuoteDecisionOutcome::declined:
        return page(200, words.thankYou, words.nowDeclined);
    case QuoteDecisionOutcome::nameMissing:
        return page(422, words.nameNeeded, words.giveName);
    case QuoteDecisionOutcome::alreadyDecided:
        // The earlier decision picks the sentence; approvedBefore has no effect on the other
        // outcomes.
        return page(409, words.alreadyDecided,
            approvedBefore ? words.alreadyApproved : words.alreadyDeclined);
    case QuoteDecisionOutcome::notOpen:
        return page(409, words.notOpenTitle, words.notOpen);
    case QuoteDecisionOutcome::another:
        return page(409, words.contactUs, words.anotherApproved);
    }
    // Reached just by a value outside the enumeration. The switch has no default case, so a
    // compiler can warn when a new outcome is left out.
    return page(409, words.notOpenTitle, words.notOpen);
}

} // namespace backend
