/*
 * Offers the active templates in a combo box and hands the chosen one, with its placeholders
 * filled, to the owner. A watch on the template list calls render(), which rebuilds _active and
 * the box together, so that a position in the box is also a position in _active. apply() relies on
 * that match. The owner's callback is called without a test, so it must be set.
 */
#include "presentation/common/email/email_template_row.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/email_compose.h"
#include "presentation/common/email/email_body_wrapping.h"
#include "presentation/common/templates/workflow_email_template_provider.h"
#include "presentation/common/widgets/images/icon_view.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

EmailTemplateRow::EmailTemplateRow(
    state::Scope &scope, std::optional<Client> client, OnApply onApply, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _client(std::move(client))
    , _onApply(std::move(onApply))
    , _choice(new QComboBox)
{
    setObjectName(u"emailTemplateRow"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new IconView(u"auto_awesome"_s, 18, ui::theme().colors.primary));
    _choice->setObjectName(u"emailTemplateChoice"_s);
    _choice->setFrame(false);
    _choice->setPlaceholderText(texts::useTemplate(pageTexts(parent)));
    row->addWidget(_choice, 1);
    // The activated signal comes from the user's choice alone, so the index changes made in
    // render() and apply() do not apply a template.
    connect(_choice, &QComboBox::activated, this, &EmailTemplateRow::apply);
    _templates = state::watch(
        scope, workflowEmailTemplateListProvider, this, [this](const auto &) { render(); });
    // Shows what the provider holds right now, without waiting for its next change.
    render();
}

EmailTemplateRow::~EmailTemplateRow() = default;

void EmailTemplateRow::render()
{
    const auto templates = _scope.read(workflowEmailTemplateListProvider);
    _active.clear();
    // A list that is loading or failed counts as empty. If the second of three templates is
    // inactive, position 1 in the box is the third template, which is why apply() looks in _active
    // and not in the full list.
    for (const WorkflowEmailTemplate &item : templates.valueOr({})) {
        if (item.isActive)
            _active.append(item);
    }
    _choice->clear();
    for (const WorkflowEmailTemplate &item : _active)
        _choice->addItem(item.name);
    _choice->setCurrentIndex(-1);
    setVisible(!_active.isEmpty());
}

void EmailTemplateRow::apply(int index)
{
    // The row keeps showing its hint, whatever was chosen.
    _choice->setCurrentIndex(-1);
    if (index < 0 || index >= _active.size())
        return;
    // Taken as a copy, because the callback could lead to render(), which clears _active while the
    // template is still in use.
    const WorkflowEmailTemplate chosen = _active.at(index);
    _onApply(chosen, fillClientPlaceholders(chosen.subject, _client, PlaceholderText::plain),
        fillClientPlaceholders(chosen.bodyHtml, _client, PlaceholderText::html));
}
