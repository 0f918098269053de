#pragma once

#include "backend/server/http_types.h"

#include <QLocale>

#include <cstdint>
#include <string>

namespace backend {

class Database;
class Records;

/// The languages the stand-in writes a company's texts in.
enum class MailLanguage { english, portuguese, spanish };

/// One text in each of those languages.
struct Words {
    const char *english;
    const char *portuguese;
    const char *spanish;
};

/// Portuguese for a locale of "pt", Spanish for "es", English for any other.
MailLanguage mailLanguageOf(const std::string &locale);
std::string say(const Words &words, MailLanguage language);

/// Whom a mail is written for: the reader's own locale where the record keeps one, else the
/// company's, else American English; its language and the locale its money and days are
/// written in.
struct MailReader {
    MailLanguage language = MailLanguage::english;
    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
    /// Where its money is written: its language as the company's country writes money
    /// (`moneytext::moneyLocaleTag`).
    std::string moneyTag = "en-US";

    [[nodiscard]] std::string say(const Words &words) const
    {
        return backend::say(words, language);
    }
};

/// A reader of the company's own language (texts it keeps, its team's mails).
MailReader companyReader(Database &db, std::int64_t companyId);
/// `reader`, a client's or an account's record (or null), as the company writes to it.
MailReader readerOf(Database &db, std::int64_t companyId, const Json &reader);

/// An amount in whole cents of `currency` as the reader writes it in the company's country
/// ("R$ 1.250,00").
std::string moneyText(double amount, const std::string &currency, const MailReader &reader);
/// A stored day or moment as the reader writes the day, without the weekday ("31 de janeiro de
/// 2027"); the text as stored when it is no date.
std::string dayText(const std::string &stored, const QLocale &locale);

} // namespace backend
