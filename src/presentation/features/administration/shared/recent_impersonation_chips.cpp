#include "presentation/features/administration/shared/recent_impersonation_chips.h"

#include "core/errors/failure_log.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/administration/shared/recent_impersonations.h"

#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kChipAvatarRadius = 10;

QList<AdminUser> rememberedOrNone(PreferencesSource &preferences)
{
    try {
        return RecentImpersonations::load(preferences);
    } catch (const std::exception &) {
        logIgnoredFailure(
            u"[RecentImpersonationChips] reading the recent users"_s, std::current_exception());
        return {};
    }
}

} // namespace

RecentImpersonationChips::RecentImpersonationChips(
    PreferencesSource &preferences, Chosen chosen, QWidget *parent)
    : QWidget(parent)
    , _users(rememberedOrNone(preferences))
{
    setObjectName(u"recentImpersonationChips"_s);
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.sm - theme.spacing.xxs);
    if (_users.isEmpty()) {
        setVisible(false);
        return;
    }
    column->setContentsMargins(0, theme.spacing.md - theme.spacing.xxs, 0, 0);
    // The same word in every language.
    QLabel *label = styledLabel(u"Recent"_s, theme.text.labelMedium);
    label->setObjectName(u"recentImpersonationsLabel"_s);
    keepMutedText(label);
    column->addWidget(label);

    auto *chips = new QWidget(this);
    auto *flow = new ui::FlowLayout(chips, theme.spacing.sm - theme.spacing.xxs);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const AdminUser &user : std::as_const(_users)) {
        auto *chip = new ui::Chip(chipLabelOf(user.name), ui::Chip::Kind::Action, chips);
        chip->setObjectName(u"recentImpersonation_"_s + user.id);
        chip->setLeadingWidget(
            new UserAvatar(UserAvatar::Args { .avatarUrl = user.avatar.value_or(QString()),
                               .name = user.name,
                               .radius = kChipAvatarRadius },
                chip));
        connect(chip, &ui::Chip::clicked, this, [chosen, user] {
            if (chosen)
                chosen(user);
        });
        flow->addWidget(chip);
    }
    column->addWidget(chips);
}

QString RecentImpersonationChips::chipLabelOf(const QString &name)
{
    const qsizetype blank = name.indexOf(u' ');
    return blank < 0 ? name : name.left(blank);
}
