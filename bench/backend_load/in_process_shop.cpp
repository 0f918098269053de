/*
 * Turns a method, a path and a JSON body into a backend request, hands it to the Api in this
 * process and waits for the answer. The two shorter calls build on the general one and unwrap its
 * data and then the id. The public token is read at each call, so a caller signs in first and sets
 * it before using routes that need a session.
 */
#include "in_process_shop.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace backendload {

InProcessShop::InProcessShop(const QString &folder)
    : _api(
        folder, [](const QString &) {}, backend::HashCost::quick)
{ }

backend::Json InProcessShop::call(
    const QByteArray &method, const QString &path, const backend::Json &body)
{
    backend::Request request;
    request.method = method;
    // The path is split as a URL: "/clients?page=2" gives the one segment "clients" and the query
    // page=2.
    const QUrl url(path);
    request.segments = url.path().split(u'/', Qt::SkipEmptyParts);
    request.query = QUrlQuery(url.query());
    request.headers.append(qMakePair(QByteArray("content-type"), QByteArray("application/json")));
    if (!token.isEmpty())
        request.headers.append(qMakePair(QByteArray("authorization"), "Bearer " + token));
    if (!body.is_null())
        request.body = QByteArray::fromStdString(body.dump());
    request.peer = "127.0.0.1";
    std::optional<backend::Response> answer;
    // The callback writes to a local through a reference, so the function must not return before
    // the answer is there. An answer given during dispatch skips the loop below; a later one needs
    // the events it runs.
    _api.dispatch(request, [&answer](backend::Response response) { answer = response; });
    while (!answer)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ++requests;
    // Redirects count as refusals too, as 300 and above ends the program.
    if (answer->status >= 300) {
        std::fprintf(stderr, "%s %s answered %d: %s\n", method.constData(), qPrintable(path),
            answer->status, answer->body.dump().c_str());
        std::exit(1);
    }
    return answer->body;
}

backend::Json InProcessShop::send(
    const QByteArray &method, const QString &path, const backend::Json &body)
{
    return call(method, path, body).value("data", backend::Json());
}

QString InProcessShop::created(const QString &path, const backend::Json &body)
{
    // The data must be a JSON object, since value() throws on null; an object without an id gives
    // an empty string.
    return QString::fromStdString(send("POST", path, body).value("id", std::string()));
}

} // namespace backendload
