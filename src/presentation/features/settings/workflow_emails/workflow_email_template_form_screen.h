#pragma once

#include "data/models/messaging/template_requests.h"
#include "data/models/messaging/workflow_email_template.h"

#include "state/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class AppDropdownField;
struct HtmlTemplateFormValues;
class AppFormField;
class HtmlTemplateForm;
class TriggerVariablesPanel;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Creates or edits one workflow e-mail: beside what every HTML template has, its trigger
/// event, subject and reply-to, the variables of its event, a notice on a system template, and
/// a preview in the company's e-mail frame with its action links as buttons.
class WorkflowEmailTemplateFormScreen : public QWidget {
    Q_OBJECT
public:
    /// The trigger events a template may be sent on, in the order offered.
    static const QStringList &triggerEvents();

    WorkflowEmailTemplateFormScreen(
        state::Scope &scope, std::optional<QString> id, QWidget *parent = nullptr);

    [[nodiscard]] HtmlTemplateForm *form() const { return _form; }

private:
    QWidget *buildTriggerField();
    QWidget *buildSubjectField();
    QWidget *buildReplyToCard();
    QWidget *buildSystemBanner();
    QWidget *buildVariables(std::function<void(const QString &)> insert, bool inForm);
    void showReplyToModes(const std::optional<QString> &companyEmail);
    void setTriggerEvent(const QString &triggerEvent);
    void setReplyToMode(const QString &mode);
    void fill(const WorkflowEmailTemplate &loaded);
    // What the form shows now, as a save sends it.
    [[nodiscard]] WorkflowEmailTemplateFields shownFields(
        const HtmlTemplateFormValues &values) const;
    [[nodiscard]] bool validate();
    [[nodiscard]] QString previewDocument(const QString &body) const;
    QCoro::Task<void> openPreview(QWidget *context, QString body);

    state::Scope &_scope;
    QString _triggerEvent;
    // Empty: the company's default.
    QString _replyToMode;
    std::optional<QString> _wrapper;
    // The template as it was read; a save sends what the form changed of it.
    WorkflowEmailTemplateFields _loaded;
    AppDropdownField *_trigger = nullptr;
    AppFormField *_subject = nullptr;
    AppDropdownField *_replyMode = nullptr;
    AppFormField *_replyAddress = nullptr;
    QWidget *_banner = nullptr;
    QList<QPointer<TriggerVariablesPanel>> _panels;
    HtmlTemplateForm *_form = nullptr;
    std::vector<state::Subscription> _watches;
};
