/*
 * Lets the user pick colleagues from the company's team and write a first message, then creates
 * the conversation and opens its chat. The picks in _selected are the shared state: a click on a
 * card or the removal of a chip goes through toggle, which redraws both the composer and the cards
 * from that list. _sending marks a write under way and, together with the message text, decides
 * whether the start button is enabled. On success the sheet closes before the chat is opened; on
 * failure it stays as it was, ready for another try.
 */
#include "presentation/features/messages/new_conversation/new_team_conversation_sheet.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/support_reviews_reports.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/navigation/chat_sheets_provider.h"
#include "presentation/common/permissions/permission_label.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/session/auth_state.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/messages/new_conversation/team_conversation_writes_holder.h"
#include "presentation/features/messages/shared/rows_scroll.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/flow_layout.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The sheet opens at the first share and can be dragged down to the second, so the second must
// stay the smaller.
constexpr qreal kNewConversationShare = 0.7;
constexpr qreal kNewConversationMinShare = 0.5;
constexpr qreal kRoleBackgroundOpacity = 0.2;
constexpr qreal kSelectedMemberTint = 0.12;
constexpr int kMemberIconSize = 22;
constexpr int kMessageLines = 3;
// Room for two members' rows when the window is too short for the whole sheet.
constexpr int kMembersMinHeight = 128;

// A member's card: a click picks or drops the member.
class TeamConversationMemberRow final : public QWidget {
public:
    // The card does not change `selected` itself: `toggle` alters the sheet's picks, and the sheet
    // then builds new cards.
    TeamConversationMemberRow(bool selected, std::function<void()> toggle)
        : _selected(selected)
        , _toggle(std::move(toggle))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A press that is dragged off the card and released outside picks nothing. The toggle
        // stays the last step, because it makes the sheet build its rows anew and this card may be
        // replaced.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _toggle();
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ui::Theme &theme = ui::theme();
        painter.setPen(Qt::NoPen);
        // A picked card is the primary colour at 12 % opacity, so what lies behind shows through;
        // the others have a surface colour of the theme.
        painter.setBrush(_selected ? ui::withAlpha(theme.colors.primary, kSelectedMemberTint)
                                   : theme.colors.surfaceContainerLowest);
        painter.drawRoundedRect(rect(), theme.spacing.md, theme.spacing.md);
    }

private:
    bool _selected;
    std::function<void()> _toggle;
};

