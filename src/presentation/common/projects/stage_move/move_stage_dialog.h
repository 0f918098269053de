#pragma once

#include "data/models/projects/kanban_stage.h"
#include "presentation/common/projects/stage_move/move_stage_choices.h"
#include "presentation/common/projects/stage_move/stage_automation_options.h"

#include "state/async_value.h"
#include "state/subscription.h"
#include "ui/dialog.h"
#include "ui/next_turn_call.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;
struct ContractTemplateOption;
struct ProjectTravelInfo;
struct StageTransitionPreview;
struct WorkflowEmailTemplateOption;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
class CircularProgress;
} // namespace ui

/// What a stage move is about: the target stage, the project and its client's address.
struct MoveStageRequest {
    KanbanStage stage;
    QString projectId;
    std::optional<QString> clientEmail;
};

/// Before a project enters a stage: shows what the stage's automatic actions would do, lets the
/// user switch them, change recipients, templates, activities and values, and save the choices as
/// the stage's defaults. Its answer is the options the caller sends with the move.
class MoveStageDialog : public ui::Dialog {
    Q_OBJECT
public:
    using OnConfirm = std::function<void(const StageAutomationOptions &)>;

    MoveStageDialog(
        state::Scope &scope, MoveStageRequest request, OnConfirm onConfirm, QWidget *parent);
    ~MoveStageDialog() override;

    /// Opens the dialog modally; the options once the user confirms, nothing otherwise.
    static std::optional<StageAutomationOptions> show(
        QWidget *context, state::Scope &scope, MoveStageRequest request);
    /// Whether a window of this width shows the sections in two columns.
    static bool isWideLayout(qreal windowWidth);
    /// The fixed width of the content for a window of this width.
    static int contentWidthFor(qreal windowWidth);

    // What the sections read and change.
    [[nodiscard]] state::Scope &scope() const { return _scope; }
    /// Now on the application's clock, which the activities' days are counted from.
    [[nodiscard]] DateTime now() const;
    [[nodiscard]] const MoveStageRequest &request() const { return _request; }
    [[nodiscard]] const MoveStageChoices &choices() const { return _choices; }
    [[nodiscard]] state::AsyncValue<StageTransitionPreview> preview() const;
    /// Changes the choices and shows them.
    void update(const std::function<void(MoveStageChoices &)> &change);
    /// Changes the choices from a text the user is typing: only the save-as-default option follows.
    void updateTyping(const std::function<void(MoveStageChoices &)> &change);
    [[nodiscard]] std::optional<int> editingActivityIndex() const { return _editingActivityIndex; }
    void setEditingActivityIndex(std::optional<int> index);
    [[nodiscard]] state::AsyncValue<QList<ContractTemplateOption>> contractTemplates();
    [[nodiscard]] state::AsyncValue<QList<WorkflowEmailTemplateOption>> emailTemplates();
    [[nodiscard]] state::AsyncValue<ProjectTravelInfo> travelInfo();
    /// Opens a page over the dialog; once it closes, `afterwards` runs if the dialog still lives.
    void openPageOver(const QString &location, std::function<void()> afterwards);
    /// Closes the dialog without an answer, then opens the page.
    void closeAndOpen(const QString &location);

    [[nodiscard]] bool isSaveAsDefaultOffered() const;
    [[nodiscard]] bool saveAsDefault() const { return _saveAsDefault; }
    [[nodiscard]] bool isMoving() const { return _isMoving; }
    [[nodiscard]] bool isPreviewApplied() const { return _previewApplied; }
    [[nodiscard]] ui::Button *moveButton() const { return _move; }
    /// Builds the content again now rather than on the next turn of the event loop.
    void rebuildNow();

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    void buildTitle();
    void applyPreviewOnce(const state::AsyncValue<StageTransitionPreview> &preview);
    void scheduleRebuild();
    QWidget *buildContent();
    QWidget *buildAutomationHeader();
    QWidget *buildSections();
    QWidget *buildSaveAsDefault();
    void refreshSaveAsDefault();
    void refreshMoveButton();
    void startMove();
    void failMove(const QString &message);
    void confirm(const StageAutomationOptions &options);

    state::Scope &_scope;
    MoveStageRequest _request;
    OnConfirm _onConfirm;
    MoveStageChoices _choices;
    bool _automationExpanded = true;
    bool _previewApplied = false;
    bool _isMoving = false;
    bool _saveAsDefault = false;
    ui::NextTurnCall _rebuildSoon { this, [this] { rebuildNow(); } };
    std::optional<int> _editingActivityIndex;
    std::optional<QString> _moveError;
    state::Subscription _previewWatch;
    state::Subscription _contractWatch;
    state::Subscription _emailTemplatesWatch;
    state::Subscription _travelWatch;
    state::Subscription _membersWatch;
    QScrollArea *_scroll;
    QPointer<QWidget> _saveDefaultRow;
    ui::Button *_move;
    ui::CircularProgress *_moveSpinner;
};
