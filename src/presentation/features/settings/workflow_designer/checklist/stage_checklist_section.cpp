/*
 * Shows the checklist categories of one stage as cards and lets the user change them before
 * saving. Changes go to _design, a working copy of the settings, and are followed by edited(),
 * which counts the edit and rebuilds the content through render(). As the widgets are made anew
 * each time, the card and row handlers hold keys, texts and indexes to find their data again.
 * save() lays the changed categories over the newest record and hands the result to the settings
 * notifier.
 */
#include "presentation/features/settings/workflow_designer/checklist/stage_checklist_section.h"

#include "core/constants/icon_catalog.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "l10n/texts/workflow_checklists_transitions_diagnostics.h"
#include "presentation/common/checklist/checklist_rules.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/settings/shared/reorderable_rows.h"
#include "presentation/features/settings/workflow_designer/checklist/add_checklist_category_dialog.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCategoryIcon = 18;
constexpr int kItemIcon = 16;

// The icon a category shows: its own, else the built-in one of the three standard keys, else
// the checklist icon.
QString checklistCategoryIconName(const ChecklistDesign &design, const QString &key)
{
    // An empty icon name counts as none and falls through to the icon chosen by key.
    if (const QString *icon = design.icons.value(key); icon && !icon->isEmpty())
        return getIconFromName(*icon);
    if (key == u"template"_s)
        return getIconFromName(u"straighten"_s);
    if (key == u"fabrication"_s)
        return getIconFromName(u"precision_manufacturing"_s);
    if (key == u"installation"_s)
        return getIconFromName(u"home_repair_service"_s);
    return u"checklist"_s;
}

QLabel *checklistGlyph(const QString &name, const QColor &color, int size)
{
    auto *label = new QLabel;
    label->setPixmap(ui::icon(name, color, size).pixmap(size));
    return label;
}

QLabel *noStageChecklistItems(const AppLocalizations &l10n)
{
    auto *label = new QLabel(texts::noChecklistItemsConfigured(l10n));
    QFont italic = label->font();
    italic.setItalic(true);
    label->setFont(italic);
    return label;
}

} // namespace

StageChecklistSection::StageChecklistSection(
    state::Scope &scope, const KanbanStage &stage, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _stage(stage)
    , _area(new HolderArea(u"stageChecklist"_s, this))
{
    setObjectName(u"stageChecklistSection"_s);
    ui::column(this, 0, { _area });
    _settingsWatch = state::watch(
        scope, jobWorkflowSettingsProvider, this, [this](const auto &) { render(); });
    // Draws the present state directly, without waiting for the watch to report a change.
    render();
}

void StageChecklistSection::render()
{
    const auto value = _scope.read(jobWorkflowSettingsProvider);
    // Without unsaved edits the section follows the newest record; with them it keeps its own.
    if (value.hasValue() && !value.isLoading() && !value.hasError() && !hasUnsavedChanges()
        && !_isSaving)
        _design = ChecklistDesign::of(value.value());
    // Once a design is held, it stays on screen through a reload and only an error takes its
    // place. The area below handles errors and the time before the first design.
    if (_design && !value.hasError()) {
        _area->showContent(buildContent());
        return;
    }
    const auto retry = [this] { _scope.invalidate(jobWorkflowSettingsProvider); };
    _area->show<JobWorkflowSettings>(
        value, retry, [this](const JobWorkflowSettings &) { return buildContent(); });
}

// Builds the whole content afresh from _design, which must be set by then.
QWidget *StageChecklistSection::buildContent()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    auto *column = ui::column(content, ui::theme().spacing.sm);
    const QStringList categories = _design->categoriesOf(_stage.id);
    const QStringList unassigned = _design->unassigned();
    // The hint appears only when both lists are empty, because unassigned categories are still
    // offered below as chips.
    if (categories.isEmpty() && unassigned.isEmpty())
        column->addWidget(noStageChecklistItems(l10n));
    for (const QString &key : categories)
        column->addWidget(buildCategory(key));
    if (!unassigned.isEmpty()) {
        column->addWidget(new QLabel(texts::noStageAssigned(l10n)));
        auto *chips = new QWidget;
        auto *flow = new ui::FlowLayout(chips, ui::theme().spacing.sm);
        for (const QString &key : unassigned) {
            auto *chip = new ui::Chip(customItemCategoryLabel(key, l10n));
            chip->setObjectName(u"checklistUnassigned_"_s + key);
            chip->setIconName(checklistCategoryIconName(*_design, key));
            // A tap ties the category to this stage; the rebuild that follows shows it as a card
            // and no longer as a chip. The key is captured by value, since the loop's reference is
            // gone when the tap comes.
            connect(chip, &QAbstractButton::clicked, this, [this, key] {
                _design->assign(key, _stage.id);
                edited();
            });
            flow->addWidget(chip);
        }
        column->addWidget(chips);
    }
    auto *add = new ui::Button(texts::addCategory(l10n), ui::Button::Variant::Outlined);
    add->setObjectName(u"checklistAddCategory"_s);
    add->setIconName(u"add"_s);
    connect(add, &QAbstractButton::clicked, this, &StageChecklistSection::addCategory);
    column->addWidget(add, 0, Qt::AlignLeft);
    // The button exists only while there is something to save. Its enabled state and spinner are
    // set here once, so a change of _isSaving needs another render() to show.
    if (hasUnsavedChanges()) {
        auto *save = new ui::Button(texts::save(l10n));
        save->setObjectName(u"checklistSave"_s);
        save->setIconName(u"save"_s);
        save->setEnabled(!_isSaving);
        if (_isSaving) {
            auto *loader = new ui::CircularProgress(save);
            loader->setDiameter(kItemIcon);
            loader->setStrokeWidth(2);
            save->setIconCover(loader);
        }
        connect(save, &QAbstractButton::clicked, this, &StageChecklistSection::save);
        column->addWidget(save);
    }
    return content;
}

