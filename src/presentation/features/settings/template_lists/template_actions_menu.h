#pragma once

#include "ui/buttons/icon_button.h"

#include <functional>

/// The "more" button of one template row and the menu it opens: edit ("Customize Template" for a
/// system template), duplicate, send (when the row can be sent) and delete (when it can be
/// deleted, in the error colour).
class TemplateActionsMenu : public ui::IconButton {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> onEdit;
        std::function<void()> onDuplicate;
        /// None: the menu offers no "Send email".
        std::function<void()> onSend;
        /// None: the menu offers no "Delete".
        std::function<void()> onDelete;
        bool isSystem = false;
    };

    explicit TemplateActionsMenu(Actions actions, QWidget *parent = nullptr);

private:
    void open();

    Actions _actions;
};
