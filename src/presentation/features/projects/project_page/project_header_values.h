#pragma once

#include "data/models/projects/project.h"

#include <QList>
#include <QString>
#include <QUrl>

/// A job-site contact's phone as the header lists it.
struct SiteContactPhone {
    QString name;
    QString number;
    bool onActivity = true;

    bool operator==(const SiteContactPhone &) const = default;
};

/// The site contacts that carry a number (`phone`, else `number`), in their order.
QList<SiteContactPhone> siteContactPhones(const Project &project);
/// The site contacts the header offers: all of them without a client phone, else only those
/// kept off the activity page.
QList<SiteContactPhone> shownSiteContacts(const Project &project);
/// The non-empty parts of an address joined by ", ".
QString joinedAddress(const QList<std::optional<QString>> &parts);
/// The job site's address, else the client's when the project has no street.
QString headerAddressText(const Project &project);
/// Where the header's map points: the job site's coordinates, else the client's place; none when
/// neither is known.
struct HeaderSitePosition {
    double latitude = 0;
    double longitude = 0;
    bool jobSite = true;
    bool operator==(const HeaderSitePosition &) const = default;
};
std::optional<HeaderSitePosition> headerSitePosition(const Project &project);
/// A dialer link that carries only the number's digits and a leading "+", so a stored phone
/// cannot add parameters of its own to the link.
QUrl telephoneUri(const QString &number);
/// The business account the client (else the project) belongs to.
QString headerAccountId(const Project &project);
QString headerAccountName(const Project &project);
