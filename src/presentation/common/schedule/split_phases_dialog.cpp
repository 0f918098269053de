/*
 * Collects one draft per phase to create and sends them all in one request. The rows in _drafts
 * hold the chosen areas and the name fields, and a change to either ends in refresh(), which sets
 * the ticks, locks areas another draft holds and decides whether the submit button is enabled.
 * show() opens the dialog and waits for it to close. submit() closes it only after the request
 * succeeded; after a failure the dialog stays open with its drafts.
 */
#include "presentation/common/schedule/split_phases_dialog.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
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
#include "ui/buttons/icon_button.h"
#include "ui/surface_frame.h"
#include "ui/text_field.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSubmitLoaderSize = 18;
constexpr int kDraftSpacing = 16;

QList<DrawingAreaSummary> areasWithIds(const Project &project)
{
    QList<DrawingAreaSummary> areas;
    if (!project.latestCountertopDrawing)
        return areas;
    for (const DrawingAreaSummary &area : project.latestCountertopDrawing->areas()) {
        if (area.id && !area.id->isEmpty())
            areas.append(area);
    }
    return areas;
}

// Turns the phases' area lists around, from area id to phase name. If two phases list the same
// area, the later one in the list wins, because insert() replaces the value.
QHash<QString, QString> phaseOwners(const QList<ProjectPhase> &phases)
{
    QHash<QString, QString> owners;
    for (const ProjectPhase &phase : phases) {
        for (const QString &area : phase.areaIds)
            owners.insert(area, phase.name);
    }
    return owners;
}

// The label has no parent until the caller puts it in a layout, and no colour of its own: the
// caller picks the accent or the muted one.
QLabel *splitSubtitle(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    label->setContentsMargins(ui::theme().spacing.xxl, 0, 0, 0);
    label->setWordWrap(true);
    return label;
}

} // namespace

// Creates the content widget here because two places need the same one: the base class constructor
// and the body of the private constructor, which fills it.
SplitPhasesDialog::SplitPhasesDialog(state::Scope &scope, const Project &project, QWidget *parent)
    : SplitPhasesDialog(scope, project, parent, new QWidget)
{ }

// What is needed from the project is copied into members, so the dialog does not depend on it
// afterwards. A project that already has phases switches the title and the submit text to adding.
SplitPhasesDialog::SplitPhasesDialog(
    state::Scope &scope, const Project &project, QWidget *parent, QWidget *content)
    : ResponsiveDialog(!project.phases.isEmpty() ? texts::addPhase(pageTexts(parent))
                                                 : texts::splitIntoPhases(pageTexts(parent)),
        content, parent)
    , _scope(scope)
    , _projectId(project.id)
    , _adding(!project.phases.isEmpty())
    , _areas(areasWithIds(project))
    , _ownerByArea(phaseOwners(project.phases))
    , _draftColumn(new QVBoxLayout)
{
    const AppLocalizations l10n = pageTexts(parent);
    setObjectName(u"splitPhasesDialog"_s);
    setIconName(u"call_split"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kDraftSpacing);
    auto *hint = new QLabel(texts::splitPhasesHint(l10n));
    hint->setObjectName(u"splitPhasesHint"_s);
    hint->setWordWrap(true);
    hint->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(hint);
    column->addWidget(hint);
    _draftColumn->setContentsMargins(0, 0, 0, 0);
    _draftColumn->setSpacing(kDraftSpacing);
    column->addLayout(_draftColumn);
    _addDraft = new ui::Button(texts::addPhase(l10n), ui::Button::Variant::Text);
    _addDraft->setObjectName(u"splitPhasesAddDraft"_s);
    _addDraft->setIconName(u"add"_s);
    // A draft added this way has no name, so submitting is disabled until one is typed.
    connect(_addDraft, &ui::Button::clicked, this, [this] { addDraft({}, {}); });
    column->addWidget(_addDraft, 0, Qt::AlignLeft);
    column->addStretch();

    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    _cancel->setObjectName(u"splitPhasesCancel"_s);
    // Has to exist before the first addDraft() below, since that ends in refresh(), which enables
    // or disables this button. No dialog result is passed here as it is for cancel: submit() calls
    // accept() itself.
    _submit = addAction(
        _adding ? texts::addPhase(l10n) : texts::splitIntoPhases(l10n), ActionRole::Primary);
    _submit->setObjectName(u"splitPhasesSubmit"_s);
    _loader = new AppLoader(kSubmitLoaderSize, {}, _submit);
    _loader->hide();
    _submit->setIconCover(_loader);
    // canSubmit() is asked again on the click, so a request already running is not followed by a
    // second one.
    connect(_submit, &ui::Button::clicked, this, [this] {
        if (canSubmit())
            runForOwner(this, [this] { return submit(); });
    });

    // A fresh split starts with the first area as its own phase.
    if (!_adding && !_areas.isEmpty())
        addDraft(_areas.front().name, { *_areas.front().id });
    else
        addDraft({}, {});
}

