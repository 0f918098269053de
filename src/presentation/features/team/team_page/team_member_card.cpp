#include "presentation/features/team/team_page/team_member_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/team/participant_groups.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTeamCardAvatarRadius = 20;

struct MemberMenuEntry {
    const char *value;
    const char *icon;
    QString (*label)(const AppLocalizations &);
    std::function<void()> TeamMemberActions::*action;
    QRgb color; // 0: the menu's own colour
    bool primary = false;
};

const MemberMenuEntry kMenuEntries[] {
    { "edit", "edit", texts::edit, &TeamMemberActions::edit, 0 },
    { "work_hours", "schedule", texts::memberWorkHoursOverride, &TeamMemberActions::workHours, 0 },
    { "apply_perms_dept", "group", texts::applyPermissionsToDepartment,
        &TeamMemberActions::applyPermissionsToDepartment, 0 },
    { "block", "block", texts::blockMember, &TeamMemberActions::block, fixedcolors::kOrange700 },
    { "unblock", "lock_open", texts::unblockMember, &TeamMemberActions::unblock, 0, true },
    { "transfer_ownership", "workspace_premium", texts::transferOwnership,
        &TeamMemberActions::transferOwnership, 0 },
    { "remove", "person_remove", texts::remove, &TeamMemberActions::remove, fixedcolors::kBrick },
    { "create_client", "person_add", texts::createClientFromMember,
        &TeamMemberActions::createClient, 0 },
    { "create_account", "business", texts::createAccountFromClient,
        &TeamMemberActions::createAccount, 0 },
};

// A rounded badge of text (and an icon) in `ink`, on `ink` faintly.
QLabel *memberBadge(const QString &text, const QColor &ink, bool strong, const QString &objectName)
{
    auto *label = new PillLabel(
        [ink] {
            QColor tint = ink;
            tint.setAlphaF(0.1F);
            return tint;
        },
        [ink] { return readableAccent(ink); });
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    QFont font = label->font();
    font.setPixelSize(strong ? 12 : 14);
    font.setWeight(strong ? QFont::Medium : QFont::Normal);
    label->setFont(font);
    return label;
}

QList<QLabel *> statusBadges(const AppLocalizations &l10n, const TeamMember &member, bool isSelf)
{
    QList<QLabel *> badges;
    if (isSelf)
        badges.append(
            memberBadge(texts::you(l10n), ui::theme().colors.primary, false, u"badgeYou"_s));
    if (member.timeClockOnly)
        badges.append(memberBadge(texts::timeClockOnlyBadge(l10n), argb(fixedcolors::kGreen600),
            true, u"badgeTimeClock"_s));
    if (member.isBlocked)
        badges.append(
            memberBadge(texts::blocked(l10n), argb(fixedcolors::kBrick), true, u"badgeBlocked"_s));
    return badges;
}

QLabel *metadataLine(
    const QString &icon, const QString &text, const QColor &ink, const QString &objectName)
{
    auto *line = new QLabel;
    line->setObjectName(objectName);
    line->setTextFormat(Qt::PlainText);
    line->setText(text);
    line->setToolTip(text);
    QFont font = line->font();
    font.setPixelSize(11);
    line->setFont(font);
    keepAccentIcon(line, icon, 12, ink);
    keepAccentText(line, ink);
    line->setProperty("iconText", text);
    return line;
}

} // namespace

bool TeamMemberActions::any() const
{
    return !menuValues().isEmpty();
}

QStringList TeamMemberActions::menuValues() const
{
    QStringList values;
    for (const MemberMenuEntry &entry : kMenuEntries) {
        if (this->*entry.action)
            values.append(QString::fromLatin1(entry.value));
    }
    return values;
}

bool TeamMemberActions::run(const QString &value) const
{
    for (const MemberMenuEntry &entry : kMenuEntries) {
        if (value == QLatin1String(entry.value) && this->*entry.action) {
            (this->*entry.action)();
            return true;
        }
    }
    return false;
}

void fillTeamMemberMenu(
    ui::PopupMenu &menu, const AppLocalizations &l10n, const TeamMemberActions &actions)
{
    bool divided = false;
    for (const MemberMenuEntry &entry : kMenuEntries) {
        if (!(actions.*entry.action))
            continue;
        const QString value = QString::fromLatin1(entry.value);
        if (!divided && (value == u"create_client"_s || value == u"create_account"_s)) {
            divided = true;
            if (!menu.actions().isEmpty())
                menu.addSeparator();
        }
        QColor color;
        if (entry.primary)
            color = ui::theme().colors.primary;
        else if (entry.color != 0)
            color = readableAccent(argb(entry.color));
        menu.addItem(QString::fromLatin1(entry.icon), entry.label(l10n), value, color);
    }
}

QColor TeamMemberCard::roleColor(TeamRole role)
{
    switch (role) {
    case TeamRole::Owner:
        return argb(fixedcolors::kAmber700);
    case TeamRole::Admin:
        return argb(fixedcolors::kNavy);
    case TeamRole::Member:
        return argb(fixedcolors::kGrey600);
    case TeamRole::Fabricator:
        return argb(fixedcolors::kGreen700);
    case TeamRole::Sales:
        return argb(fixedcolors::kPurple700);
    case TeamRole::Finance:
        return argb(fixedcolors::kBlue700);
    case TeamRole::FacilityManager:
        return argb(fixedcolors::kOrange700);
    case TeamRole::Accountant:
        return argb(fixedcolors::kLightBlue500);
    }
    return argb(fixedcolors::kGrey600);
}

