/*
 * Reads and edits the quote's areas, which live in two places: the state's own list and the area
 * name on each line. quoteAreas() merges the two. Renaming and removing therefore have to change
 * both, as a name left on a line would bring the area back at the next read.
 */
#include "presentation/features/quotes/quote_form/quote_areas.h"

#include "presentation/features/quotes/quote_form/quote_editor_state.h"

#include <algorithm>

namespace {

// Only the line's side is trimmed, so the name passed in has to be trimmed already: a line with "
// Kitchen " matches "Kitchen".
bool lineInArea(const QuoteEditorLine &line, const QString &name)
{
    return line.areaName && line.areaName->trimmed() == name;
}

} // namespace

QStringList quoteAreas(const QuoteEditorState &state)
{
    QStringList names = state.areas;
    for (const QuoteEditorLine &line : state.lineItems) {
        const QString name = line.areaName.value_or(QString()).trimmed();
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    return names;
}

int itemsInArea(const QuoteEditorState &state, const QString &name)
{
    return int(std::count_if(state.lineItems.cbegin(), state.lineItems.cend(),
        [&name](const QuoteEditorLine &line) { return lineInArea(line, name); }));
}

bool addQuoteArea(QuoteEditorState &state, const QString &name)
{
    // Checked against the merged names, so an area known only from a line also counts as taken.
    if (name.isEmpty() || quoteAreas(state).contains(name))
        return false;
    state.areas.append(name);
    return true;
}

void renameQuoteArea(QuoteEditorState &state, const QString &from, const QString &to)
{
    if (to.isEmpty() || to == from)
        return;
    const qsizetype at = state.areas.indexOf(from);
    // The new name takes the old one's position, which keeps the order of the areas.
    if (at >= 0)
        state.areas[at] = to;
    else
        state.areas.append(to);
    state.areas.removeOne(from);
    // With areas A and B, renaming A to B gives B, B; this leaves one B.
    state.areas.removeDuplicates();
    for (QuoteEditorLine &line : state.lineItems) {
        if (lineInArea(line, from))
            line.areaName = to;
    }
}

void removeQuoteArea(QuoteEditorState &state, const QString &name)
{
    state.areas.removeOne(name);
    for (QuoteEditorLine &line : state.lineItems) {
        if (lineInArea(line, name))
            line.areaName.reset();
    }
}
