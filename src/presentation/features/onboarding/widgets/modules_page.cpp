#include "presentation/features/onboarding/widgets/modules_page.h"

#include "core/navigation/company_module_label.h"
#include "core/navigation/company_modules.h"
#include "l10n/app_localizations.h"
#include "presentation/features/onboarding/widgets/onboarding_heading.h"

#include "ui/switch.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ModulesPage::ModulesPage(const AppLocalizations &l10n, const QStringList &disabled, QWidget *parent)
    : QScrollArea(parent)
{
    const ui::Theme &theme = ui::theme();
    setObjectName(u"modulesPage"_s);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget(this);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(theme.spacing.page);
    column->setSpacing(theme.spacing.sm);
    addHeading(column, l10n.onboardingModulesTitle(), l10n.onboardingModulesSubtitle());
    for (const CompanyModule &module : CompanyModules::modules()) {
        auto *row = new ui::Switch(companyModuleLabel(l10n, module.key), body);
        row->setObjectName(u"moduleSwitch_"_s + module.key);
        row->setChecked(!disabled.contains(module.key));
        connect(row, &ui::Switch::toggled, this,
            [this, key = module.key](bool on) { emit switched(key, on); });
        column->addWidget(row);
    }
    column->addStretch();
    setWidget(body);
}
