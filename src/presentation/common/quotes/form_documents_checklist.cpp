/*
 * Shows a heading and one check-box row for each company form, rebuilt from scratch by render()
 * whenever the watched forms or the chosen ids change. A press does not touch _chosen: it travels
 * out through the callback, and the set kept here changes only when setChosen brings a new one in.
 */
#include "presentation/common/quotes/form_documents_checklist.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/company/company_form_documents_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/checkbox.h"
#include "ui/theme.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FormDocumentsChecklist::FormDocumentsChecklist(
    state::Scope &scope, QSet<QString> chosen, OnToggle onToggle, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _chosen(std::move(chosen))
    , _onToggle(std::move(onToggle))
    , _rows(new QVBoxLayout(this))
{
    setObjectName(u"formDocumentsChecklist"_s);
    _rows->setContentsMargins(0, 0, 0, 0);
    _rows->setSpacing(ui::theme().spacing.xxs);
    // The value handed over is ignored, as render() reads the provider itself and so works the
    // same from setChosen and the constructor.
    _forms = state::watch(_scope, companyFormDocumentsProvider, this,
        [this](const state::AsyncValue<QList<CompanyFormDocument>> &) { render(); });
    render();
}

void FormDocumentsChecklist::setChosen(QSet<QString> chosen)
{
    _chosen = std::move(chosen);
    render();
}

void FormDocumentsChecklist::render()
{
    // Old rows go before the early return, so a list that has become empty or failed leaves none
    // behind.
    deleteLayoutItems(_rows);
    const auto forms = _scope.read(companyFormDocumentsProvider);
    const bool any = forms.hasValue() && !forms.value().isEmpty();
    setVisible(any);
    if (!any)
        return;
    const AppLocalizations l10n = pageTexts(this);
    auto *heading = new QLabel(texts::attachCompanyForms(l10n));
    heading->setFont(ui::theme().font(ui::theme().text.labelMedium.withWeight(700)));
    keepMutedText(heading);
    _rows->addWidget(heading);
    for (const CompanyFormDocument &form : forms.value()) {
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto *box = new ui::Checkbox(form.name);
        box->setObjectName(u"formDocument_"_s + form.id);
        // Set before the connection below, so filling in the tick is not reported as a press. With
        // _chosen {a} and forms a and b, only a starts ticked.
        box->setCheckState(_chosen.contains(form.id) ? Qt::Checked : Qt::Unchecked);
        // Copied for the lambda, since form refers into a local value that ends with this call.
        const QString id = form.id;
        connect(box, &ui::Checkbox::toggled, this, [this, id](bool on) {
            if (_onToggle)
                _onToggle(id, on);
        });
        line->addWidget(box, 1);
        line->addWidget(new IconView(u"picture_as_pdf"_s, 18, ui::theme().colors.onSurfaceVariant));
        _rows->addWidget(row);
    }
}
