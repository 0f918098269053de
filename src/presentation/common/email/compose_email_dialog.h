#pragma once

#include "presentation/common/email/compose_email_defaults.h"

#include "ui/modal_overlay.h"

#include <QStringList>

#include <qcoro/qcorofwd.h>

class EmailBodyArea;
class FileDropZone;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
struct DroppedFile;

namespace ui {
class Button;
class IconButton;
class TextField;
} // namespace ui

/// Writing a one-off e-mail to a client about a project or the client: recipient, copies,
/// subject, attachments picked among stored files or dropped from the desktop, and the body in
/// the company's design; the backend sends it. What was written stays when sending fails.
class ComposeEmailDialog : public ui::ModalOverlay {
    Q_OBJECT
public:
    static constexpr int kWideFrom = 760;

    ComposeEmailDialog(state::Scope &scope, ComposeEmailStart start, QWidget *parent = nullptr);
    ~ComposeEmailDialog() override;

    [[nodiscard]] const QList<ProjectFile> &attachments() const { return _attachments; }
    [[nodiscard]] bool isSending() const { return _sending; }
    [[nodiscard]] bool isUploading() const { return _uploading; }
    [[nodiscard]] EmailBodyArea *body() const { return _body; }

    /// Sends when the fields are valid and the body is not empty, after the attachment question.
    void send();
    /// Opens the file picker from the attachments chosen so far.
    void pickAttachments();
    /// Uploads files dropped on the dialog and adds them to the attachments.
    void attachDropped(QList<DroppedFile> files);

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildFields();
    QWidget *buildButtons();
    void renderAttachments();
    void setSending(bool sending);
    void setUploading(bool uploading);
    [[nodiscard]] bool validate();
    [[nodiscard]] std::optional<QString> attachmentClientId() const;
    QCoro::Task<void> sendChecked();
    QCoro::Task<bool> mayGoWithoutAttachment(QString html);

    state::Scope &_scope;
    ComposeEmailStart _start;
    QList<ProjectFile> _attachments;
    QStringList _cc;
    bool _sending = false;
    bool _uploading = false;
    bool _recipientTouched = false;
    ui::TextField *_recipient = nullptr;
    ui::TextField *_subject = nullptr;
    QWidget *_attachmentsRow = nullptr;
    ui::Button *_attachButton = nullptr;
    ui::Button *_cancelButton = nullptr;
    ui::Button *_sendButton = nullptr;
    ui::IconButton *_previewToggle = nullptr;
    EmailBodyArea *_body = nullptr;
    FileDropZone *_dropZone = nullptr;
};

/// Opens the compose dialog for a project (its client's address and its title come first) or a
/// client, and returns at once.
void showComposeEmailDialog(QWidget *context, state::Scope &scope, std::optional<QString> projectId,
    ComposeEmailOptions options = {});
