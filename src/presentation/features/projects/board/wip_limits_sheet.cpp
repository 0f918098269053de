/*
 * Ties a switch to the shared board filters in both directions and offers a button that leads to
 * the workflow designer. A click on the switch goes to the filters' notifier, and the watched
 * filters then set the switch. The static entry point runs the sheet to its end and opens the
 * designer only afterwards, so the new page is not pushed while the sheet is still up.
 */
#include "presentation/features/projects/board/wip_limits_sheet.h"

#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"

#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/switch.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

WipLimitsSheet::WipLimitsSheet(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _switch(new ui::Switch)
    , _configure(new ui::Button(QString()))
{
    setObjectName(u"wipLimitsSheet"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::theme().spacing.xl, ui::theme().spacing.sm,
        ui::theme().spacing.xl, ui::theme().spacing.xl);
    column->setSpacing(ui::theme().spacing.md);
    auto *title = new QLabel(texts::wipLimits(l10n));
    title->setObjectName(u"wipLimitsTitle"_s);
    title->setFont(theme.font(theme.text.titleLarge));
    column->addWidget(title);
    auto *description = new QLabel(texts::wipLimitsDescription(l10n));
    description->setObjectName(u"wipLimitsDescription"_s);
    description->setWordWrap(true);
    description->setFont(theme.font(theme.text.bodyMedium));
    column->addWidget(description);
    _switch->setObjectName(u"wipLimitsSwitch"_s);
    _switch->setText(texts::wipLimitsEnabled(l10n));
    column->addWidget(_switch);
    _configure->setObjectName(u"configureWipLimitsButton"_s);
    _configure->setText(texts::configureWipLimits(l10n));
    _configure->setIconName(u"settings"_s);
    column->addWidget(_configure);

    // This listens to clicked and not toggled: setChecked() in the watcher below emits no clicked,
    // so a filter change from elsewhere moves the switch without toggling the filter back.
    connect(_switch, &QAbstractButton::clicked, this,
        [this] { _scope.notifier(kanbanFiltersProvider)->toggleWipLimits(); });
    connect(_configure, &QAbstractButton::clicked, this, &WipLimitsSheet::configureRequested);
    _filters = state::watch(_scope, kanbanFiltersProvider, this,
        [this](const KanbanFilters &filters) { _switch->setChecked(filters.wipLimitsEnabled); });
}

// The content only reports that its button was pressed; closing the sheet and navigating are
// decided here, where both the sheet and the page are known.
void WipLimitsSheet::show(state::Scope &scope, QWidget *page)
{
    auto *content = new WipLimitsSheet(scope, page);
    ui::BottomSheet *sheet = AppBottomSheet::build(page, content, 0, false);
    // The page can be destroyed while exec() is running, and the pointer then turns null and the
    // navigation is skipped.
    const QPointer<QWidget> alive(page);
    bool configure = false;
    // The flag is captured by reference and belongs to this call, which stays in place until
    // exec() returns. Closing the sheet any other way leaves it false.
    connect(content, &WipLimitsSheet::configureRequested, sheet, [sheet, &configure] {
        configure = true;
        sheet->accept();
    });
    sheet->exec();
    if (configure && alive)
        pushLocation(alive, locationOf(routeids::workflowDesigner));
}
