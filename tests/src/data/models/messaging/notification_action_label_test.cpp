/*
 * Looks up the action label for a notification type and language code, one table row at a time,
 * and compares it with the exact expected text.
 */
#include "data/models/messaging/notification_action_label.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace notificationactionlabeltest {

struct LabelCase {
    const char *name;
    NotificationType type;
    const char *language;
    QString label;
};

class ActionLabel : public testing::TestWithParam<LabelCase> { };

TEST_P(ActionLabel, FollowsTheLanguageCode)
{
    EXPECT_EQ(getActionLabel(GetParam().type, QString::fromLatin1(GetParam().language)),
        GetParam().label);
}

using T = NotificationType;

// "pt_BR" and "pt" both give Portuguese labels, while an unsupported code such as "de" and an
// empty code fall back to English. A type without a label gives a null QString even in a supported
// language, so callers must be ready for no text.
INSTANTIATE_TEST_SUITE_P(Labels, ActionLabel,
    testing::Values(LabelCase { "english", T::QuoteStatus, "en", u"View quote"_s },
        LabelCase { "brazilian", T::QuoteStatus, "pt_BR", u"Ver orçamento"_s },
        LabelCase { "portuguese", T::DeadlineReminder, "pt", u"Verificar prazo"_s },
        LabelCase { "spanish", T::GoogleReviewRequest, "es", u"Dejar reseña"_s },
        LabelCase { "otherLanguageIsEnglish", T::CompanyPending, "de", u"Awaiting approval"_s },
        LabelCase { "emptyCodeIsEnglish", T::Message, "", u"Reply"_s },
        LabelCase { "kindWithoutLabel", T::QuoteSent, "pt", QString() }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace notificationactionlabeltest
