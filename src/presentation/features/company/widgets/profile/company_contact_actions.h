#pragma once

#include "data/models/identity/user.h"

#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;
namespace plugins {
class UrlLauncher;
}

/// The ways to reach a company from its profile. Each opens a link when the system can and
/// says so in a snack bar when it cannot, or when the company lacks the value.
class CompanyContactActions {
public:
    using Launcher = std::function<bool(const QUrl &)>;

    /// `launcher` opens a link and answers whether it could; messages appear on `page`.
    CompanyContactActions(QWidget *page, Launcher launcher);

    void openWebsite(const Company &company) const;
    void sendEmail(const Company &company) const;
    void openWhatsApp(const Company &company) const;
    void makePhoneCall(const Company &company) const;
    void sendSms(const Company &company) const;
    void openInMaps(const Company &company) const;
    /// Puts the profile's invitation text on the clipboard: the desktop has no share sheet.
    void shareCompany(const Company &company) const;

    /// The system's launcher of the plugin registry, through `canLaunch` and `launch`.
    static Launcher systemLauncher(plugins::UrlLauncher *launcher);

private:
    void open(const QUrl &link, const QString &couldNotOpen) const;
    void tell(const QString &message) const;

    QPointer<QWidget> _page;
    Launcher _launcher;
};
