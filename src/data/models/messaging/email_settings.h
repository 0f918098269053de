/*
 * Holds the e-mail settings as plain values: the look of the mail, where it is sent from, where
 * replies go, the outgoing server, and the response that carries the settings beside their
 * defaults. Optional members keep an absent value apart from an empty text, while the other
 * members start from their own initialisers. The records compare member by member, and TextMap
 * brings its own comparison into that, so reordered routing entries do not make two settings
 * differ.
 */
#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <utility>

// Text to text, in the reply's order; equal whatever the order of entries.
class TextMap {
public:
    TextMap() = default;
    // Takes the entries as given, without looking for repeated keys; value() answers with the
    // first match.
    TextMap(std::initializer_list<std::pair<QString, QString>> entries)
        : _entries(entries)
    { }
    // Every value must be a text.
    static TextMap fromJson(const nlohmann::ordered_json &object, std::string_view key);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] std::optional<QString> value(QStringView key) const;
    // The reference points into this map, so it must not outlive it.
    [[nodiscard]] const QList<std::pair<QString, QString>> &entries() const { return _entries; }
    [[nodiscard]] bool isEmpty() const { return _entries.isEmpty(); }
    bool operator==(const TextMap &other) const;

private:
    // A list of pairs and not a hash, because toJson() has to write the entries in their original
    // order. Lookups are linear in return.
    QList<std::pair<QString, QString>> _entries;
};

struct SocialLinks {
    std::optional<QString> facebook;
    std::optional<QString> instagram;
    std::optional<QString> linkedin;
    std::optional<QString> twitter;

    static SocialLinks fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const SocialLinks &) const = default;
};

struct EmailSettings {
    std::optional<QString> headerLogoUrl;
    // The field table repeats this 50 as the fallback for a reply without a size; keep the two
    // equal.
    qint64 headerLogoSize = 50;
    // The field table takes its colour fallbacks from these initialisers, so editing one also
    // changes what a reply without that colour is read as.
    QString headerBackgroundColor = QStringLiteral("#586F7D");
    QString headerTextColor = QStringLiteral("#FFFFFF");
    std::optional<QString> footerCompanyName;
    std::optional<QString> footerAddress;
    std::optional<QString> footerPhone;
    std::optional<QString> footerEmail;
    std::optional<QString> footerWebsite;
    std::optional<QString> footerText;
    // nullopt means there is no links object at all, which does not compare equal to a SocialLinks
    // with four unset members.
    std::optional<SocialLinks> footerSocialLinks;
    QString buttonBackgroundColor = QStringLiteral("#586F7D");
    QString buttonTextColor = QStringLiteral("#FFFFFF");
    std::optional<QString> customCss;
    bool sendFromMailbox = false;
    std::optional<QString> defaultMailAccountId;
    bool forceOwnMailbox = false;
    TextMap mailRouting;
    QString replyToMode = QStringLiteral("company");
    std::optional<QString> replyToEmail;
    TextMap replyToRouting;

    // A copy with the fields that `edit` sets.
    [[nodiscard]] EmailSettings copyWith(const std::function<void(EmailSettings &)> &edit) const;
    static EmailSettings fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const EmailSettings &) const = default;
};

// The company's own outgoing mail server. It never holds the password.
struct SmtpSettings {
    bool configured = false;
    std::optional<QString> host;
    qint64 port = 587;
    QString encryption = QStringLiteral("tls");
    std::optional<QString> username;
    std::optional<QString> fromEmail;
    std::optional<QString> fromName;

    static SmtpSettings fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const SmtpSettings &) const = default;
};

struct EmailSettingsResponse {
    EmailSettings settings;
    EmailSettings defaults;
    bool hasCustomSettings = false;
    TextMap availableVariables;
    std::optional<QString> emailLogoUrl;
    // Absent is a different state from present with `configured` false, so test the optional
    // before reading the flag.
    std::optional<SmtpSettings> smtp;

    static EmailSettingsResponse fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const EmailSettingsResponse &) const = default;
};
