#pragma once

#include "features/layout/domain/layout_document.h"

#include <QList>

#include <optional>

namespace layout {

// Undo and redo stacks of the layout editor; a restored document keeps the current version.
class LayoutHistory {
public:
    static constexpr int kLimit = 50;

    void record(const LayoutDocument &replaced);
    std::optional<LayoutDocument> undo(const LayoutDocument &current);
    std::optional<LayoutDocument> redo(const LayoutDocument &current);
    [[nodiscard]] bool canUndo() const { return !_undo.isEmpty(); }
    [[nodiscard]] bool canRedo() const { return !_redo.isEmpty(); }
    void clear();

private:
    static std::optional<LayoutDocument> step(
        QList<LayoutDocument> &from, QList<LayoutDocument> &to, const LayoutDocument &current);

    QList<LayoutDocument> _undo;
    QList<LayoutDocument> _redo;
};

} // namespace layout
