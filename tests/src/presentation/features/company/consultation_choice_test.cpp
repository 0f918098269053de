/*
 * Checks how an optional language and an optional channel resolve to the ones in effect, given the
 * app's catalogue and whether WhatsApp is used.
 */
#include "presentation/features/company/providers/consultation_choice.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace consultationchoicetest {

struct ChoiceCase {
    const char *name;
    std::optional<QString> language;
    std::optional<QString> channel;
    QString catalogue;
    // Picks between the two written channels, "whatsapp" and "sms"; where the outcome is a call it
    // changes nothing, as in the Portuguese row.
    bool usesWhatsApp;
    QString effectiveLanguage;
    QString effectiveChannel;
};

class Consultation : public testing::TestWithParam<ChoiceCase> { };

TEST_P(Consultation, ComesToItsLanguageAndChannel)
{
    const ChoiceCase &c = GetParam();
    const ConsultationChoice choice { c.language, c.channel };
    EXPECT_EQ(choice.effectiveLanguage(c.catalogue), c.effectiveLanguage);
    EXPECT_EQ(choice.effectiveChannel(c.catalogue, c.usesWhatsApp), c.effectiveChannel);
}

// Spanish always ends in writing here: a chosen "call" with "es" becomes "whatsapp", or "sms"
// where WhatsApp is not used. A chosen language outranks the catalogue, so "en" chosen in a
// Spanish app calls again. Unknown "fr" resolves to "en" and then follows the English rule.
INSTANTIATE_TEST_SUITE_P(Cases, Consultation,
    testing::Values(ChoiceCase { "EnglishAppCalls", {}, {}, u"en"_s, false, u"en"_s, u"call"_s },
        ChoiceCase { "PortugueseAppCalls", {}, {}, u"pt"_s, true, u"pt"_s, u"call"_s },
        ChoiceCase {
            "SpanishAppWritesOverWhatsApp", {}, {}, u"es"_s, true, u"es"_s, u"whatsapp"_s },
        ChoiceCase { "SpanishAppInUsWritesBySms", {}, {}, u"es"_s, false, u"es"_s, u"sms"_s },
        ChoiceCase {
            "UnknownLanguageFallsBackToEnglish", {}, {}, u"fr"_s, false, u"en"_s, u"call"_s },
        ChoiceCase { "CallChosenThenSpanishWrites", u"es"_s, u"call"_s, u"en"_s, true, u"es"_s,
            u"whatsapp"_s },
        ChoiceCase { "CallChosenBackInEnglishCallsAgain", u"en"_s, u"call"_s, u"es"_s, true,
            u"en"_s, u"call"_s },
        ChoiceCase { "WhatsAppChosenThenCompanyInUsGoesSms", {}, u"whatsapp"_s, u"en"_s, false,
            u"en"_s, u"sms"_s }),
    [](const testing::TestParamInfo<ChoiceCase> &info) { return info.param.name; });

} // namespace consultationchoicetest
