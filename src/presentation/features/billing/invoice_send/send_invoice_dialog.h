#pragma once

#include "data/models/quotes/document_template.h"
#include "presentation/common/clients/contact_pick_list.h"
#include "presentation/features/billing/invoice_send/invoice_send_choices.h"

#include "ui/dialog.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

class EmailCcField;
class HtmlPreviewWidget;
class LivePdfPreview;
class QLabel;
class QStackedLayout;
class QVBoxLayout;

namespace ui {
class Button;
class SegmentedButton;
class TextArea;
class TextField;
} // namespace ui

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What the send dialog opens with.
struct SendInvoiceSetup {
    QString invoiceId;
    QString recipientEmail;
    QString recipientName;
    bool isResend = false;
    /// The invoice templates; the one marked default is chosen as the dialog opens.
    QList<DocumentTemplate> templates;
    /// The look every export starts from (the default print template's, else the company's
    /// settings): the document's without a preset, the look a starter template is made over, and
    /// the pricing of a document whose preset names none.
    QuotePdfSettings look;
    /// The invoice's number, for the PDF's file name; its id when empty.
    QString invoiceNumber;
};

/// How an invoice goes out by e-mail: the address, copies, a message and the documents
/// attached (at most four presets), beside the e-mail as the backend will send it or the PDF
/// of the preset previewed, each preset's PDF in its template's whole look. Send waits for a
/// valid address and valid copies; a preview that failed offers to try again. Without
/// templates, a starter template can be picked.
class SendInvoiceDialog : public ui::Dialog {
    Q_OBJECT
public:
    SendInvoiceDialog(state::Scope &scope, SendInvoiceSetup setup, QWidget *parent);

    [[nodiscard]] InvoiceSendChoices choices() const;
    /// The preset whose PDF the PDF tab shows; none for the default document.
    [[nodiscard]] const std::optional<QString> &previewedPreset() const { return _previewed; }
    /// Whether the PDF tab is shown rather than the e-mail.
    [[nodiscard]] bool showsPdf() const;
    /// Asks the backend for the e-mail as it will read with the current message.
    void loadPreview();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    QWidget *optionsPanel();
    QWidget *previewPanel();
    void renderContacts();
    QWidget *pdfPanel();
    void renderPresets();
    void renderPdfChips();
    void pickStarter();
    void togglePreset(const DocumentTemplate &documentTemplate);
    void previewPreset(const std::optional<QString> &name);
    void showTab(int tab);
    QCoro::Task<std::optional<QByteArray>> fetchPdf();
    void refreshSend();
    void showPreview(const nlohmann::ordered_json &preview);
    void showPreviewFailure();

    state::Scope &_scope;
    SendInvoiceSetup _setup;
    QStringList _cc;
    QStringList _selected;
    QList<RecipientContact> _contacts;
    ui::TextField *_to = nullptr;
    ui::TextArea *_message = nullptr;
    EmailCcField *_copies = nullptr;
    QWidget *_contactsHolder = nullptr;
    QVBoxLayout *_contactsPlace = nullptr;
    QVBoxLayout *_presets = nullptr;
    QStackedLayout *_previewStack = nullptr;
    QStackedLayout *_tabStack = nullptr;
    ui::SegmentedButton *_tabs = nullptr;
    LivePdfPreview *_pdf = nullptr;
    QWidget *_pdfChips = nullptr;
    std::optional<QString> _previewed;
    QHash<QString, QByteArray> _pdfCache;
    QLabel *_subject = nullptr;
    HtmlPreviewWidget *_html = nullptr;
    QWidget *_loading = nullptr;
    QWidget *_failure = nullptr;
    QWidget *_shown = nullptr;
    ui::Button *_send = nullptr;
    int _previewRun = 0;
    QString _previewedMessage;
};

/// Reads the company's invoice templates, opens the dialog and waits: the choices when the user
/// sends, none otherwise or once `context` is gone.
QCoro::Task<std::optional<InvoiceSendChoices>> showSendInvoiceEmailDialog(QWidget *context,
    state::Scope &scope, QString recipientEmail, QString recipientName, QString invoiceId,
    QString invoiceNumber, bool isResend);
