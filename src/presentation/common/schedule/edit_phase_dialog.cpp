/*
 * Builds the dialog that renames a phase and picks its drawing areas. The constructor copies the
 * phase's ids and area list into members, makes one checkbox per drawing area with an id, and ends
 * with refresh(). After that, state lives in _chosen, _saving and the name field: toggleArea() and
 * the name field's change signal lead to refresh(), which derives the look of the controls from
 * them. save() raises _saving, sends the edit through the scope's phase actions, then either
 * closes the dialog or unlocks it for another try.
 */
#include "presentation/common/schedule/edit_phase_dialog.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/project_phase_actions_provider.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEditPhaseContentWidth = 440;
constexpr int kEditPhaseLoaderSize = 16;
constexpr int kEditPhaseListMaxHeight = 320;

// Area id to the name of the other phase that lists it; a later phase wins.
QHash<QString, QString> otherPhaseOwners(const Project &project, const QString &phaseId)
{
    QHash<QString, QString> owners;
    for (const ProjectPhase &phase : project.phases) {
        // The edited phase is left out, so its own areas get no "currently in" label.
        if (phase.id == phaseId)
            continue;
        // Example: if phases B and C, in that order, both list area 7, the map ends with 7
        // pointing to C.
        for (const QString &area : phase.areaIds)
            owners.insert(area, phase.name);
    }
    return owners;
}

} // namespace

// _chosen starts as the phase's full area list. Ids that have no checkbox, such as areas absent
// from the latest drawing, therefore stay in it and are sent back on save.
EditPhaseDialog::EditPhaseDialog(
    state::Scope &scope, const ProjectPhase &phase, const Project &project, QWidget *parent)
    : ui::Dialog(phase.name, parent)
    , _scope(scope)
    , _projectId(project.id)
    , _phaseId(phase.id)
    , _shapeIds(phase.shapeIds)
    , _chosen(phase.areaIds)
    , _name(new ui::TextField(texts::phaseName(pageTexts(parent))))
{
    const AppLocalizations l10n = pageTexts(parent);
    setObjectName(u"editPhaseDialog"_s);
    _name->setObjectName(u"editPhaseName"_s);
    _name->setText(phase.name);
    // Connected after setText(), because refresh() uses _cancel, _save and _loader, which are
    // assigned further down.
    connect(_name, &ui::TextField::textChanged, this, [this] { refresh(); });
    contentLayout()->addWidget(_name);

    const QHash<QString, QString> owners = otherPhaseOwners(project, phase.id);
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xxs);
    if (project.latestCountertopDrawing) {
        for (const DrawingAreaSummary &area : project.latestCountertopDrawing->areas()) {
            // Membership is stored by area id, so an area without one cannot be chosen and gets no
            // checkbox.
            if (!area.id || area.id->isEmpty())
                continue;
            const QString areaId = *area.id;
            auto *check = new ui::Checkbox(area.name);
            check->setObjectName(u"editPhaseArea_"_s + areaId);
            check->setProperty("areaId", areaId);
            connect(check, &ui::Checkbox::clicked, this,
                [this, areaId](bool checked) { toggleArea(areaId, checked); });
            column->addWidget(check);
            _areaBoxes.push_back(check);
            if (owners.contains(areaId)) {
                auto *owner = new QLabel(texts::currentlyInPhase(l10n, owners.value(areaId)));
                owner->setObjectName(u"editPhaseOwner_"_s + areaId);
                owner->setFont(ui::theme().font(ui::theme().text.bodySmall));
                owner->setContentsMargins(ui::theme().spacing.xxl, 0, 0, 0);
                keepMutedText(owner);
                // The label travels with its checkbox as a property; refresh() reads it back under
                // the same key and type to show or hide it.
                check->setProperty("ownerLabel", QVariant::fromValue<QObject *>(owner));
                column->addWidget(owner);
            }
        }
    }
    // The list has no parent yet. setWidget() hands it to the scroll area; with no checkboxes it
    // must be deleted here.
    if (!_areaBoxes.empty()) {
        auto *scroll = new QScrollArea;
        scroll->setObjectName(u"editPhaseAreas"_s);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(list);
        scroll->setMaximumHeight(kEditPhaseListMaxHeight);
        contentLayout()->addSpacing(ui::theme().spacing.md);
        contentLayout()->addWidget(scroll);
    } else {
        delete list;
    }

    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    _cancel->setObjectName(u"editPhaseCancel"_s);
    // Save gets no dialog result, unlike Cancel: the dialog has to stay open while the request
    // runs, and save() calls accept() itself.
    _save = addAction(texts::save(l10n), ActionRole::Primary);
    _save->setObjectName(u"editPhaseSave"_s);
    _loader = new AppLoader(kEditPhaseLoaderSize, {}, _save);
    _loader->hide();
    _save->setIconCover(_loader);
    connect(_save, &ui::Button::clicked, this, [this] {
        if (!_saving && !_name->text().trimmed().isEmpty())
            runForOwner(this, [this] { return save(); });
    });
    refresh();
}

