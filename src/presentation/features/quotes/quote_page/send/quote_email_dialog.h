#pragma once

#include "data/models/quotes/document_template.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "data/models/quotes/quote_requests.h"
#include "l10n/app_localizations.h"
#include "presentation/common/clients/contact_pick_list.h"
#include "presentation/common/quotes/pdf/pdf_export_choices.h"
#include "presentation/common/quotes/pdf/quote_pdf_inputs.h"

#include "ui/dialog.h"

#include <QList>

#include <qcoro/qcorotask.h>

#include <optional>

class AppDropdownField;
class LivePdfPreview;
class QStackedLayout;
class QVBoxLayout;
class QuoteRecipientFields;
class QuoteSendChoices;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class Checkbox;
class Chip;
class TextArea;
} // namespace ui

/// What the e-mail dialog starts from, all read before it opens.
struct QuoteEmailSetup {
    Quote quote;
    QuotePdfSettings settings;
    QList<DocumentTemplate> templates;
    QList<RecipientContact> contacts;
};

/// Sends the quote by e-mail from its page: recipient, copies, message, PDF or view link, the
/// company's forms, and the document's look, quickest by one of the company's templates. Wide
/// windows show the document as it will be attached. Send closes it only with a valid recipient
/// and valid copies.
class QuoteEmailDialog : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr int Send = 1;

    QuoteEmailDialog(state::Scope &scope, QuoteEmailSetup setup, QWidget *parent = nullptr);

    /// The request the chosen options make.
    [[nodiscard]] QuoteSending sending() const;
    [[nodiscard]] bool attachesPdf() const;
    /// The document's pricing mode, quantities, signature line and title.
    [[nodiscard]] const PdfExportChoices &choices() const { return _choices; }
    /// The name of the template the choices are still those of.
    [[nodiscard]] const std::optional<QString> &selectedTemplate() const
    {
        return _selectedTemplate;
    }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    QWidget *optionsPanel();
    QWidget *pdfOptions();
    QWidget *previewPanel();
    void renderPresets();
    QWidget *starterButton();
    void applyTemplate(const DocumentTemplate &documentTemplate);
    void changeByHand(const PdfExportChoices::Changes &changes);
    void setChoices(const PdfExportChoices &choices);
    void refreshOptions();
    void trySend();

    state::Scope &_scope;
    QuoteEmailSetup _setup;
    PdfExportChoices _choices;
    std::optional<QString> _selectedTemplate;

    QuoteRecipientFields *_recipients = nullptr;
    ui::TextArea *_message = nullptr;
    QWidget *_pdfOptions = nullptr;
    QVBoxLayout *_presets = nullptr;
    QList<ui::Chip *> _chips;
    ui::Checkbox *_quantities = nullptr;
    ui::Checkbox *_signature = nullptr;
    AppDropdownField *_pricing = nullptr;
    QuoteSendChoices *_sendChoices = nullptr;
    ui::Button *_send = nullptr;
    QStackedLayout *_previewStack = nullptr;
    LivePdfPreview *_pdfPreview = nullptr;
};

/// The quote's document with the e-mail dialog's choices. Throws when it cannot be made.
QCoro::Task<QuotePdfBuildResult> buildQuoteEmailPdf(state::Scope &scope, AppLocalizations l10n,
    Quote quote, PdfExportChoices choices, bool refreshSettings);
