/*
 * Shows open invitations as a heading with their count and one outlined card each. The constructor
 * builds everything once from the arguments, calling buildCard for each invitation in the order
 * given. Expiry is judged against the time passed in, not a running clock, so a card's warning
 * colour stays as built. The menu on a card only reports the choice through the onResend and
 * onCancel callbacks; the section doesn't change its own list afterwards.
 */
#include "presentation/features/team/team_page/pending_invitations_section.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/icu_text.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/permissions/permission_label.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/icons.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kSoonSeconds = 48 * 3600;

QLabel *chip(const QString &text, const QColor &ink, const QString &objectName)
{
    auto *label = new PillLabel(
        [] {
            QColor tint = argb(fixedcolors::kOrange500);
            // Every chip has the same background, orange at a fifth of full strength; only the ink
            // differs between callers.
            tint.setAlphaF(0.2F);
            return tint;
        },
        [ink] { return readableAccent(ink); });
    label->setObjectName(objectName);
    // Role labels can be free text, so one containing "<b>" is shown as typed and not read as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    QFont font = label->font();
    font.setPixelSize(12);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel *icon(const QString &name, int size, const QColor &ink)
{
    auto *label = new QLabel;
    keepAccentIcon(label, name, size, ink);
    return label;
}

} // namespace

bool invitationExpiresSoon(const QDateTime &expiresAt, const QDateTime &now)
{
    // secsTo is negative once the expiry has passed, so a past date counts as soon. 47 hours ahead
    // gives 169200, below the limit of 172800, while exactly 48 hours is not soon. An invalid date
    // gives 0 and so counts as soon too.
    return now.secsTo(expiresAt) < kSoonSeconds;
}

// Reads the invitations from _args, because the parameter has been moved from by then. An empty
// list still gives the heading, with a count of 0.
PendingInvitationsSection::PendingInvitationsSection(
    const AppLocalizations &l10n, Args args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
{
    setObjectName(u"pendingInvitationsSection"_s);
    const ui::Theme &theme = ui::theme();
    auto *heading = new QHBoxLayout;
    heading->setSpacing(theme.spacing.sm);
    heading->addWidget(icon(u"mail"_s, 20, theme.colors.primary));
    auto *title = styledLabel(texts::pendingInvitations(l10n), theme.text.titleMedium);
    heading->addWidget(title);
    heading->addWidget(chip(QString::number(_args.invitations.size()),
        argb(fixedcolors::kOrange800), u"pendingInvitationsCount"_s));
    heading->addStretch();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, theme.spacing.lg, 0, 0);
    column->setSpacing(theme.spacing.md);
    column->addLayout(heading);
    for (const TeamInvitation &invitation : _args.invitations)
        column->addWidget(buildCard(l10n, invitation));
}

QWidget *PendingInvitationsSection::buildCard(
    const AppLocalizations &l10n, const TeamInvitation &invitation)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    // Only the card's name carries the invitation's id. The labels and the menu button inside have
    // the same names on every card, so look them up within a card.
    card->setObjectName(u"invitationCard_"_s + invitation.id);
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.lg);
    row->addWidget(icon(u"hourglass_top"_s, 24, argb(fixedcolors::kOrange700)), 0, Qt::AlignTop);

    auto *text = new QVBoxLayout;
    text->setSpacing(theme.spacing.xs);
    auto *email = styledLabel(invitation.email, theme.text.bodyLarge);
    email->setObjectName(u"invitationEmail"_s);
    email->setToolTip(invitation.email);
    text->addWidget(email);
    auto *subtitle = new QHBoxLayout;
    subtitle->setSpacing(theme.spacing.sm);
    // The invitation's own label wins; a missing or empty one falls back to the label of the
    // stored role.
    subtitle->addWidget(chip(invitation.roleLabel && !invitation.roleLabel->isEmpty()
            ? *invitation.roleLabel
            : storedRoleLabel(l10n, invitation.role),
        theme.colors.onSurface, u"invitationRole"_s));
    // Local time decides which day is shown: 01:30 UTC on 2 May reads as 1 May three hours west of
    // it. The comparison with now is unaffected, since secsTo compares moments.
    const QDateTime expires = invitation.expiresAt.toQDateTime().toLocalTime();
    const bool soon = invitationExpiresSoon(expires, _args.now);
    const QColor expiryInk = soon ? argb(fixedcolors::kOrange700) : theme.colors.onSurfaceVariant;
    subtitle->addWidget(icon(u"schedule"_s, 14, expiryInk));
    // With its year: an invitation can outlast the year it was sent in.
    auto *expiry
        = styledLabel(texts::invitationExpiresOn(l10n,
                          icutext::formatSkeleton(
                              icutext::languageTag({ l10n.languageCode(), l10n.countryCode() }),
                              u"yMMMd"_s, expires)),
            theme.text.bodySmall);
    expiry->setObjectName(u"invitationExpiry"_s);
    // Makes the state readable from outside without comparing colours.
    expiry->setProperty("expiresSoon", soon);
    if (soon)
        keepAccentText(expiry, expiryInk);
    else
        keepMutedText(expiry);
    subtitle->addWidget(expiry);
    subtitle->addStretch();
    text->addLayout(subtitle);
    // The name needs both an inviter's id and a lookup function, as calling an empty std::function
    // throws. Without either the name is empty and the line is left out.
    const QString inviter = invitation.invitedBy && _args.inviterName
        ? _args.inviterName(*invitation.invitedBy)
        : QString();
    if (!inviter.isEmpty()) {
        auto *by = styledLabel(texts::invitedBy(l10n, inviter), theme.text.bodySmall);
        by->setObjectName(u"invitationInvitedBy"_s);
        keepMutedText(by);
        text->addWidget(by);
    }
    row->addLayout(text, 1);

    auto *menu = new ui::IconButton(u"more_vert"_s);
    menu->setObjectName(u"invitationMenu"_s);
    // The invitation and the texts are captured as copies, because the handler runs long after
    // buildCard's reference parameters are gone. With the card as context, the connection ends
    // when the card is destroyed.
    connect(menu, &ui::IconButton::clicked, card, [this, menu, invitation, l10n] {
        ui::PopupMenu popup(menu);
        popup.addItem(u"send"_s, texts::resendInvitation(l10n), u"resend"_s);
        popup.addItem(u"cancel"_s, texts::cancelInvitation(l10n), u"cancel"_s,
            readableAccent(argb(fixedcolors::kBrick)));
        // Opens at the button's lower left corner. An empty result matches neither branch below,
        // so nothing happens.
        const std::optional<QVariant> chosen
            = popup.choose(menu->mapToGlobal(QPoint(0, menu->height())));
        // Each callback is optional and is checked before the call; choosing an entry without one
        // does nothing.
        if (chosen && chosen->toString() == u"resend"_s && _args.onResend)
            _args.onResend(invitation);
        else if (chosen && chosen->toString() == u"cancel"_s && _args.onCancel)
            _args.onCancel(invitation);
    });
    row->addWidget(menu, 0, Qt::AlignVCenter);
    card->contentLayout()->addLayout(row);
    return card;
}
