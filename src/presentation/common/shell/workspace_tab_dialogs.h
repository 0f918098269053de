#pragma once

#include "ui/dialog.h"

#include <QString>

#include <optional>

namespace ui {
class TextField;
}

/// Asks for a tab's new name: one focused field, saved by Enter or the save action.
class WorkspaceTabRenameDialog : public ui::Dialog {
    Q_OBJECT
public:
    WorkspaceTabRenameDialog(const QString &initial, QWidget *parent);

    /// The field's text when saved, none when cancelled or dismissed.
    [[nodiscard]] std::optional<QString> answer() const;

private:
    static constexpr int kSaved = 10;
    static constexpr int kCancelled = 11;

    ui::TextField *_field;
};

/// Asks whether to close the tab of this name; true only on an explicit confirmation.
bool confirmTabClose(QWidget *context, const QString &name);

/// The new name of a tab, none when the user cancels.
std::optional<QString> promptTabName(QWidget *context, const QString &initial);
