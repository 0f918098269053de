#pragma once

#include "presentation/common/checklist/checklist_template.h"

#include "ui/dialog.h"

#include <optional>

/// The question before a default checklist is applied: every category that holds items, with its
/// items below it, then Cancel and Apply.
class ChecklistTemplateDialog : public ui::Dialog {
    Q_OBJECT
public:
    ChecklistTemplateDialog(const ChecklistTemplates &templates, QWidget *parent);

    /// true on Apply, false on Cancel, none when closed otherwise.
    [[nodiscard]] std::optional<bool> answer() const;

    /// Opens the dialog over `context` and waits for its answer; none when the page closes.
    static QCoro::Task<std::optional<bool>> ask(QWidget *context, ChecklistTemplates templates);

private:
    static constexpr int kApplied = 10;
    static constexpr int kCancelled = 11;
};
