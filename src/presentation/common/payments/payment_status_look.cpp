/*
 * Maps a payment status to a colour, an icon and a word, and builds the two labels that show them.
 * paymentStatusLook comes first, and its result is handed to paymentStatusPill or
 * paymentStatusMark. The look carries the plain status colour; the theme's brightness comes in
 * only when something is drawn from it.
 */
#include "presentation/common/payments/payment_status_look.h"

#include "core/theme/app_colors.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/payments/payment_labels.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Leaves the pill text empty because the word needs the translations; paymentStatusLook fills it
// in.
PaymentStatusLook rawLook(PaymentStatus status)
{
    switch (status) {
    case PaymentStatus::Pending:
        return { argb(fixedcolors::kUmber), u"schedule"_s, {} };
    case PaymentStatus::Completed:
        return { argb(fixedcolors::kForest), u"check_circle"_s, {} };
    case PaymentStatus::Failed:
        return { argb(fixedcolors::kBrick), u"schedule"_s, {} };
    case PaymentStatus::Refunded:
    case PaymentStatus::PartiallyRefunded:
        return { argb(fixedcolors::kPurple500), u"undo"_s, {} };
    }
    // Reached only by a value outside the cases above, which then looks like a pending payment.
    // With no default label in the switch, compilers can warn when a new status is left out.
    return { argb(fixedcolors::kUmber), u"schedule"_s, {} };
}

QString tintStyle(const QColor &color, int radius)
{
    // The colour is named with its alpha (#AARRGGBB). The plain name would drop the alpha and
    // paint a solid box behind the text or icon.
    return u"QLabel { background: %1; border-radius: %2px; }"_s
        .arg(ui::withAlpha(color, 0.10).name(QColor::HexArgb))
        .arg(radius);
}

} // namespace

PaymentStatusLook paymentStatusLook(PaymentStatus status, const AppLocalizations &l10n)
{
    PaymentStatusLook look = rawLook(status);
    look.pill = paymentStatusLabel(status, l10n);
    return look;
}

QColor PaymentStatusLook::onTheme() const
{
    // Worked out on each call from the brightness at that time, so the result should not be stored
    // across a theme change.
    return AppColors::accentOn(color, ui::theme().brightness());
}

QLabel *paymentStatusPill(const PaymentStatusLook &look, bool large)
{
    auto *pill = new QLabel(look.pill);
    pill->setObjectName(u"paymentStatusPill"_s);
    pill->setTextFormat(Qt::PlainText);
    QFont font
        = ui::theme().font(large ? ui::theme().text.labelMedium : ui::theme().text.labelSmall);
    font.setWeight(QFont::DemiBold);
    pill->setFont(font);
    pill->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xxs,
        ui::theme().spacing.sm, ui::theme().spacing.xxs);
    pill->setStyleSheet(tintStyle(look.color, 8));
    // Gets the status colour itself and not onTheme(), as adapting the text colour is left to the
    // label helper.
    keepAccentText(pill, look.color);
    pill->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return pill;
}

QLabel *paymentStatusMark(const PaymentStatusLook &look, int iconSize, int padding)
{
    auto *mark = new QLabel;
    mark->setObjectName(u"paymentStatusMark"_s);
    mark->setPixmap(ui::icon(look.iconName, look.onTheme(), iconSize).pixmap(iconSize, iconSize));
    mark->setContentsMargins(padding, padding, padding, padding);
    mark->setStyleSheet(tintStyle(look.color, padding));
    // Padding counts on both sides: an icon of 20 with a padding of 8 makes a box of 36 by 36. The
    // padding also serves as the corner radius.
    mark->setFixedSize(iconSize + 2 * padding, iconSize + 2 * padding);
    return mark;
}
