#include "presentation/features/facilities/list/facilities_screen.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "presentation/common/company/facilities_list_provider.h"
#include "presentation/common/company/facilities_manager.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/facilities/list/consolidated_report_sheet.h"
#include "presentation/features/facilities/list/facility_card.h"
#include "presentation/features/facilities/shared/facility_change_failure.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/box_layouts.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMinCardWidth = 380;
constexpr int kMaxFacilityColumns = 5;
constexpr qreal kReportShare = 0.7;

} // namespace

int FacilitiesScreen::columnsFor(int width)
{
    return std::clamp(width / kMinCardWidth, 1, kMaxFacilityColumns);
}

FacilitiesScreen::FacilitiesScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"facilities"_s))
{
    setObjectName(u"facilitiesScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *header = new ListPageHeader(u"facilities"_s,
        new SettingsScopeTitle(texts::facilities(l10n), SettingsScope::company, this));
    header->layout()->setContentsMargins({});
    _inactiveToggle = header->addAction(
        u"visibility_off"_s, u"facilitiesShowInactive"_s, texts::showInactiveFacilities(l10n));
    connect(
        _inactiveToggle, &ui::IconButton::clicked, this, [this] { showInactive(!_showInactive); });
    ui::IconButton *report = header->addAction(
        u"assessment"_s, u"facilitiesReport"_s, texts::consolidatedReport(l10n));
    connect(report, &ui::IconButton::clicked, this, [this] { showConsolidatedReport(); });
    ui::column(this, theme.spacing.sm, { header, _body }, theme.spacing.page)
        ->setStretchFactor(_body, 1);
    _body->setEmpty({ .icon = u"business"_s,
        .title = texts::noFacilitiesFound(l10n),
        .message = texts::addFirstFacility(l10n),
        .actionLabel = texts::addFacility(l10n),
        .onAction = [this] { openForm(std::nullopt); } });
    _add = new FloatingPageButton(*this, u"add"_s, texts::addFacility(l10n), u"facilitiesAdd"_s);
    connect(_add->button(), &ui::FloatingActionButton::clicked, this,
        [this] { openForm(std::nullopt); });
    watchList();
}

void FacilitiesScreen::watchList()
{
    _facilities = state::watch(
        _scope, facilitiesListProvider(!_showInactive), this, [this](const auto &) { render(); });
}

void FacilitiesScreen::showInactive(bool shown)
{
    const AppLocalizations l10n = pageTexts(this);
    _showInactive = shown;
    _inactiveToggle->setIconName(shown ? u"visibility"_s : u"visibility_off"_s);
    _inactiveToggle->setToolTip(
        shown ? texts::hideInactiveFacilities(l10n) : texts::showInactiveFacilities(l10n));
    watchList();
}

void FacilitiesScreen::render()
{
    const auto retry = [this] { _scope.invalidate(facilitiesListProvider); };
    _body->show<QList<Facility>>(
        _scope.read(facilitiesListProvider(!_showInactive)), retry,
        [](const QList<Facility> &facilities) { return facilities.isEmpty(); },
        [this](const QList<Facility> &facilities) { return buildList(facilities); });
    if (!_body->content())
        _list = nullptr;
    // The empty view carries the same action as the button.
    _add->button()->setVisible(_body->shown() != HolderArea::Shown::empty);
    _add->place();
    sizeCards();
}

QWidget *FacilitiesScreen::buildList(const QList<Facility> &facilities)
{
    const AppLocalizations l10n = pageTexts(this);
    _list = new QWidget;
    _list->setObjectName(u"facilitiesList"_s);
    auto *flow = new ui::FlowLayout(_list, ui::theme().spacing.md);
    for (const Facility &facility : facilities) {
        auto *card = new FacilityCard(l10n, facility);
        connect(card, &FacilityCard::chosen, this,
            [this, facility](const QString &value) { handle(facility, value); });
        flow->addWidget(card);
    }
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(_list);
    return scroll;
}

void FacilitiesScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    sizeCards();
}

void FacilitiesScreen::sizeCards()
{
    if (!_list)
        return;
    const int gap = ui::theme().spacing.md;
    // The scroll bar's room stays free at the right.
    const int width = _body->width() - ui::theme().spacing.lg;
    const int columns = columnsFor(_body->width());
    const int cardWidth = (width - (columns - 1) * gap) / columns;
    for (auto *card : _list->findChildren<FacilityCard *>(Qt::FindDirectChildrenOnly))
        card->setFixedWidth(std::max(ui::theme().spacing.xxl, cardWidth));
}

