#pragma once

#include "data/models/messaging/email_settings.h"
#include "presentation/features/settings/shared/settings_colors.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

class AppLocalizations;

/// `colour` as "#RRGGBB" in capitals.
QString colourText(QRgb colour);

/// What the e-mail look editor holds, as the user typed it; colours as "#RRGGBB".
struct EmailLookForm {
    QString headerBackgroundColor = colourText(kEmailLookDefaultFill);
    QString headerTextColor = colourText(kEmailLookDefaultText);
    QString buttonBackgroundColor = colourText(kEmailLookDefaultFill);
    QString buttonTextColor = colourText(kEmailLookDefaultText);
    int logoSize = 50;
    QString footerCompanyName;
    QString footerAddress;
    QString footerPhone;
    QString footerEmail;
    QString footerWebsite;
    QString footerText;
    QString facebook;
    QString instagram;
    QString linkedin;
    QString twitter;
    QString replyToMode = QStringLiteral("company");
    QString replyToEmail;
    // Not edited here: carried from the loaded look and saved back unchanged.
    bool sendFromMailbox = false;
    bool forceOwnMailbox = false;
    std::optional<QString> defaultMailAccountId;
    TextMap mailRouting;
    TextMap replyToRouting;

    /// Takes the texts, colours, size and rule of `settings`; the social links only when it
    /// carries some, and a colour that cannot be read keeps the one the form holds.
    void fill(const EmailSettings &settings);
    /// The look to preview and to save: empty texts, links and addresses that fail their check
    /// left out (they stay in their fields), the reply-to address only for a custom rule.
    [[nodiscard]] EmailSettings toSettings() const;
};

/// An absent or empty text passes; else an http or https address with a host.
bool isWebLink(const QString &text);
/// A picked or stored colour as "#RRGGBB" in capitals, opacity dropped; none when unreadable.
std::optional<QString> opaqueColourText(const QString &text);
/// Why the form cannot be saved, first found of: a social link, the website, the footer e-mail
/// and the custom reply-to e-mail; empty when it can.
QString emailLookSaveFault(const AppLocalizations &l10n, const EmailLookForm &form);

/// The company's own mail server as the card holds it.
struct MailServerForm {
    QString host;
    QString port = QStringLiteral("587");
    QString security = QStringLiteral("tls");
    QString username;
    QString password;
    QString fromEmail;
    QString fromName;

    /// Takes the stored server's values; the password stays as typed.
    void fill(const SmtpSettings &server);
    /// Host, user name and sender address are given.
    [[nodiscard]] bool complete() const;
    /// The saved server: texts trimmed but the password, the port 587 unless a number is typed.
    [[nodiscard]] nlohmann::ordered_json body() const;
};
