#pragma once

#include "data/models/text_key_map.h"
#include "presentation/common/checklist/project_checklist_provider.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

class AppLocalizations;
class QWidget;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's default checklist: item names by category key, in the settings' order.
using ChecklistTemplates = TextKeyMap<QStringList>;

/// The items a template adds, category by category in the templates' order.
QList<ChecklistTemplateItem> checklistTemplateItems(const ChecklistTemplates &templates);

/// How the template flow names a category: the three known keys, "Other" for the company's own.
QString checklistCategoryLabel(const QString &key, const AppLocalizations &l10n);

/// Shows the template's items, and on "Apply" adds them to the project's checklist; the outcome
/// shows as a snack bar unless `view` has gone meanwhile.
QCoro::Task<> confirmAndApplyChecklistTemplate(
    QWidget *view, state::Scope &scope, QString projectId, ChecklistTemplates templates);
