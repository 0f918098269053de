#pragma once

#include "l10n/catalogue_language.h"

#include <QString>

#include <optional>

class QDate;
class QLocale;
class QWidget;

/// The message catalogue for one locale: the language its texts answer in (Portuguese (Brazil)
/// for any Portuguese locale, Spanish for any Spanish locale, English otherwise) and the texts
/// written by hand. The generated texts are functions of namespace texts that take a catalogue,
/// one header per data file (l10n/texts/<file name>.h). Immutable and cheap to copy; a language
/// change makes a new one.
class AppLocalizations final {
public:
    explicit AppLocalizations(const QString &languageCode, const QString &countryCode = {});
    explicit AppLocalizations(const QLocale &locale);

    /// The catalogue of the localization scope that holds the widget. A widget outside every
    /// scope is a programming fault.
    static AppLocalizations of(const QWidget *context);
    /// For code without a widget: the catalogue of the application's scope, or nothing before
    /// the root view has installed one.
    static std::optional<AppLocalizations> current();

    /// True for the canonical language codes "en", "pt" and "es"; the country plays no part.
    static bool isSupported(const QString &languageCode);
    /// The language code with a deprecated subtag replaced by its preferred one ("iw" -> "he").
    static QString canonicalLanguageCode(const QString &languageCode);

    [[nodiscard]] catalogue::Language catalogueLanguage() const { return _language; }
    [[nodiscard]] QString languageCode() const { return _languageCode; }
    [[nodiscard]] QString countryCode() const { return _countryCode; }

    [[nodiscard]] bool isPortuguese() const;
    [[nodiscard]] bool isSpanish() const;
    [[nodiscard]] bool isPortugueseOrSpanish() const;
    [[nodiscard]] bool isEnglish() const;

    /// A project type's display name: the catalogue's name for a system type, the company's
    /// own name otherwise.
    [[nodiscard]] QString translateProjectType(const QString &name, bool isSystem) const;

    /// month/day/year in English, day/month/year in Portuguese and Spanish; day and month with
    /// two digits. Reads the date as it stands, with no time-zone conversion.
    [[nodiscard]] QString formatShortDate(const QDate &date) const;

    // The two catalog-quote hints show cabinet codes of the shop's unit system.
    [[nodiscard]] QString catalogQuoteSearchSku() const;
    [[nodiscard]] QString catalogQuotePasteListHint() const;
    // The PDF option of line quantities names the run in the shop's unit ("lin ft" or "m").
    [[nodiscard]] QString pdfShowQuantitiesDescription() const;

    /// A reminder's day offset from an invoice's due date: the due date itself at 0, days
    /// before it below 0, days after it above 0.
    [[nodiscard]] QString notifDueOffset(qint64 offset) const;

private:
    catalogue::Language _language;
    QString _languageCode;
    QString _countryCode;
};
