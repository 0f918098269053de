#pragma once

#include "data/models/clients/client.h"
#include "data/models/messaging/workflow_email_template.h"

#include "state/subscription.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A choice among the company's active e-mail templates that fills subject and body, with the
/// client's details put in; it keeps no choice, so the same template can be applied again. It
/// takes no room while the templates load, fail, or none is active.
class EmailTemplateRow : public QWidget {
    Q_OBJECT
public:
    using OnApply = std::function<void(
        const WorkflowEmailTemplate &, const QString &subject, const QString &bodyHtml)>;

    EmailTemplateRow(state::Scope &scope, std::optional<Client> client, OnApply onApply,
        QWidget *parent = nullptr);
    ~EmailTemplateRow() override;

    [[nodiscard]] QComboBox *choice() const { return _choice; }

private:
    void render();
    void apply(int index);

    state::Scope &_scope;
    std::optional<Client> _client;
    OnApply _onApply;
    QComboBox *_choice;
    QList<WorkflowEmailTemplate> _active;
    state::Subscription _templates;
};
