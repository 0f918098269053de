#include "presentation/common/company/company_switcher.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "data/datasources/team/team_datasource.h"
#include "data/datasources/team/team_datasource_provider.h"
#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/company/company_switch.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/choice_dialog.h"

#include "state/container.h"

#include <QPointer>

using namespace Qt::StringLiterals;

void showCompanySwitcher(state::Scope &scope, QWidget *context)
{
    const auto source = scope.read(teamDataSourceProvider);
    QPointer<QWidget> where(context);
    state::Scope *container = &scope;
    runForOwner(
        context,
        [source, where, container]() -> QCoro::Task<void> {
            const QList<UserCompany> companies = co_await source->getUserCompanies();
            if (!where)
                co_return;
            QList<ChoiceOption> options;
            QString current;
            for (const UserCompany &company : companies) {
                options.append({ company.id, company.tradeName.value_or(company.name) });
                if (company.isCurrent)
                    current = company.id;
            }
            const std::optional<QString> chosen = ChoiceDialog::choose(
                where, texts::switchCompany(pageTexts(where)), options, current);
            if (!chosen || *chosen == current)
                co_return;
            co_await switchCompany(*container, *chosen);
        },
        [where](std::exception_ptr failure) {
            if (where)
                SnackBarHelper::showError(where, friendlyErrorMessage(failure));
        });
}
