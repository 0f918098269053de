/*
 * Builds the two cards that show what is linked to a saved facility: its staff and its service
 * areas. Each constructor sets up a fixed heading and an empty body through the same helper, then
 * watches a provider whose callback clears the body and fills it again for every state: failure,
 * loading, nothing to show, or the content. The body has to exist before the watch starts, because
 * the callback writes into it. The subscription is held in a field of the card.
 */
#include "presentation/features/facilities/form/facility_links_cards.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/company/service_areas_provider.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/facilities/form/facility_form_values.h"
#include "presentation/features/facilities/service_areas/service_area_editor.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAreasMapHeight = 180;
// The same zoom serves every facility; only the centre of the map follows the areas.
constexpr double kAreasMapZoom = 8;

// A card with a heading of an icon and a title, and the place for what it shows.
QVBoxLayout *titledCard(
    QWidget *owner, const QString &icon, const QString &title, QWidget *trailing = nullptr)
{
    // The outline card is laid inside the owner with no margins, so the owner's edges are the
    // card's edges. The owner must not have a layout yet, since a widget can hold only one.
    const ui::Theme &theme = ui::theme();
    auto *outer = new QVBoxLayout(owner);
    outer->setContentsMargins({});
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    outer->addWidget(card);
    auto *heading = new QHBoxLayout;
    heading->setSpacing(theme.spacing.sm);
    heading->addWidget(IconView::themed(icon, 20, [] { return ui::theme().colors.primary; }));
    // The stretch goes to the title, which pushes the trailing widget to the right edge.
    heading->addWidget(styledLabel(title, theme.text.titleMedium), 1);
    if (trailing)
        heading->addWidget(trailing);
    card->contentLayout()->addLayout(heading);
    auto *body = new QVBoxLayout;
    body->setSpacing(theme.spacing.sm);
    card->contentLayout()->addLayout(body);
    // Only the inner layout is handed back, so a caller can empty it on each redraw while the
    // heading and its button stay in place.
    return body;
}

QLabel *loadFailureLine(const AppLocalizations &l10n)
{
    auto *line = new QLabel(texts::errorLoadingData(l10n));
    keepTextColor(line, [] { return ui::theme().colors.error; });
    return line;
}

QWidget *memberTile(const TeamMember &member)
{
    const ui::Theme &theme = ui::theme();
    // Falls back from the name to the email and then to a dash, so the tile and the avatar have
    // some text even when the member carries no user record.
    const QString name = member.user && !member.user->name.isEmpty() ? member.user->name
        : member.user && !member.user->email.isEmpty()               ? member.user->email
                                                                     : u"—"_s;
    auto *tile = new QWidget;
    tile->setObjectName(u"facilityMember_"_s + member.userId);
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins({});
    row->setSpacing(theme.spacing.md);
    row->addWidget(new UserAvatar(
        { .avatarUrl = member.user && member.user->avatar ? *member.user->avatar : QString(),
            .name = name,
            .radius = 18 }));
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    auto *title = styledLabel(name, theme.text.bodyMedium.withWeight(600));
    // A QLabel guesses the format by default, and a name that holds tags would be shown as rich
    // text. Plain text shows it exactly as typed.
    title->setTextFormat(Qt::PlainText);
    column->addWidget(title);
    auto *role = styledLabel(teamrole::label(member.role), theme.text.bodySmall);
    keepMutedText(role);
    column->addWidget(role);
    if (member.departmentName && !member.departmentName->isEmpty()) {
        auto *department = new QHBoxLayout;
        department->setSpacing(theme.spacing.xs);
        // The dot appears only when the department has a colour. One that cannot be read still
        // gives a dot, in the grey that parseColor falls back to.
        if (member.departmentColor)
            department->addWidget(
                new IconView(u"circle"_s, 8, parseColor(*member.departmentColor)));
        auto *text = styledLabel(*member.departmentName, theme.text.bodySmall);
        text->setTextFormat(Qt::PlainText);
        keepMutedText(text);
        department->addWidget(text, 1);
        column->addLayout(department);
    }
    row->addLayout(column, 1);
    // Blocked is tested first, so a member who is both blocked and inactive gets only the block
    // icon. An active, unblocked member gets none.
    if (member.isBlocked)
        row->addWidget(IconView::themed(u"block"_s, 20, [] { return ui::theme().colors.error; }));
    else if (!member.isActive)
        row->addWidget(IconView::themed(
            u"pause_circle"_s, 20, [] { return ui::theme().colors.onSurfaceVariant; }));
    return tile;
}

} // namespace

FacilityTeamCard::FacilityTeamCard(state::Scope &scope, const Facility &facility, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"facilityTeamCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _body = titledCard(this, u"group"_s, texts::teamMembers(l10n));
    const std::optional<QString> company = scope.read(currentCompanyIdProvider);
    // Members are looked up by company, so without one there is nothing to watch: the card stays
    // at this hint and the subscription field keeps its default.
    if (!company) {
        auto *hint = new QLabel(texts::saveFirst(l10n));
        hint->setWordWrap(true);
        keepMutedText(hint);
        _body->addWidget(hint);
        return;
    }
    // The id is copied into the callback because the facility reference is only sure to be valid
    // while the constructor runs, and the callback is called later as well.
    _members = state::watch(scope, teamMembersProvider(*company), this,
        [this, id = facility.id](const state::AsyncValue<QList<TeamMember>> &members) {
            const AppLocalizations words = pageTexts(this);
            // Each state is drawn from scratch. Without this the loader would stay above the
            // members, and every update would add the tiles again.
            deleteLayoutItems(_body);
            // The error is tested before the value, so a failure is shown as one whatever else the
            // state holds. Past both checks the value can be read.
            if (members.hasError()) {
                _body->addWidget(loadFailureLine(words));
                return;
            }
            if (!members.hasValue()) {
                _body->addWidget(new AppLoader(20), 0, Qt::AlignHCenter);
                return;
            }
            bool any = false;
            // The provider is asked for the whole company, so members of other facilities, or of
            // none, are passed over here.
            for (const TeamMember &member : members.value()) {
                if (member.facilityId != id)
                    continue;
                // The divider goes before each tile except the first, so three members get two
                // dividers and none hangs at the end.
                if (any)
                    _body->addWidget(new ui::Divider);
                _body->addWidget(memberTile(member));
                any = true;
            }
            // Reached both when the company has no members and when none of them belong to this
            // facility.
            if (!any) {
                auto *empty = new EmptyState({ .icon = u"group"_s,
                    .title = texts::noMembersAssigned(words),
                    .compact = true,
                    .iconSize = 40 });
                empty->setObjectName(u"facilityNoMembers"_s);
                _body->addWidget(empty);
            }
        });
}

