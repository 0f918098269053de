/*
 * Offers a list as radio rows in which a click both records the row's value and closes the dialog,
 * so there is no separate confirm step.
 */
#include "presentation/common/widgets/dialogs/choice_dialog.h"

#include "ui/buttons/radio_button.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ChoiceDialog::ChoiceDialog(const QString &title, const QList<ChoiceOption> &options,
    const QString &current, QWidget *parent)
    : ui::Dialog(title, parent)
{
    setObjectName(u"choiceDialog"_s);
    auto *rows = new QVBoxLayout;
    rows->setSpacing(0);
    for (const ChoiceOption &option : options) {
        auto *row = new ui::RadioButton(option.text, this);
        row->setObjectName(u"choice_"_s + option.value);
        // Rows do not clear one another; the first click already closes the dialog.
        row->setAutoExclusive(false);
        row->setChecked(option.value == current);
        // A click on the row that is already checked counts too, so picking the current value
        // again returns it and not nothing.
        connect(row, &QAbstractButton::clicked, this, [this, value = option.value] {
            _chosen = value;
            done(QDialog::Accepted);
        });
        rows->addWidget(row);
    }
    contentLayout()->addLayout(rows);
}

std::optional<QString> ChoiceDialog::choose(QWidget *context, const QString &title,
    const QList<ChoiceOption> &options, const QString &current)
{
    if (!context)
        return std::nullopt;
    ChoiceDialog dialog(title, options, current, context);
    dialog.exec();
    return dialog.chosen();
}
