/*
 * Walks a test through an outside service's consent: the state is cut from the sign-in address,
 * then posted back with the decision as a form.
 */
#include "consent_page.h"

#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace backendtest {

QString consentState(
    BackendProcess &backend, const QString &authUrlPath, const char *addressKey, const QString &who)
{
    const Json data = backend.get(authUrlPath, who).data();
    const QUrl address(QString::fromStdString(data.value(addressKey, std::string())));
    // A missing address gives an empty state; a present one comes back fully decoded, ready for
    // decideConsent to encode.
    return QUrlQuery(address).queryItemValue(u"state"_s, QUrl::FullyDecoded);
}

Reply decideConsent(
    BackendProcess &backend, const char *service, const char *decision, const QString &state)
{
    QUrlQuery form;
    form.addQueryItem(u"state"_s, state);
    return backend.send("POST",
        u'/' + QString::fromLatin1(service) + u"-consent/"_s + QString::fromLatin1(decision),
        form.toString(QUrl::FullyEncoded).toUtf8(), {}, "application/x-www-form-urlencoded");
}

} // namespace backendtest