QWidget *StageChecklistSection::buildCategory(const QString &key)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto &colors = ui::theme().colors;
    auto *card = new ui::Card;
    card->setObjectName(u"checklistCategory_"_s + key);
    const QString *colorText = _design->colors.value(key);
    // Falls back to the theme's primary color when the category has no color entry or
    // checklistColor() returns none for its text.
    const QColor color = checklistColor(colorText ? std::optional(*colorText) : std::nullopt)
                             .value_or(colors.primary);
    auto *title = new QLabel(customItemCategoryLabel(key, l10n));
    // The label can come from a typed name; plain text shows characters such as "<b>" as they were
    // typed instead of applying them as formatting.
    title->setTextFormat(Qt::PlainText);
    QFont bold = title->font();
    bold.setWeight(QFont::DemiBold);
    title->setFont(bold);
    auto *remove = new ui::IconButton(u"delete"_s);
    remove->setObjectName(u"checklistRemoveCategory_"_s + key);
    remove->setToolTip(texts::remove(l10n));
    remove->setContentColor(colors.error);
    connect(remove, &QAbstractButton::clicked, this, [this, key] { removeCategory(key); });
    auto *add = new ui::IconButton(u"add"_s);
    add->setObjectName(u"checklistAddItem_"_s + key);
    add->setToolTip(texts::add(l10n));
    connect(add, &QAbstractButton::clicked, this, [this, key] { addItem(key); });
    auto *header = new QWidget;
    auto *row = ui::row(header, ui::theme().spacing.sm,
        { checklistGlyph(checklistCategoryIconName(*_design, key), color, kCategoryIcon), title,
            remove, add });
    // The title takes the spare width, which pushes the two buttons to the end of the row.
    row->setStretchFactor(title, 1);
    card->contentLayout()->addWidget(header);
    const QStringList items = _design->itemsOf(key);
    // Without items the card ends with the hint, and no reorderable rows are created.
    if (items.isEmpty()) {
        auto *none = noStageChecklistItems(l10n);
        none->setAlignment(Qt::AlignCenter);
        card->contentLayout()->addWidget(none);
        return card;
    }
    auto *rows = new ReorderableRows;
    rows->setObjectName(u"checklistItems_"_s + key);
    for (int index = 0; index < items.size(); ++index) {
        auto *handle = new ui::IconButton(u"drag_indicator"_s);
        handle->setObjectName(u"checklistItemHandle_"_s + key + u'-' + QString::number(index));
        auto *line = buildItem(key, index, items[index]);
        // The cast is unchecked and relies on buildItem() giving the line a horizontal box layout.
        // Position 0 puts the handle before the item's icon and text.
        static_cast<QHBoxLayout *>(line->layout())->insertWidget(0, handle);
        rows->addRow(line, handle);
    }
    // Queued, so that edited(), which replaces these very rows, runs only after the code that
    // emitted the signal has returned.
    connect(
        rows, &ReorderableRows::moved, this,
        [this, key](int from, int to) {
            _design->moveItem(key, from, to);
            edited();
        },
        Qt::QueuedConnection);
    card->contentLayout()->addWidget(rows);
    return card;
}

