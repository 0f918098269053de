/*
 * Builds a support ticket from a list of failures, without sending it. autoErrorTicket chooses
 * between two shapes by the count: a single failure gets its own subject and description, several
 * share a numbered description under a subject that gives only their number. Both descriptions are
 * gathered as lines, with errorContent adding the sections a failure has data for, and asText
 * joins them at the end. The time is turned into text once, so the description and the app context
 * agree.
 */
#include "app/auto_error_ticket.h"

#include "core/network/secret_redaction.h"
#include "core/services/ticket_context_service.h"
#include "core/utils/json/json_io.h"
#include "core/utils/time/local_time_text.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kSubjectLimit = 255;
constexpr qsizetype kRequestBodyLimit = 2000;
constexpr qsizetype kResponseBodyLimit = 3000;

QString status(const UnexpectedErrorContext &failure)
{
    return QString::number(failure.statusCode);
}

QString cut(const QString &text, qsizetype limit)
{
    // The marker comes on top of the limit: a text of 2001 characters cut at 2000 ends up with
    // 2016.
    return text.size() > limit ? text.left(limit) + u"\n... [truncated]"_s : text;
}

QStringList bodySection(const QString &title, const nlohmann::ordered_json &body, qsizetype limit)
{
    // Secrets are taken out while the body is still JSON, before the cut could break its
    // structure. The cut is applied inside the fences, so a long body still gets its closing one.
    return { QString(), u"### "_s + title, u"```"_s,
        cut(jsonio::textForm(withoutSecrets(body)), limit), u"```"_s };
}

QStringList errorContent(const UnexpectedErrorContext &failure)
{
    QStringList lines { u"### Request"_s, u"- **Method:** "_s + failure.method,
        u"- **Endpoint:** "_s + failure.path, u"- **Status:** "_s + status(failure) };
    // A request body that is not a JSON object is left out, while a response body of any JSON kind
    // is shown.
    if (failure.requestBody && failure.requestBody->is_object())
        lines += bodySection(u"Request Body"_s, *failure.requestBody, kRequestBodyLimit);
    if (failure.responseBody)
        lines += bodySection(u"Server Response"_s, *failure.responseBody, kResponseBodyLimit);
    if (failure.message)
        lines += QStringList { QString(), u"### Error Message"_s, *failure.message };
    return lines;
}

QString asText(const QStringList &lines)
{
    return lines.join(u'\n') + u'\n';
}

QString singleDescription(const UnexpectedErrorContext &failure, const QString &now)
{
    QStringList lines { u"## Automatic Error Detected"_s, QString() };
    lines += errorContent(failure);
    lines += QStringList { QString(), u"---"_s,
        u"*Ticket created automatically by the app on "_s + now + u'*' };
    return asText(lines);
}

QString groupedDescription(const QList<UnexpectedErrorContext> &failures, const QString &now)
{
    QStringList lines { u"## %1 Automatic Errors Detected"_s.arg(failures.size()), QString() };
    for (qsizetype i = 0; i < failures.size(); ++i) {
        const UnexpectedErrorContext &failure = failures[i];
        if (i > 0)
            lines += QStringList { QString(), u"---"_s, QString() };
        // The three strings go in with one call, which does not search inserted text for place
        // markers. Chained calls would take the %2 in a path such as /a%2Fb for the next marker
        // and put the status there.
        lines += u"### Error %1: %2 %3 (%4)"_s.arg(i + 1).arg(
            failure.method, failure.path, status(failure));
        lines += QString();
        lines += errorContent(failure);
    }
    lines += QStringList { QString(), u"---"_s,
        u"*Grouped ticket created automatically by the app on "_s + now + u'*' };
    return asText(lines);
}

QString singleSubject(const UnexpectedErrorContext &failure)
{
    const QString subject
        = u"[Auto] "_s + failure.method + u' ' + failure.path + u" → "_s + status(failure);
    // Unlike in cut, the dots count towards the limit: a subject of 300 characters keeps 252 and
    // gets 3 dots, 255 in all.
    return subject.size() > kSubjectLimit ? subject.left(kSubjectLimit - 3) + u"..."_s : subject;
}

QString appContext(qsizetype count, const QString &now)
{
    nlohmann::ordered_json context {
        { "auto_reported", true },
        { "platform", "windows" },
        { "timestamp", now },
    };
    if (count > 1)
        context["error_count"] = count;
    return QString::fromStdString(context.dump());
}

} // namespace

NewTicket autoErrorTicket(const QList<UnexpectedErrorContext> &failures, const QDateTime &now)
{
    // first() below needs an element, and release builds usually drop this check, so the caller
    // has to guarantee one.
    Q_ASSERT(!failures.isEmpty());
    const UnexpectedErrorContext &first = failures.first();
    const qsizetype count = failures.size();
    const QString time = localTimeText(now);
    // One server fault lifts the whole ticket: statuses 404 and 500 together give urgent, 404 and
    // 422 give high.
    const bool serverFault = std::ranges::any_of(
        failures, [](const UnexpectedErrorContext &failure) { return failure.statusCode >= 500; });
    // The module is inferred from the first failure's path alone, even when the others in the
    // group hit different endpoints.
    return {
        .subject = count == 1 ? singleSubject(first) : u"[Auto] %1 errors detected"_s.arg(count),
        .description
        = count == 1 ? singleDescription(first, time) : groupedDescription(failures, time),
        .category = u"bug_report"_s,
        .priority = serverFault ? u"urgent"_s : u"high"_s,
        .stepsToReproduce = u"This error was captured automatically by the application while "
                            "the user was working; no steps were recorded."_s,
        .systemModule = TicketContextService::inferModule(first.path),
        .expectedBehavior = u"Request should return success"_s,
        .actualBehavior = count == 1 ? u"Server returned "_s + status(first)
                                     : u"%1 errors detected in the session"_s.arg(count),
        .appContext = appContext(count, time),
        .attachments = {},
    };
}
