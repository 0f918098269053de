/*
 * Builds a scrolling page with one switch for each entry of the module list and reports a flip as
 * the module's key and its new state. The page keeps no record of the flips; it only reads the
 * disabled keys once, while it is built.
 */
#include "presentation/features/onboarding/widgets/modules_page.h"

#include "core/navigation/company_module_label.h"
#include "core/navigation/company_modules.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "presentation/features/onboarding/widgets/onboarding_heading.h"

#include "ui/buttons/switch.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ModulesPage::ModulesPage(const AppLocalizations &l10n, const QStringList &disabled, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(u"modulesPage"_s);
    QVBoxLayout *column = makePickerColumn(
        this, texts::onboardingModulesTitle(l10n), texts::onboardingModulesSubtitle(l10n));
    QWidget *body = column->parentWidget();
    for (const CompanyModule &module : CompanyModules::modules()) {
        auto *row = new ui::Switch(companyModuleLabel(l10n, module.key), body);
        row->setObjectName(u"moduleSwitch_"_s + module.key);
        // Set before the connection below, so the starting state does not go out as a change. A
        // key found in `disabled` starts off.
        row->setChecked(!disabled.contains(module.key));
        connect(row, &ui::Switch::toggled, this,
            [this, key = module.key](bool on) { emit switched(key, on); });
        column->addWidget(row);
    }
    column->addStretch();
}
