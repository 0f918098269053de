#include "core/services/social_auth_service.h"

#include "core/config/env_config.h"
#include "core/providers/platform_providers.h"
#include "core/services/apple_sign_in_plugin.h"
#include "core/services/oauth_callback_listener.h"
#include "core/services/social_auth_service_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/network_and_sign_in.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QRandomGenerator>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kNonceLength = 32;
constexpr std::string_view kNonceAlphabet
    = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
static_assert(kNonceAlphabet.size() == 64);

const QString kProvider = u"google"_s;

AppLocalizations currentLocalizations()
{
    return AppLocalizations::current().value_or(AppLocalizations(u"en"_s));
}

// The address the backend sends the browser back to. The IPv4 literal, not "localhost": the
// listener is on 127.0.0.1 only, and a name that resolves to ::1 first would take the browser
// (and the session token) elsewhere.
QUrl returnAddress(quint16 port, const QString &state)
{
    QUrl address;
    address.setScheme(u"http"_s);
    address.setHost(u"127.0.0.1"_s);
    address.setPort(port);
    address.setPath(u"/callback"_s);
    address.setQuery(u"state="_s + state);
    return address;
}

QUrl googleSignInAddress(const QUrl &returnTo)
{
    const QByteArray encodedReturn = QUrl::toPercentEncoding(returnTo.toString(QUrl::FullyEncoded));
    return QUrl::fromEncoded(
        (EnvConfig::apiBaseUrl() + u"/auth/social/"_s + kProvider + u"/redirect"_s).toUtf8()
            + "?redirect_to=" + encodedReturn,
        QUrl::StrictMode);
}

std::optional<QString> queryValue(const QUrlQuery &query, const QString &key)
{
    if (!query.hasQueryItem(key))
        return std::nullopt;
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

OAuthCallbackResult resultOf(const QUrlQuery &query)
{
    return {
        .token = queryValue(query, u"token"_s),
        .userId = queryValue(query, u"user_id"_s),
        .name = queryValue(query, u"name"_s),
        .error = queryValue(query, u"error"_s),
    };
}

QString presence(const std::optional<QString> &part)
{
    return part && !part->isEmpty() ? u"yes"_s : u"no"_s;
}

bool isCancellation(const AppleCredentialsFailure &failure)
{
    const QString text = QString::fromUtf8(failure.what()).toLower();
    return text.contains(u"popup_closed_by_user"_s) || text.contains(u"user_cancelled"_s);
}

} // namespace

QString generateNonce()
{
    QString nonce;
    nonce.reserve(kNonceLength);
    QRandomGenerator *random = QRandomGenerator::system();
    for (qsizetype i = 0; i < kNonceLength; ++i)
        nonce.append(QLatin1Char(kNonceAlphabet[random->bounded(quint32(kNonceAlphabet.size()))]));
    return nonce;
}

QString sha256Hex(const QString &text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

SocialAuthService::SocialAuthService(
    const plugins::Registry *registry, std::chrono::milliseconds callbackTimeout)
    : _registry(registry)
    , _callbackTimeout(callbackTimeout)
{ }

QCoro::Task<OAuthCallbackResult> SocialAuthService::startExternalOAuth()
{
    // A fresh secret per sign-in: only the browser that comes back from this run's sign-in
    // page knows it.
    const QString state = generateNonce();
    auto listener = std::make_unique<OAuthCallbackListener>(state.toUtf8(), _callbackTimeout);
    if (!listener->bind())
        throw SocialAuthError("Could not start the local sign-in listener");
    qDebug().noquote() << u"Starting localhost OAuth server on port %1 for %2"_s
                              .arg(listener->port())
                              .arg(kProvider);

    const QUrl signInAddress = googleSignInAddress(returnAddress(listener->port(), state));
    // The address's query carries the state: it stays out of the log.
    qDebug().noquote() << u"OAuth URL: "_s + signInAddress.toString(QUrl::RemoveQuery);

    plugins::UrlLauncher *launcher = urlLauncher();
    if (!launcher || !launcher->canLaunch(signInAddress) || !launcher->launch(signInAddress)) {
        listener->close();
        throw SocialAuthError("Could not launch OAuth URL");
    }

    listener->startWaiting();
    const OAuthCallbackListener::Outcome outcome = co_await listener->finished();
    if (outcome.timedOut)
        throw OAuthTimeoutError("OAuth login timed out. Please try again.");
    const OAuthCallbackResult result = resultOf(outcome.query);
    co_return result;
}

bool SocialAuthService::isAppleSignInAvailable()
{
    if (!_appleAvailable) {
        const AppleSignInPlugin *apple = appleSignIn();
        _appleAvailable = apple && apple->isAvailable();
        qDebug().noquote() << u"Apple Sign In available: "_s
                + (*_appleAvailable ? u"true"_s : u"false"_s);
    }
    return *_appleAvailable;
}

QCoro::Task<std::optional<SocialAuthCredential>> SocialAuthService::signInWithApple()
{
    const bool available = isAppleSignInAvailable();
    qDebug().noquote() << u"Sign in with Apple requested; available: "_s
            + (available ? u"true"_s : u"false"_s);
    if (!available)
        throw SocialAuthError(
            texts::appleSignInNotAvailableOnDevice(currentLocalizations()).toStdString());

    const QString nonce = generateNonce();
    const QList<AppleIdScope> scopes { AppleIdScope::Email, AppleIdScope::FullName };
    auto request = appleSignIn()->getAppleIdCredential(scopes, sha256Hex(nonce));
    std::optional<AppleIdCredential> credential;
    bool cancelled = false;
    bool unknownFailure = false;
    try {
        credential = co_await std::move(request);
    } catch (const AppleAuthorizationFailure &failure) {
        if (failure.code() == u"canceled"_s)
            cancelled = true;
        else if (failure.code() == u"unknown"_s)
            unknownFailure = true;
        else
            throw;
    } catch (const AppleCredentialsFailure &failure) {
        if (!isCancellation(failure))
            throw;
        cancelled = true;
    }
    if (cancelled)
        co_return std::nullopt;
    if (unknownFailure)
        throw SocialAuthError(texts::appleSignInUnavailable(currentLocalizations()).toStdString());

    qDebug().noquote() << u"Apple credential received; identity token: "_s
            + presence(credential->identityToken) + u", authorization code: "_s
            + presence(credential->authorizationCode);
    if (!credential->identityToken || credential->identityToken->isEmpty())
        throw SocialAuthError("Missing Apple identity token");
    const SocialAuthCredential result {
        .provider = u"apple"_s,
        .idToken = *credential->identityToken,
        .nonce = nonce,
    };
    co_return result;
}

plugins::UrlLauncher *SocialAuthService::urlLauncher() const
{
    if (!_registry)
        return nullptr;
    return _registry->get<plugins::UrlLauncher>(QString::fromLatin1(plugins::names::kUrlLauncher));
}

AppleSignInPlugin *SocialAuthService::appleSignIn() const
{
    if (!_registry)
        return nullptr;
    return _registry->get<AppleSignInPlugin>(QString::fromLatin1(plugins::names::kAppleSignIn));
}

std::shared_ptr<SocialAuthService> createSocialAuthService(state::Ref &ref)
{
    return std::make_shared<SocialAuthService>(ref.read(pluginRegistryProvider));
}
