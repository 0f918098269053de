#pragma once

#include "../../auth/screens/auth_screen_fixture.h"

#include "support/wait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace quickbookstest {

/// Connects the signed-in user's company to its pretend QuickBooks company: Allow on the
/// stand-in's consent page at `backendUrl`, posted as the browser posts it.
inline void allowQuickBooksConsent(ApiClient &api, const QString &backendUrl)
{
    const authtest::Json address
        = testsupport::awaitTask(api.get(QStringLiteral("/quickbooks/auth-url?platform=web")))
              .data["data"];
    const QUrlQuery consent(QUrl(QString::fromStdString(address["authorization_url"])));
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("state"),
        consent.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(backendUrl + QStringLiteral("/quickbooks-consent/allow")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply *reply = network.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
    ASSERT_TRUE(testsupport::waitUntil([reply] { return reply->isFinished(); }));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 303);
    reply->deleteLater();
}

} // namespace quickbookstest
