#pragma once

#include "core/pdf/pdf_block.h"

#include <QList>
#include <QString>

struct QuotePdfContext;

/// The blocks of a quote or invoice document's body, in order, for the pages to flow.
QList<pdf::BlockPtr> quotePdfBody(const QuotePdfContext &context);
/// The message without the emoji and symbol ranges the document's fonts cannot draw.
QString withoutEmoji(const QString &text);
/// The document's title for readers: its heading and the quote's number.
QString quotePdfTitle(const QuotePdfContext &context);
