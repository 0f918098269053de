/*
 * Answers a request to sign in with an outside account by redirecting the browser to the
 * application with an error text; no sign-in takes place. An unknown provider and a return address
 * that is not the application's listener are refused before the redirect is built.
 */
#include "backend/identity/outside_sign_in.h"

#include <QHostAddress>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

const SpokenText kNotSetUp {
    "Signing in with Google is not set up on this server. Sign in with your email and password.",
    "O login com o Google não está configurado neste servidor. Entre com seu e-mail e senha.",
    "El inicio de sesión con Google no está configurado en este servidor. Inicia sesión con tu "
    "correo electrónico y contraseña.",
};

// The application's listener: plain HTTP on a loopback address of this computer, at /callback.
bool isApplicationListener(const QUrl &address)
{
    const QHostAddress host(address.host());
    return address.isValid() && address.scheme() == u"http"_s && address.port() > 0
        && !host.isNull() && host.isLoopback() && address.path() == u"/callback"_s
        && address.userInfo().isEmpty() && address.fragment().isEmpty();
}

} // namespace

Response startOutsideSignIn(const Request &request, const QString &provider)
{
    if (provider != u"google"_s)
        throw ApiError::notFound();
    const QUrl back(request.queryValue(u"redirect_to"_s), QUrl::StrictMode);
    if (!isApplicationListener(back)) {
        throw ApiError::validation({ { "redirect_to",
            "The sign-in can only return to the application on this computer." } });
    }
    // The application's own query items are kept and an `error` already there is dropped, so the
    // answer carries just one: `?state=7&error=x` becomes `?state=7&error=` and the message.
    QUrlQuery kept(back);
    kept.removeAllQueryItems(u"error"_s);
    const std::string &message
        = spokenIn(kNotSetUp, request.header("Accept-Language").toStdString());
    QByteArray query = kept.query(QUrl::FullyEncoded).toLatin1();
    if (!query.isEmpty())
        query += '&';
    // Percent-encoding keeps a `&` or `+` in the message from being read as part of the query's
    // syntax.
    query += "error=" + QUrl::toPercentEncoding(QString::fromStdString(message));
    QUrl answer = back;
    answer.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    Response response;
    // 303 has the browser fetch the new address with GET.
    response.status = 303;
    response.location = answer.toEncoded();
    return response;
}

} // namespace backend
