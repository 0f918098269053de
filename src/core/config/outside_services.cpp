/*
 * Hands out service addresses and names compiled in through build macros. Those fetched through
 * localOr can be moved to a server on this machine by an environment variable named like the
 * macro; the rest ignore the environment. Page addresses are joined from a host or a site as plain
 * text, so the shape of those macros matters. Nothing is cached: the environment is read again on
 * each call.
 */
#include "core/config/outside_services.h"

#include <QUrl>

namespace {

/// The origin `variable` names in the environment when it is a server on this machine (a test's
/// own server, a local stand-in), else `built`: the environment never sends what the user
/// types to another host than the one the build names.
QString localOr(const char *variable, QString built)
{
    // An unset variable reads as an empty text, which has neither scheme below, so `built` is
    // returned.
    const QString named = qEnvironmentVariable(variable);
    const QUrl origin(named);
    // The port is free, but the rest must be a bare origin: localhost with port 9000 is taken,
    // while the same with a final slash has the path "/" and gives `built`. The host is compared
    // whole, and QUrl gives an IPv6 host without its brackets, hence "::1".
    const bool local = origin.isValid()
        && (origin.scheme() == QLatin1String("http") || origin.scheme() == QLatin1String("https"))
        && (origin.host() == QLatin1String("127.0.0.1") || origin.host() == QLatin1String("::1")
            || origin.host() == QLatin1String("localhost"))
        && origin.path().isEmpty() && !origin.hasQuery() && origin.userInfo().isEmpty();
    return local ? named : built;
}

} // namespace

QString OutsideServices::geocoderOrigin()
{
    return localOr("TORVANEL_GEOCODER_ORIGIN", QStringLiteral(TORVANEL_GEOCODER_ORIGIN));
}

QString OutsideServices::viaCepOrigin()
{
    return localOr("TORVANEL_VIACEP_ORIGIN", QStringLiteral(TORVANEL_VIACEP_ORIGIN));
}

QString OutsideServices::zippopotamOrigin()
{
    return localOr("TORVANEL_ZIPPOPOTAM_ORIGIN", QStringLiteral(TORVANEL_ZIPPOPOTAM_ORIGIN));
}

QString OutsideServices::makerContactEmail()
{
    return QStringLiteral(TORVANEL_CONTACT_EMAIL);
}

QString OutsideServices::releaseFeedOrigin()
{
    return localOr("TORVANEL_RELEASE_FEED_ORIGIN", QStringLiteral(TORVANEL_RELEASE_FEED_ORIGIN));
}

QString OutsideServices::releaseOrganisation()
{
    return QStringLiteral(TORVANEL_RELEASE_ORGANISATION);
}

QString OutsideServices::releaseRepository()
{
    return QStringLiteral(TORVANEL_RELEASE_REPOSITORY);
}

// Not read from the environment, so a run with a local release feed still gets the publisher the
// build names.
QString OutsideServices::installerPublisher()
{
    return QStringLiteral(TORVANEL_INSTALLER_PUBLISHER);
}

QString OutsideServices::webDomain()
{
    return QStringLiteral(TORVANEL_WEB_DOMAIN);
}

// One slash is added whatever the address ends with, so `portalAddress` must come without a final
// one.
QString OutsideServices::portalSignInPage(const QString &portalAddress)
{
    // A page of the portal site, not a route of this application.
    return portalAddress + QLatin1Char('/') + QStringLiteral("login");
}

QString OutsideServices::apiHost()
{
    return QStringLiteral(TORVANEL_API_HOST);
}

// The macro has to be a bare host name, since the scheme is put before it here and in
// aiConnectorAddress.
QString OutsideServices::apiDocsPage()
{
    return QStringLiteral("https://") + apiHost() + QStringLiteral("/docs");
}

QString OutsideServices::aiConnectorAddress()
{
    return QStringLiteral("https://") + apiHost() + QStringLiteral("/mcp");
}

QString OutsideServices::whatsappChatAddress()
{
    return QStringLiteral(TORVANEL_WHATSAPP_CHAT_ADDRESS);
}

QString OutsideServices::supportWhatsappNumber()
{
    return QStringLiteral(TORVANEL_SUPPORT_WHATSAPP_NUMBER);
}

QString OutsideServices::quickBooksHost()
{
    return QStringLiteral(TORVANEL_QUICKBOOKS_HOST);
}

QString OutsideServices::quickBooksSandboxHost()
{
    return QStringLiteral(TORVANEL_QUICKBOOKS_SANDBOX_HOST);
}

QString OutsideServices::quickBooksPaymentsHost()
{
    return QStringLiteral(TORVANEL_QUICKBOOKS_PAYMENTS_HOST);
}

QString OutsideServices::gravatarOrigin()
{
    return localOr("TORVANEL_GRAVATAR_ORIGIN", QStringLiteral(TORVANEL_GRAVATAR_ORIGIN));
}

QString OutsideServices::productSite()
{
    return QStringLiteral(TORVANEL_PRODUCT_SITE);
}

// Relies, like the terms and privacy pages, on a product site without a final slash.
QString OutsideServices::designGuidelinesPage()
{
    return productSite() + QStringLiteral("/guides/nkba-kitchen-guidelines/");
}

QString OutsideServices::termsOfUsePage()
{
    return productSite() + QStringLiteral("/terms");
}

QString OutsideServices::privacyPolicyPage()
{
    return productSite() + QStringLiteral("/privacy");
}

QString OutsideServices::helpCenter()
{
    return QStringLiteral(TORVANEL_HELP_CENTER);
}

QString OutsideServices::webApp()
{
    return QStringLiteral(TORVANEL_WEB_APP);
}

QString OutsideServices::infoMailbox()
{
    return QStringLiteral(TORVANEL_INFO_MAILBOX);
}
