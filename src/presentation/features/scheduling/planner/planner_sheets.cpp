/*
 * Builds the planner's two sheet contents, a route chooser and a crew picker, and opens either one
 * in a bottom sheet. The contents know nothing of the sheet around them: they only emit signals
 * when the user decides. openPlannerSheet links those signals to the sheet's accept and reject,
 * while acting on the chosen route or users is left to whoever else connects to them.
 */
#include "presentation/features/scheduling/planner/planner_sheets.h"

#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/images/network_image_cache.h"
#include "presentation/common/widgets/images/user_avatar.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *sheetTitle(const QString &text)
{
    auto *title = new QLabel(text);
    title->setObjectName(u"plannerSheetTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleMedium));
    title->setWordWrap(true);
    return title;
}

// A route's row: the driver's face ringed in the route's colour, the title and its stops.
QWidget *routeRow(const PlannerRouteVm &vm, const AppLocalizations &l10n)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    const std::optional<RouteAssignedUser> &user = vm.route.assignedUser;
    // Without an assigned user, or with one whose name is empty, the avatar is given the route's
    // title as its name. The picture address is empty when there is no user or no stored picture.
    line->addWidget(new UserAvatar(
        { .avatarUrl = user ? storedPictureAddress(user->avatarUrl.value_or(QString())) : QString(),
            .name = user && !user->name.isEmpty() ? user->name : vm.title(),
            .radius = 16,
            .borderColor = vm.color,
            .borderWidth = 2 }));
    // Only this tile reports clicks; the avatar beside it is not connected to anything.
    auto *tile = new ui::ListTile(vm.title(), texts::stopsCount(l10n, int(vm.route.stops.size())));
    tile->setObjectName(u"plannerRouteChoice"_s);
    tile->setProperty("routeId", vm.route.id);
    line->addWidget(tile, 1);
    return row;
}

} // namespace

PlannerRouteChoiceSheet::PlannerRouteChoiceSheet(const QString &title,
    const QList<PlannerRouteVm> &routes, bool offerUnassigned, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"plannerRouteChoiceSheet"_s);
    const AppLocalizations l10n = pageTexts(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    layout->addWidget(sheetTitle(title));
    for (const PlannerRouteVm &vm : routes) {
        QWidget *row = routeRow(vm, l10n);
        // Copied into the handler, because the list of routes belongs to the caller and may be
        // gone by the time a row is clicked.
        const QString routeId = vm.route.id;
        // routeRow returns the wrapper around avatar and tile, so the tile that emits the click
        // has to be looked up inside it.
        connect(row->findChild<ui::ListTile *>(), &ui::ListTile::clicked, this,
            [this, routeId] { emit chosen(routeId); });
        layout->addWidget(row);
    }
    if (offerUnassigned) {
        auto *tile = new ui::ListTile(texts::unassigned(l10n));
        tile->setObjectName(u"plannerRouteChoiceUnassigned"_s);
        tile->setLeadingIcon(u"inbox"_s);
        // An empty optional stands for Unassigned, which keeps it distinct from every route id.
        connect(tile, &ui::ListTile::clicked, this, [this] { emit chosen(std::nullopt); });
        layout->addWidget(tile);
    }
    layout->addStretch(1);
}

PlannerCrewSheet::PlannerCrewSheet(const QList<TeamMemberUser> &candidates, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"plannerCrewSheet"_s);
    const AppLocalizations l10n = pageTexts(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    layout->addWidget(sheetTitle(texts::addRoute(l10n)));
    layout->addWidget(new ui::Divider);
    // Made before the checkboxes because their handlers capture it, though it joins the layout
    // only at the end. It starts disabled since nothing is ticked yet.
    auto *create = new ui::Button(texts::create(l10n));
    create->setObjectName(u"plannerCrewCreate"_s);
    create->setEnabled(false);
    if (candidates.isEmpty())
        layout->addWidget(new QLabel(texts::allUsers(l10n)));
    for (const TeamMemberUser &user : candidates) {
        bool numeric = false;
        const qint64 id = user.id.toLongLong(&numeric);
        // The ids are reported as integers, so a user whose id doesn't parse as one gets no
        // checkbox: "42" is offered, "a42" is not.
        if (!numeric)
            continue;
        auto *box = new ui::Checkbox(user.name);
        box->setObjectName(u"plannerCrewUser"_s);
        box->setProperty("userId", id);
        connect(
            box, &ui::Checkbox::checkStateChanged, this, [this, id, create](Qt::CheckState state) {
                // Removing first keeps an id from being listed twice and moves a user ticked again
                // to the end. Ticking 7, then 3, then unticking and ticking 7 gives 3, 7.
                _checked.removeAll(id);
                if (state == Qt::Checked)
                    _checked.append(id);
                // With the button disabled while the list is empty, a click on it can't report a
                // crew of nobody.
                create->setEnabled(!_checked.isEmpty());
            });
        layout->addWidget(box);
    }
    layout->addWidget(new ui::Divider);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new ui::Button(texts::cancel(l10n), ui::Button::Variant::Text);
    cancel->setObjectName(u"plannerCrewCancel"_s);
    connect(cancel, &ui::Button::clicked, this, &PlannerCrewSheet::cancelled);
    connect(create, &ui::Button::clicked, this, [this] { emit created(_checked); });
    buttons->addWidget(cancel);
    buttons->addWidget(create);
    layout->addLayout(buttons);
}

// Recognises the content by its class. Any other widget is still opened, but nothing in it is
// linked to closing the sheet.
void openPlannerSheet(QWidget *context, QWidget *content)
{
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, 0, false);
    // Qt calls directly connected slots in the order they were connected, so a handler attached to
    // the content before this call runs before the sheet is accepted.
    if (auto *choice = qobject_cast<PlannerRouteChoiceSheet *>(content))
        QObject::connect(choice, &PlannerRouteChoiceSheet::chosen, sheet, &ui::BottomSheet::accept);
    if (auto *crew = qobject_cast<PlannerCrewSheet *>(content)) {
        QObject::connect(crew, &PlannerCrewSheet::created, sheet, &ui::BottomSheet::accept);
        // Cancelling rejects the sheet, so the two ways out of the crew picker can be told apart
        // by its result.
        QObject::connect(crew, &PlannerCrewSheet::cancelled, sheet, &ui::BottomSheet::reject);
    }
    sheet->open();
}
