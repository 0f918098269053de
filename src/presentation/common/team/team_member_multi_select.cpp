/*
 * Shows the active members of the signed-in company as toggle chips, with a search field for
 * longer lists. The constructor watches the member list, whose callback runs render() to rebuild
 * the frame; showChips() then fills it with the chips that pass the search. A click does not alter
 * the selection kept here: the new list goes to _onChanged, and the owner hands the accepted one
 * back through setSelectedUserIds().
 */
#include "presentation/common/team/team_member_multi_select.h"

#include "data/models/identity/auth_response.h"
#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/outlined_group_frame.h"
#include "ui/flow_layout.h"

#include "state/widgets.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Counted over the offered members: 5 get the search field, 4 do not.
constexpr int kSearchFromMembers = 5;

// One member as a toggle chip: the avatar and the name on a rounded box.
class MemberToggleChip : public QAbstractButton {
public:
    MemberToggleChip(const TeamMemberUser &user, bool selected, QWidget *parent)
        : QAbstractButton(parent)
    {
        setCheckable(true);
        // Set before showChips() connects to the toggled signal, so building a selected chip
        // reports no change.
        setChecked(selected);
        setText(user.name);
        setCursor(Qt::PointingHandCursor);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(ui::theme().spacing.xs, ui::theme().spacing.xs,
            ui::theme().spacing.md, ui::theme().spacing.xs);
        layout->setSpacing(ui::theme().spacing.sm);
        layout->addWidget(UserAvatar::xs(user.avatar.value_or(QString()), user.name, this));
        auto *name = new QLabel(user.name, this);
        name->setFont(ui::theme().font(ui::theme().text.labelLarge));
        // The label covers part of the button; letting the mouse through keeps a click on the name
        // a click on the chip.
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        const auto &colors = ui::theme().colors;
        // Chosen once for the initial state, while paintEvent() follows isChecked(); a new
        // selection gets its text colour from the chips that showChips() builds anew.
        setTextColor(name, selected ? colors.onSecondaryContainer : colors.onSurfaceVariant);
        layout->addWidget(name);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const auto &colors = ui::theme().colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel inward, so the 1-pixel outline, centred on the edge, fills whole pixels and
        // is not cut off at the widget's border.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(isChecked() ? Qt::NoPen : QPen(colors.outlineVariant, 1));
        painter.setBrush(isChecked() ? colors.secondaryContainer : QColor(Qt::transparent));
        painter.drawRoundedRect(box, 8, 8);
    }
};

std::optional<QString> companyIdOf(state::Scope &scope)
{
    const std::optional<AuthCompany> company = scope.read(signedInCompanyProvider);
    if (!company)
        return std::nullopt;
    return company->id;
}

// Dropping members without a user record is what lets showChips() dereference member.user.
QList<TeamMember> offeredMembers(const QList<TeamMember> &members)
{
    QList<TeamMember> offered;
    for (const TeamMember &member : members) {
        if (member.isActive && member.user)
            offered.append(member);
    }
    return offered;
}

} // namespace

// Works on a copy and keeps the order: "c" switched on in [a, b] gives [a, b, c], and switching on
// an id already there adds no duplicate.
QStringList TeamMemberMultiSelect::toggled(
    const QStringList &selected, const QString &userId, bool on)
{
    QStringList changed = selected;
    if (on && !changed.contains(userId))
        changed.append(userId);
    else if (!on)
        changed.removeOne(userId);
    return changed;
}

bool TeamMemberMultiSelect::matches(const TeamMember &member, const QString &search)
{
    const QString needle = search.trimmed().toLower();
    if (needle.isEmpty())
        return true;
    if (!member.user)
        return false;
    return member.user->name.toLower().contains(needle)
        || member.user->email.toLower().contains(needle);
}

