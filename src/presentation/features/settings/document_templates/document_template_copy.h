#pragma once

#include "data/models/quotes/document_template.h"

#include <QString>

/// A copy of `original` to be stored as a new template: no id, named "<name> (<copyWord>)", not
/// the default, with the same kind, order, look and times.
DocumentTemplate duplicateOfTemplate(const DocumentTemplate &original, const QString &copyWord);
