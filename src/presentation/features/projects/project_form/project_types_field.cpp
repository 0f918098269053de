/*
 * Keeps the picked types in one ordered list and derives the chips' numbers, the summary line and
 * the reported selection from it. render() is the main path from state to widgets: provider
 * updates, picks, the one-time switch and finished edits lead to it, and it chooses between
 * loading, error and chips. Creating, editing and deleting are coroutines that wait for a dialog,
 * call the provider's notifier and then adjust the selection; after each wait they check that the
 * field still exists. One text field serves both a one-time name and the name of a new type, and
 * _oneTime decides which of the two its text means.
 */
#include "presentation/features/projects/project_form/project_types_field.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "data/labels/project_labels.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/project_form.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/projects/project_form/project_type_chip.h"
#include "presentation/features/projects/project_form/project_type_dialog.h"
#include "presentation/features/projects/shared/project_types_notifier.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/dialog.h"
#include "ui/flow_layout.h"
#include "ui/popup_menu.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Compares ids alone, so a pick is still found after the type's name, icon or colour has changed.
// The index counts from 0, with -1 for a type that is not picked; chips show it plus 1.
int positionOf(const QList<ProjectType> &selection, const QString &id)
{
    for (int index = 0; index < selection.size(); ++index) {
        if (selection.at(index).id == id)
            return index;
    }
    return -1;
}

} // namespace

