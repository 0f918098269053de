/*
 * Runs a modal dialog in which one click both picks and closes. Each row and the clear button end
 * in choose(), which stores the result that pick() returns after exec(). Callers must tell three
 * results apart: none leaves the item as it is, an empty text clears the option, and other text is
 * the new option.
 */
#include "presentation/common/checklist/checklist_option_picker.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"

#include "ui/buttons/button.h"
#include "ui/buttons/radio_button.h"
#include "ui/theme.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ChecklistOptionPicker::ChecklistOptionPicker(const QString &title, const QStringList &options,
    const std::optional<QString> &selected, QWidget *parent)
    : ui::Dialog(title, parent)
{
    setObjectName(u"checklistOptionPicker"_s);
    auto *rows = new QVBoxLayout;
    rows->setSpacing(0);
    for (qsizetype index = 0; index < options.size(); ++index) {
        auto *row = new ui::RadioButton(options[index], this);
        row->setObjectName(u"checklistOption_"_s + QString::number(index));
        // The rows share the dialog as parent, so Qt would group them by itself. The mark only
        // shows the earlier choice; the pick travels through clicked.
        row->setAutoExclusive(false);
        row->setChecked(selected && *selected == options[index]);
        connect(row, &QAbstractButton::clicked, this,
            [this, option = options[index]] { choose(option); });
        rows->addWidget(row);
    }
    // An empty selection counts as none, so there is nothing to clear.
    if (selected && !selected->isEmpty()) {
        auto *clear = new ui::Button(
            texts::clearSelection(AppLocalizations::of(parent)), ui::Button::Variant::Text, this);
        clear->setObjectName(u"checklistOptionClear"_s);
        clear->setContentColor(ui::theme().colors.error);
        connect(clear, &ui::Button::clicked, this, [this] { choose(QString()); });
        rows->addWidget(clear, 0, Qt::AlignLeft);
    }
    contentLayout()->addLayout(rows);
}

void ChecklistOptionPicker::choose(const QString &option)
{
    // Stored before done() closes the dialog and lets pick() read it.
    _picked = option;
    done(QDialog::Accepted);
}

std::optional<QString> ChecklistOptionPicker::pick(QWidget *context, const QString &title,
    const QStringList &options, const std::optional<QString> &selected)
{
    // Without options no dialog opens, and the caller gets the same result as for a closed one.
    if (!context || options.isEmpty())
        return std::nullopt;
    ChecklistOptionPicker picker(title, options, selected, context);
    picker.exec();
    return picker.picked();
}
