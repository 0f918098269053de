/*
 * Fills a checklist's empty space with a card that follows the company's workflow settings. A
 * watch made in the constructor removes the current card at each report and calls fill() when the
 * settings are usable, so the widget holds one live card or none. fill() branches on the number of
 * template items, and its buttons hand over to the two callbacks or open the workflow designer
 * page.
 */
#include "presentation/common/checklist/empty_checklist_items.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/checklist/checklist_template.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/card.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

EmptyChecklistItems::EmptyChecklistItems(state::Scope &scope,
    std::function<void(const ChecklistTemplates &)> applyTemplates, std::function<void()> addItem,
    QWidget *parent)
    : QWidget(parent)
    , _applyTemplates(std::move(applyTemplates))
    , _addItem(std::move(addItem))
{
    setObjectName(u"emptyChecklistItems"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    _settingsWatch
        = state::watch(scope, jobWorkflowSettingsProvider, this, [this](const auto &settings) {
              // The removal is deferred with deleteLater, and `_box` is cleared at once so that a
              // later report cannot schedule the same card again. Without the reset it would point
              // to a deleted widget while the settings are loading or in error.
              if (_box)
                  _box->deleteLater();
              _box = nullptr;
              // A refresh that still carries the earlier value counts as loading, so the card goes
              // away until the new value is in.
              if (settings.hasValue() && !settings.hasError() && !settings.isLoading())
                  fill(*settings.valueOrNull());
          });
}

void EmptyChecklistItems::fill(const JobWorkflowSettings &settings)
{
    const AppLocalizations l10n = pageTexts(this);
    const ChecklistTemplates templates = settings.checklistTemplates;
    // Counts items, not categories: a template with categories of 3 and 0 names gives 3, and one
    // whose categories are all empty gives 0 and takes the set-up branch.
    const qsizetype count = checklistTemplateItems(templates).size();
    auto *box = new ui::Card(ui::Card::Variant::Outlined, this);
    box->setObjectName(u"emptyChecklistBox"_s);
    // The items centre themselves: a centred column would take its preferred width, narrower
    // than the box, and wrap its hint onto more lines than the box made room for.
    QVBoxLayout *column = box->contentLayout();
    column->addWidget(new IconView(u"checklist"_s, 40, ui::theme().colors.onSurfaceVariant, box), 0,
        Qt::AlignHCenter);
    auto *title = new QLabel(texts::noChecklistItemsYet(l10n), box);
    keepMutedText(title);
    column->addWidget(title, 0, Qt::AlignHCenter);
    if (count > 0) {
        auto *apply = new ui::Button(
            texts::applyDefaultChecklist(l10n, int(count)), ui::Button::Variant::Filled, box);
        apply->setObjectName(u"emptyChecklistApplyDefault"_s);
        apply->setIconName(u"playlist_add"_s);
        // The handler keeps its own copy of the templates: the click comes long after this
        // function's locals are gone, and it applies the list that the button's count was taken
        // from.
        connect(
            apply, &ui::Button::clicked, this, [this, templates] { _applyTemplates(templates); });
        column->addWidget(apply, 0, Qt::AlignHCenter);
        auto *manual = new ui::Button(texts::addItemManually(l10n), ui::Button::Variant::Text, box);
        manual->setObjectName(u"emptyChecklistAddManually"_s);
        manual->setIconName(u"add"_s);
        connect(manual, &ui::Button::clicked, this, [this] { _addItem(); });
        column->addWidget(manual, 0, Qt::AlignHCenter);
    } else {
        auto *hint = new QLabel(texts::noDefaultChecklistConfigured(l10n), box);
        hint->setObjectName(u"emptyChecklistNoDefault"_s);
        hint->setWordWrap(true);
        hint->setAlignment(Qt::AlignCenter);
        keepMutedText(hint);
        column->addWidget(hint);
        auto *buttons = new QWidget(box);
        auto *flow = new ui::FlowLayout(buttons);
        // The row takes the box's width, so that buttons that do not fit side by side wrap
        // onto a row of their own that the box makes room for, each row centred.
        flow->setSpreadAround(true);
        auto *configure = new ui::Button(
            texts::configureDefaultChecklist(l10n), ui::Button::Variant::Outlined, buttons);
        configure->setObjectName(u"emptyChecklistConfigure"_s);
        configure->setIconName(u"settings"_s);
        connect(configure, &ui::Button::clicked, this, [this] {
            // The router is looked up at click time; where there is none, the click does nothing.
            if (router::Router *router = routerOf(this))
                pushPage(*router, locationOf(routeids::workflowDesigner));
        });
        flow->addWidget(configure);
        auto *add = new ui::Button(texts::addItem(l10n), ui::Button::Variant::Filled, buttons);
        add->setObjectName(u"emptyChecklistAddItem"_s);
        add->setIconName(u"add"_s);
        connect(add, &ui::Button::clicked, this, [this] { _addItem(); });
        flow->addWidget(add);
        column->addWidget(buttons);
    }
    // Recorded so that the next report can remove it.
    _box = box;
    layout()->addWidget(box);
}
