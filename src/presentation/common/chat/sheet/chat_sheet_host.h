#pragma once

#include <QWidget>

#include <functional>

/// Where a chat sheet stands: over the page as a modal sheet, or embedded in a pane that gives
/// its own close action and, for the project chat panel, its own header.
struct ChatSheetHost {
    bool embedded = false;
    /// What the close button does; empty closes the modal sheet.
    std::function<void()> onClose;
    /// Replaces the sheet's header; the action shows or hides the sheet's search.
    std::function<QWidget *(QWidget *parent, std::function<void()> toggleSearch)> headerBuilder;
};
