#pragma once

#include "data/models/identity/user.h"

#include <QString>
#include <QUrl>

#include <optional>

/// The trade name when the company has one, else its name.
QString companyDisplayName(const Company &company);
/// Address, city, state and postal code, the empty ones left out, joined by ", ".
QString companyDisplayAddress(const Company &company);
/// Only the digits and "+" of a phone number.
QString cleanedPhoneNumber(const QString &number);

/// The company's web site as a link; none unless it is an http or https address with a host.
std::optional<QUrl> websiteLink(const QString &website);
/// The WhatsApp number, or the phone when the company has no WhatsApp entry at all.
std::optional<QString> whatsappSource(const Company &company);
QUrl whatsappChatLink(const QString &number);
QUrl phoneCallLink(const QString &number);
QUrl smsLink(const QString &number);
QUrl mapSearchLink(double latitude, double longitude);
