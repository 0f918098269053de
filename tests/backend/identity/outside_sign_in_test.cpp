#include "backend_process.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

QString signInPath(const QString &provider, const QString &returnTo)
{
    return u"/auth/social/"_s + provider + u"/redirect?redirect_to="_s
        + QString::fromLatin1(QUrl::toPercentEncoding(returnTo));
}

class OutsideSignIn : public testing::Test {
protected:
    BackendProcess backend;
};

// The stand-in has no Google keys: the browser goes straight back to the application's listener
// with the state it brought and a reason in the browser's language, so the sign-in page can say
// so instead of waiting.
TEST_F(OutsideSignIn, GoesBackToTheApplicationWithTheReasonInTheBrowsersLanguage)
{
    const QString listener = u"http://127.0.0.1:51234/callback?state=Ab3_x"_s;
    const struct {
        QByteArray language;
        QString reason;
    } cases[] = {
        { "en-US,en;q=0.9", u"Signing in with Google is not set up on this server."_s },
        { "pt-BR,pt;q=0.9", u"O login com o Google não está configurado neste servidor."_s },
        { "es-ES", u"El inicio de sesión con Google no está configurado en este servidor."_s },
    };
    for (const auto &c : cases) {
        const Reply reply = backend.json("GET", signInPath(u"google"_s, listener), Json(), {},
            { { "Accept-Language", c.language } });
        ASSERT_EQ(reply.status, 303) << c.language.constData() << reply.bytes.constData();
        const QUrl back = QUrl::fromEncoded(reply.location, QUrl::StrictMode);
        EXPECT_EQ(back.adjusted(QUrl::RemoveQuery), QUrl(u"http://127.0.0.1:51234/callback"_s));
        const QUrlQuery query(back);
        EXPECT_EQ(query.queryItemValue(u"state"_s), u"Ab3_x"_s);
        EXPECT_TRUE(query.queryItemValue(u"error"_s, QUrl::FullyDecoded).startsWith(c.reason))
            << query.queryItemValue(u"error"_s, QUrl::FullyDecoded).toStdString();
        EXPECT_FALSE(query.hasQueryItem(u"token"_s));
    }
}

// Only this computer's application is sent back to; an unknown provider is no path.
TEST_F(OutsideSignIn, SendsNothingAnywhereElse)
{
    for (const QString &elsewhere :
        { u"http://evil.example/callback?state=1"_s, u"https://127.0.0.1:51234/callback"_s,
            u"http://127.0.0.1:51234/steal"_s, u"http://user@127.0.0.1:51234/callback"_s,
            u"torvanel://auth/callback"_s, QString() }) {
        const Reply reply = backend.get(signInPath(u"google"_s, elsewhere), {});
        EXPECT_EQ(reply.status, 422) << elsewhere.toStdString();
        EXPECT_TRUE(reply.location.isEmpty()) << elsewhere.toStdString();
    }
    const Reply unknown
        = backend.get(signInPath(u"myspace"_s, u"http://127.0.0.1:51234/callback"_s), {});
    EXPECT_EQ(unknown.status, 404);
    EXPECT_TRUE(unknown.location.isEmpty());
}

} // namespace
