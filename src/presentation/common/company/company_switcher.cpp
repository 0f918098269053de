/*
 * Reads the user's companies, offers them in a dialog and hands the choice to the team manager,
 * all within one action.
 */
#include "presentation/common/company/company_switcher.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/company/company_switch_holder.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/team/team_manager.h"
#include "presentation/common/widgets/dialogs/choice_dialog.h"

#include "state/container.h"

#include <QPointer>

using namespace Qt::StringLiterals;

void showCompanySwitcher(state::Scope &scope, QWidget *context)
{
    // Both notifiers are fetched before the action starts, so the lambda captures them and needs
    // no reference to scope after an await.
    const auto switcher = scope.notifier(companySwitchProvider);
    const auto team = scope.notifier(teamManagerProvider);
    QPointer<QWidget> where(context);
    runAction(context, [switcher, team, where]() -> QCoro::Task<void> {
        auto reading = switcher->userCompanies();
        const QList<UserCompany> companies = co_await std::move(reading);
        // The widget can be destroyed while the list is on its way; the QPointer is then null and
        // no dialog opens.
        if (!where)
            co_return;
        QList<ChoiceOption> options;
        QString current;
        for (const UserCompany &company : companies) {
            options.append({ company.id, company.tradeName.value_or(company.name) });
            if (company.isCurrent)
                current = company.id;
        }
        const std::optional<QString> chosen
            = ChoiceDialog::choose(where, texts::switchCompany(pageTexts(where)), options, current);
        // No choice, or the company already active, ends the action without a switch.
        if (!chosen || *chosen == current)
            co_return;
        auto switching = team->switchCompany(*chosen);
        co_await std::move(switching);
    });
}
