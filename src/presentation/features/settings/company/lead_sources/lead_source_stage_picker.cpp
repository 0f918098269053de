/*
 * Offers the company's stages in a dropdown and keeps the chosen one in _stageId. A choice by the
 * user updates _stageId and is emitted; a change in the stages provider runs render(), which
 * refills the dropdown from _stageId without emitting. A stack switches between a loading bar, the
 * dropdown and an empty page.
 */
#include "presentation/features/settings/company/lead_sources/lead_source_stage_picker.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/admin_token_settings_screen_texts.h"
#include "presentation/common/projects/kanban_stages_provider.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/dropdown.h"
#include "ui/progress/linear_progress.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The values are page indexes of the stack, so the constructor must add its pages in this order.
enum LeadStagePickerPage { kStagesLoading, kStagesShown, kStagesFailed };

} // namespace

LeadSourceStagePicker::LeadSourceStagePicker(
    state::Scope &scope, std::optional<QString> stageId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _stageId(std::move(stageId))
    , _states(new QStackedWidget(this))
    , _dropdown(new ui::Dropdown(texts::leadSourceStage(pageTexts(parent))))
{
    setObjectName(u"leadSourceStagePicker"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_states);
    auto *loading = new ui::LinearProgress;
    loading->setBarHeight(2);
    _states->addWidget(loading);
    _dropdown->setObjectName(u"leadSourceStage"_s);
    _states->addWidget(_dropdown);
    _states->addWidget(new QWidget);
    connect(_dropdown, &ui::Dropdown::currentIndexChanged, this, [this](int) {
        // The default entry is added without data, so a null value is how it is recognised.
        const QVariant value = _dropdown->currentValue();
        _stageId = value.isNull() ? std::nullopt : std::optional(value.toString());
        emit stageChosen(_stageId);
    });
    _stages = state::watch(scope, kanbanStagesProvider, this, [this](const auto &) { render(); });
}

void LeadSourceStagePicker::render()
{
    const auto stages = _scope.read(kanbanStagesProvider);
    // An error hides the picker only when there are no stages to show; stages from an earlier load
    // stay in use.
    if (stages.hasError() && !stages.valueOrNull()) {
        _states->setCurrentIndex(kStagesFailed);
        _states->setFixedHeight(0);
        return;
    }
    _states->setMinimumHeight(0);
    _states->setMaximumHeight(QWIDGETSIZE_MAX);
    if (!stages.valueOrNull()) {
        _states->setCurrentIndex(kStagesLoading);
        _states->setFixedHeight(4);
        return;
    }
    // Clearing and refilling move the current index. Without the blocker that would overwrite
    // _stageId and emit a choice nobody made, which the card would send as an update.
    const QSignalBlocker quiet(_dropdown);
    _dropdown->clear();
    _dropdown->addItem(texts::leadSourceStageDefault(pageTexts(this)));
    int shown = 0;
    for (const KanbanStage &stage : *stages.valueOrNull()) {
        _dropdown->addItem(stage.name, stage.id);
        // Index 0 is the default entry and stands when no stage matches. The third stage makes
        // four entries, so its index is 3.
        if (_stageId == stage.id)
            shown = _dropdown->comboBox()->count() - 1;
    }
    _dropdown->setCurrentIndex(shown);
    _states->setCurrentIndex(kStagesShown);
    _states->setFixedHeight(_dropdown->sizeHint().height());
}
