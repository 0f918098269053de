#include "backend/billing/invoice_delivery.h"

#include "backend/billing/billed_parties.h"
#include "backend/billing/invoice_payment_links.h"
#include "backend/projects/job_header_pdf.h"
#include "backend/quotes/currency_signs.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/uploaded_pdf.h"

#include "document_figures/document_figures.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace backend {

namespace invoicedelivery {
namespace {

const char *const kKeptPdfs = "invoice-pdfs";
// An invoice's document stays far below this; a bigger upload is refused.
constexpr qsizetype kPdfCap = 20 * 1024 * 1024;

const FormPart *partNamed(const QList<FormPart> &parts, const QString &name)
{
    for (const FormPart &part : parts) {
        if (part.name == name)
            return &part;
    }
    return nullptr;
}

std::string htmlText(const std::string &text)
{
    return toStd(QString::fromStdString(text).toHtmlEscaped());
}

// The locale the invoice's reader writes in: the bill-to account's or the client's, else the
// company's, else American English.
QLocale mailLocale(Database &db, Records &records, std::int64_t companyId, const Json &invoice)
{
    const bool account = textOf(invoice, "bill_to_type") == "account";
    const auto readerId = idOf(invoice, account ? "bill_to_account_id" : "client_id");
    const auto reader = readerId
        ? records.find(scopeOf(companyId, account ? "accounts" : "clients"), *readerId)
        : std::nullopt;
    std::string written = reader ? textOf(*reader, "locale") : std::string();
    if (written.empty())
        written = companyLocale(db, companyId);
    return written.empty() ? QLocale(QLocale::English, QLocale::UnitedStates)
                           : QLocale(QString::fromStdString(written));
}

std::string moneyText(double amount, const QString &currency, const QLocale &locale)
{
    const double cents = documentfigures::fromCents(documentfigures::toCents(amount));
    return toStd(locale.toCurrencyString(cents, currencySign(currency, locale), 2));
}

// The day in the locale's long form without the weekday ("January 31, 2027", "31 de janeiro de
// 2027"); the text as stored when it is no date.
std::string dayText(const std::string &stored, const QLocale &locale)
{
    const QDate day = QDate::fromString(fromStd(stored.substr(0, 10)), Qt::ISODate);
    if (!day.isValid())
        return stored;
    static const QRegularExpression weekday(u"dddd,?\\s*"_s);
    return toStd(locale.toString(day, locale.dateFormat(QLocale::LongFormat).remove(weekday)));
}

QString invoiceCurrency(Database &db, std::int64_t companyId, const Json &invoice)
{
    const std::string written = textOf(invoice, "currency");
    if (!written.empty())
        return fromStd(written);
    return fromStd(companyCurrency(db, companyId).value_or("USD"));
}

// Whom the invoice's mail greets, and the addresses it goes to: the account it bills, then its
// client (the project's when it names none), each that has an e-mail address.
struct Addressees {
    std::string greeted;
    Json contacts = Json::array();
};

Addressees addresseesOf(Records &records, std::int64_t companyId, const Json &invoice)
{
    const Json billed
        = withBilledParties(records, companyId, billToOf(records, companyId, invoice));
    Addressees addressees;
    // A person is greeted by name; an account without one of its people on the invoice by its own.
    addressees.greeted = textOf(billed, "client_name");
    if (addressees.greeted.empty())
        addressees.greeted = textOf(billed, "account_name");
    const auto add = [&](const std::string &name, const std::string &email, const char *label) {
        if (!email.empty())
            addressees.contacts.push_back(
                Json { { "email", email }, { "name", name }, { "contact_type_label", label } });
    };
    if (billed["bill_to_account"].is_object())
        add(textOf(billed, "account_name"), textOf(billed["bill_to_account"], "email"), "Account");
    add(textOf(billed, "client_name"), textOf(billed, "client_email"), "Client");
    return addressees;
}

} // namespace
} // namespace invoicedelivery

Response InvoiceDelivery::sharePdf(
    std::int64_t companyId, const Json &invoice, const Request &request)
{
    using namespace invoicedelivery;
    const QByteArray contentType = request.header("content-type");
    const auto parts
        = isMultipart(contentType) ? parseMultipart(request.body, contentType) : std::nullopt;
    if (!parts)
        throw ApiError::validation({ { "pdf", "Send the PDF as a multipart/form-data file." } });
    const FormPart *pdf = partNamed(*parts, u"pdf"_s);
    if (!pdf || !pdf->fileName || !pdf->data.startsWith("%PDF-"))
        throw ApiError::validation({ { "pdf", "The pdf field must hold a PDF document." } });
    if (pdf->data.size() > kPdfCap)
        throw ApiError::validation({ { "pdf", "The PDF may be at most 20 MB." } });
    const FormPart *label = partNamed(*parts, u"label"_s);
    const FormPart *replace = partNamed(*parts, u"replace"_s);
    const RecordScope kept = scopeOf(companyId, kKeptPdfs);
    const std::string invoiceId = invoice["id"].get<std::string>();
    if (replace && replace->data.trimmed() == "1") {
        for (const Json &earlier : recordsWhere(_records, kept, "invoice_id", invoiceId))
            _records.remove(kept, recordId(earlier));
    }
    const Json stored = _records.insert(kept,
        Json { { "invoice_id", invoiceId }, { "file_name", toStd(confinedPdfName(*pdf->fileName)) },
            { "label", label ? toStd(QString::fromUtf8(label->data)) : std::string() },
            { "size", pdf->data.size() }, { "content", pdf->data.toBase64().toStdString() } });
    return Response::ok(Json { { "id", stored["id"] }, { "file_name", stored["file_name"] },
                            { "label", stored["label"] }, { "size", stored["size"] } },
        201);
}

