#include "presentation/common/catalog/catalog_problem_ticket.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

QString englishReason(const QString &reason)
{
    if (reason == u"price"_s)
        return u"Wrong price"_s;
    if (reason == u"size"_s)
        return u"Wrong size"_s;
    if (reason == u"description"_s)
        return u"Wrong description or drawing"_s;
    if (reason == u"missing"_s)
        return u"Missing SKU"_s;
    return u"Other"_s;
}

} // namespace

const QStringList &catalogProblemReasons()
{
    static const QStringList reasons { u"price"_s, u"size"_s, u"description"_s, u"missing"_s,
        u"other"_s };
    return reasons;
}

CatalogProblemTicket catalogProblemTicket(const CatalogProblem &problem)
{
    QString subject = u"Catalog problem: "_s + problem.lineTitle;
    QStringList description { englishReason(problem.reason) + u'.' };
    nlohmann::ordered_json context { { "line_id", problem.lineId.toStdString() } };
    if (problem.itemId)
        context["catalog_item_id"] = problem.itemId->toStdString();
    if (problem.sku) {
        subject += u" · "_s + *problem.sku;
        QString line = u"SKU "_s + *problem.sku;
        if (problem.description && !problem.description->isEmpty())
            line += u" ("_s + *problem.description + u')';
        description.append(line + u'.');
        context["sku"] = problem.sku->toStdString();
    }
    if (problem.listPrice)
        context["list_price"] = *problem.listPrice;
    context["reason"] = problem.reason.toStdString();
    if (const QString note = problem.note.trimmed(); !note.isEmpty())
        description.append(note);
    return { subject, description.join(u'\n'),
        QString::fromStdString(
            context.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)) };
}
