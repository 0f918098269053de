/*
 * Makes a company's mark and its place line from optional fields, picking a fallback for what is
 * missing.
 */
#include "presentation/features/administration/admin_companies/company_badge.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"

#include "ui/theme.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

QWidget *companyBadge(const std::optional<QString> &logo, const QString &name, qreal radius)
{
    if (logo && !logo->isEmpty())
        return new UserAvatar(
            UserAvatar::Args { .avatarUrl = *logo, .name = name, .radius = radius });
    // The radius sets both sizes: 22 gives a 44 pixel square with a 22 pixel icon centred in it.
    const int side = static_cast<int>(radius * 2);
    auto *badge = new QWidget;
    badge->setObjectName(u"companyBadgeIcon"_s);
    badge->setFixedSize(side, side);
    badge->setAutoFillBackground(false);
    auto *layout = new QHBoxLayout(badge);
    layout->setContentsMargins({});
    layout->addWidget(IconView::themed(u"business"_s, static_cast<int>(radius),
                          [] { return ui::theme().colors.onSurfaceVariant; }),
        0, Qt::AlignCenter);
    return badge;
}

std::optional<QString> companyPlaceText(const std::optional<QString> &city,
    const std::optional<QString> &state, const std::optional<QString> &country)
{
    if (!city)
        return std::nullopt;
    // With "Austin", "Texas" and "USA" the text is "Austin, Texas"; without the state it is
    // "Austin, USA".
    const std::optional<QString> &after = state ? state : country;
    return *city + u", "_s + after.value_or(QString());
}
