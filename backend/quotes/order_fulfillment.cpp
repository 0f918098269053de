#include "backend/quotes/order_fulfillment.h"

#include "backend/messaging/mail_words.h"
#include "backend/quotes/fulfillment_export.h"
#include "backend/quotes/order_boxes.h"
#include "backend/quotes/order_deliveries.h"
#include "backend/quotes/quotes_bodies.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/body_shape.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/references.h"
#include "backend/server/session.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cmath>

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

constexpr qsizetype kPurchaseOrderLimit = 20 * 1024 * 1024;
constexpr double kFeetPerMetre = 3.28084;
constexpr double kSquareFeetPerSquareMetre = 10.7639;

// What a change asks: its members, and the purchase order's PDF when a form brought one.
struct AskedChange {
    Json fields = Json::object();
    std::optional<QByteArray> purchaseOrder;
};

// The members of a change sent as JSON, or as a form: its text parts, an empty one standing for
// null, checked as a JSON body would be, and its one file, the purchase order's PDF.
AskedChange askedChange(const Request &request)
{
    if (!request.form)
        return { parseObjectBody(request.body), std::nullopt };
    AskedChange asked;
    for (const FormPart &part : *request.form) {
        if (part.fileName) {
            if (part.name != u"purchase_order" || asked.purchaseOrder)
                throw refusal(toStd(part.name), "The only file taken is the purchase_order PDF.");
            if (!part.data.startsWith("%PDF-"))
                throw refusal("purchase_order", "The purchase_order file must be a PDF document.");
            if (part.data.size() > kPurchaseOrderLimit)
                throw refusal("purchase_order", "The purchase order may be at most 20 MB.");
            asked.purchaseOrder = part.data;
            continue;
        }
        if (part.name == u"_method")
            continue;
        const std::string key = toStd(part.name);
        asked.fields[key]
            = part.data.isEmpty() && key != "order_status" ? Json() : Json(part.data.toStdString());
    }
    fulfillmentChangesBody().checkFields(asked.fields);
    return asked;
}

// A quantity ordered by its unit as the shop measures it: runs and areas the quote keeps in feet
// are given in metres to a shop that measures in them, to the hundredth.
std::pair<double, std::string> inShopUnits(double qty, const std::string &unit, bool metric)
{
    if (!metric || (unit != "lf" && unit != "sq_ft"))
        return { qty, unit };
    const double factor = unit == "lf" ? kFeetPerMetre : kSquareFeetPerSquareMetre;
    return { std::round(qty / factor * 100) / 100, unit == "lf" ? "m" : "sq_m" };
}

Words unitWords(const std::string &unit)
{
    if (unit == "lf")
        return { "lin ft", "pés lineares", "pies lineales" };
    if (unit == "m")
        return { "m", "m", "m" };
    if (unit == "sq_ft")
        return { "sq ft", "pés²", "pies²" };
    if (unit == "sq_m")
        return { "m²", "m²", "m²" };
    if (unit == "pieces")
        return { "pieces", "peças", "piezas" };
    return { "ea", "un.", "u." };
}

// Why a line is left off the order, in the reader's words.
std::string leftOutReason(const std::string &reason, const MailReader &reader)
{
    if (reason == "work")
        return reader.say(
            { "work, not goods", "serviço, não mercadoria", "trabajo, no mercancía" });
    if (reason == "no_quantity")
        return reader.say({ "no quantity", "sem quantidade", "sin cantidad" });
    return reason;
}

// The lines beside the boxes, as the mail lists them: "6,71 m - Crown molding" under the heading
// of what is ordered by the unit, then "Installation (work, not goods)" under what is left out.
std::string besideBoxesText(
    const Json &byUnit, const Json &leftOut, bool metric, const MailReader &reader)
{
    std::string text;
    if (byUnit.is_array() && !byUnit.empty()) {
        text += "\n"
            + reader.say({ "Ordered by the unit:", "Pedido pela unidade:", "Pedido por unidad:" })
            + "\n";
        for (const Json &line : byUnit) {
            const auto [qty, unit]
                = inShopUnits(amountOf(line, "qty"), textOf(line, "unit"), metric);
            const std::string sku = textOf(line, "sku");
            text += toStd(reader.locale.toString(qty, 'g', QLocale::FloatingPointShortest)) + " "
                + reader.say(unitWords(unit)) + " - " + (sku.empty() ? "" : sku + " - ")
                + textOf(line, "description") + "\n";
        }
    }
    if (leftOut.is_array() && !leftOut.empty()) {
        text += "\n"
            + reader.say({ "Left off this order:", "Fora deste pedido:", "Fuera de este pedido:" })
            + "\n";
        for (const Json &line : leftOut)
            text += textOf(line, "description") + " ("
                + leftOutReason(textOf(line, "reason"), reader) + ")\n";
    }
    return text;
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
    Json beside = linesBesideBoxes(companyId, order);
    return Response::ok(Json { { "order", std::move(part) }, { "boxes", boxesOf(companyId, order) },
        { "ordered_by_unit", std::move(beside["by_unit"]) },
        { "left_out", std::move(beside["left_out"]) },
        { "deliveries", listed(deliveriesScope(companyId, orderId)) },
        { "claims", listed(claimsScope(companyId, orderId)) } });
}

