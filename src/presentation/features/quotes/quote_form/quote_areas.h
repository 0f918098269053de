#pragma once

#include <QString>
#include <QStringList>

struct QuoteEditorState;

/// The quote's area names: those created in this form in their order, then those of the lines
/// in line order, trimmed, each name once; names differing in capitals are two areas.
QStringList quoteAreas(const QuoteEditorState &state);
/// How many lines have this area, their names trimmed.
int itemsInArea(const QuoteEditorState &state, const QString &name);
/// Keeps a new area for the form unless the quote already has one of that name.
/// True when it was added.
bool addQuoteArea(QuoteEditorState &state, const QString &name);
/// Gives the area its new name, on its lines too. An area known only from its lines becomes
/// one of the form's areas, so it stays when its last line leaves it. Renaming onto an area
/// of the form keeps that name once.
void renameQuoteArea(QuoteEditorState &state, const QString &from, const QString &to);
/// Drops the area; its lines stay on the quote without one.
void removeQuoteArea(QuoteEditorState &state, const QString &name);
