#include "backend/quotes/quote_approval_page.h"

#include "backend/quotes/quote_figures.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/html_text.h"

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

std::string money(double amount, const std::string &currency)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(amount, 'f', 2).toStdString()
        + " " + escapeHtml(currency);
}

std::string lineText(const Json &line, const char *key)
{
    const auto value = line.find(key);
    if (value == line.end() || value->is_null())
        return {};
    return escapeHtml(value->is_string() ? value->get<std::string>() : value->dump());
}

std::string money(documentfigures::Cents cents, const std::string &currency)
{
    return money(documentfigures::fromCents(cents), currency);
}

std::string linesTable(const Json &quote, const documentfigures::Figures &figures)
{
    const std::string currency = currencyOf(quote);
    std::string rows;
    std::size_t index = 0;
    for (const Json &line : quote.value("line_items", Json::array())) {
        if (!line.is_object())
            continue;
        const std::string name = lineText(line, "name");
        rows += "<tr><td>" + (name.empty() ? lineText(line, "description") : name)
            + "</td><td class=n>"
            + (line.contains("qty") ? lineText(line, "qty") : lineText(line, "quantity"))
            + "</td><td class=n>" + money(amountOf(line, "unit_price"), currency)
            + "</td><td class=n>" + money(figures.lineTotals.at(index++), currency) + "</td></tr>";
    }
    return "<table><tr><th>Item</th><th class=n>Qty</th><th class=n>Price</th>"
           "<th class=n>Total</th></tr>"
        + rows + "</table>";
}

// "Discount", with its percentage as the quote page writes it: "Discount @ -7.5%".
std::string discountLabel(const Json &quote)
{
    if (textOf(quote, "discount_type") != "percentage")
        return "Discount";
    const double value = amountOf(quote, "discount_value");
    const bool whole = value == std::floor(value);
    return "Discount @ -" + QString::number(value, 'f', whole ? 0 : 1).toStdString() + "%";
}

std::string decisionForm(const std::string &action, const char *label, bool withReason)
{
    return "<form method=post action=\"" + escapeHtml(action)
        + "\"><label>Your full name<input "
          "name=signer_name required maxlength=120></label>"
        + (withReason ? std::string("<label>Reason (optional)<input name=reason maxlength=500>"
                                    "</label>")
                      : std::string())
        + "<button type=submit>" + label + "</button></form>";
}

Response htmlPage(int status, const std::string &title, const std::string &body)
{
    Response response;
    response.status = status;
    response.rawType = "text/html; charset=utf-8";
    // The client's browser shows the page; a download would leave them nothing to approve.
    response.shownInline = true;
    response.raw = QByteArray::fromStdString("<!DOCTYPE html><html><head><meta charset=utf-8>"
                                             "<meta name=viewport content=\"width=device-width\">"
                                             "<title>"
        + escapeHtml(title) + "</title><style>" + kStyle + "</style></head><body>" + body
        + "</body></html>");
    return response;
}

} // namespace

Response QuoteApprovalPage::render() const
{
    const std::string number = lineText(quote, "number");
    const std::string title = "Quote " + number;
    std::string body = "<p>" + escapeHtml(companyName) + "</p><h1>" + escapeHtml(title) + "</h1>";
    if (const std::string name = lineText(quote, "name"); !name.empty())
        body += "<p>" + name + "</p>";
    // The figures of the quote's page: the lines add up to the subtotal, the discount comes off
    // under it.
    const documentfigures::Figures figures = storedQuoteFigures(quote);
    body += linesTable(quote, figures);
    const std::string currency = currencyOf(quote);
    body += "<p>Subtotal: " + money(figures.subtotalAfterLineDiscounts, currency);
    if (figures.discount > 0)
        body += "<br>" + discountLabel(quote) + ": -" + money(figures.discount, currency);
    body += "<br>Tax: " + money(figures.tax, currency)
        + "<br><strong>Total: " + money(figures.total, currency) + "</strong></p>";
    if (const std::string validUntil = lineText(quote, "valid_until"); !validUntil.empty())
        body += "<p>Valid until " + validUntil + "</p>";
    if (hasPdf)
        body += "<p><a href=\"" + escapeHtml(actionBase + "/pdf") + "\">Download the PDF</a></p>";
    const std::string status = textOf(quote, "status");
    if (status == "accepted" || status == "rejected") {
        body += std::string("<p>This quote was ") + (status == "accepted" ? "approved" : "declined")
            + ".</p>";
        return htmlPage(200, title, body);
    }
    body += decisionForm(actionBase + "/approve", "Approve", false);
    body += decisionForm(actionBase + "/decline", "Decline", true);
    return htmlPage(200, title, body);
}

Response quoteDecisionPage(int status, const std::string &title, const std::string &text)
{
    return htmlPage(
        status, title, "<h1>" + escapeHtml(title) + "</h1><p>" + escapeHtml(text) + "</p>");
}

} // namespace backend
