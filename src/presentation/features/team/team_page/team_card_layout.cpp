#include "presentation/features/team/team_page/team_card_layout.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/team/participant_groups.h"
#include "presentation/common/widgets/labels/text_lines.h"

#include "ui/theme.h"

#include <QFontMetrics>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCardMetadataIcon = 12;
constexpr int kCardMetadataGap = 4;
constexpr int kCardMenuSide = 44;
constexpr int kCardNarrowMenuSide = 48;
constexpr int kCardWideNameLines = 2;

QFont teamCardFont(QFont font, int pixels, QFont::Weight weight)
{
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

// The text broken into lines of the width; past `maxLines` (0: no limit) the last line ends in
// an ellipsis.
TeamCardBadge cardBadge(TeamCardBadge::Kind kind, const QString &text, const QFont &font)
{
    const ui::Spacing &spacing = ui::theme().spacing;
    const QFontMetrics metrics(font);
    return { .kind = kind,
        .text = text,
        .font = font,
        .rect = QRect(0, 0, metrics.horizontalAdvance(text) + 2 * spacing.sm,
            metrics.height() + 2 * spacing.xxs) };
}

QList<TeamCardBadge> cardStatusBadges(
    const AppLocalizations &l10n, const TeamMember &member, bool isSelf, const QFont &base)
{
    const QFont plain = teamCardFont(base, 14, QFont::Normal);
    const QFont strong = teamCardFont(base, 12, QFont::Medium);
    QList<TeamCardBadge> badges;
    if (isSelf)
        badges.append(cardBadge(TeamCardBadge::Kind::you, texts::you(l10n), plain));
    if (member.timeClockOnly)
        badges.append(
            cardBadge(TeamCardBadge::Kind::timeClock, texts::timeClockOnlyBadge(l10n), strong));
    if (member.isBlocked)
        badges.append(cardBadge(TeamCardBadge::Kind::blocked, texts::blocked(l10n), strong));
    return badges;
}

// Lays the badges in rows from `origin` within `width`, `gap` apart and `rowGap` between rows;
// gives the bottom of the last row.
int flowBadges(QList<TeamCardBadge *> badges, const QPoint &origin, int width, int gap, int rowGap)
{
    int x = origin.x();
    int y = origin.y();
    int rowHeight = 0;
    for (TeamCardBadge *each : badges) {
        if (x > origin.x() && x + each->rect.width() > origin.x() + width) {
            x = origin.x();
            y += rowHeight + rowGap;
            rowHeight = 0;
        }
        each->rect.moveTopLeft(QPoint(x, y));
        x += each->rect.width() + gap;
        rowHeight = std::max(rowHeight, each->rect.height());
    }
    return y + rowHeight;
}

// Places the e-mail and the metadata lines under `top` from `left`, each `grow` pixels taller
// than its text; gives their bottom.
int placeCardDetails(TeamCardLayout &card, int left, int top, int width, int grow)
{
    const int gap = ui::theme().spacing.xxs;
    card.emailRect = QRect(left, top + gap, width, QFontMetrics(card.emailFont).height() + grow);
    int bottom = card.emailRect.bottom() + 1;
    for (std::optional<TeamCardLine> *line : { &card.facility, &card.department }) {
        if (!*line)
            continue;
        const int height = std::max(kCardMetadataIcon, QFontMetrics((*line)->font).height());
        (*line)->rect = QRect(left, bottom + gap, width, height + grow);
        bottom = (*line)->rect.bottom() + 1;
    }
    return bottom;
}

} // namespace