QColor TeamMemberCard::departmentColor(const std::optional<QString> &text)
{
    if (!text)
        return argb(fixedcolors::kBlue500);
    QString number = *text;
    if (const qsizetype hash = number.indexOf(u'#'); hash >= 0)
        number.replace(hash, 1, u"0xFF"_s);
    bool read = false;
    const qulonglong value = number.startsWith(u"0x"_s, Qt::CaseInsensitive)
        ? number.mid(2).toULongLong(&read, 16)
        : number.toULongLong(&read, 10);
    return read ? argb(QRgb(value & 0xFFFFFFFFULL)) : argb(fixedcolors::kBlue500);
}

TeamMemberCard::TeamMemberCard(const AppLocalizations &l10n, const TeamMember &member, bool isSelf,
    TeamMemberActions actions, bool narrow, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _actions(std::move(actions))
    , _l10n(l10n)
{
    setObjectName(u"teamMemberCard_"_s + member.id);
    const ui::Theme &theme = ui::theme();
    contentLayout()->setContentsMargins(
        theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.sm);
    const QString name
        = member.user && !member.user->name.isEmpty() ? member.user->name : texts::unknown(l10n);
    auto *avatar = new UserAvatar(
        { .avatarUrl = member.user ? member.user->avatar.value_or(QString()) : QString(),
            .name = member.user && !member.user->name.isEmpty() ? member.user->name : u"?"_s,
            .radius = kTeamCardAvatarRadius });
    avatar->setObjectName(u"teamMemberAvatar"_s);

    auto *nameLabel = new QLabel(name);
    nameLabel->setObjectName(u"teamMemberName"_s);
    nameLabel->setTextFormat(Qt::PlainText);
    nameLabel->setWordWrap(true);
    nameLabel->setFont(theme.font(theme.text.bodyLarge));
    auto *email = styledLabel(member.user ? member.user->email : QString(), theme.text.bodySmall);
    email->setObjectName(u"teamMemberEmail"_s);
    keepMutedText(email);

    auto *details = new QVBoxLayout;
    details->setSpacing(theme.spacing.xxs);
    QLabel *role
        = memberBadge(texts::member(l10n), roleColor(member.role), false, u"teamMemberRole"_s);
    role->setText(roleHeadingText(member.role, l10n));
    QFont roleFont = role->font();
    roleFont.setWeight(QFont::Medium);
    role->setFont(roleFont);
    const QList<QLabel *> badges = statusBadges(l10n, member, isSelf);
    if (narrow) {
        details->addWidget(nameLabel);
    } else {
        auto *nameRow = new QHBoxLayout;
        nameRow->setSpacing(theme.spacing.sm);
        nameRow->addWidget(nameLabel, 1);
        for (QLabel *each : badges)
            nameRow->addWidget(each);
        details->addLayout(nameRow);
    }
    details->addWidget(email);
    if (member.facilityName)
        details->addWidget(metadataLine(
            u"business"_s, *member.facilityName, theme.colors.primary, u"teamMemberFacility"_s));
    if (member.departmentName)
        details->addWidget(metadataLine(u"group"_s, *member.departmentName,
            departmentColor(member.departmentColor), u"teamMemberDepartment"_s));

    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.lg);
    row->addWidget(avatar, 0, Qt::AlignTop);
    row->addLayout(details, 1);
    if (!narrow)
        row->addWidget(role, 0, Qt::AlignVCenter);
    if (QWidget *menu = buildMenuButton(narrow))
        row->addWidget(menu, 0, narrow ? Qt::AlignTop : Qt::AlignVCenter);
    contentLayout()->addLayout(row);
    if (narrow) {
        auto *wrap = new QWidget;
        wrap->setObjectName(u"teamMemberBadges"_s);
        auto *flow = new ui::FlowLayout(wrap, theme.spacing.sm);
        flow->setRowSpacing(theme.spacing.xs);
        // Under the name, past the avatar and its gap.
        const int indent = 2 * kTeamCardAvatarRadius + theme.spacing.lg;
        flow->setContentsMargins(indent, theme.spacing.sm, 0, 0);
        flow->addWidget(role);
        for (QLabel *each : badges)
            flow->addWidget(each);
        contentLayout()->addWidget(wrap);
    }
    if (_actions.edit) {
        setClickable(true);
        connect(this, &ui::Card::clicked, this, [this] { _actions.edit(); });
    }
}

QWidget *TeamMemberCard::buildMenuButton(bool narrow)
{
    if (!_actions.any())
        return nullptr;
    auto *button = new ui::IconButton(u"more_vert"_s);
    button->setObjectName(u"teamMemberMenu"_s);
    if (narrow)
        button->setMinimumSize(48, 48);
    connect(button, &ui::IconButton::clicked, this, [this] { openMenu(); });
    _menuButton = button;
    return button;
}

void TeamMemberCard::openMenu()
{
    if (!_menuButton)
        return;
    ui::PopupMenu menu(this);
    menu.setObjectName(u"teamMemberMenuPopup"_s);
    fillTeamMemberMenu(menu, _l10n, _actions);
    const std::optional<QVariant> chosen
        = menu.choose(_menuButton->mapToGlobal(QPoint(0, _menuButton->height())));
    if (chosen)
        _actions.run(chosen->toString());
}
