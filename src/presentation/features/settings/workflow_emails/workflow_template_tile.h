#pragma once

#include "data/models/messaging/workflow_email_template.h"
#include "presentation/features/settings/template_lists/template_actions_menu.h"

#include <QWidget>

class QLabel;

/// One workflow e-mail template in its group: the lock of a system template or the e-mail
/// icon, the name with its "Default" and "System" marks, the subject on one line, the trigger
/// event and "Inactive" for a template switched off, and the actions menu. A click opens it.
class WorkflowTemplateTile : public QWidget {
    Q_OBJECT
public:
    WorkflowTemplateTile(const WorkflowEmailTemplate &emailTemplate, bool isDefault,
        const QString &triggerLabel, TemplateActionsMenu::Actions actions,
        QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::function<void()> _onEdit;
    QString _subjectText;
    QLabel *_subject;
};
