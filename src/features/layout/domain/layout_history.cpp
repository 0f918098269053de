/*
 * Moves whole documents between an undo and a redo stack: record files the replaced document, and
 * step carries both directions with the stacks swapped.
 */
#include "features/layout/domain/layout_history.h"

#include <nlohmann/json.hpp>

namespace layout {

void LayoutHistory::record(const LayoutDocument &replaced)
{
    _undo.append(replaced);
    if (_undo.size() > kLimit)
        _undo.removeFirst();
    // A new edit starts another branch, so the undone documents no longer follow from it.
    _redo.clear();
}

std::optional<LayoutDocument> LayoutHistory::undo(const LayoutDocument &current)
{
    return step(_undo, _redo, current);
}

std::optional<LayoutDocument> LayoutHistory::redo(const LayoutDocument &current)
{
    return step(_redo, _undo, current);
}

void LayoutHistory::clear()
{
    _undo.clear();
    _redo.clear();
}

std::optional<LayoutDocument> LayoutHistory::step(
    QList<LayoutDocument> &from, QList<LayoutDocument> &to, const LayoutDocument &current)
{
    // Checked first, so an empty stack leaves both stacks untouched.
    if (from.isEmpty())
        return std::nullopt;
    to.append(current);
    const LayoutDocument previous = from.takeLast();
    if (previous.version() == current.version())
        return previous;
    // Documents are immutable, so the version is swapped by a round trip through JSON.
    Json json = previous.toJson();
    json["version"] = current.version();
    return LayoutDocument::fromJson(json);
}

} // namespace layout
