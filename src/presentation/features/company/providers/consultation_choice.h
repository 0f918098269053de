#pragma once

#include <QString>

#include <optional>

/// The languages a consultation is offered in, in the order shown.
inline constexpr const char16_t *kConsultationLanguages[] = { u"en", u"pt", u"es" };

/// The consultation the user asks for: the stored picks and what they come to. Calls are given
/// in English and Portuguese only; in any other language the contact is written, over WhatsApp
/// outside the United States and by text message inside it.
struct ConsultationChoice {
    std::optional<QString> language; // "en", "pt" or "es" once picked
    std::optional<QString> channel; // "call", "whatsapp" or "sms" once picked

    /// The picked language, else the catalogue's when it is one of the three, else "en".
    [[nodiscard]] QString effectiveLanguage(const QString &catalogueLanguage) const;
    [[nodiscard]] static QString writtenChannel(bool usesWhatsApp);
    /// "call" while the language allows calls and no written channel was picked; otherwise the
    /// written channel, whatever was stored.
    [[nodiscard]] QString effectiveChannel(
        const QString &catalogueLanguage, bool usesWhatsApp) const;
    [[nodiscard]] bool callOffered(const QString &catalogueLanguage) const;
};

/// Texts of the block kept beside it, in the catalogue's language.
QString smsChannelText(const QString &catalogueLanguage);
QString smsWrittenOnlyText(const QString &catalogueLanguage);