QLabel *newConversationLabel(const QString &text, const ui::TextStyle &style, const QString &name)
{
    QLabel *label = styledLabel(text, style);
    // Names and emails are data: as plain text, a name such as "<b>Ann</b>" shows its characters
    // instead of being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    // The text's own width is ignored, so a long name or email cannot widen the row or the sheet;
    // the label takes the width the layout leaves it.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

// The widgets come first and refreshComposer last, since that method uses the chips' layout, the
// group name, the message and the button without checking that they exist.
NewTeamConversationSheet::NewTeamConversationSheet(
    state::Scope &scope, QWidget *opener, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _opener(opener)
    , _members(new HolderArea(u"newConversationMembers"_s))
    , _composer(new QWidget)
    , _chips(new QWidget)
{
    setObjectName(u"newTeamConversationSheet"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    // The session is read once, not watched: the user and company ids stay as they were when the
    // sheet was built. Both stay empty when nobody is signed in.
    const AuthState session = scope.read(authProvider);
    if (session.user) {
        _userId = session.user->id;
        if (session.user->company)
            _companyId = session.user->company->id;
    }

    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"newConversationClose"_s);
    connect(close, &ui::IconButton::clicked, this, [this] { closeSheet(); });
    auto *header = new QWidget;
    QHBoxLayout *headerRow = ui::row(header, theme.spacing.sm,
        { newConversationLabel(
              texts::newConversation(l10n), theme.text.titleMedium, u"newConversationTitle"_s),
            close });
    headerRow->setContentsMargins(theme.spacing.lg, theme.spacing.sm, theme.spacing.sm, 0);

    // refreshComposer adds and removes chips through this layout, so it has to be installed before
    // the first refresh.
    new ui::FlowLayout(_chips, theme.spacing.xs);
    _groupName = new ui::TextField(texts::groupName(l10n));
    _groupName->setObjectName(u"newConversationGroupName"_s);
    _groupName->setPrefixIcon(u"group"_s);
    _message = new ui::TextArea(texts::typeMessage(l10n), kMessageLines);
    _message->setObjectName(u"newConversationMessage"_s);
    // Each edit refreshes the composer, as the start button depends on whether the message has any
    // text besides spaces.
    connect(_message, &ui::TextArea::textChanged, this, [this] { refreshComposer(); });
    _start = new ui::Button(texts::startConversation(l10n));
    _start->setObjectName(u"newConversationStart"_s);
    connect(_start, &ui::Button::clicked, this, [this] { send(); });
    ui::column(
        _composer, theme.spacing.sm, { new ui::Divider, _chips, _groupName, _message, _start })
        ->setContentsMargins(theme.spacing.lg, 0, theme.spacing.lg, theme.spacing.lg);

    // In a short window the members and the composer scroll together under the header, so that
    // the message and its button stay reachable.
    auto *body = new QWidget;
    QVBoxLayout *bodyColumn = ui::column(body, 0);
    bodyColumn->setContentsMargins({});
    // Without a company there is no team to load: an error text takes the members' place and no
    // watch is started below. Nobody can be picked then, so the composer stays hidden.
    if (_companyId.isEmpty()) {
        QLabel *failed = newConversationLabel(
            texts::errorLoadingData(l10n), theme.text.bodyMedium, u"newConversationNoCompany"_s);
        failed->setAlignment(Qt::AlignCenter);
        bodyColumn->addWidget(failed, 1);
        _members->hide();
    } else {
        _members->setMinimumHeight(kMembersMinHeight);
        bodyColumn->addWidget(_members, 1);
    }
    bodyColumn->addWidget(_composer);
    QVBoxLayout *column = ui::column(this, 0, { header, new ui::Divider });
    column->setContentsMargins({});
    column->addWidget(scrolledRows(body), 1);
    _members->setEmpty({ .icon = u"people"_s,
        .title = texts::noTeamMembers(l10n),
        .message = texts::inviteTeamMembersToCollaborate(l10n) });
    // The value handed to the callback is ignored because renderMembers reads the provider itself;
    // toggle can thus redraw the cards in the same way when only the picks have changed.
    if (!_companyId.isEmpty())
        _team = state::watch(scope, teamMembersProvider(_companyId), this,
            [this](const auto &) { renderMembers(); });
    refreshComposer();
}

void NewTeamConversationSheet::show(state::Scope &scope, QWidget *context)
{
    // `context` serves both as the opener, from which the chat is opened later, and as the first
    // parent, from which the constructor takes its texts.
    auto *content = new NewTeamConversationSheet(scope, context, context);
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, kNewConversationShare);
    sheet->setDragRange(kNewConversationMinShare, AppBottomSheet::kMaxShare);
    sheet->open();
}

ConversationChatRequest NewTeamConversationSheet::startedChatOf(
    const Conversation &started, const QList<TeamMember> &members)
{
    // With one member the conversation's own name is not used, even if it has one. With several,
    // that name wins, and only a missing one gives way to the joined names: Ann and Ben become
    // "Ann, Ben".
    if (members.size() == 1) {
        const std::optional<TeamMemberUser> &user = members.first().user;
        return { .conversationId = started.id,
            .title = user ? user->name : QString(),
            .avatarUrl = user ? user->avatar : std::nullopt };
    }
    return { .conversationId = started.id, .title = started.name.value_or(groupNameOf(members)) };
}

QString NewTeamConversationSheet::groupNameOf(const QList<TeamMember> &members)
{
    QStringList names;
    for (const TeamMember &member : members)
        names.append(member.user ? member.user->name : QString());
    return names.join(u", "_s);
}

std::pair<QColor, QColor> NewTeamConversationSheet::roleColours(TeamRole role)
{
    using namespace fixedcolors;
    // The switch has no default, so a compiler that checks enum switches can point out a role
    // added later; until it gets a case, such a role takes the grey pair after the switch.
    switch (role) {
    case TeamRole::Owner:
        return { argb(kAmber500), argb(kAmber700) };
    case TeamRole::Admin:
    case TeamRole::Finance:
        return { argb(kBlue500), argb(kBlue700) };
    case TeamRole::Member:
        return { argb(kGrey500), argb(kGrey700) };
    case TeamRole::Fabricator:
        return { argb(kGreen500), argb(kGreen700) };
    case TeamRole::Sales:
        return { argb(kPurple500), argb(kPurple700) };
    case TeamRole::FacilityManager:
        return { argb(kOrange500), argb(kOrange700) };
    case TeamRole::Accountant:
        return { argb(kLightBlue500), argb(kBlue700) };
    }
    return { argb(kGrey500), argb(kGrey700) };
}

void NewTeamConversationSheet::renderMembers()
{
    // Invalidating the provider drops the loaded team so that it is fetched again; the watch then
    // brings the result back here.
    const auto retry = [this] { _scope.invalidate(teamMembersProvider(_companyId)); };
    _members->show<QList<TeamMember>>(
        _scope.read(teamMembersProvider(_companyId)), retry,
        [this](const QList<TeamMember> &members) {
            // The list counts as empty when it has no one to pick: a team of just the signed-in
            // user shows the empty message. This test must match the one that skips members in
            // buildMembers, or a blank list could appear in its place.
            return std::none_of(members.begin(), members.end(), [this](const TeamMember &member) {
                return member.user && member.userId != _userId;
            });
        },
        [this](const QList<TeamMember> &members) { return buildMembers(members); });
}

QWidget *NewTeamConversationSheet::buildMembers(const QList<TeamMember> &members)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *rows = new QWidget;
    QVBoxLayout *column = ui::column(rows, theme.spacing.xs);
    column->setContentsMargins(theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, 0);
    for (const TeamMember &member : members) {
        if (!member.user || member.userId == _userId)
            continue;
        // Picks are compared by member id, not by object, because _selected holds copies taken at
        // the click and the list may have been loaded again since.
        const bool selected = std::any_of(_selected.begin(), _selected.end(),
            [&member](const TeamMember &picked) { return picked.id == member.id; });
        // The lambda keeps its own copy of the member, since `members` is a reference that need
        // not outlive this call.
        auto *row = new TeamConversationMemberRow(selected, [this, member] { toggle(member); });
        row->setObjectName(u"newConversationMember_"_s + member.id);
        auto *names = new QWidget;
        ui::column(names, theme.spacing.xxs,
            { newConversationLabel(member.user->name,
                  selected ? theme.text.titleSmall.withWeight(QFont::Bold) : theme.text.titleSmall,
                  u"newConversationMemberName"_s),
                newConversationLabel(
                    member.user->email, theme.text.bodySmall, u"newConversationMemberEmail"_s) })
            ->setContentsMargins({});
        // The end of the row holds one thing: a check mark for a picked member, else the badge of
        // the role.
        QWidget *trailing = nullptr;
        if (selected) {
            auto *check = new QLabel;
            check->setObjectName(u"newConversationMemberCheck"_s);
            keepAccentIcon(check, u"check_circle"_s, kMemberIconSize, theme.colors.primary);
            trailing = check;
        } else {
            const auto [base, text] = roleColours(member.role);
            trailing = new StatusBadge(
                { .label = teamrole::localizedLabel(member.role, permissionMessageLookup(l10n)),
                    .backgroundColor = ui::withAlpha(base, kRoleBackgroundOpacity),
                    .foregroundColor = text });
        }
        QHBoxLayout *line = ui::row(row, theme.spacing.md,
            { new UserAvatar({ .avatarUrl = member.user->avatar.value_or(QString()),
                  .name = member.user->name }),
                names, trailing });
        // Only the names stretch, so the avatar and the badge keep their size and the badges line
        // up at the end of the rows.
        line->setStretchFactor(names, 1);
        line->setContentsMargins(
            theme.spacing.md, theme.spacing.sm, theme.spacing.md, theme.spacing.sm);
        column->addWidget(row);
    }
    // The stretch takes the spare height, which keeps a few cards together at the top instead of
    // spread over the area.
    column->addStretch(1);
    return scrolledRows(rows);
}

