/*
 * Derives the nine rows of a template kind from its base path. A kind that lacks an operation
 * still gets the row, only with an empty method list, so the set of rows is the same for all
 * kinds.
 */
#include "data/datasources/messaging/message_template_rows.h"

#include "core/network/backend_resources.h"

using namespace Qt::StringLiterals;

MessageTemplateRows messageTemplateRows(
    const QString &base, const QString &resource, MessageTemplateOffers offers)
{
    // A base of "/sms-templates" gives "/sms-templates/{templateId}", and below it
    // "/sms-templates/{templateId}/duplicate".
    const QString one = base + u"/{templateId}"_s;
    const QList<QByteArray> mailed
        = offers.mailed ? QList<QByteArray> { "POST" } : QList<QByteArray> {};
    const QList<QByteArray> defaults
        = offers.defaults ? QList<QByteArray> { "POST" } : QList<QByteArray> {};
    // Preview, variables and trigger events name no resource, as they change none.
    return {
        .list = { { "GET", "POST" }, base, { resource } },
        .byId = { { "GET", "PUT", "DELETE" }, one, { resource } },
        .duplicate = { { "POST" }, one + u"/duplicate"_s, { resource } },
        .send = { mailed, one + u"/send"_s, { backendresource::emailLogs } },
        .preview = { { "POST" }, base + u"/preview"_s },
        .seedDefaults = { defaults, base + u"/seed-defaults"_s, { resource } },
        .restoreDefaults = { defaults, base + u"/restore-defaults"_s, { resource } },
        .variables = { { "GET" }, base + u"/variables"_s },
        .triggerEvents = { { "GET" }, base + u"/trigger-events"_s },
    };
}
