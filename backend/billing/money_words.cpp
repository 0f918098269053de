/*
 * Turns a text held in three languages into a spoken answer with its numbers and money filled in.
 * The amount is written anew for each language, in that language's own locale, before it goes into
 * the sentence.
 */
#include "backend/billing/money_words.h"

#include <QLocale>

namespace backend {

namespace {

// Works on its own copy of the text and fills a mark wherever it stands; a mark the text lacks
// changes nothing.
std::string filled(std::string text, const std::string &number, const std::string &amount,
    const std::string &other)
{
    for (const auto &[mark, value] :
        { std::pair<std::string, const std::string &> { "{number}", number },
            { "{amount}", amount }, { "{other}", other } }) {
        // The search resumes after the inserted value, so a value that itself holds the mark is
        // not filled again and the loop ends.
        for (auto at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

} // namespace

SpokenText spokenMoney(const Words &words, const std::string &number, double amount,
    const std::string &currency, const std::string &other)
{
    const auto in = [&](const char *text, MailLanguage language, QLocale::Language spoken,
                        QLocale::Territory where, const char *moneyTag) {
        const MailReader reader { language, QLocale(spoken, where), moneyTag };
        return filled(text, number, moneyText(amount, currency, reader), other);
    };
    return SpokenText { in(words.english, MailLanguage::english, QLocale::English,
                            QLocale::UnitedStates, "en-US"),
        in(words.portuguese, MailLanguage::portuguese, QLocale::Portuguese, QLocale::Brazil,
            "pt-BR"),
        in(words.spanish, MailLanguage::spanish, QLocale::Spanish, QLocale::Spain, "es-ES") };
}

} // namespace backend
