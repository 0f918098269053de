#include "backend/billing/invoice_delivery.h"

#include "backend/billing/billed_parties.h"
#include "backend/projects/job_header_pdf.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/uploaded_pdf.h"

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
    const QByteArray own = jobHeaderPdf({ u"Invoice %1"_s.arg(QString::fromStdString(number)),
        u"Total: %1 %2"_s.arg(amountOf(invoice, "total"), 0, 'f', 2)
            .arg(QString::fromStdString(textOf(invoice, "currency"))),
        u"Due: %1"_s.arg(QString::fromStdString(textOf(invoice, "due_date").substr(0, 10))) });
    attachments.push_back(Json {
        { "file_name", "Invoice " + number + ".pdf" }, { "label", "" }, { "size", own.size() } });
    return attachments;
}

Response InvoiceDelivery::emailPreview(
    std::int64_t companyId, const Json &invoice, const Request &request)
{
    using namespace invoicedelivery;
    const Json body = parseObjectBody(request.body);
    const Addressees addressees = addresseesOf(_records, companyId, invoice);
    const std::string number = textOf(invoice, "invoice_number");
    std::string html = addressees.greeted.empty()
        ? std::string("<p>Hello,</p>")
        : "<p>Hello " + htmlText(addressees.greeted) + ",</p>";
    const std::string message = textOf(body, "custom_message");
    if (!message.empty())
        html += "<p>" + htmlText(message) + "</p>";
    html += "<p>Your invoice " + htmlText(number) + " is ready.</p>";
    return Response::ok(Json { { "subject", "Your invoice" + (number.empty() ? "" : " " + number) },
        { "html", html }, { "contacts", addressees.contacts } });
}

Response InvoiceDelivery::defaults()
{
    // The stand-in keeps no invoice settings of its own: a new invoice starts blank, due in 30
    // days, as one made without the defaults does.
    return Response::ok(Json { { "terms", nullptr }, { "notes", nullptr }, { "due_days", 30 } });
}

} // namespace backend
