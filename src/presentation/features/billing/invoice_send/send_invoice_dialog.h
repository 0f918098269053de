#pragma once

#include "data/models/quotes/document_template.h"
#include "presentation/common/clients/contact_pick_list.h"
#include "presentation/features/billing/invoice_send/invoice_send_choices.h"

#include "ui/dialog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

class HtmlPreviewWidget;
class QLabel;
class QStackedLayout;
class QVBoxLayout;

namespace ui {
class Button;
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
    QList<DocumentTemplate> templates;
};

/// How an invoice goes out by e-mail: the address, copies, a message and the documents
/// attached (at most four presets), beside the e-mail as the backend will send it. Send waits
/// for a valid address and valid copies; a preview that failed offers to try again.
class SendInvoiceDialog : public ui::Dialog {
    Q_OBJECT
public:
    SendInvoiceDialog(state::Scope &scope, SendInvoiceSetup setup, QWidget *parent);

    [[nodiscard]] InvoiceSendChoices choices() const;
    /// Asks the backend for the e-mail as it will read with the current message.
    void loadPreview();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    QWidget *optionsPanel();
    QWidget *previewPanel();
    void renderContacts();
    void renderPresets();
    void togglePreset(const DocumentTemplate &documentTemplate);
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
    QWidget *_contactsHolder = nullptr;
    QVBoxLayout *_contactsPlace = nullptr;
    QVBoxLayout *_presets = nullptr;
    QStackedLayout *_previewStack = nullptr;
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
    bool isResend);
