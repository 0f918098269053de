#pragma once

#include <QString>

/// Addresses and identities of the outside services the application reaches without the
/// backend, fixed when the application is built. The services it asks in the background (the
/// geocoder, the postal-code services, the release feed, the avatar service) may be put on this
/// machine instead through the environment (`TORVANEL_GEOCODER_ORIGIN`, ...), for tests and a
/// local stand-in; an address elsewhere given there is not used.
class OutsideServices {
public:
    /// The public geocoder, for example "https://nominatim.openstreetmap.org".
    static QString geocoderOrigin();
    /// The Brazilian postal-code service.
    static QString viaCepOrigin();
    /// The US ZIP code service.
    static QString zippopotamOrigin();
    /// The maker's contact address, named in the geocoder's user agent.
    static QString makerContactEmail();

    /// The code-hosting service's REST API that publishes the releases.
    static QString releaseFeedOrigin();
    static QString releaseOrganisation();
    static QString releaseRepository();
    /// The publisher identity that must have signed an installer.
    static QString installerPublisher();

    /// The product's web domain (client portals live on its subdomains) and its API host.
    static QString webDomain();
    /// A client portal's sign-in page, from the portal's address.
    static QString portalSignInPage(const QString &portalAddress);
    static QString apiHost();
    /// The public API's documentation, on the API host.
    static QString apiDocsPage();
    /// The connector address outside AI assistants add, on the API host.
    static QString aiConnectorAddress();
    /// The messaging service's click-to-chat address; the digits follow it.
    static QString whatsappChatAddress();
    /// The support line in international form, with a leading "+".
    static QString supportWhatsappNumber();
    static QString quickBooksHost();
    static QString quickBooksSandboxHost();
    /// The QuickBooks Payments host that alone may receive a card to tokenise; empty: none.
    static QString quickBooksPaymentsHost();
    /// The avatar service's origin.
    static QString gravatarOrigin();
    /// The product's web site (its terms and privacy pages), the help centre, the web
    /// application and the mailbox that takes feedback.
    static QString productSite();
    /// The terms of use and the privacy policy on the product's web site.
    static QString termsOfUsePage();
    static QString privacyPolicyPage();
    /// The kitchen design guidelines the layout editor's design checks follow.
    static QString designGuidelinesPage();
    static QString helpCenter();
    static QString webApp();
    static QString infoMailbox();
};
