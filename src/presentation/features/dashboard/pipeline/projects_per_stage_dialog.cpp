/*
 * Asks for a whole number in one field and hands it out by signal. The Apply button and Enter both
 * lead to apply(), which lets projectsPerStageFrom() decide whether the text counts and leaves the
 * dialog open when it does not.
 */
#include "presentation/features/dashboard/pipeline/projects_per_stage_dialog.h"

#include "core/utils/numbers/number_text.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

std::optional<int> projectsPerStageFrom(const QString &text)
{
    // Parsed as 64 bits so that the range is checked before narrowing: 2147483648 gives no limit
    // instead of a wrong `int`.
    const std::optional<qint64> number = numbertext::parseWhole(text.trimmed());
    if (!number || *number <= 0 || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*number);
}

ProjectsPerStageDialog::ProjectsPerStageDialog(
    int current, const AppLocalizations &l10n, QWidget *parent)
    : ui::Dialog(texts::projectsPerStageCustomTitle(l10n), parent)
    , _field(new ui::TextField(texts::projectsPerStageCustomLabel(l10n)))
{
    setObjectName(u"projectsPerStageDialog"_s);
    _field->setObjectName(u"projectsPerStageField"_s);
    // The validator lets 0 through, so apply() still has to refuse it.
    _field->lineEdit()->setValidator(
        new QIntValidator(0, std::numeric_limits<int>::max(), _field->lineEdit()));
    _field->setText(QString::number(current));
    contentLayout()->addWidget(_field);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    ui::Button *apply = addAction(texts::apply(l10n), ActionRole::Primary);
    apply->setObjectName(u"projectsPerStageApply"_s);
    connect(apply, &QAbstractButton::clicked, this, &ProjectsPerStageDialog::apply);
    connect(_field, &ui::TextField::returnPressed, this, &ProjectsPerStageDialog::apply);
}

void ProjectsPerStageDialog::showEvent(QShowEvent *event)
{
    ui::Dialog::showEvent(event);
    // With the current number selected, the first digit typed replaces it.
    _field->lineEdit()->setFocus();
    _field->lineEdit()->selectAll();
}

void ProjectsPerStageDialog::apply()
{
    const std::optional<int> limit = projectsPerStageFrom(_field->text());
    if (!limit)
        return;
    // Emitted before accept(), so directly connected listeners have the limit before the dialog
    // finishes.
    emit limitChosen(*limit);
    accept();
}