// Drops the member if already picked, else appends it, so _selected never holds an id twice and
// keeps the order of picking. Both redraws follow the change because they read the list.
void NewTeamConversationSheet::toggle(const TeamMember &member)
{
    const auto picked = std::find_if(_selected.begin(), _selected.end(),
        [&member](const TeamMember &other) { return other.id == member.id; });
    if (picked != _selected.end())
        _selected.erase(picked);
    else
        _selected.append(member);
    refreshComposer();
    renderMembers();
}

// Brings the composer in line with _selected, _sending and the message, and may be called at any
// time. With no pick it is hidden; with one it offers a plain start; with two or more it also
// shows the group name and the group wording.
void NewTeamConversationSheet::refreshComposer()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool group = _selected.size() > 1;
    _composer->setVisible(!_selected.isEmpty());
    // Hiding the field does not clear it: a name typed for a group is back if a second member is
    // picked again.
    _groupName->setVisible(group);
    // A chip may be the sender of the change: it goes once its signal is through.
    for (QWidget *chip : _chips->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Taking the chip out of the layout and the parent at once keeps it from showing or being
        // found by the next refresh while its deletion is pending.
        _chips->layout()->removeWidget(chip);
        chip->hide();
        chip->setParent(nullptr);
        chip->deleteLater();
    }
    for (const TeamMember &member : _selected) {
        auto *chip
            = new ui::Chip(member.user ? member.user->name : QString(), ui::Chip::Kind::Input);
        chip->setObjectName(u"newConversationChip_"_s + member.id);
        chip->setIconName(u"person"_s);
        connect(chip, &ui::Chip::deleteRequested, this, [this, member] { toggle(member); });
        _chips->layout()->addWidget(chip);
    }
    _start->setText(group ? texts::createGroupConversation(l10n) : texts::startConversation(l10n));
    _start->setIconName(_sending ? u"progress_activity"_s : (group ? u"group_add"_s : u"send"_s));
    // A message of spaces alone does not count, and the button stays off during a write so that a
    // second click cannot start another conversation.
    _start->setEnabled(!_message->text().trimmed().isEmpty() && !_sending);
}

