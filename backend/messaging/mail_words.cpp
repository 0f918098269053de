/*
 * Chooses the language and formats a mail is written in and renders its money and days. A locale,
 * the record's own or else the company's, becomes a MailReader, which the formatting functions
 * then work from. The company's country shapes the money tag even when the locale is the reader's
 * own.
 */
#include "backend/messaging/mail_words.h"

#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"

#include "document_figures/document_figures.h"
#include "money_text/money_text.h"

#include <QDate>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace backend {

MailLanguage mailLanguageOf(const std::string &locale)
{
    if (locale.starts_with("pt"))
        return MailLanguage::portuguese;
    if (locale.starts_with("es"))
        return MailLanguage::spanish;
    return MailLanguage::english;
}

std::string say(const Words &words, MailLanguage language)
{
    switch (language) {
    case MailLanguage::portuguese:
        return words.portuguese;
    case MailLanguage::spanish:
        return words.spanish;
    case MailLanguage::english:
        break;
    }
    return words.english;
}

namespace {

MailReader readerOfLocale(const std::string &locale, const std::string &country)
{
    MailReader reader;
    // An empty locale keeps the American English defaults. QLocale is given "pt_BR" for "pt-BR",
    // while the money tag starts from the text as it came.
    if (!locale.empty())
        reader = MailReader { mailLanguageOf(locale),
            QLocale(QString::fromStdString(locale).replace(u'-', u'_')), locale };
    reader.moneyTag = moneytext::moneyLocaleTag(reader.moneyTag, country);
    return reader;
}

} // namespace

MailReader companyReader(Database &db, std::int64_t companyId)
{
    return readerOfLocale(companyLocale(db, companyId), companyCountry(db, companyId));
}

MailReader readerOf(Database &db, std::int64_t companyId, const Json &reader)
{
    // A null reader, a missing locale and a locale that is no text all end as an empty string,
    // which stands for the company's.
    const auto found = reader.is_object() ? reader.find("locale") : reader.end();
    const std::string own = reader.is_object() && found != reader.end() && found->is_string()
        ? found->get<std::string>()
        : std::string();
    return own.empty() ? companyReader(db, companyId)
                       : readerOfLocale(own, companyCountry(db, companyId));
}

std::string moneyText(double amount, const std::string &currency, const MailReader &reader)
{
    return moneytext::formatMoney(reader.moneyTag, currency.empty() ? "USD" : currency,
        documentfigures::roundedToCents(amount), 2);
}

std::string dayText(const std::string &stored, const QLocale &locale)
{
    // The first ten characters hold the date of a moment: "2027-01-31T09:00:00" is read as
    // 2027-01-31.
    const QDate day = QDate::fromString(fromStd(stored.substr(0, 10)), Qt::ISODate);
    if (!day.isValid())
        return stored;
    // The weekday is cut from the pattern, not from the finished text, so no day names are needed:
    // "dddd, MMMM d, yyyy" becomes "MMMM d, yyyy".
    static const QRegularExpression weekday(u"dddd,?\\s*"_s);
    return toStd(locale.toString(day, locale.dateFormat(QLocale::LongFormat).remove(weekday)));
}

} // namespace backend
