#pragma once

#include "ui/dialog.h"

#include <QString>

#include <optional>

class LeadSourceStagePicker;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class TextField;
} // namespace ui

/// What a new lead source is called and where its leads arrive.
struct NewLeadSource {
    QString name;
    std::optional<QString> kanbanStageId;
};

/// Asks for a new lead source's name and column; it sends nothing itself.
class LeadSourceCreateDialog : public ui::Dialog {
    Q_OBJECT
public:
    explicit LeadSourceCreateDialog(state::Scope &scope, QWidget *parent = nullptr);

    /// The source to create after Create with a name that is not blank; none otherwise.
    [[nodiscard]] std::optional<NewLeadSource> answer() const;
    [[nodiscard]] ui::TextField *nameField() const { return _name; }
    [[nodiscard]] LeadSourceStagePicker *stagePicker() const { return _stage; }
    [[nodiscard]] ui::Button *createButton() const { return _create; }

private:
    static constexpr int kLeadSourceCreated = 10;
    static constexpr int kLeadSourceCancelled = 11;

    ui::TextField *_name;
    LeadSourceStagePicker *_stage;
    ui::Button *_create;
};
