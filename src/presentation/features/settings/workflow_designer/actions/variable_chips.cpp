/*
 * Offers chips for the placeholders a message may contain and inserts a chosen one into a text
 * field. markFocus records on the field that it once had focus, and insertVariableInto uses this
 * to tell a cursor the user placed from one that merely sits at its initial position. markFocus
 * therefore has to be called before the user first enters the field.
 */
#include "variable_chips.h"

#include "auto_action_list.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace {

constexpr const char *kHadFocus = "variableTargetHadFocus";

class FocusMark : public QObject {
public:
    using QObject::QObject;

protected:
    // The mark is set on the first focus and never taken back, so a position still counts after
    // the user leaves the field. Returning false lets the editor handle the event as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            watched->setProperty(kHadFocus, true);
        return false;
    }
};

bool editorHadFocus(const QWidget *editor)
{
    return editor->property(kHadFocus).toBool();
}

} // namespace

QWidget *variableChips(
    const AppLocalizations &l10n, std::function<void(const QString &)> onVariable)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget;
    row->setObjectName(u"variableChips"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(theme.spacing.sm);
    auto *title = new QLabel(texts::availableVariables(l10n) + u":"_s, row);
    title->setFont(theme.font(theme.text.labelSmall));
    keepMutedText(title);
    layout->addWidget(title, 0, Qt::AlignTop);
    auto *chips = new QWidget(row);
    auto *flow = new ui::FlowLayout(chips, theme.spacing.xs);
    flow->setRowSpacing(theme.spacing.xs);
    const std::pair<QString, QString> variables[] = { { u":client"_s, texts::clientName(l10n) },
        { u":project"_s, texts::projectName(l10n) }, { u":stage"_s, texts::currentStage(l10n) } };
    for (const auto &[variable, meaning] : variables) {
        auto *chip = new ui::Chip(variable, ui::Chip::Kind::Action, chips);
        chip->setObjectName(u"variableChip"_s + variable.mid(1));
        chip->setToolTip(meaning);
        // Keeps a click on a chip from taking the focus away from the text field.
        chip->setFocusPolicy(Qt::NoFocus);
        // Copies the callback and the placeholder, as the array they are read from ends with this
        // function.
        QObject::connect(chip, &ui::Chip::clicked, chips,
            [onVariable, variable = variable] { onVariable(variable); });
        flow->addWidget(chip);
    }
    layout->addWidget(chips, 1);
    return row;
}

// The filter is a child of the editor and is deleted with it.
void markFocus(QWidget *editor)
{
    editor->installEventFilter(new FocusMark(editor));
}

void insertVariableInto(QLineEdit *edit, const QString &variable)
{
    const bool placed = editorHadFocus(edit);
    // Without a selection selectionStart returns -1, the same value that stands for a field never
    // focused, so the cursor position is used for both ends.
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int end = edit->hasSelectedText() ? edit->selectionEnd() : edit->cursorPosition();
    const InsertedVariable inserted
        = insertVariable(edit->text(), placed ? start : -1, placed ? end : -1, variable);
    // setText moves the cursor to the end, so the position is set afterwards. It emits textChanged
    // but not textEdited.
    edit->setText(inserted.text);
    edit->setCursorPosition(inserted.cursor);
}

void insertVariableInto(QPlainTextEdit *edit, const QString &variable)
{
    const bool placed = editorHadFocus(edit);
    const QTextCursor cursor = edit->textCursor();
    const InsertedVariable inserted = insertVariable(edit->toPlainText(),
        placed ? cursor.selectionStart() : -1, placed ? cursor.selectionEnd() : -1, variable);
    edit->setPlainText(inserted.text);
    // setPlainText puts the cursor back at the start, so a cursor taken after it is moved behind
    // the change.
    QTextCursor after = edit->textCursor();
    after.setPosition(inserted.cursor);
    edit->setTextCursor(after);
}