QCoro::Task<bool> SplitPhasesDialog::show(QWidget *context, state::Scope &scope, Project project)
{
    // The dialog deletes itself on closing and can also go with its parent window, so the pointer
    // is checked again after the wait. A dialog that is gone counts as nothing created.
    QPointer<SplitPhasesDialog> dialog = new SplitPhasesDialog(scope, project, context->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    auto closing = DialogClosed(dialog.data());
    co_await std::move(closing);
    co_return dialog && dialog->created();
}

QCoro::Task<> SplitPhasesDialog::present(QWidget *context, state::Scope &scope, Project project)
{
    auto showing = show(context, scope, std::move(project));
    co_await std::move(showing);
}

// Builds the card of one draft and appends its row. The checkboxes are added in the order of
// _areas, which refresh() relies on to pair them by index. The ticks for `chosen` are not set here
// but by the refresh() at the end, once the row is in _drafts.
void SplitPhasesDialog::addDraft(const QString &name, const QStringList &chosen)
{
    const AppLocalizations l10n = pageTexts(this);
    DraftRow row;
    auto *box = new ui::SurfaceFrame;
    box->setObjectName(u"splitPhaseDraft"_s);
    const auto outline
        = [box] { box->setColors(ui::theme().colors.surface, ui::theme().colors.outlineVariant); };
    outline();
    // The colours are read from the theme on each call, so the same lambda serves the first
    // painting and later theme changes. With the box as context, the connection ends when the box
    // is deleted.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, box, outline);
    box->setRadius(12);
    row.box = box;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md,
        ui::theme().spacing.md, ui::theme().spacing.md);
    column->setSpacing(ui::theme().spacing.xs);
    auto *top = new QHBoxLayout;
    row.name = new ui::TextField(texts::phaseName(l10n));
    row.name->setObjectName(u"splitPhaseName"_s);
    // Set before the signal is connected, so the initial name does not trigger a refresh() while
    // this row is not yet in _drafts.
    row.name->setText(name);
    connect(row.name, &ui::TextField::textChanged, this, [this] { refresh(); });
    top->addWidget(row.name, 1);
    row.remove = new ui::IconButton(u"close"_s);
    row.remove->setObjectName(u"splitPhaseRemove"_s);
    row.remove->setToolTip(texts::delete_(l10n));
    // The box identifies the draft. An index or a row's address would go stale, as the vector
    // moves its rows when it grows or one is erased.
    connect(row.remove, &ui::IconButton::clicked, this, [this, box] { removeDraft(box); });
    top->addWidget(row.remove);
    column->addLayout(top);
    for (const DrawingAreaSummary &area : _areas) {
        const QString areaId = *area.id;
        auto *check = new ui::Checkbox(area.name);
        check->setObjectName(u"splitPhaseArea_"_s + areaId);
        connect(check, &ui::Checkbox::clicked, this,
            [this, box, areaId](bool checked) { toggleArea(box, areaId, checked); });
        column->addWidget(check);
        row.areaBoxes.push_back(check);
        // The current phase takes precedence over the material: an area already in a phase shows
        // that phase even when its material is known. With neither, there is no subtitle.
        QLabel *subtitle = nullptr;
        if (_ownerByArea.contains(areaId)) {
            subtitle = splitSubtitle(texts::currentlyInPhase(l10n, _ownerByArea.value(areaId)));
            keepAccentText(subtitle, ui::theme().colors.primary);
        } else if (area.materialName && !area.materialName->isEmpty()) {
            subtitle = splitSubtitle(*area.materialName);
            keepMutedText(subtitle);
        }
        if (subtitle)
            column->addWidget(subtitle);
    }
    row.chosen = chosen;
    _draftColumn->addWidget(box);
    _drafts.push_back(std::move(row));
    refresh();
    placeSurface();
}