// The way to the editor is handed in as a function, and the card offers it twice: on the edit
// button in the heading, which is there in every state, and on the panel in the body, which exists
// only once the areas are loaded. The card itself changes no area.
FacilityServiceAreasCard::FacilityServiceAreasCard(
    state::Scope &scope, const Facility &facility, std::function<void()> onOpen, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"facilityServiceAreasCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *edit = new ui::IconButton(u"edit"_s);
    edit->setObjectName(u"facilityEditServiceAreas"_s);
    edit->setToolTip(texts::editServiceAreas(l10n));
    connect(edit, &ui::IconButton::clicked, this, onOpen);
    _body = titledCard(this, u"map"_s, texts::serviceAreas(l10n), edit);
    // The facility is copied whole, as the marker needs its name and coordinates each time the
    // preview is redrawn.
    _areas = state::watch(scope, facilityServiceAreasProvider(facility.id), this,
        [this, facility, onOpen](const state::AsyncValue<QList<ServiceArea>> &areas) {
            const AppLocalizations words = pageTexts(this);
            deleteLayoutItems(_body);
            if (areas.hasError()) {
                _body->addWidget(loadFailureLine(words));
                return;
            }
            if (!areas.hasValue()) {
                _body->addWidget(new AppLoader(20), 0, Qt::AlignHCenter);
                return;
            }
            // Inactive areas are left out before anything is worked out, so they affect neither
            // the centre, the shapes nor the count. A facility with only inactive areas is shown
            // as having none.
            QList<ServiceArea> active;
            for (const ServiceArea &area : areas.value())
                if (area.isActive)
                    active.append(area);
            auto *panel = new ui::Card(ui::Card::Variant::Filled);
            panel->setClickable(true);
            connect(panel, &ui::Card::clicked, this, onOpen);
            _body->addWidget(panel);
            if (active.isEmpty()) {
                panel->setObjectName(u"facilityNoServiceAreas"_s);
                panel->contentLayout()->addWidget(
                    IconView::themed(
                        u"map"_s, 40, [] { return ui::theme().colors.onSurfaceVariant; }),
                    0, Qt::AlignHCenter);
                panel->contentLayout()->addWidget(
                    new QLabel(texts::noServiceAreasYet(words)), 0, Qt::AlignHCenter);
                auto *tap
                    = styledLabel(texts::tapToSetupServiceAreas(words), ui::theme().text.bodySmall);
                keepTextColor(tap, [] { return ui::theme().colors.primary; });
                panel->contentLayout()->addWidget(tap, 0, Qt::AlignHCenter);
                // Leaving here means the map below always has at least one area to take its centre
                // from.
                return;
            }
            panel->setObjectName(u"facilityServiceAreasPreview"_s);
            UniversalMapArgs map;
            for (const ServiceArea &area : active) {
                // The centre is the mean of the areas' own centres, added up in equal shares:
                // latitudes 40 and 42 add 20 and 21, which makes 41. Size and shape carry no
                // weight.
                map.latitude += area.latitude / active.size();
                map.longitude += area.longitude / active.size();
                const QColor color = parseColor(area.color);
                if (area.type == u"circle") {
                    map.circles.append({ .center = { area.latitude, area.longitude },
                        .radius = milesToMetres(area.radiusMiles),
                        .color = color });
                } else if (area.type == u"polygon" && area.polygonPoints.size() > 2) {
                    ui::MapPolygonData polygon { .color = color };
                    for (const PolygonPoint &point : area.polygonPoints)
                        polygon.points.append({ point.lat, point.lng });
                    map.polygons.append(polygon);
                }
            }
            // The marker needs both coordinates. A facility without them still gets its areas
            // drawn, and the marker has no part in the centre.
            if (facility.latitude && facility.longitude)
                map.markers.append({ .id = u"facility"_s,
                    .position = { *facility.latitude, *facility.longitude },
                    .title = facility.name,
                    .color = ui::theme().colors.inverseSurface });
            map.zoom = kAreasMapZoom;
            map.interactive = false;
            auto *preview = new UniversalMap(map);
            preview->setFixedHeight(kAreasMapHeight);
            // Mouse events pass through the map to the panel around it, so a click on the preview
            // opens the editor just as a click beside it does.
            preview->setAttribute(Qt::WA_TransparentForMouseEvents);
            panel->contentLayout()->addWidget(preview);
            // The singular is used for exactly one. Zero cannot occur here, as the empty case has
            // already returned.
            auto *count = styledLabel(QString::number(active.size()) + u' '
                    + (active.size() == 1 ? texts::serviceArea(words) : texts::serviceAreas(words)),
                ui::theme().text.bodySmall);
            count->setObjectName(u"facilityServiceAreasCount"_s);
            panel->contentLayout()->addWidget(count);
        });
}