TeamCardLayout TeamCardLayout::of(const AppLocalizations &l10n, const TeamMember &member,
    bool isSelf, bool hasMenu, bool narrow, int width, const QFont &base)
{
    const ui::Theme &theme = ui::theme();
    const ui::Spacing &spacing = theme.spacing;
    TeamCardLayout card;
    const bool named = member.user && !member.user->name.isEmpty();
    card.name = named ? member.user->name : texts::unknown(l10n);
    card.nameFont = theme.font(theme.text.bodyLarge);
    card.email = member.user ? member.user->email : QString();
    card.emailFont = theme.font(theme.text.bodySmall);
    const QFont metadata = teamCardFont(base, 11, QFont::Normal);
    if (member.facilityName)
        card.facility = TeamCardLine { u"business"_s, *member.facilityName, metadata, {} };
    if (member.departmentName)
        card.department = TeamCardLine { u"group"_s, *member.departmentName, metadata, {} };
    // A custom role is named as the company named it; a built-in one in the user's language.
    const QString role = member.roleLabel && !member.roleLabel->isEmpty()
        ? *member.roleLabel
        : roleHeadingText(member.role, l10n);
    card.role = cardBadge(TeamCardBadge::Kind::role, role, teamCardFont(base, 14, QFont::Medium));
    card.badges = cardStatusBadges(l10n, member, isSelf, base);

    // The card's own padding above and below, as every card of the application has it.
    const int top = theme.components.card.padding.top();
    const int bottom = theme.components.card.padding.bottom();
    const int side = spacing.lg;
    const int avatarSide = 2 * kAvatarRadius;
    card.avatar = QRect(side, top, avatarSide, avatarSide);
    const int left = side + avatarSide + spacing.lg;
    int right = width - side;
    const int menuSide = narrow ? kCardNarrowMenuSide : kCardMenuSide;
    if (hasMenu)
        right -= menuSide + spacing.lg;
    if (!narrow)
        right -= card.role.rect.width() + spacing.lg;
    const int detailsWidth = std::max(1, right - left);

    int badgesWidth = 0;
    int rowHeight = 0;
    if (!narrow) {
        for (const TeamCardBadge &each : card.badges) {
            badgesWidth += spacing.sm + each.rect.width();
            rowHeight = std::max(rowHeight, each.rect.height());
        }
    }
    const int freeWidth = std::max(1, detailsWidth - badgesWidth);
    card.nameLines = wrappedTextLines(card.name, card.nameFont, freeWidth,
        narrow ? std::numeric_limits<int>::max() : kCardWideNameLines);
    // The name takes only the width its lines need, so the badges stand right after it.
    int nameWidth = 1;
    for (const QString &line : card.nameLines)
        nameWidth = std::max(nameWidth, QFontMetrics(card.nameFont).horizontalAdvance(line));
    nameWidth = std::min(nameWidth, freeWidth);
    const int nameHeight = int(card.nameLines.size()) * QFontMetrics(card.nameFont).height();
    rowHeight = std::max(rowHeight, nameHeight);
    // The details are first placed at their own height; when the avatar, the role or the menu
    // is taller, the name row and every line below share the rest alike.
    const auto placeDetails = [&](int grow) {
        const int row = rowHeight + grow;
        card.nameRect = QRect(left, top + (row - nameHeight) / 2, nameWidth, nameHeight);
        int x = left + nameWidth;
        if (!narrow) {
            for (TeamCardBadge &each : card.badges) {
                x += spacing.sm;
                each.rect = QRect(x, top + (row - rowHeight) / 2, each.rect.width(), rowHeight);
                x += each.rect.width();
            }
        }
        return placeCardDetails(card, left, top + row, detailsWidth, grow);
    };
    const int natural = placeDetails(0) - top;
    int content = std::max({ avatarSide, natural, hasMenu ? menuSide : 0 });
    if (!narrow)
        content = std::max(content, card.role.rect.height());
    const int lines = 2 + (card.facility ? 1 : 0) + (card.department ? 1 : 0);
    placeDetails((content - natural) / lines);
    const int middle = top + content / 2;
    if (hasMenu) {
        card.menu = QRect(
            width - side - menuSide, narrow ? top : middle - menuSide / 2, menuSide, menuSide);
    }
    if (!narrow) {
        card.role.rect.moveTopLeft(
            QPoint(width - side - (hasMenu ? menuSide + spacing.lg : 0) - card.role.rect.width(),
                middle - card.role.rect.height() / 2));
        card.height = top + content + bottom;
        return card;
    }
    // Under the name: the role, then the status badges, wrapping.
    QList<TeamCardBadge *> wrapping { &card.role };
    for (TeamCardBadge &each : card.badges)
        wrapping.append(&each);
    const int flowTop = top + content + spacing.sm + spacing.sm;
    const int flowBottom
        = flowBadges(wrapping, QPoint(left, flowTop), width - side - left, spacing.sm, spacing.xs);
    card.height = flowBottom + bottom;
    return card;
}
