/*
 * Keeps the PDFs uploaded for an invoice and composes the mails that present the invoice or one of
 * its instalments. sharePdf stores the documents as records, and mailFiles turns them back into
 * attachments or draws a short PDF when there are none. mailAttachments describes those same files
 * as JSON, which mailOf lists at the end of the body. emailPreview joins these steps and returns
 * the result without sending it. Wording, money and dates follow the reader found for the invoice.
 */
#include "backend/billing/invoice_delivery.h"

#include "backend/billing/billed_parties.h"
#include "backend/billing/invoice_payment_links.h"
#include "backend/company/secrets.h"
#include "backend/messaging/mail_words.h"
#include "backend/messaging/template_fill.h"
#include "backend/projects/job_header_pdf.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"
#include "backend/server/html_text.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/uploaded_pdf.h"

#include <QDate>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace backend {

namespace invoicedelivery {
namespace {

// The collection that sharePdf writes and that mailFiles and mailAttachments read, each time by
// `invoice_id`.
const char *const kKeptPdfs = "invoice-pdfs";
// An invoice's document stays far below this; a bigger upload is refused.
constexpr qsizetype kPdfCap = 20 * 1024 * 1024;

// Gives the first part of that name, or nullptr. The pointer leads into `parts`, so it is valid
// only while that list lives unchanged.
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
    return escapeHtml(text);
}

QString invoiceCurrency(Database &db, std::int64_t companyId, const Json &invoice)
{
    return fromStd(documentCurrency(db, companyId, invoice));
}

// The addresses the invoice's mail goes to: the account it bills, then its client (the
// project's when it names none), each that has an e-mail address.
struct Addressees {
    Json contacts = Json::array();
};

Addressees addresseesOf(Records &records, std::int64_t companyId, const Json &invoice)
{
    // The account and client names and addresses read below come from this enriched record, not
    // from the invoice itself.
    const Json billed
        = withBilledParties(records, companyId, billToOf(records, companyId, invoice));
    Addressees addressees;
    const auto add = [&](const std::string &name, const std::string &email, const char *label) {
        if (!email.empty())
            addressees.contacts.push_back(
                Json { { "email", email }, { "name", name }, { "contact_type_label", label } });
    };
    // An invoice need not bill an account; in that case only the client can be added.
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
    // A request of another content type and a multipart body that cannot be parsed both end as an
    // empty optional, and so get the same refusal.
    const auto parts
        = isMultipart(contentType) ? parseMultipart(request.body, contentType) : std::nullopt;
    if (!parts)
        throw ApiError::validation({ { "pdf", "Send the PDF as a multipart/form-data file." } });
    const FormPart *pdf = partNamed(*parts, u"pdf"_s);
    // The part must come as a file, with a file name, and begin with the PDF signature. Only these
    // first bytes are looked at, not the rest of the document.
    if (!pdf || !pdf->fileName || !pdf->data.startsWith("%PDF-"))
        throw ApiError::validation({ { "pdf", "The pdf field must hold a PDF document." } });
    if (pdf->data.size() > kPdfCap)
        throw ApiError::validation({ { "pdf", "The PDF may be at most 20 MB." } });
    const FormPart *label = partNamed(*parts, u"label"_s);
    const FormPart *replace = partNamed(*parts, u"replace"_s);
    const RecordScope kept = scopeOf(companyId, kKeptPdfs);
    const std::string invoiceId = invoice["id"].get<std::string>();
    // Earlier PDFs are removed only after the new one has passed every check above, so a refused
    // upload leaves them in place. Without `replace` set to 1 the new file is kept beside them.
    if (replace && replace->data.trimmed() == "1") {
        for (const Json &earlier : recordsWhere(_records, kept, "invoice_id", invoiceId))
            _records.remove(kept, recordId(earlier));
    }
    // A record is JSON, which cannot carry raw bytes, so the content is kept as base64, four
    // characters for every three bytes. `size` is the length of the document itself, not of that
    // text.
    const Json stored = _records.insert(kept,
        Json { { "invoice_id", invoiceId }, { "file_name", toStd(confinedPdfName(*pdf->fileName)) },
            { "label", label ? toStd(QString::fromUtf8(label->data)) : std::string() },
            { "size", pdf->data.size() }, { "content", pdf->data.toBase64().toStdString() } });
    // The answer leaves out `content`, so the upload is not sent back.
    return Response::ok(Json { { "id", stored["id"] }, { "file_name", stored["file_name"] },
                            { "label", stored["label"] }, { "size", stored["size"] } },
        201);
}

// Returns at least one file: the kept PDFs when they are wanted and exist, otherwise a single one
// drawn here.
std::vector<MailAttachment> InvoiceDelivery::mailFiles(
    std::int64_t companyId, const Json &invoice, bool useShared)
{
    using namespace invoicedelivery;
    std::vector<MailAttachment> files;
    if (useShared) {
        for (const Json &pdf : recordsWhere(_records, scopeOf(companyId, kKeptPdfs), "invoice_id",
                 invoice["id"].get<std::string>()))
            files.push_back({ textOf(pdf, "file_name"), "application/pdf",
                QByteArray::fromBase64(QByteArray::fromStdString(textOf(pdf, "content"))) });
        if (!files.empty())
            return files;
    }
    const std::string number = textOf(invoice, "invoice_number");
    const MailReader reader = readerOf(_db, companyId, readerRecord(_records, companyId, invoice));
    const std::string title = reader.say({ "Invoice", "Fatura", "Factura" }) + " " + number;
    // The drawn PDF holds three lines: the title, the total in the invoice's currency and the due
    // date. It shows the full total, not the balance left.
    const QByteArray own = jobHeaderPdf({ fromStd(title),
        u"Total: %1"_s.arg(fromStd(moneyText(
            amountOf(invoice, "total"), toStd(invoiceCurrency(_db, companyId, invoice)), reader))),
        fromStd(reader.say({ "Due", "Vencimento", "Vencimiento" })) + u": "_s
            + fromStd(dayText(textOf(invoice, "due_date"), reader.locale)) });
    // The file is named in the reader's language: invoice 17 gives "Invoice 17.pdf" or "Fatura
    // 17.pdf".
    files.push_back({ title + ".pdf", "application/pdf", own });
    return files;
}

Json InvoiceDelivery::mailAttachments(std::int64_t companyId, const Json &invoice, bool useShared)
{
    using namespace invoicedelivery;
    // The kept records are read here as well because the labels are not carried by the files that
    // mailFiles returns.
    std::vector<Json> kept;
    if (useShared)
        kept = recordsWhere(_records, scopeOf(companyId, kKeptPdfs), "invoice_id",
            invoice["id"].get<std::string>());
    // Files and labels are matched by position, so this call must use the same `useShared` and the
    // same query as above. When mailFiles draws its own PDF, `kept` is empty and the label falls
    // back to an empty text.
    const std::vector<MailAttachment> files = mailFiles(companyId, invoice, useShared);
    Json attachments = Json::array();
    for (std::size_t i = 0; i < files.size(); ++i) {
        attachments.push_back(Json { { "file_name", files[i].fileName },
            { "label", i < kept.size() ? kept[i].value("label", Json("")) : Json("") },
            { "size", files[i].bytes.size() } });
    }
    return attachments;
}

// Fills the company's "invoice_sent" template and then adds fixed paragraphs in this order: the
// sender's note, amount and due date, payment link, attached file names. The added parts appear
// whatever the template says.
InvoiceDelivery::InvoiceMail InvoiceDelivery::mailOf(std::int64_t companyId, const Json &invoice,
    const std::string &note, const std::optional<QString> &payLink, const Json &attachments)
{
    using namespace invoicedelivery;
    const Json readerAt = readerRecord(_records, companyId, invoice);
    const MailReader reader = readerOf(_db, companyId, readerAt);
    TemplateFill fill(_db, _records);
    FillSource source;
    source.invoice = invoice;
    source.client = fill.clientOfRecord(companyId, invoice);
    // An account without one of its people on the invoice is greeted by its own name.
    if (!source.client.is_object() && readerAt.is_object())
        source.client = readerAt;
    source.project = fill.linked(companyId, invoice, "project_id", "projects");
    // The template receives the link only when there is one; the paragraph further down depends on
    // the same condition.
    if (payLink)
        source.given["invoice_link"] = toStd(*payLink);
    const FilledTemplate filled = fill.workflowMail(companyId, "invoice_sent", source, reader);
    // The values are given by position, so their order must follow the members of InvoiceMail.
    InvoiceMail mail { filled.subject, filled.html, filled.replyToMode, filled.replyToEmail };
    // What is asked for is the remaining balance: a total of 500.00 with a balance_due of 200.00
    // shows 200.00. The total serves only when the invoice has no such field.
    const double due = invoice.contains("balance_due") ? amountOf(invoice, "balance_due")
                                                       : amountOf(invoice, "total");
    if (!note.empty())
        mail.html += "<p>" + htmlText(note) + "</p>";
    // This paragraph stays open so that the due date can join it after a line break; it is closed
    // once that test is done.
    mail.html += "<p>" + reader.say({ "Amount due", "Valor a pagar", "Importe a pagar" }) + ": "
        + htmlText(moneyText(due, toStd(invoiceCurrency(_db, companyId, invoice)), reader));
    if (const std::string dueDate = textOf(invoice, "due_date"); !dueDate.empty())
        mail.html += "<br>" + reader.say({ "Due date", "Vencimento", "Vencimiento" }) + ": "
            + htmlText(dayText(dueDate, reader.locale));
    mail.html += "</p>";
    if (payLink) {
        // Paid online only through a gateway; without one the link's page says how to pay.
        const std::string link = htmlText(toStd(*payLink));
        // The address is both the target and visible text, so it can still be copied where the
        // mail program does not make links clickable.
        mail.html += "<p><a href=\"" + link + "\">"
            + (companyTakesCardsOnline(_db, companyId)
                    ? reader.say({ "Pay online", "Pagar online", "Pagar en línea" })
                    : reader.say({ "See what is due and how to pay", "Veja o valor e como pagar",
                        "Vea el importe y cómo pagar" }))
            + "</a>: " + link + "</p>";
    }
    // The names come from the list passed in, so the caller must describe the files that really go
    // with the mail.
    QStringList files;
    for (const Json &attachment : attachments)
        files << fromStd(textOf(attachment, "file_name"));
    if (!files.isEmpty())
        mail.html += "<p>" + reader.say({ "Attached", "Anexos", "Adjuntos" }) + ": "
            + htmlText(toStd(files.join(u", "_s))) + "</p>";
    return mail;
}

// Writes the mail without a template, so only the subject and body are set. The invoice supplies
// the number, reader and currency, the instalment its own amount and due date.
InvoiceDelivery::InvoiceMail InvoiceDelivery::installmentMail(
    std::int64_t companyId, const Json &invoice, const Json &installment, const std::string &note)
{
    using namespace invoicedelivery;
    const MailReader reader = readerOf(_db, companyId, readerRecord(_records, companyId, invoice));
    const std::string number = textOf(invoice, "invoice_number");
    InvoiceMail mail;
    mail.subject = reader.say({ "Instalment of your invoice", "Parcela da sua fatura",
                       "Cuota de su factura" })
        + (number.empty() ? "" : " " + number);
    // The number is shown only when it is stored as an integer, as in "Instalment 2: "; otherwise
    // the word stands alone before the amount.
    const Json count = installment.value("installment_number", Json());
    mail.html = "<p>" + reader.say({ "Instalment", "Parcela", "Cuota" })
        + (count.is_number_integer() ? " " + std::to_string(count.get<std::int64_t>()) : "") + ": "
        + htmlText(moneyText(amountOf(installment, "amount"),
            toStd(invoiceCurrency(_db, companyId, invoice)), reader));
    if (const std::string due = textOf(installment, "due_date"); !due.empty())
        mail.html += "<br>" + reader.say({ "Due date", "Vencimento", "Vencimiento" }) + ": "
            + htmlText(dayText(due, reader.locale));
    mail.html += "</p>";
    // The sender's words are text: what looks like markup in them is shown as typed.
    if (!note.empty())
        mail.html += "<p>" + htmlText(note) + "</p>";
    return mail;
}

// Composes the mail through mailOf, with `custom_message` as the note, and adds the addresses it
// could go to. Nothing is sent from here.
Response InvoiceDelivery::emailPreview(
    std::int64_t companyId, const Json &invoice, const Request &request)
{
    using namespace invoicedelivery;
    const Json body = parseObjectBody(request.body);
    const Addressees addressees = addresseesOf(_records, companyId, invoice);
    // The send attaches the PDFs the client keeps for it, or one of the stand-in's own.
    const InvoiceMail mail = mailOf(companyId, invoice, textOf(body, "custom_message"),
        _paymentLinks.previewLink(invoice), mailAttachments(companyId, invoice, true));
    // The reply-to mode and address in `mail` are not part of this answer.
    return Response::ok(Json {
        { "subject", mail.subject }, { "html", mail.html }, { "contacts", addressees.contacts } });
}

// Takes neither company nor invoice, so the answer is the same for every caller.
Response InvoiceDelivery::defaults()
{
    // The stand-in keeps no invoice settings of its own: a new invoice starts blank, due in 30
    // days, as one made without the defaults does.
    return Response::ok(Json { { "terms", nullptr }, { "notes", nullptr }, { "due_days", 30 } });
}

} // namespace backend
