/*
 * Joins the contracts and sign-off sections of one project in a tabbed card and gives the
 * contracts tab a button that opens the dialog for a new contract. The card holds no data of its
 * own: each section is handed the scope and the project id.
 */
#include "presentation/features/projects/project_page/project_contracts_card.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/widgets/cards/tabbed_section_card.h"
#include "presentation/features/projects/project_page/create_project_contract.h"
#include "presentation/features/projects/project_page/project_contracts_section.h"
#include "presentation/features/projects/project_page/project_install_sign_offs_section.h"

#include "ui/buttons/button.h"

#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

ProjectContractsCard::ProjectContractsCard(state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
{
    const AppLocalizations l10n = pageTexts(parent);
    auto *newContract = new ui::Button(texts::newContract(l10n), ui::Button::Variant::Text);
    newContract->setIconName(u"add"_s);
    newContract->setObjectName(u"projectNewContract"_s);
    // The click handler outlives this constructor, and capturing the reference by value would copy
    // the container itself. A pointer keeps the shared one, which must outlive the card.
    state::Scope *container = &scope;
    connect(newContract, &ui::Button::clicked, this, [this, container, projectId] {
        // The dialog call hands back its task, which runs with this card as its owner.
        runForOwner(this, [this, container, projectId] {
            return showCreateProjectContractDialog(this, *container, projectId);
        });
    });
    // The last entry is the tab's action; the sign-offs tab has none, hence the null.
    auto *tabs = new TabbedSectionCard({
        { texts::contracts(l10n), u"description"_s, new ProjectContractsSection(scope, projectId),
            newContract },
        { texts::installSignOff(l10n), u"assignment_turned_in"_s,
            new ProjectInstallSignOffsSection(scope, projectId), nullptr },
    });
    tabs->setObjectName(u"projectContractsTabs"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
}
