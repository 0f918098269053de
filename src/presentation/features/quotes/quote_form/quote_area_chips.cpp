/*
 * Draws a chip for each area and one for adding, and rebuilds the whole row after a change instead
 * of patching single chips. The areas are not kept here: they are read from the editor's state
 * through a callback and changed there by the quote area functions. A change made here ends in
 * changed(), which redraws the row and then tells the editor.
 */
#include "presentation/features/quotes/quote_form/quote_area_chips.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/quotes/quote_form/quote_areas.h"
#include "presentation/features/quotes/quote_form/quote_editor_state.h"

#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Serves both creating and renaming: with an initial name the prompt is titled as a rename and
// starts with that name, without one it asks for a new area and starts empty.
std::optional<QString> promptAreaName(QWidget *context, const std::optional<QString> &initial)
{
    const AppLocalizations l10n = pageTexts(context);
    return TextPromptDialog::ask(context, initial ? texts::rename(l10n) : texts::newArea(l10n),
        texts::areaName(l10n), initial.value_or(QString()));
}

} // namespace

QuoteAreaChips::QuoteAreaChips(
    std::function<QuoteEditorState &()> state, std::function<void()> onChanged, QWidget *parent)
    : QWidget(parent)
    , _state(std::move(state))
    , _onChanged(std::move(onChanged))
    , _chips(new ui::FlowLayout(nullptr, 8))
    , _hint(new QLabel(this))
{
    setObjectName(u"quoteAreaChips"_s);
    _chips->setRowSpacing(4);
    _hint->setObjectName(u"quoteAreasHint"_s);
    _hint->setWordWrap(true);
    _hint->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(_hint);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, ui::theme().spacing.sm);
    layout->setSpacing(ui::theme().spacing.xs);
    layout->addLayout(_chips);
    layout->addWidget(_hint);
    // This already calls the state callback, so the state has to be available while the widget is
    // being constructed.
    refresh();
}

void QuoteAreaChips::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    // A chip may be the one whose click led here: it goes once its signal has returned.
    while (QLayoutItem *item = _chips->takeAt(0)) {
        // Hidden at once because deleteLater() leaves the widget alive until the event loop runs
        // again, and the old chip would show among the new ones. The layout gives up the item in
        // takeAt(), so the item is deleted here.
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    const QStringList areas = quoteAreas(_state());
    for (const QString &name : areas) {
        auto *chip = new ui::Chip(name, ui::Chip::Kind::Input);
        chip->setObjectName(u"quoteAreaChip"_s);
        chip->setIconName(u"dashboard"_s);
        chip->setToolTip(texts::rename(l10n));
        // The name is captured by value, as the list it comes from is gone by the time of a click.
        connect(chip, &ui::Chip::clicked, this, [this, name] { renameArea(name); });
        connect(chip, &ui::Chip::deleteRequested, this, [this, name] { deleteArea(name); });
        _chips->addWidget(chip);
    }
    auto *add = new ui::Chip(texts::addArea(l10n));
    add->setObjectName(u"quoteAddArea"_s);
    add->setIconName(u"add"_s);
    connect(add, &ui::Chip::clicked, this, [this] { createArea(); });
    _chips->addWidget(add);
    _hint->setText(texts::quoteAreasHint(l10n));
    // The hint needs at least one area; the adding chip stays in either case.
    _hint->setVisible(!areas.isEmpty());
}

void QuoteAreaChips::createArea()
{
    // This widget may be destroyed while the prompt waits for its answer, so the guard is tested
    // before the state or a member is used.
    QPointer self(this);
    const std::optional<QString> name = promptAreaName(this, std::nullopt);
    // The order matters: the area is added only after the guard and the name have passed. An empty
    // name or one already on the quote is refused by addQuoteArea(), and then nothing is redrawn.
    if (!self || !name || !addQuoteArea(_state(), *name))
        return;
    changed();
}

void QuoteAreaChips::renameArea(const QString &name)
{
    QPointer self(this);
    const std::optional<QString> renamed = promptAreaName(this, name);
    if (!self || !renamed || *renamed == name)
        return;
    renameQuoteArea(_state(), name, *renamed);
    changed();
}

void QuoteAreaChips::deleteArea(const QString &name)
{
    // Holds its own copy of the name, because it may run long after this call has returned, once
    // the question is answered.
    const auto remove = [this, name] {
        removeQuoteArea(_state(), name);
        changed();
    };
    const int count = itemsInArea(_state(), name);
    // An area without lines goes at once, since no line would lose its grouping.
    if (count == 0) {
        remove();
        return;
    }
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::remove(l10n);
    options.type = ConfirmationDialogType::warning;
    // The chips are rebuilt under the question: none of them waits for its answer.
    ConfirmationDialog::askThen(this, texts::removeArea(l10n),
        texts::areaItemsWillBeUngrouped(l10n, name, count), options, remove);
}

// Call it after the state has been changed: both the chips and the editor's callback work from
// what the state holds by then.
void QuoteAreaChips::changed()
{
    refresh();
    _onChanged();
}
