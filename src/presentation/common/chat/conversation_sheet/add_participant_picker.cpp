/*
 * Lists the given team members as clickable rows under a title and a divider, and reports the one
 * clicked. The constructor builds everything once from the list it is handed, so a later change in
 * the team does not show here. Each row gets its own copy of its member and, when clicked, has the
 * picker emit picked with it; closing the sheet and adding the person are left to the listener.
 */
#include "presentation/common/chat/conversation_sheet/add_participant_picker.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/rows/tap_area.h"

#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kCandidateAvatarRadius = 20;

// One member to pick; the whole row answers a click.
class CandidateRow : public TapArea {
public:
    // Needs member.user to be set, since picture, name and e-mail are read through it without a
    // check; GroupInfoSheet::addableMembers drops members without one before they get here.
    CandidateRow(const TeamMember &member, std::function<void()> onClick, QWidget *parent)
        : TapArea(std::move(onClick), parent)
    {
        setObjectName(u"addParticipant_"_s + member.userId);
        const ui::Theme &theme = ui::theme();
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(
            theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.sm);
        row->setSpacing(theme.spacing.lg);
        row->addWidget(new UserAvatar({ .avatarUrl = member.user->avatar.value_or(QString()),
                                          .name = member.user->name,
                                          .radius = kCandidateAvatarRadius },
            this));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto *name = new QLabel(member.user->name, this);
        // Names and e-mails are typed by people, so plain text keeps markup in them from being
        // rendered.
        name->setTextFormat(Qt::PlainText);
        name->setFont(theme.font(theme.text.bodyLarge));
        texts->addWidget(name);
        auto *email = new QLabel(member.user->email, this);
        email->setTextFormat(Qt::PlainText);
        email->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(email);
        texts->addWidget(email);
        row->addLayout(texts, 1);
    }
};

} // namespace

AddParticipantPicker::AddParticipantPicker(const QList<TeamMember> &candidates, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"addParticipantPicker"_s);
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *title = new QLabel(texts::addParticipants(pageTexts(parent)), this);
    title->setTextFormat(Qt::PlainText);
    QFont font = theme.font(theme.text.titleMedium);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    title->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    column->addWidget(title);
    column->addWidget(new ui::Divider(Qt::Horizontal, this));
    // The lambda copies member, because the loop's reference points into the caller's list, which
    // may be gone when a row is clicked.
    for (const TeamMember &member : candidates)
        column->addWidget(new CandidateRow(
            member, [this, member] { emit picked(member); }, this));
    column->addStretch(1);
}