Json OrderFulfillment::linesBesideBoxes(std::int64_t companyId, const Json &order)
{
    // As the order was placed; an order stored without them reads its quote's.
    Json beside = Json { { "by_unit", order.value("ordered_by_unit", Json()) },
        { "left_out", order.value("left_out", Json()) } };
    if (beside["by_unit"].is_array() && beside["left_out"].is_array())
        return beside;
    const auto quoteId = idOf(order, "quote_id");
    const auto quote
        = quoteId ? _records.find(scopeOf(companyId, "quotes"), *quoteId) : std::nullopt;
    return quote ? typedLinesBesideBoxes(*quote)
                 : Json { { "by_unit", Json::array() }, { "left_out", Json::array() } };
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

Response OrderFulfillment::update(
    const Session &session, std::int64_t orderId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const RecordScope orders = scopeOf(companyId, "orders");
    const Json order = requireRecord(_records, orders, orderId);
    AskedChange asked = askedChange(request);
    Json &body = asked.fields;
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
        mailPurchaseOrder(
            companyId, measuresInMetres(_db, session.userId), order, stored, asked.purchaseOrder);
    return read(companyId, orderId);
}

void OrderFulfillment::mailPurchaseOrder(std::int64_t companyId, bool metric, const Json &order,
    const Json &placed, const std::optional<QByteArray> &pdf)
{
    // Written in the company's language, with every line the order page lists; the PDF it
    // carries is the purchase order as the page that placed the order made it.
    const MailReader reader = companyReader(_db, companyId);
    const std::string label = poLabel(order, placed);
    const std::string company = companyName(_db, companyId);
    const std::string lines = linesText(companyId, order, metric, reader);
    const std::string site = shipTo(companyId, order);
    std::string body = reader.say({ "Please make and ship what is listed below for ",
                           "Por favor, fabrique e envie o que está listado abaixo para o ",
                           "Por favor, fabrique y envíe lo que se lista abajo para la " })
        + label + ".";
    if (pdf)
        body += reader.say({ " The purchase order is attached.", " O pedido de compra segue anexo.",
            " La orden de compra va adjunta." });
    body += "\n\n";
    if (!site.empty())
        body += reader.say({ "Ship to: ", "Entregar em: ", "Enviar a: " }) + site + "\n\n";
    body += lines;
    Json metadata { { "from", company }, { "attachments", Json::array() } };
    OutgoingMail mail { "purchase_order", textOf(placed, "supplier_email"),
        reader.say({ "Purchase order ", "Pedido de compra ", "Orden de compra " }) + label
            + reader.say({ " from ", " de ", " de " }) + company,
        body, order.value("project_id", Json()), order.value("client_id", Json()), Json::array(),
        Json::array(), Json::object() };
    if (pdf) {
        QString fileName = QString::fromStdString(label);
        fileName.replace(
            QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("-"));
        const std::string pdfName = fileName.toStdString() + ".pdf";
        metadata["attachments"].push_back(Json { { "file_name", pdfName },
            { "label", reader.say({ "Purchase order", "Pedido de compra", "Orden de compra" }) },
            { "size", pdf->size() } });
        mail.files.push_back(MailAttachment { pdfName, "application/pdf", *pdf });
    }
    mail.metadata = std::move(metadata);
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

std::string OrderFulfillment::linesText(
    std::int64_t companyId, const Json &order, bool metric, const MailReader &reader)
{
    const Json beside = linesBesideBoxes(companyId, order);
    return boxListLines(boxesOf(companyId, order), reader.say({ "Hinge", "Dobradiça", "Bisagra" }),
               reader.say({ "Total", "Total", "Total" }),
               reader.say({ "boxes", "módulos", "módulos" }))
               .toStdString()
        + besideBoxesText(beside["by_unit"], beside["left_out"], metric, reader);
}

Response OrderFulfillment::exportBoxes(
    const Session &session, std::int64_t orderId, const std::string &format)
{
    const std::int64_t companyId = requireCompany(session);
    const Json order = requireRecord(_records, scopeOf(companyId, "orders"), orderId);
    // Every line the purchase order lists, as the page lists them: the boxes, what is ordered by
    // its unit (in metres for a shop that measures in them) and what is left off, with why.
    const bool metric = measuresInMetres(_db, session.userId);
    const MailReader reader = companyReader(_db, companyId);
    Response file;
    file.rawType = boxListType(format);
    if (format != "csv" && format != "tsv") {
        file.raw = QByteArray::fromStdString(linesText(companyId, order, metric, reader));
        return file;
    }
    const Json beside = linesBesideBoxes(companyId, order);
    std::vector<BesideLine> rows;
    for (const Json &line : beside["by_unit"].is_array() ? beside["by_unit"] : Json::array()) {
        const auto [qty, unit] = inShopUnits(amountOf(line, "qty"), textOf(line, "unit"), metric);
        rows.push_back({ textOf(line, "sku"), textOf(line, "description"),
            toStd(reader.locale.toString(qty, 'g', QLocale::FloatingPointShortest)),
            reader.say(unitWords(unit)), {} });
    }
    for (const Json &line : beside["left_out"].is_array() ? beside["left_out"] : Json::array())
        rows.push_back({ {}, textOf(line, "description"), {}, {},
            leftOutReason(textOf(line, "reason"), reader) });
    file.raw = boxListTable(boxesOf(companyId, order), rows, format);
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