Json InvoiceDelivery::mailAttachments(std::int64_t companyId, const Json &invoice, bool useShared)
{
    using namespace invoicedelivery;
    Json attachments = Json::array();
    if (useShared) {
        for (const Json &pdf : recordsWhere(_records, scopeOf(companyId, kKeptPdfs), "invoice_id",
                 invoice["id"].get<std::string>()))
            attachments.push_back(Json { { "file_name", pdf.value("file_name", Json("")) },
                { "label", pdf.value("label", Json("")) },
                { "size", pdf.value("size", Json(0)) } });
        if (!attachments.empty())
            return attachments;
    }
    const std::string number = textOf(invoice, "invoice_number");
    const QLocale locale = mailLocale(_db, _records, companyId, invoice);
    const QByteArray own = jobHeaderPdf({ u"Invoice %1"_s.arg(fromStd(number)),
        u"Total: %1"_s.arg(fromStd(moneyText(
            amountOf(invoice, "total"), invoiceCurrency(_db, companyId, invoice), locale))),
        u"Due: %1"_s.arg(fromStd(dayText(textOf(invoice, "due_date"), locale))) });
    attachments.push_back(Json {
        { "file_name", "Invoice " + number + ".pdf" }, { "label", "" }, { "size", own.size() } });
    return attachments;
}

InvoiceDelivery::InvoiceMail InvoiceDelivery::mailOf(std::int64_t companyId, const Json &invoice,
    const std::string &note, const std::optional<QString> &payLink, const Json &attachments)
{
    using namespace invoicedelivery;
    const Addressees addressees = addresseesOf(_records, companyId, invoice);
    const std::string number = textOf(invoice, "invoice_number");
    const QLocale locale = mailLocale(_db, _records, companyId, invoice);
    const double due = invoice.contains("balance_due") ? amountOf(invoice, "balance_due")
                                                       : amountOf(invoice, "total");
    InvoiceMail mail { "Your invoice" + (number.empty() ? "" : " " + number), {} };
    mail.html = addressees.greeted.empty() ? std::string("<p>Hello,</p>")
                                           : "<p>Hello " + htmlText(addressees.greeted) + ",</p>";
    if (!note.empty())
        mail.html += "<p>" + htmlText(note) + "</p>";
    mail.html += "<p>Your invoice " + htmlText(number) + " is ready.</p>";
    mail.html += "<p>Amount due: "
        + htmlText(moneyText(due, invoiceCurrency(_db, companyId, invoice), locale));
    if (const std::string dueDate = textOf(invoice, "due_date"); !dueDate.empty())
        mail.html += "<br>Due date: " + htmlText(dayText(dueDate, locale));
    mail.html += "</p>";
    if (payLink)
        mail.html += "<p>Pay online: " + htmlText(toStd(*payLink)) + "</p>";
    QStringList files;
    for (const Json &attachment : attachments)
        files << fromStd(textOf(attachment, "file_name"));
    if (!files.isEmpty())
        mail.html += "<p>Attached: " + htmlText(toStd(files.join(u", "_s))) + "</p>";
    return mail;
}

Response InvoiceDelivery::emailPreview(
    std::int64_t companyId, const Json &invoice, const Request &request)
{
    using namespace invoicedelivery;
    const Json body = parseObjectBody(request.body);
    const Addressees addressees = addresseesOf(_records, companyId, invoice);
    // The send attaches the PDFs the client keeps for it, or one of the stand-in's own.
    const InvoiceMail mail = mailOf(companyId, invoice, textOf(body, "custom_message"),
        _paymentLinks.previewLink(invoice), mailAttachments(companyId, invoice, true));
    return Response::ok(Json {
        { "subject", mail.subject }, { "html", mail.html }, { "contacts", addressees.contacts } });
}

Response InvoiceDelivery::defaults()
{
    // The stand-in keeps no invoice settings of its own: a new invoice starts blank, due in 30
    // days, as one made without the defaults does.
    return Response::ok(Json { { "terms", nullptr }, { "notes", nullptr }, { "due_days", 30 } });
}

} // namespace backend
