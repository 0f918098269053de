#pragma once

#include "data/models/projects/project.h"

#include <QList>
#include <QString>

/// The projects, in the list's order, whose code, title, client name, description, formatted
/// address, bill-to account name or account name holds `text`, ignoring case. The text is
/// sought as typed, blanks included.
QList<Project> localProjectMatches(const QList<Project> &projects, const QString &text);

/// `current` followed by the projects of `reply` not already in it, in the reply's order.
QList<Project> mergedSearchResults(QList<Project> current, const QList<Project> &reply);

/// Whether an answer for `searched` still belongs to the field: the two texts match once blanks
/// are trimmed from both ends.
bool searchReplyIsCurrent(const QString &fieldText, const QString &searched);
