#pragma once

#include "data/models/messaging/workflow_email_template.h"

#include "state/subscription.h"

#include <QWidget>

class TemplateListFrame;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's workflow e-mails, in a client tab and a team tab: each opened in its form,
/// duplicated, deleted, or (a template of the "custom" event) sent by hand; the system's
/// default templates loaded or put back from the "more" menu.
class WorkflowEmailTemplatesScreen : public QWidget {
    Q_OBJECT
public:
    explicit WorkflowEmailTemplatesScreen(state::Scope &scope, QWidget *parent = nullptr);

    /// The location of the form: a new template without an id.
    [[nodiscard]] static QString formLocation(const std::optional<QString> &id);

private:
    void render();
    QWidget *buildTabs(const QList<WorkflowEmailTemplate> &templates);
    void openForm(const std::optional<QString> &id);
    void duplicate(const WorkflowEmailTemplate &emailTemplate);
    void remove(const WorkflowEmailTemplate &emailTemplate);
    void send(const WorkflowEmailTemplate &emailTemplate);
    void seedDefaults();
    void restoreDefaults();

    state::Scope &_scope;
    TemplateListFrame *_frame;
    int _tab = 0;
    state::Subscription _templates;
};
