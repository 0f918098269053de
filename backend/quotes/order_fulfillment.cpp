#include "backend/quotes/order_fulfillment.h"

#include "backend/messaging/mail_words.h"
#include "backend/projects/job_header_pdf.h"
#include "backend/quotes/fulfillment_export.h"
#include "backend/quotes/order_boxes.h"
#include "backend/quotes/order_deliveries.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/references.h"
#include "backend/server/session.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace backend {

namespace {

// The manufacturer order stored on the order, an empty object when none was placed.
Json storedFulfillment(const Json &order)
{
    const auto found = order.find("fulfillment");
    return found != order.end() && found->is_object() ? *found : Json::object();
}

// The client's rule for an address: something, "@", something, ".", something, no blanks.
bool isEmailAddress(const std::string &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return pattern.match(QString::fromStdString(text)).hasMatch();
}

// Refuses (422) what the manufacturer order cannot hold: nothing to change, an expected date
// that is no date, a malformed address.
void checkChanges(const Json &body)
{
    requireSomeChange(body);
    FieldErrors errors;
    if (const auto eta = body.find("eta"); eta != body.end() && !eta->is_null()
        && (eta->get<std::string>().size() != 10 || !isDateText(eta->get<std::string>())))
        errors.emplace_back("eta", "The expected date must be a date (YYYY-MM-DD).");
    if (const auto email = body.find("supplier_email");
        email != body.end() && !email->is_null() && !isEmailAddress(email->get<std::string>()))
        errors.emplace_back("supplier_email", "The distributor e-mail must be an e-mail address.");
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

// The purchase order's label as the application writes it: the dealer PO, else the order's
// number, with "PO " before it unless it starts with PO already.
std::string poLabel(const Json &order, const Json &placed)
{
    static const QRegularExpression po(
        QStringLiteral("^p\\.?o\\b"), QRegularExpression::CaseInsensitiveOption);
    const std::string dealerPo = textOf(placed, "dealer_po");
    const QString label
        = QString::fromStdString(dealerPo.empty() ? textOf(order, "number") : dealerPo).trimmed();
    return (po.match(label).hasMatch() ? label : QStringLiteral("PO ") + label).toStdString();
}

} // namespace

Response OrderFulfillment::read(std::int64_t companyId, std::int64_t orderId)
{
    const Json order = requireRecord(_records, scopeOf(companyId, "orders"), orderId);
    const Json stored = storedFulfillment(order);
    Json part { { "id", order["id"] }, { "number", order.value("number", Json()) },
        { "name", order.value("name", Json()) },
        { "project_id", order.value("project_id", Json()) },
        { "order_status", stored.value("order_status", Json("ordered")) } };
    if (const auto project = idOf(order, "project_id")) {
        if (const auto found = _records.find(scopeOf(companyId, "projects"), *project))
            part["project_title"] = found->value("title", Json());
    }
    for (const char *key : { "manufacturer_id", "manufacturer_name", "dealer_po", "eta", "sent_at",
             "supplier_email" }) {
        if (const auto found = stored.find(key); found != stored.end())
            part[key] = *found;
    }
    const auto listed = [this](const RecordScope &scope) {
        Json all = Json::array();
        for (Json &record : _records.list(scope, wholeCollection()).items)
            all.push_back(std::move(record));
        return all;
    };
    // Beside the boxes, what the order takes by its unit and what it leaves out, as it was
    // placed; an order stored without them reads its quote's.
    Json beside = Json { { "by_unit", order.value("ordered_by_unit", Json()) },
        { "left_out", order.value("left_out", Json()) } };
    if (!beside["by_unit"].is_array() || !beside["left_out"].is_array()) {
        const auto quoteId = idOf(order, "quote_id");
        const auto quote
            = quoteId ? _records.find(scopeOf(companyId, "quotes"), *quoteId) : std::nullopt;
        beside = quote ? typedLinesBesideBoxes(*quote)
                       : Json { { "by_unit", Json::array() }, { "left_out", Json::array() } };
    }
    return Response::ok(Json { { "order", std::move(part) }, { "boxes", boxesOf(companyId, order) },
        { "ordered_by_unit", std::move(beside["by_unit"]) },
        { "left_out", std::move(beside["left_out"]) },
        { "deliveries", listed(deliveriesScope(companyId, orderId)) },
        { "claims", listed(claimsScope(companyId, orderId)) } });
}

Json OrderFulfillment::boxesOf(std::int64_t companyId, const Json &order)
{
    // An order keeps the boxes it was placed with; one stored without them (made on the
    // generic path, or from a quote typed by hand by an older run) reads its quote's.
    if (const auto kept = order.find("boxes");
        kept != order.end() && kept->is_array() && !kept->empty())
        return *kept;
    const auto quoteId = idOf(order, "quote_id");
    const auto quote
        = quoteId ? _records.find(scopeOf(companyId, "quotes"), *quoteId) : std::nullopt;
    return quote ? quoteBoxes(_records, companyId, *quote) : Json::array();
}

Response OrderFulfillment::update(std::int64_t companyId, std::int64_t orderId, Json body)
{
    const RecordScope orders = scopeOf(companyId, "orders");
    const Json order = requireRecord(_records, orders, orderId);
    checkChanges(body);
    requireReferences(_db, _records, companyId, body);
    Json stored = storedFulfillment(order);
    for (const auto &[key, value] : body.items())
        stored[key] = value;
    if (const auto maker = idOf(body, "manufacturer_id")) {
        const auto found = _records.find(scopeOf(companyId, "catalog/manufacturers"), *maker);
        stored["manufacturer_id"] = std::to_string(*maker);
        stored["manufacturer_name"] = found->value("name", Json());
    } else if (body.contains("manufacturer_id")) {
        stored["manufacturer_name"] = nullptr;
    }
    // Placed with the manufacturer the first time it is marked ordered; that moment stays.
    const bool placing = body.value("order_status", Json()) == "ordered"
        && stored.value("sent_at", Json()).is_null();
    if (placing)
        stored["sent_at"] = nowText();
    _records.update(orders, orderId, Json { { "fulfillment", stored } });
    if (placing && !textOf(stored, "supplier_email").empty())
        mailPurchaseOrder(companyId, order, stored);
    return read(companyId, orderId);
}

void OrderFulfillment::mailPurchaseOrder(
    std::int64_t companyId, const Json &order, const Json &placed)
{
    // Written in the company's language; the PDF the mail carries is the purchase order the
    // page downloads: the label, the shop, the maker, where to ship and the boxes.
    const MailReader reader = companyReader(_db, companyId);
    const std::string label = poLabel(order, placed);
    const std::string company = companyName(_db, companyId);
    const Json boxes = boxesOf(companyId, order);
    const QString list = QString::fromUtf8(boxListLines(boxes,
        reader.say({ "Hinge", "Dobradiça", "Bisagra" }), reader.say({ "Total", "Total", "Total" }),
        reader.say({ "boxes", "módulos", "módulos" })));
    const std::string site = shipTo(companyId, order);
    const std::string shipToWords = reader.say({ "Ship to: ", "Entregar em: ", "Enviar a: " });
    QStringList pdfLines {
        QString::fromStdString(
            reader.say({ "Purchase order ", "Pedido de compra ", "Orden de compra " }) + label),
        QString::fromStdString(reader.say({ "From: ", "De: ", "De: " }) + company),
        QString::fromStdString(reader.say({ "Manufacturer: ", "Fabricante: ", "Fabricante: " })
            + textOf(placed, "manufacturer_name"))
    };
    if (!site.empty())
        pdfLines << QString::fromStdString(shipToWords + site);
    pdfLines += list.split(u'\n', Qt::SkipEmptyParts);
    const QByteArray pdf = jobHeaderPdf(pdfLines);
    QString fileName = QString::fromStdString(label);
    fileName.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("-"));
    const std::string pdfName = fileName.toStdString() + ".pdf";
    const Json metadata { { "from", company },
        { "attachments",
            Json::array({ Json { { "file_name", pdfName },
                { "label",
                    reader.say({ "Purchase order", "Pedido de compra", "Orden de compra" }) },
                { "size", pdf.size() } } }) } };
    std::string body = reader.say({ "Please make and ship the boxes below for ",
                           "Por favor, fabrique e envie os módulos abaixo para o ",
                           "Por favor, fabrique y envíe los módulos de abajo para la " })
        + label + ".\n\n";
    if (!site.empty())
        body += shipToWords + site + "\n\n";
    body += list.toStdString();
    OutgoingMail mail { "purchase_order", textOf(placed, "supplier_email"),
        reader.say({ "Purchase order ", "Pedido de compra ", "Orden de compra " }) + label
            + reader.say({ " from ", " de ", " de " }) + company,
        body, order.value("project_id", Json()), order.value("client_id", Json()), Json::array(),
        Json::array(), metadata };
    mail.files.push_back(MailAttachment { pdfName, "application/pdf", pdf });
    _outbox.send(companyId, mail);
}

