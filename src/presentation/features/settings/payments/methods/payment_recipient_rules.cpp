/*
 * Decides which typed text counts as a recipient address and which team members can still be
 * offered.
 */
#include "presentation/features/settings/payments/methods/payment_recipient_rules.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

std::optional<QString> recipientAddressOf(const QString &typed)
{
    static const QRegularExpression emailRegex(uR"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"_s);
    // Normalized before the match, so outer blanks do not fail the pattern, while "a@b" does for
    // want of a dot.
    const QString address = typed.trimmed().toLower();
    if (!emailRegex.match(address).hasMatch())
        return std::nullopt;
    return address;
}

QList<TeamMember> recipientCandidates(const QList<TeamMember> &team, const QStringList &recipients)
{
    QList<TeamMember> candidates;
    std::copy_if(team.cbegin(), team.cend(), std::back_inserter(candidates),
        [&recipients](const TeamMember &member) {
            // The user is tested before its address is read, because a member may have none.
            return member.isActive && !member.isBlocked && member.user
                && !recipients.contains(member.user->email.toLower(), Qt::CaseInsensitive);
        });
    return candidates;
}
