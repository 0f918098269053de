/*
 * Builds the rows that choose what an e-mailed quote carries, and turns the choices into a
 * request. Each row's callback writes its choice into a member; the PDF and link rows also update
 * the line asking for a choice and emit a signal, on which the send dialog refreshes itself.
 * sending() reads the same members later and adds the recipients and message it is handed.
 */
#include "presentation/features/quotes/quote_page/send/quote_send_choices.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/quotes/form_documents_checklist.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/quotes/quote_page/send/quote_recipient_fields.h"
#include "presentation/features/quotes/quote_page/send/quote_send_options.h"

#include "ui/buttons/checkbox.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QuoteSendChoices::QuoteSendChoices(state::Scope &scope, const Spec &spec, QWidget *parent)
    : QWidget(parent)
{
    const AppLocalizations l10n = pageTexts(parent);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    addQuoteSendOption(column,
        { .title = texts::attachPdf(l10n),
            .subtitle = texts::attachPdfDescription(l10n),
            .icon = u"picture_as_pdf"_s },
        _attachPdf,
        [this](bool on) {
            // Stored before the rest: anyChosen() reads it on the next line, and a slot of the
            // signal may ask attachesPdf() for the new value.
            _attachPdf = on;
            _noOption->setVisible(!anyChosen());
            emit attachPdfChanged(on);
        })
        ->setObjectName(spec.namePrefix + u"AttachPdf"_s);
    if (spec.underPdf)
        column->addWidget(spec.underPdf);
    addQuoteSendOption(column,
        { .title = texts::includeViewLink(l10n),
            .subtitle = texts::includeViewLinkDescription(l10n),
            .icon = u"link"_s },
        _includeLink,
        [this](bool on) {
            _includeLink = on;
            _noOption->setVisible(!anyChosen());
            emit includeLinkChanged(on);
        })
        ->setObjectName(spec.namePrefix + u"IncludeLink"_s);
    column->addWidget(new FormDocumentsChecklist(
        scope, _formDocumentIds,
        [this](const QString &id, bool checked) {
            // Forms do not count for anyChosen(): with both boxes off and one form ticked, the
            // line asking for an option stays.
            if (checked)
                _formDocumentIds.insert(id);
            else
                _formDocumentIds.remove(id);
        },
        this));
    // Can be made after the rows whose callbacks use it, because addQuoteSendOption sets a box's
    // starting state before connecting the callback.
    _noOption = new QLabel(texts::selectAtLeastOneOption(l10n));
    _noOption->setObjectName(spec.namePrefix + u"NoOption"_s);
    keepTextColor(_noOption, [] { return ui::theme().colors.error; });
    _noOption->setVisible(!anyChosen());
    column->addWidget(_noOption);
}

QuoteSending QuoteSendChoices::sending(
    const QuoteRecipientFields &recipients, const QString &message) const
{
    QuoteSending sending;
    sending.sendPdf = _attachPdf;
    sending.sendLink = _includeLink;
    sending.email = recipients.recipient();
    sending.cc = recipients.copies();
    sending.customMessage = message.trimmed();
    sending.formDocumentIds = QStringList(_formDocumentIds.begin(), _formDocumentIds.end());
    // A QSet has no fixed order; sorting gives the same set of forms the same list.
    sending.formDocumentIds.sort();
    return sending;
}
