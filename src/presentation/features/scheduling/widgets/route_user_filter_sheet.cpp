/*
 * Lists the choices for filtering routes by person and reports the chosen one through userChosen.
 * The rows are built once, in the constructor, from the state of the team at that moment, so a
 * later change of the team needs a new sheet.
 */
#include "presentation/features/scheduling/widgets/route_user_filter_sheet.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "presentation/common/team/member_choice_row.h"
#include "presentation/common/widgets/images/network_image_cache.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

RouteUserFilterSheet::RouteUserFilterSheet(const state::AsyncValue<QList<TeamMember>> &members,
    std::optional<qint64> selected, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"routeUserFilterSheet"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    auto *title = new QLabel(texts::filterByUser(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    layout->addWidget(title);
    // The id is captured by value, because the click comes after the constructor has returned.
    const auto row = [this, layout](const QString &name, const QString &icon, bool checked,
                         std::optional<qint64> userId) {
        auto *tile = new ui::ListTile(name);
        tile->setObjectName(u"routeUserFilterRow"_s);
        tile->setLeadingIcon(icon);
        if (checked)
            tile->setTrailingIcon(u"check"_s);
        tile->setSelected(checked);
        connect(tile, &ui::ListTile::clicked, this, [this, userId] { emit userChosen(userId); });
        layout->addWidget(tile);
    };
    // Added before the team is looked at, so the filter can be cleared even while the members load
    // or after they failed to.
    row(texts::allUsers(l10n), u"person"_s, !selected, std::nullopt);
    // The loader shows only when there is nothing to list yet; members already known stay listed
    // during a reload. With neither a value nor loading, the first row stands alone.
    if (members.isLoading() && !members.hasValue()) {
        layout->addWidget(new AppLoader(32), 0, Qt::AlignCenter);
    } else if (members.hasValue()) {
        for (const TeamMember &member : members.value()) {
            bool parsed = false;
            const qint64 userId = member.userId.toLongLong(&parsed);
            // The signal carries a number, so a member whose id does not read as one cannot be
            // offered; one without a user has no name to show.
            if (!member.user || !parsed)
                continue;
            // An empty `selected` equals no id, so without a filter no member is checked.
            auto *choice = new MemberChoiceRow(member.user->name,
                storedPictureAddress(member.user->avatar.value_or(QString())), selected == userId,
                [this, userId] { emit userChosen(userId); });
            choice->setObjectName(u"routeUserFilterRow"_s);
            layout->addWidget(choice);
        }
    }
    layout->addStretch(1);
}