// The last remaining draft is never removed, so there is at least one to submit.
void SplitPhasesDialog::removeDraft(QWidget *box)
{
    const auto row = std::find_if(
        _drafts.begin(), _drafts.end(), [box](const DraftRow &r) { return r.box == box; });
    if (row == _drafts.end() || _drafts.size() < 2)
        return;
    _drafts.erase(row);
    // Deleted later, not at once, because this runs inside the click signal of a button that lives
    // in the box. The row is already erased, so the refresh() below frees its areas for the other
    // drafts.
    box->deleteLater();
    refresh();
    placeSurface();
}

void SplitPhasesDialog::toggleArea(QWidget *box, const QString &areaId, bool checked)
{
    for (DraftRow &row : _drafts) {
        if (row.box != box)
            continue;
        // Removing first keeps the id in the list once at most. An area ticked again goes to the
        // end: with "a, b", unticking and ticking "a" gives "b, a".
        row.chosen.removeAll(areaId);
        if (checked)
            row.chosen.append(areaId);
    }
    refresh();
}

// Brings the widgets into line with _drafts and keeps an area in one draft at most. If the first
// of two drafts holds area "a", its box in the second is unticked and disabled, while in the first
// it stays enabled so that it can be given up.
void SplitPhasesDialog::refresh()
{
    for (const DraftRow &row : _drafts) {
        row.remove->setVisible(_drafts.size() >= 2);
        for (std::size_t i = 0; i < row.areaBoxes.size(); ++i) {
            // areaBoxes[i] belongs to _areas[i]; this holds because _areas is not changed after
            // construction.
            const QString &areaId = *_areas.at(qsizetype(i)).id;
            const bool takenElsewhere = std::any_of(
                _drafts.cbegin(), _drafts.cend(), [&row, &areaId](const DraftRow &other) {
                    return other.box != row.box && other.chosen.contains(areaId);
                });
            ui::Checkbox *check = row.areaBoxes[i];
            check->setCheckState(row.chosen.contains(areaId) ? Qt::Checked : Qt::Unchecked);
            check->setEnabled(!takenElsewhere);
        }
    }
    _submit->setEnabled(canSubmit());
}

// A name of spaces alone counts as empty. Areas are not required: a named draft with none chosen
// can be submitted.
bool SplitPhasesDialog::canSubmit() const
{
    return !_submitting && std::all_of(_drafts.cbegin(), _drafts.cend(), [](const DraftRow &row) {
        return !row.name->text().trimmed().isEmpty();
    });
}

// True when a chosen area already sits in an existing phase. For a project without phases
// _ownerByArea is empty, so the answer is false.
bool SplitPhasesDialog::movesAnArea() const
{
    return std::any_of(_drafts.cbegin(), _drafts.cend(), [this](const DraftRow &row) {
        return std::any_of(row.chosen.cbegin(), row.chosen.cend(),
            [this](const QString &area) { return _ownerByArea.contains(area); });
    });
}

QCoro::Task<> SplitPhasesDialog::submit()
{
    // The drafts are copied before the wait, so edits made while the request runs do not reach it.
    QList<NewProjectPhase> entries;
    for (const DraftRow &row : _drafts)
        entries.append(
            NewProjectPhase { .areaIds = row.chosen, .name = row.name->text().trimmed() });
    const bool reassign = movesAnArea();
    setSubmitting(true);
    // The dialog may be destroyed during the wait. After it, `self` is tested before any member is
    // touched, on success and on failure alike.
    QPointer<SplitPhasesDialog> self(this);
    const auto actions = _scope.read(projectPhaseActionsProvider);
    try {
        auto splitting = actions->split(_projectId, std::move(entries), reassign);
        co_await std::move(splitting);
    } catch (...) {
        if (!self)
            co_return;
        setSubmitting(false);
        SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
        co_return;
    }
    if (!self)
        co_return;
    // Set before accept(), because show() reads it once the dialog has closed. _submitting stays
    // true, which keeps the button disabled meanwhile.
    _created = true;
    // Shown on the parent, as this dialog is about to close.
    SnackBarHelper::showSuccess(parentWidget(), texts::phasesCreated(pageTexts(this)));
    accept();
}

void SplitPhasesDialog::setSubmitting(bool submitting)
{
    // Has to change before refresh(), which takes the submit button's state from canSubmit() and
    // so from this flag.
    _submitting = submitting;
    _cancel->setEnabled(!submitting);
    _addDraft->setEnabled(!submitting);
    _loader->setVisible(submitting);
    refresh();
}
