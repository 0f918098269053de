#pragma once

#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"

#include <QString>

#include <optional>

/// Asks for a tab's new name: one focused field, saved by Enter or the save action.
class WorkspaceTabRenameDialog : public TextPromptDialog {
    Q_OBJECT
public:
    WorkspaceTabRenameDialog(const QString &initial, QWidget *parent);
};

/// Asks whether to close the tab of this name; true only on an explicit confirmation.
bool confirmTabClose(QWidget *context, const QString &name);

/// The new name of a tab, none when the user cancels.
std::optional<QString> promptTabName(QWidget *context, const QString &initial);
