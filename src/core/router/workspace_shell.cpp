/*
 * Fills a container with the navigator through a layout without margins, which makes the shell the
 * navigator's parent.
 */
#include "core/router/workspace_shell.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

WorkspaceShell::WorkspaceShell(QWidget *navigator, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"workspaceShell"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(navigator);
}
