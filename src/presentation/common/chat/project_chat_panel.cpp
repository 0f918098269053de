/*
 * Lays out a project's title above a one-line field; the factory function passes the request on
 * and leaves the scope unused.
 */
#include "presentation/common/chat/project_chat_panel.h"

#include "presentation/common/chat/floating_project_chat_provider.h"
#include "presentation/common/chat/project_chat_panel_provider.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

QWidget *buildProjectChatPanel(
    state::Scope &, const FloatingProjectChatRequest &request, QWidget *parent)
{
    return new ProjectChatPanel(request, parent);
}

ProjectChatPanel::ProjectChatPanel(const FloatingProjectChatRequest &request, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md,
        ui::theme().spacing.md, ui::theme().spacing.md);
    auto *title = new QLabel(request.projectTitle);
    // A title holding markup is shown as written, not rendered.
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    // The stretch gives the title the spare height, which keeps the field at the bottom.
    column->addWidget(title, 1);
    auto *input = new QLineEdit;
    input->setObjectName(QStringLiteral("projectChatInput"));
    column->addWidget(input);
}