TeamMemberMultiSelect::TeamMemberMultiSelect(state::Scope &scope,
    const QStringList &selectedUserIds, OnChanged onChanged, const QString &label,
    const QString &helpText, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _selected(selectedUserIds)
    , _onChanged(std::move(onChanged))
    , _label(label)
    , _helpText(helpText)
    , _layout(new QVBoxLayout(this))
{
    _layout->setContentsMargins(0, 0, 0, 0);
    const std::optional<QString> companyId = companyIdOf(scope);
    // With no company at construction the widget hides and sets up no watch, so later member
    // changes do not call render().
    if (!companyId) {
        hide();
        return;
    }
    _members = state::watch(scope, teamMembersProvider(*companyId), this,
        [this](const state::AsyncValue<QList<TeamMember>> &) { render(); });
}

void TeamMemberMultiSelect::setSelectedUserIds(const QStringList &selectedUserIds)
{
    _selected = selectedUserIds;
    if (_content)
        showChips();
}

void TeamMemberMultiSelect::render()
{
    const std::optional<QString> companyId = companyIdOf(_scope);
    const auto members = companyId ? _scope.read(teamMembersProvider(*companyId))
                                   : state::AsyncValue<QList<TeamMember>>::loading();
    // A value that is being reloaded counts as none, so the field hides until the load has
    // settled.
    const QList<TeamMember> offered = members.hasValue() && !members.isLoading()
        ? offeredMembers(members.valueOr({}))
        : QList<TeamMember> {};
    // Deletion waits for the event loop, so the pointers are cleared at once. _chips is a child of
    // _content and goes with it; a kept pointer would dangle in showChips().
    if (_content) {
        _content->deleteLater();
        _content = nullptr;
        _chips = nullptr;
    }
    setVisible(!offered.isEmpty());
    if (offered.isEmpty())
        return;
    auto *frame = new OutlinedGroupFrame(u"people"_s, _label, _helpText, this);
    frame->setObjectName(u"memberGroup"_s);
    if (offered.size() >= kSearchFromMembers) {
        auto *search = new SearchField(texts::search(AppLocalizations::of(this)), frame);
        search->setObjectName(u"memberSearch"_s);
        // Restores the search after a rebuild, before the connection below, so that it does not
        // trigger showChips().
        search->setText(_search);
        connect(search, &SearchField::changed, this, [this](const QString &text) {
            if (text == _search)
                return;
            _search = text;
            showChips();
        });
        frame->body()->addWidget(search);
    }
    // Must be set before showChips(), which puts the chips into it.
    _content = frame;
    _layout->addWidget(frame);
    showChips();
}

// Needs a non-null _content. Replaces the chips alone, so the search field keeps its focus and
// cursor while the user types.
void TeamMemberMultiSelect::showChips()
{
    auto *frame = static_cast<OutlinedGroupFrame *>(_content);
    // Not deleted at once: this can run inside a chip's own toggled signal, when _onChanged leads
    // to setSelectedUserIds(), and the sender must outlive its signal.
    if (_chips)
        _chips->deleteLater();
    _chips = new QWidget(frame);
    _chips->setObjectName(u"memberChips"_s);
    auto *flow = new ui::FlowLayout(_chips, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    const std::optional<QString> companyId = companyIdOf(_scope);
    const QList<TeamMember> offered = offeredMembers(
        _scope.read(teamMembersProvider(companyId.value_or(QString()))).valueOr({}));
    int shown = 0;
    for (const TeamMember &member : offered) {
        if (!matches(member, _search))
            continue;
        auto *chip = new MemberToggleChip(*member.user, _selected.contains(member.userId), _chips);
        chip->setObjectName(u"memberChip_"_s + member.userId);
        // Copied because the connection outlives the loop and its list of members.
        const QString userId = member.userId;
        connect(chip, &QAbstractButton::toggled, this,
            [this, userId](bool on) { _onChanged(toggled(_selected, userId, on)); });
        flow->addWidget(chip);
        ++shown;
    }
    // The label is a child of _chips, so the next showChips() removes it with them.
    if (shown == 0) {
        auto *none = new QLabel(texts::noResultsFound(AppLocalizations::of(this)), _chips);
        none->setObjectName(u"memberNoResults"_s);
        keepMutedText(none);
        flow->addWidget(none);
    }
    frame->body()->addWidget(_chips);
}