// The options button finds its item by text, because styles are stored under the text; the remove
// button uses the index, because two items may share the same text. The drag handle is added by
// buildCategory().
QWidget *StageChecklistSection::buildItem(const QString &key, int index, const QString &item)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto &colors = ui::theme().colors;
    auto *line = new QWidget;
    line->setObjectName(u"checklistItem_"_s + key + u'-' + QString::number(index) + u'-' + item);
    auto *row = ui::row(line, ui::theme().spacing.sm);
    if (const std::optional<QString> icon = _design->itemIconOf(key, item))
        row->addWidget(checklistGlyph(getIconFromName(icon), colors.onSurfaceVariant, kItemIcon));
    auto *text = new QLabel(item);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    row->addWidget(text, 1);
    auto *options = new ui::IconButton(u"list"_s);
    options->setObjectName(u"checklistItemOptions_"_s + key + u'-' + QString::number(index));
    options->setToolTip(texts::checklistItemOptionsTooltip(l10n));
    // The primary color marks an item that has answer options; a plain checkbox gets the muted
    // color.
    options->setContentColor(
        _design->optionsOf(key, item).isEmpty() ? colors.onSurfaceVariant : colors.primary);
    connect(
        options, &QAbstractButton::clicked, this, [this, key, item] { editOptions(key, item); });
    auto *remove = new ui::IconButton(u"close"_s);
    remove->setObjectName(u"checklistRemoveItem_"_s + key + u'-' + QString::number(index));
    remove->setToolTip(texts::remove(l10n));
    connect(
        remove, &QAbstractButton::clicked, this, [this, key, index] { removeItem(key, index); });
    row->addWidget(options);
    row->addWidget(remove);
    return line;
}

// Has to follow each change of _design, or the screen keeps the old content. The count goes up
// before render(), which otherwise could find nothing unsaved and replace the design, with the new
// change in it, by a copy of the record.
void StageChecklistSection::edited()
{
    ++_edits;
    render();
}

void StageChecklistSection::addCategory()
{
    // The keys in the order are the ones the dialog refuses.
    auto *dialog = new AddChecklistCategoryDialog(_design->order, window());
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        dialog->deleteLater();
        // An empty name means the dialog closed without an answer. The dialog can still be read
        // here, as deleteLater() only queues its deletion.
        if (dialog->name().isEmpty() || !_design)
            return;
        // The key is checked once more against the design as it is now; if it has come into use
        // while the dialog was open, nothing is added and no edit is counted.
        if (_design->addCategory(checklistCategorySlug(dialog->name()), _stage.id, dialog->icon()))
            edited();
    });
    dialog->open();
}

void StageChecklistSection::removeCategory(const QString &key)
{
    const AppLocalizations l10n = pageTexts(this);
    // The category goes only when the user confirms. The handler keeps its own copy of the key,
    // since the card that was clicked may have been rebuilt by then.
    ConfirmationDialog::askThen(this, texts::remove(l10n), texts::removeCategoryConfirmation(l10n),
        ConfirmationDialog::deleteOptions(this), [this, key] {
            _design->removeCategory(key);
            edited();
        });
}