// _selected is copied from the member _args, as the parameter has been moved from by then. This
// needs _args to be declared before _selected in the class.
ProjectTypesField::ProjectTypesField(
    state::Scope &scope, const AppLocalizations &l10n, Args args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _l10n(l10n)
    , _args(std::move(args))
    , _selected(_args.initialSelection)
{
    setObjectName(u"projectTypesField"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
    auto *header = new QHBoxLayout;
    auto *title = new QLabel(texts::projectType(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleSmall));
    header->addWidget(title, 1);
    _reorder = new ui::IconButton(u"swap_vert"_s);
    _reorder->setObjectName(u"projectTypesReorder"_s);
    _reorder->setToolTip(texts::reorderProjectTypes(l10n));
    connect(_reorder, &ui::IconButton::clicked, this,
        [this] { runForOwner(this, [this] { return reorder(); }); });
    header->addWidget(_reorder);
    layout->addLayout(header);
    auto *hint = new QLabel(texts::projectTypeHint(l10n));
    hint->setWordWrap(true);
    layout->addWidget(hint);

    _typesArea = new HolderArea(u"projectTypes"_s);
    _typesArea->setCompact(true);
    layout->addWidget(_typesArea);

    auto *entry = new QHBoxLayout;
    _input = new ui::TextField;
    _input->setObjectName(u"projectTypesInput"_s);
    entry->addWidget(_input, 1);
    _add = new ui::IconButton(u"add"_s, ui::IconButton::Variant::Filled);
    _add->setObjectName(u"projectTypesAdd"_s);
    entry->addWidget(_add);
    layout->addLayout(entry);
    connect(_add, &ui::IconButton::clicked, this,
        [this] { runForOwner(this, [this] { return addCustomType(); }); });
    // Enter means two things: in one-time mode it reports the name to the owner, otherwise it
    // starts creating a company type, as the add button does.
    connect(_input, &ui::TextField::returnPressed, this, [this] {
        if (_oneTime)
            reportOneTimeName();
        else
            runForOwner(this, [this] { return addCustomType(); });
    });
    // A one-time name is reported on each edit. Otherwise the text is a draft for a new type and
    // stays inside the field.
    connect(_input, &ui::TextField::textChanged, this, [this] {
        if (_oneTime)
            reportOneTimeName();
        renderSummary();
    });

    _oneTimeBox = new ui::Checkbox(texts::useAsOneTimeOnly(l10n));
    _oneTimeBox->setObjectName(u"projectTypesOneTime"_s);
    connect(_oneTimeBox, &QAbstractButton::toggled, this, [this](bool on) { setOneTime(on); });
    layout->addWidget(_oneTimeBox);

    _error = new QLabel;
    _error->setObjectName(u"projectTypesError"_s);
    _error->setWordWrap(true);
    _error->setStyleSheet(u"color: %1;"_s.arg(ui::theme().colors.error.name()));
    _error->hide();
    layout->addWidget(_error);
    _summary = new QLabel;
    _summary->setObjectName(u"projectTypesSummary"_s);
    _summary->setWordWrap(true);
    // Its line is kept while nothing is chosen, so that the first pick moves nothing below it.
    QSizePolicy kept = _summary->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    _summary->setSizePolicy(kept);
    layout->addWidget(_summary);

    // A stored one-time name brings the field up in one-time mode. The flag is set by hand and the
    // box's signal is blocked, because the tick would run setOneTime() and its render() in the
    // middle of construction, on top of the one at the end.
    if (_args.initialOneTimeName && !_args.initialOneTimeName->isEmpty()) {
        _oneTime = true;
        _input->setText(*_args.initialOneTimeName);
        const QSignalBlocker quiet(_oneTimeBox);
        _oneTimeBox->setChecked(true);
    }
    // Watched last, since render() touches the widgets built above. The callback drops its
    // argument because render() reads the provider's current state itself.
    _types = state::watch(scope, projectTypesProvider, this,
        [this](const state::AsyncValue<QList<ProjectType>> &) { render(); });
    render();
}

void ProjectTypesField::setErrorText(const QString &text)
{
    _error->setText(text);
    _error->setVisible(!text.isEmpty());
}

// Dropping a type closes the gap and picking appends: with A, B, C picked, dropping B turns C from
// 3 into 2, and picking B again makes it 3. The chips are redrawn before the owner is told.
void ProjectTypesField::toggle(const ProjectType &type)
{
    const int at = positionOf(_selected, type.id);
    if (at >= 0)
        _selected.removeAt(at);
    else
        _selected.append(type);
    render();
    if (_args.onChanged)
        _args.onChanged(_selected);
}

void ProjectTypesField::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The chips carry the theme's colours in their style: a new theme draws them again.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        render();
}

void ProjectTypesField::render()
{
    const auto types = _scope.read(projectTypesProvider);
    const auto retry = [this] { _scope.invalidate(projectTypesProvider); };
    // There is nothing to put in order until a list has arrived without an error.
    _reorder->setVisible(types.hasValue() && !types.hasError());
    // A reload over a good list keeps the chips on show: loading with a value and no error falls
    // through to renderChips. Loading shows on the first load and on a retry after an error. An
    // error that is not being retried wins over an older value.
    if (types.isLoading() && (!types.hasValue() || types.hasError()))
        _typesArea->showLoading();
    else if (types.hasError())
        _typesArea->showError(types.error(), retry);
    else
        renderChips(types.value());
    _input->setHint(_oneTime ? texts::customTypeNameHint(_l10n) : texts::addNewProjectType(_l10n));
    _input->setEnabled(!_busy);
    _add->setVisible(!_oneTime);
    _add->setEnabled(!_busy);
    renderSummary();
}

void ProjectTypesField::renderChips(const QList<ProjectType> &types)
{
    // An area without content needs a new container. _chipTypes is cleared along with it;
    // otherwise an unchanged list would take the early return below and leave the new container
    // without chips.
    if (!_typesArea->content()) {
        _chips = new QWidget;
        _chipLayout = new ui::FlowLayout(_chips, 10);
        _chipLayout->setRowSpacing(10);
        _chipTypes.clear();
        _typesArea->showContent(_chips);
    }
    // The same list keeps its chips, so that a pick eases from one look to the other.
    if (types == _chipTypes) {
        // Each chip is matched to its type through the "typeId" property set in chipFor(), so the
        // order in which the children are found does not matter.
        for (ProjectTypeChip *chip :
            _chips->findChildren<ProjectTypeChip *>(QString(), Qt::FindDirectChildrenOnly)) {
            const int at = positionOf(_selected, chip->property("typeId").toString());
            chip->setPosition(at >= 0 ? std::optional(at + 1) : std::nullopt);
        }
        return;
    }
    _chipTypes = types;
    // takeAt() hands over the layout item but does not delete its widget, so the two are released
    // separately. The widget goes through deleteLater() because a chip's click leads to render(),
    // and a chip must not be destroyed while it is still handling its own event.
    while (QLayoutItem *item = _chipLayout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    for (const ProjectType &type : types)
        _chipLayout->addWidget(chipFor(type));
}

// Builds a chip for one type. Company types get a menu handler, system types an empty function.
// The handlers hold a copy of the type, which is why a changed list needs new chips and not just
// new positions.
ProjectTypeChip *ProjectTypesField::chipFor(const ProjectType &type)
{
    const int at = positionOf(_selected, type.id);
    const bool own = !type.isSystem;
    auto *chip = new ProjectTypeChip({ .label = getLocalizedName(type, _l10n),
                                         .icon = type.resolvedIcon().name,
                                         .color = QColor::fromRgba(type.resolvedColor()),
                                         .own = own },
        own ? std::function<void(const QPoint &)>(
            [this, type](const QPoint &point) { showChipMenu(type, point); })
            : std::function<void(const QPoint &)>());
    chip->setObjectName(u"projectTypeChip_"_s + type.id);
    chip->setProperty("typeId", type.id);
    // A new chip takes its look at once; easing is kept for picks made on chips already on show.
    // Index 0 in the selection becomes position 1.
    chip->setPosition(at >= 0 ? std::optional(at + 1) : std::nullopt, false);
    connect(chip, &QAbstractButton::clicked, this, [this, type] { toggle(type); });
    return chip;
}

// Joins the picks in their order and puts the one-time name last: Roofing and Windows with the
// one-time name Shed read "✓ Roofing + Windows + Shed". Text typed outside one-time mode is left
// out, as it is not yet a type.
void ProjectTypesField::renderSummary()
{
    QStringList names;
    for (const ProjectType &type : _selected)
        names.append(getLocalizedName(type, _l10n));
    const QString oneTime = _input->text().trimmed();
    if (_oneTime && !oneTime.isEmpty())
        names.append(oneTime);
    // With no names the label would hold the bare check mark, so it is hidden.
    _summary->setVisible(!names.isEmpty());
    _summary->setText(u"✓ "_s + names.join(u" + "_s));
}

// A menu closed without a choice does nothing. The type is captured by copy because the coroutine
// goes on after this call has returned, when the chip that supplied the reference may have been
// replaced.
void ProjectTypesField::showChipMenu(const ProjectType &type, const QPoint &at)
{
    ui::PopupMenu menu(this);
    menu.addItem(u"edit"_s, texts::edit(_l10n), u"edit"_s, ui::theme().colors.primary);
    menu.addDestructiveItem(u"delete"_s, texts::delete_(_l10n), u"delete"_s);
    const std::optional<QVariant> chosen = menu.choose(at);
    if (!chosen)
        return;
    if (chosen->toString() == u"edit")
        runForOwner(this, [this, type] { return editType(type); });
    else
        runForOwner(this, [this, type] { return deleteType(type); });
}

// A blank name is reported as none, so the owner does not get an empty string.
void ProjectTypesField::reportOneTimeName()
{
    if (!_args.onOneTimeNameChanged)
        return;
    const QString name = _input->text().trimmed();
    _args.onOneTimeNameChanged(name.isEmpty() ? std::nullopt : std::optional(name));
}

// Switching off withdraws the name from the owner but leaves the text in the input, where it
// becomes the draft of a new type. Switching on again reports the same text. The picked types are
// not touched either way.
void ProjectTypesField::setOneTime(bool on)
{
    _oneTime = on;
    if (on)
        reportOneTimeName();
    else if (_args.onOneTimeNameChanged)
        _args.onOneTimeNameChanged(std::nullopt);
    render();
}

QCoro::Task<> ProjectTypesField::addCustomType()
{
    QPointer<ProjectTypesField> self(this);
    const QString name = _input->text().trimmed();
    // Reached from both the add button and Enter, so the guard sits here: a blank name or a
    // creation still running ends the call.
    if (name.isEmpty() || _busy)
        co_return;
    auto asking = askProjectTypeLook(this, _l10n, { .name = name }, false);
    const std::optional<ProjectTypeLook> look = co_await std::move(asking);
    // The field may have been destroyed while the dialog was open. self has to be tested before a
    // member is used, here and after the next wait.
    if (!self || !look)
        co_return;
    // render() turns the flag into a disabled input and add button for as long as the creation
    // runs.
    _busy = true;
    render();
    try {
        auto creating = _scope.notifier(projectTypesProvider)
                            ->createProjectType(look->name, look->color, look->icon);
        const ProjectType created = co_await std::move(creating);
        if (!self)
            co_return;
        // The new type is picked straight away, in last place. _busy must be cleared before
        // render(), which sets the enabled state from it.
        _selected.append(created);
        _busy = false;
        _input->setText(QString());
        render();
        if (_args.onChanged)
            _args.onChanged(_selected);
    } catch (...) {
        if (!self)
            co_return;
        // After a failure the typed name and the selection are as before, so the user can try
        // again without typing the name anew.
        _busy = false;
        render();
        SnackBarHelper::showError(
            this, texts::errorCreatingType(_l10n, friendlyErrorMessage(std::current_exception())));
    }
}

// Takes the type by value, as it is used after the waits. A type without a colour goes in with an
// empty key, which the dialog turns into purple, so saving gives it a colour of its own.
QCoro::Task<> ProjectTypesField::editType(ProjectType type)
{
    QPointer<ProjectTypesField> self(this);
    auto asking = askProjectTypeLook(this, _l10n,
        { .name = type.name, .icon = type.icon, .color = type.color.value_or(QString()) }, true);
    const std::optional<ProjectTypeLook> look = co_await std::move(asking);
    if (!self || !look)
        co_return;
    try {
        auto updating = _scope.notifier(projectTypesProvider)
                            ->updateProjectType(type.id, look->name, look->color, look->icon);
        co_await std::move(updating);
        if (!self)
            co_return;
        // Looked up after the wait, because the selection may have changed meanwhile. _selected
        // holds copies of the types, so the new look is written into the copy by hand; its place
        // stays the same, and the owner hears of it only if the type is picked.
        const int at = positionOf(_selected, type.id);
        if (at >= 0) {
            _selected[at].name = look->name;
            _selected[at].icon = look->icon;
            _selected[at].color = look->color;
            if (_args.onChanged)
                _args.onChanged(_selected);
        }
        render();
        SnackBarHelper::showSuccess(this, texts::changesSavedSuccess(pageTexts(this)));
    } catch (...) {
        if (self)
            SnackBarHelper::showError(this,
                texts::errorWithDetail(_l10n, friendlyErrorMessage(std::current_exception())));
    }
}

QCoro::Task<> ProjectTypesField::deleteType(ProjectType type)
{
    QPointer<ProjectTypesField> self(this);
    const std::optional<bool> sure = co_await ConfirmationDialog::ask(this,
        texts::delete_(_l10n) + u' ' + texts::projectType(_l10n),
        texts::confirmDeleteMaterial(_l10n, type.name), ConfirmationDialog::deleteOptions(this));
    // Compared with true because the answer is optional: both no answer and a refusal end here.
    if (!self || sure != true)
        co_return;
    try {
        auto deleting = _scope.notifier(projectTypesProvider)->deleteProjectType(type.id);
        co_await std::move(deleting);
        if (!self)
            co_return;
        // Removed only once the deletion has succeeded, so a failure leaves the selection whole.
        // Later picks move up by one. The owner is called even when the type was not picked.
        _selected.removeIf([&type](const ProjectType &picked) { return picked.id == type.id; });
        render();
        if (_args.onChanged)
            _args.onChanged(_selected);
        SnackBarHelper::showSuccess(this, texts::success(pageTexts(this)));
    } catch (...) {
        if (self)
            SnackBarHelper::showError(this,
                texts::errorWithDetail(_l10n, friendlyErrorMessage(std::current_exception())));
    }
}

// Lets the user drag the types into a new order and sends their ids to the notifier. This is the
// order of the types themselves; the order of the picks in _selected is not changed.
QCoro::Task<> ProjectTypesField::reorder()
{
    QPointer<ProjectTypesField> self(this);
    const QList<ProjectType> types = _scope.read(projectTypesProvider).valueOr({});
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::reorderProjectTypes(_l10n), window());
    dialog->setObjectName(u"projectTypesReorderDialog"_s);
    dialog->setIconName(u"drag_indicator"_s);
    auto *rows = new QListWidget;
    rows->setObjectName(u"projectTypesReorderList"_s);
    rows->setDragDropMode(QAbstractItemView::InternalMove);
    for (const ProjectType &type : types) {
        auto *row = new QListWidgetItem(getLocalizedName(type, _l10n), rows);
        // The row carries the id because the order is sent as ids, while the row's text is a
        // localized name.
        row->setData(Qt::UserRole, type.id);
    }
    // Allows 52 px a row within limits: 2 types give 104 and are raised to 200, 6 give 312, and 12
    // give 624 and are cut to 520.
    rows->setMinimumHeight(std::clamp(int(types.size()) * 52, 200, 520));
    dialog->contentLayout()->addWidget(rows);
    dialog->addAction(texts::cancel(_l10n), ui::Dialog::ActionRole::Secondary, 0);
    dialog->addAction(texts::save(_l10n), ui::Dialog::ActionRole::Primary, 1);
    auto answering = answerOf<std::optional<QStringList>>(
        dialog.data(), [rows](const QDialog &, int result) -> std::optional<QStringList> {
            if (result != 1)
                return std::nullopt;
            // The rows are read from top to bottom after the dragging, while the dialog that owns
            // the list is still at hand.
            QStringList order;
            for (int index = 0; index < rows->count(); ++index)
                order.append(rows->item(index)->data(Qt::UserRole).toString());
            return order;
        });
    const std::optional<QStringList> order = co_await std::move(answering);
    if (!self || !order)
        co_return;
    const QStringList ids = *order;
    const auto notifier = _scope.notifier(projectTypesProvider);
    // The action holds its own copies of the notifier and the ids, so the call itself does not
    // reach into the field.
    runAction(this,
        [notifier, ids]() -> QCoro::Task<void> { co_await notifier->reorderProjectTypes(ids); },
        { .done = [this] {
            SnackBarHelper::showSuccess(this, texts::changesSavedSuccess(pageTexts(this)));
        } });
}
