/*
 * Wraps a tab's screen in a marker widget without margins, and tells whether a widget is in a tab
 * by walking up its parents until it meets such a frame; the frame itself counts as inside, and
 * null gives false.
 */
#include "presentation/common/shell/workspace_tab_scope.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

WorkspaceTabScope::WorkspaceTabScope(QWidget *content, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"workspaceTabScope"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

bool WorkspaceTabScope::of(const QWidget *widget)
{
    for (const QWidget *each = widget; each; each = each->parentWidget()) {
        if (qobject_cast<const WorkspaceTabScope *>(each))
            return true;
    }
    return false;
}