void StageChecklistSection::addItem(const QString &key)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *dialog = new TextPromptDialog(TextPrompt { .title = texts::addChecklistItem(l10n),
                                            .label = texts::itemDescription(l10n),
                                            .hint = texts::checklistItemHint(l10n),
                                            .initial = QString(),
                                            .confirmLabel = texts::add(l10n),
                                            .multiline = false },
        window());
    dialog->setObjectName(u"checklistAddItemDialog"_s);
    connect(dialog, &QDialog::finished, this, [this, dialog, key] {
        dialog->deleteLater();
        const std::optional<QString> text = dialog->answer();
        // A prompt closed without an answer leaves the design and the edit count alone.
        if (!text || !_design)
            return;
        _design->addItem(key, *text);
        edited();
    });
    dialog->open();
}

void StageChecklistSection::removeItem(const QString &key, int index)
{
    const AppLocalizations l10n = pageTexts(this);
    // The row is removed only on confirmation; the item's style goes with it in the design.
    ConfirmationDialog::askThen(this, texts::remove(l10n),
        texts::removeChecklistItemConfirmation(l10n), ConfirmationDialog::deleteOptions(this),
        [this, key, index] {
            _design->removeItem(key, index);
            edited();
        });
}

void StageChecklistSection::editOptions(const QString &key, const QString &item)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *dialog
        = new TextPromptDialog(TextPrompt { .title = texts::checklistItemOptionsTooltip(l10n),
                                   .label = QString(),
                                   .hint = texts::checklistItemOptionsHint(l10n),
                                   .initial = _design->optionsOf(key, item).join(u'\n'),
                                   .confirmLabel = texts::save(l10n),
                                   .multiline = true },
            window());
    dialog->setObjectName(u"checklistItemOptionsDialog"_s);
    connect(dialog, &QDialog::finished, this, [this, dialog, key, item] {
        dialog->deleteLater();
        const std::optional<QString> lines = dialog->savedText();
        // Only a missing text leaves the item alone. A text with nothing but blank lines goes
        // through, and setOptions() then turns the item into a plain checkbox.
        if (!lines || !_design)
            return;
        _design->setOptions(key, item, *lines);
        edited();
    });
    dialog->open();
}

void StageChecklistSection::save()
{
    const auto current = _scope.read(jobWorkflowSettingsProvider).valueOrNull();
    // Without a record there is nothing to lay the changes over, so the call ends here; it also
    // ends while another save is running.
    if (_isSaving || !current || !_design)
        return;
    // Only this section's categories go over the newest record, so a change made elsewhere
    // meanwhile (the orphan dialog's, say) stays.
    const JobWorkflowSettings next = _design->appliedTo(*current);
    // Kept together with the settings just built. With 3 edits here and a fourth during the save,
    // _savedEdits becomes 3 while _edits is 4, so the fourth still counts as unsaved.
    const int edits = _edits;
    const auto holder = _scope.notifier(jobWorkflowSettingsProvider);
    _isSaving = true;
    // Shows Save disabled with its spinner. The flag set before it also keeps render() from
    // replacing the design while the save runs.
    render();
    runAction(this, [holder, next] { return holder->save(next); },
        { .done =
                [this, edits] {
                    _isSaving = false;
                    // After an edit made during the save the keys stay noted, including those
                    // already saved, so the next save carries them all again with their present
                    // values. Clearing them would lose the late edit's category.
                    if (_edits == edits)
                        _design->changed.clear();
                    _savedEdits = edits;
                    SnackBarHelper::showSuccess(this, texts::settingsSaved(pageTexts(this)));
                    // Comes after both the flag and the count are updated, so that render() can
                    // take the newest record again when nothing is left unsaved.
                    render();
                },
            .failed =
                [this](std::exception_ptr) {
                    // The count and the noted keys are left alone, so the edits stay in the design
                    // and can be saved again.
                    _isSaving = false;
                    render();
                } });
}
