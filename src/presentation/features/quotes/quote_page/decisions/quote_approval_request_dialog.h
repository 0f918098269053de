#pragma once

#include "ui/dialog.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class AppLoader;
class ElidedLine;
class HtmlPreviewWidget;
class QScrollArea;
struct TeamMember;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class TextArea;
} // namespace ui

/// What a submission for approval names: the approver chosen, none for all of them, and the
/// comment as typed.
struct QuoteApprovalRequest {
    std::optional<QString> approverId;
    QString comment;
};

/// The e-mail an approver receives, as the backend previews it; each part only when given.
struct ApprovalEmailPreview {
    std::optional<QString> recipientEmail;
    std::optional<QString> subject;
    std::optional<QString> html;
};

/// Asks whom to submit a quote to, one of its approvers or all of them, with an optional
/// comment, and previews on request the e-mail the approver receives. Choosing another approver
/// hides the preview; a preview asked for before that choice, or arriving after the dialog has
/// closed, is dropped.
class QuoteApprovalRequestDialog : public ui::Dialog {
    Q_OBJECT
public:
    QuoteApprovalRequestDialog(state::Scope &scope, QString quoteId,
        const QList<TeamMember> &approvers, QWidget *parent = nullptr);

    /// The approver chosen and the comment as they stand.
    [[nodiscard]] QuoteApprovalRequest request() const;

    /// Opens the dialog over `context`'s window; the request once submitted, none when the user
    /// cancels.
    static QCoro::Task<std::optional<QuoteApprovalRequest>> ask(
        QWidget *context, state::Scope &scope, QString quoteId, QList<TeamMember> approvers);

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    QWidget *approverChoices(const QList<TeamMember> &approvers);
    QWidget *previewBox();
    void chooseApprover(const std::optional<QString> &approverId);
    void fetchPreview();
    void showPreview(const std::optional<ApprovalEmailPreview> &preview);
    void setFetching(bool fetching);
    void placeOnceLaidOut();

    state::Scope &_scope;
    QString _quoteId;
    std::optional<QString> _approverId;
    // Counts the choices of approver, so that a preview asked for before the last one is dropped.
    int _choice = 0;
    QScrollArea *_scroll = nullptr;
    ui::TextArea *_comment = nullptr;
    ui::Button *_previewButton = nullptr;
    AppLoader *_previewSpinner = nullptr;
    QWidget *_preview = nullptr;
    QWidget *_recipientLine = nullptr;
    ElidedLine *_recipient = nullptr;
    QWidget *_subjectLine = nullptr;
    ElidedLine *_subject = nullptr;
    HtmlPreviewWidget *_html = nullptr;
};
