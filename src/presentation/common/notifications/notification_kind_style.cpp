/*
 * Maps a notification kind to an icon name and a colour through a single switch. Some colours are
 * fixed constants, while others are read from the theme at the call, so a caller that stores the
 * result keeps the old theme's colour until it asks again.
 */
#include "presentation/common/notifications/notification_kind_style.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include "ui/theme.h"

using namespace Qt::StringLiterals;

namespace {

// Converted once and shared by the calls; these do not vary with the theme.
const QColor kKindAmber = argb(fixedcolors::kAmber500);
const QColor kKindGreen = argb(fixedcolors::kForest);
const QColor kKindBlue = argb(fixedcolors::kBlue500);
const QColor kKindOchre = argb(fixedcolors::kUmber);
const QColor kKindRed = argb(fixedcolors::kBrick);

} // namespace

NotificationKindStyle notificationKindStyle(NotificationType type)
{
    using T = NotificationType;
    const QColor primary = ui::theme().colors.primary;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a kind added later without a case.
    switch (type) {
    case T::Message:
        return { u"message"_s, primary };
    case T::Review:
        return { u"star"_s, kKindAmber };
    case T::System:
        return { u"info"_s, ui::theme().colors.secondary };
    case T::QuoteAccepted:
        return { u"check_circle"_s, kKindGreen };
    case T::QuoteFollowUp:
        return { u"follow_the_signs"_s, kKindBlue };
    case T::QuoteCreated:
        return { u"description"_s, kKindBlue };
    case T::QuoteSent:
        return { u"send"_s, kKindBlue };
    case T::QuoteStatus:
        return { u"receipt_long"_s, kKindBlue };
    case T::ProjectCreated:
        return { u"folder"_s, primary };
    case T::ProjectStageChanged:
        return { u"swap_horiz"_s, primary };
    case T::DeadlineReminder:
    case T::ActivityReminder:
    case T::ActivityAssigned:
        return { u"alarm"_s, kKindOchre };
    case T::CompanyApproved:
        return { u"verified"_s, kKindGreen };
    case T::CompanyPending:
        return { u"hourglass_empty"_s, kKindOchre };
    case T::CompanyRejected:
        return { u"cancel"_s, kKindRed };
    case T::MentionInChat:
    case T::MentionInTask:
        return { u"alternate_email"_s, primary };
    case T::ProjectMessage:
        return { u"chat"_s, primary };
    case T::ClientMessage:
        return { u"support_agent"_s, primary };
    case T::GoogleReviewRequest:
        return { u"rate_review"_s, kKindAmber };
    }
    // Reached when the value matches no case, such as a number cast to the enum; the caller still
    // gets a usable icon and colour.
    return { u"info"_s, primary };
}
