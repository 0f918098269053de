#pragma once

#include "data/models/messaging/workflow_email_template.h"

#include <QList>
#include <QScrollArea>
#include <QString>

#include <functional>

/// What a row's tap and menu do with its template.
struct WorkflowTemplateActions {
    std::function<void(const WorkflowEmailTemplate &)> onEdit;
    std::function<void(const WorkflowEmailTemplate &)> onDuplicate;
    std::function<void(const WorkflowEmailTemplate &)> onDelete;
    std::function<void(const WorkflowEmailTemplate &)> onSend;
};

/// One tab of the workflow e-mails: the tab's description, then its templates grouped under
/// their trigger events, the template each group sends marked "Default". A system template
/// offers no delete, and only a template of the "custom" event offers to be sent by hand.
class WorkflowTemplateTab : public QScrollArea {
    Q_OBJECT
public:
    struct Args {
        QString name;
        QString description;
        QString icon;
        QList<WorkflowEmailTemplate> templates;
        WorkflowTemplateActions actions;
    };

    explicit WorkflowTemplateTab(Args args, QWidget *parent = nullptr);
};