// Checks the same conditions as the button, then hands the write to runAction with one callback
// for success and one for failure.
void NewTeamConversationSheet::send()
{
    const QString message = _message->text().trimmed();
    if (_selected.isEmpty() || message.isEmpty() || _sending)
        return;
    // Set before the refresh, which reads it to disable the button and show the progress icon.
    // Success leaves it set, as the sheet closes; failure clears it.
    _sending = true;
    refreshComposer();
    const auto writes = _scope.notifier(teamConversationWritesProvider);
    // The write and the chat's title both use this copy, so picks changed while the write runs do
    // not affect them.
    const QList<TeamMember> members = _selected;
    const QString name = _groupName->text().trimmed();
    runAction<Conversation>(
        this,
        [writes, members, message, name]() -> QCoro::Task<Conversation> {
            // One pick makes a one-to-one conversation and ignores any group name still in the
            // hidden field.
            if (members.size() == 1)
                co_return co_await writes->start(message, members.first().userId);
            QStringList ids;
            for (const TeamMember &member : members)
                ids.append(member.userId);
            // A name left blank is passed as no name at all, not as an empty string.
            co_return co_await writes->startGroup(
                message, name.isEmpty() ? std::nullopt : std::optional(name), ids);
        },
        [this, members](const Conversation &started) {
            // The opener and the scope are taken out of the fields first, so nothing after the
            // closing reads a field of the sheet. The QPointer turns null if the opener is
            // destroyed, and then no chat is opened.
            QPointer<QWidget> opener = _opener;
            state::Scope &scope = _scope;
            closeSheet();
            if (opener)
                scope.read(chatSheetsProvider)
                    ->showConversationChat(scope, opener, startedChatOf(started, members));
        },
        [this](const std::exception_ptr &) {
            _sending = false;
            refreshComposer();
        });
}

void NewTeamConversationSheet::closeSheet()
{
    // Climbs to the nearest bottom sheet around this widget and rejects it; hosted anywhere else,
    // the call does nothing.
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (auto *sheet = qobject_cast<ui::BottomSheet *>(up)) {
            sheet->reject();
            return;
        }
    }
}