std::string OrderFulfillment::shipTo(std::int64_t companyId, const Json &order)
{
    const auto projectId = idOf(order, "project_id");
    const auto project
        = projectId ? _records.find(scopeOf(companyId, "projects"), *projectId) : std::nullopt;
    if (!project)
        return {};
    if (const std::string formatted = textOf(*project, "formatted_address"); !formatted.empty())
        return formatted;
    QStringList parts;
    for (const char *key : { "address", "address_line_2", "city", "state", "zip_code" })
        if (const std::string part = textOf(*project, key); !part.empty())
            parts << QString::fromStdString(part);
    return parts.join(QStringLiteral(", ")).toStdString();
}

Response OrderFulfillment::exportBoxes(
    std::int64_t companyId, std::int64_t orderId, const std::string &format)
{
    const Json order = requireRecord(_records, scopeOf(companyId, "orders"), orderId);
    Response file;
    file.raw = boxListFile(boxesOf(companyId, order), format);
    file.rawType = boxListType(format);
    return file;
}

Response OrderFulfillment::projects(std::int64_t companyId)
{
    Json summaries = Json::object();
    for (const Json &order : _records.list(scopeOf(companyId, "orders"), wholeCollection()).items) {
        const Json stored = storedFulfillment(order);
        const std::string project = textOf(order, "project_id");
        if (stored.empty() || project.empty())
            continue;
        // The newest order of a project stands for it.
        summaries[project] = Json { { "order_id", order["id"] },
            { "order_status", stored.value("order_status", Json("ordered")) },
            { "eta", stored.value("eta", Json()) },
            { "open_claims", unresolvedClaims(_records, companyId, recordId(order)) } };
    }
    return Response::ok(std::move(summaries));
}

} // namespace backend