void FacilitiesScreen::handle(const Facility &facility, const QString &value)
{
    if (value == u"open")
        openForm(facility);
    else if (value == u"service_areas")
        openServiceAreas(facility);
    else if (facility.isMain)
        return;
    else if (value == u"set_main")
        confirmSetMain(facility);
    else if (value == u"toggle_active")
        toggleActive(facility);
    else if (value == u"delete")
        confirmDelete(facility);
}

void FacilitiesScreen::openForm(const std::optional<Facility> &facility)
{
    router::Router *router = routerOf(this);
    const QVariant extra = facility ? QVariant::fromValue(*facility) : QVariant();
    // The saved facility comes back as the form's result; the manager's change already made the
    // list read again.
    runForOwner(this, [router, extra]() -> QCoro::Task<void> {
        co_await router->push(locationOf(routeids::facilityForm), extra);
    });
}

void FacilitiesScreen::openServiceAreas(const Facility &facility)
{
    router::Router *router = routerOf(this);
    runForOwner(this, [router, extra = QVariant::fromValue(facility)]() -> QCoro::Task<void> {
        co_await router->push(locationOf(routeids::serviceAreas), extra);
    });
}

void FacilitiesScreen::confirmDelete(const Facility &facility)
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::deleteFacility(l10n),
        texts::deleteFacilityConfirmation(l10n, facility.name),
        ConfirmationDialog::deleteOptions(this), [this, id = facility.id] {
            const auto manager = _scope.notifier(facilitiesManagerProvider);
            runForOwner(this, [self = QPointer(this), manager, id]() -> QCoro::Task<void> {
                auto deleting = manager->deleteFacility(id);
                const bool deleted = co_await std::move(deleting);
                if (!self)
                    co_return;
                const AppLocalizations words = pageTexts(self);
                if (deleted)
                    SnackBarHelper::showSuccess(self, texts::facilityDeleted(words));
                else
                    SnackBarHelper::showError(self,
                        facilityChangeFailureText(
                            manager->lastError(), texts::errorDeletingFacility(words)));
            });
        });
}

void FacilitiesScreen::confirmSetMain(const Facility &facility)
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::setAsMainFacility(l10n),
        texts::setAsMainFacilityConfirmation(l10n, facility.name),
        { .confirmLabel = texts::setAsMain(l10n) }, [this, id = facility.id] {
            const auto manager = _scope.notifier(facilitiesManagerProvider);
            runForOwner(this, [self = QPointer(this), manager, id]() -> QCoro::Task<void> {
                auto setting = manager->setMainFacility(id);
                const std::optional<Facility> main = co_await std::move(setting);
                if (!self)
                    co_return;
                const AppLocalizations words = pageTexts(self);
                if (main)
                    SnackBarHelper::showSuccess(self, texts::facilitySetAsMain(words));
                else
                    SnackBarHelper::showError(self,
                        facilityChangeFailureText(
                            manager->lastError(), texts::errorSettingMainFacility(words)));
            });
        });
}

void FacilitiesScreen::toggleActive(const Facility &facility)
{
    const auto manager = _scope.notifier(facilitiesManagerProvider);
    runForOwner(this, [self = QPointer(this), manager, id = facility.id]() -> QCoro::Task<void> {
        auto toggling = manager->toggleActiveFacility(id);
        const std::optional<Facility> toggled = co_await std::move(toggling);
        if (!self)
            co_return;
        const AppLocalizations words = pageTexts(self);
        if (!toggled)
            SnackBarHelper::showError(self,
                facilityChangeFailureText(
                    manager->lastError(), texts::errorTogglingFacility(words)));
        else
            SnackBarHelper::showSuccess(self,
                toggled->isActive ? texts::facilityActivated(words)
                                  : texts::facilityDeactivated(words));
    });
}

void FacilitiesScreen::showConsolidatedReport()
{
    auto *content = new ConsolidatedReportSheet(_scope, this);
    ui::BottomSheet *sheet = AppBottomSheet::build(this, content, kReportShare, true);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setDragRange(0.5, 0.95);
    sheet->open();
}
