/*
 * Lets the user choose who sees an account's events, through two chips and, for specific members,
 * a list of checkboxes. The choice hangs on one optional list in the account: no list means
 * everyone, a list, even an empty one, means the members in it. The account is a copy taken at
 * construction and not altered here; a click sends new settings through _write, built from that
 * copy. The member rows are drawn again when the team provider changes, the chips are not.
 */
#include "presentation/features/calendar_settings/google_calendar/google_member_selector.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "presentation/common/calendar/google_calendar_actions_notifier.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/rows/check_row.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/calendar_settings/google_calendar/google_account_choices.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/inline_message.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMembersLoaderSize = 24;

QLabel *googleMemberText(const QString &text, const ui::TextStyle &style, bool muted)
{
    auto *label = new QLabel(text);
    // Names and addresses are data, so characters that look like markup are shown as typed.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(style));
    if (muted)
        keepMutedText(label);
    return label;
}

} // namespace

GoogleMemberSelector::GoogleMemberSelector(state::Scope &scope, GoogleCalendarAccount account,
    QString companyId, QString signedInUserId, Write write, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _account(std::move(account))
    , _companyId(std::move(companyId))
    , _signedInUserId(std::move(signedInUserId))
    , _write(std::move(write))
{
    const ui::Theme &theme = ui::theme();
    QVBoxLayout *column = ui::column(this, theme.spacing.sm);
    column->addWidget(chips());
    // With no list everyone sees the events and there is nobody to tick: the team is not watched
    // and _members stays null. renderMembers() uses _members without a test, so it may run only
    // past this point.
    if (!_account.visibleToUserIds)
        return;
    auto *members = new QWidget;
    _members = ui::column(members, theme.spacing.xxs);
    column->addWidget(members);
    _team = state::watch(
        scope, teamMembersProvider(_companyId), this, [this](const auto &) { renderMembers(); });
    renderMembers();
}

// Builds the two choices. Which one is selected follows from whether the account has a list, not
// from how many members are in it.
QWidget *GoogleMemberSelector::chips()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QWidget;
    QHBoxLayout *line = ui::row(row, ui::theme().spacing.sm);
    const bool everyone = !_account.visibleToUserIds;
    // The helper captures by reference and is used only within this call; the click handler it
    // connects outlives the call and therefore copies the chip, its state and its settings.
    const auto chip = [&](const QString &label, const QString &name, bool selected,
                          GoogleSyncSettings settings) {
        auto *choice = new ui::Chip(label, ui::Chip::Kind::Choice);
        choice->setObjectName(name + _account.id);
        choice->setCheckable(true);
        choice->setChecked(selected);
        connect(choice, &QAbstractButton::clicked, this, [this, choice, selected, settings] {
            // The chip chosen stays chosen: a click on it changes nothing.
            if (selected) {
                // A checkable button has already switched itself off when clicked arrives, so it
                // is switched on again and nothing is written.
                choice->setChecked(true);
                return;
            }
            _write(settings);
        });
        line->addWidget(choice);
    };
    // Everyone is asked for by the clear flag, with no list set; the member choice below sends an
    // empty list instead.
    chip(texts::allTeamMembers(l10n), u"googleAllMembers_"_s, everyone,
        { .visibleToTeam = true, .clearVisibleToUserIds = true });
    // An empty list differs from no list: read back into an account, it selects this chip and
    // leaves the boxes unticked.
    chip(texts::specificMembers(l10n), u"googleSpecificMembers_"_s, !everyone,
        { .visibleToTeam = true, .visibleToUserIds = QList<qint64> {} });
    line->addStretch(1);
    return row;
}

// Empties the member column and fills it with one of four things: a loader, an error with retry, a
// hint that there is nobody to offer, or a row for each member offered.
void GoogleMemberSelector::renderMembers()
{
    deleteLayoutItems(_members);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const auto team = _scope.read(teamMembersProvider(_companyId));
    // The loader shows only when there is nothing good to show. A reload over a good value keeps
    // the rows in place, while a retry after an error replaces the message by the loader.
    if (team.isLoading() && (!team.hasValue() || team.hasError())) {
        _members->addWidget(new AppLoader(kMembersLoaderSize), 0, Qt::AlignLeft);
        return;
    }
    if (team.hasError()) {
        auto *failed = new ui::InlineMessage;
        failed->setObjectName(u"googleMembersError_"_s + _account.id);
        failed->showError(texts::errorLoadingData(l10n), texts::retry(l10n));
        // Only invalidates the provider; the watch set up in the constructor then draws the rows
        // anew.
        const auto retry = [this] { _scope.invalidate(teamMembersProvider(_companyId)); };
        connect(failed, &ui::InlineMessage::actionTriggered, this, retry);
        _members->addWidget(failed);
        return;
    }
    const QList<TeamMember> offered = membersToOffer(team.value(), _signedInUserId);
    if (offered.isEmpty()) {
        QLabel *none = googleMemberText(texts::selectTeamMembers(l10n), theme.text.bodySmall, true);
        none->setObjectName(u"googleNoMembers_"_s + _account.id);
        _members->addWidget(none);
        return;
    }
    const QList<qint64> chosen = _account.visibleToUserIds.value_or(QList<qint64> {});
    for (const TeamMember &member : offered) {
        // The numeric id is what the account's list holds and is compared with; the member's own
        // userId text only names the box.
        const qint64 userId = memberUserId(member);
        auto *box = new ui::Checkbox;
        box->setObjectName(u"googleMember_"_s + member.userId);
        box->setChecked(chosen.contains(userId));
        auto *row = new CheckRow(box);
        QHBoxLayout *line = ui::row(row, theme.spacing.sm);
        line->addWidget(box);
        auto *words = new QWidget;
        QVBoxLayout *column = ui::column(words, 0);
        // A member without a name is shown by the email address, which then stands on both lines.
        const QString name = member.user->name.isEmpty() ? member.user->email : member.user->name;
        column->addWidget(googleMemberText(name, theme.text.bodyMedium, false));
        column->addWidget(googleMemberText(member.user->email, theme.text.bodySmall, true));
        line->addWidget(words, 1);
        // The complete new list is written, not just the member clicked. It is derived from the
        // list this widget was built with, so the selector has to be given the new account before
        // a second tick can build on the first.
        connect(box, &QAbstractButton::clicked, this, [this, userId](bool ticked) {
            _write({ .visibleToTeam = true,
                .visibleToUserIds = withMemberTicked(_account.visibleToUserIds, userId, ticked) });
        });
        _members->addWidget(row);
    }
}
