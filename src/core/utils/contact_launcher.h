#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace plugins {
class UrlLauncher;
}

/// Hands `uri` to an outside application; false when there is no launcher or the link may not
/// or could not be opened.
bool launchContactUri(plugins::UrlLauncher *launcher, const QUrl &uri);

/// "mailto:" with the trimmed address percent-encoded, so that it cannot add fields of its own,
/// and the subject and body when given.
QUrl buildMailtoUri(const QString &email, const std::optional<QString> &subject = std::nullopt,
    const std::optional<QString> &body = std::nullopt);

/// "tel:" with the trimmed number percent-encoded, so that it cannot carry parts of its own.
QUrl buildTelephoneUri(const QString &phone);

/// The phone's digits with the country code of the hint in front, unless the phone is written
/// with "+" or already starts with that code.
QString whatsappDigits(const QString &phone, const std::optional<QString> &countryHint);
QUrl buildWhatsappUri(const QString &phone, const QString &message,
    const std::optional<QString> &countryHint = std::nullopt);
/// A chat with the support line.
QUrl buildSupportWhatsappUri(const QString &message);