// phase and project are taken by value, so the coroutine keeps its own copies while suspended. The
// dialog deletes itself on close.
QCoro::Task<> EditPhaseDialog::show(
    QWidget *context, state::Scope &scope, ProjectPhase phase, Project project)
{
    QPointer<EditPhaseDialog> dialog
        = new EditPhaseDialog(scope, phase, project, context->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    auto closing = DialogClosed(dialog.data());
    co_await std::move(closing);
}

QRect EditPhaseDialog::surfaceGeometry(const QSize &overlay) const
{
    // Example: with 24 of padding on both sides and an overlay 1000 wide, the width is 440 + 48 =
    // 488 and x is (1000 - 488) / 2 = 256. A narrower overlay caps the width.
    const QMargins padding = ui::theme().components.dialog.padding;
    const int width
        = qMin(kEditPhaseContentWidth + padding.left() + padding.right(), overlay.width());
    // heightForWidth() gives -1 when the height does not depend on the width; the size hint is
    // used then.
    const int hinted = surface()->heightForWidth(width);
    const int height = qMin(hinted > 0 ? hinted : surface()->sizeHint().height(), overlay.height());
    return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
}

void EditPhaseDialog::toggleArea(const QString &areaId, bool checked)
{
    // Removing first keeps an id from appearing twice; a newly ticked area goes to the end.
    _chosen.removeAll(areaId);
    if (checked)
        _chosen.append(areaId);
    refresh();
}

// Safe to repeat at will: it reads the state and changes nothing but the controls. Call it after a
// change to _chosen or _saving.
void EditPhaseDialog::refresh()
{
    _name->setEnabled(!_saving);
    for (ui::Checkbox *check : _areaBoxes) {
        const bool chosen = _chosen.contains(check->property("areaId").toString());
        check->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
        check->setEnabled(!_saving);
        // The note about the other phase is hidden once the area is ticked here, and comes back
        // when it is unticked.
        if (auto *owner = qobject_cast<QWidget *>(check->property("ownerLabel").value<QObject *>()))
            owner->setVisible(!chosen);
    }
    _cancel->setEnabled(!_saving);
    _save->setEnabled(!_saving && !_name->text().trimmed().isEmpty());
    _loader->setVisible(_saving);
}

QCoro::Task<> EditPhaseDialog::save()
{
    _saving = true;
    refresh();
    // The dialog may be destroyed while the request is pending, so members are touched after the
    // await only once self is checked.
    QPointer<EditPhaseDialog> self(this);
    const auto actions = _scope.read(projectPhaseActionsProvider);
    try {
        // _shapeIds goes back unchanged, as this dialog offers no way to edit it.
        auto editing
            = actions->editPhase(_projectId, _phaseId, _chosen, _name->text().trimmed(), _shapeIds);
        co_await std::move(editing);
    } catch (...) {
        if (!self)
            co_return;
        // The name and ticks are kept after a failure, so the user can save again without redoing
        // them.
        _saving = false;
        refresh();
        SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
        co_return;
    }
    if (!self)
        co_return;
    // Shown on the parent, since this dialog is about to close and be deleted.
    SnackBarHelper::showSuccess(parentWidget(), texts::phaseUpdated(pageTexts(this)));
    accept();
}
