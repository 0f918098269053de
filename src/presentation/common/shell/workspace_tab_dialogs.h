#pragma once

#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"

#include <QString>

#include <functional>
#include <optional>

/// Asks for a tab's new name: one focused field, saved by Enter or the save action.
class WorkspaceTabRenameDialog : public TextPromptDialog {
    Q_OBJECT
public:
    WorkspaceTabRenameDialog(const QString &initial, QWidget *parent);
};

/// Asks whether to close the tab of this name and returns at once; `confirmed` runs only on an
/// explicit confirmation, while `context` lives.
void confirmTabClose(QWidget *context, const QString &name, std::function<void()> confirmed);

/// The new name of a tab, none when the user cancels.
std::optional<QString> promptTabName(QWidget *context, const QString &initial);
