/*
 * Matches projects against the search text in memory, joins the backend's answer to those matches
 * and tells whether that answer is still wanted.
 */
#include "presentation/common/projects/board_views/project_search_matching.h"

#include <QSet>

namespace {

// `query` must already be lower case, as only the field is lowered here; an absent field does not
// match.
bool searchFieldHolds(const std::optional<QString> &field, const QString &query)
{
    return field && field->toLower().contains(query);
}

bool projectMatchesSearch(const Project &project, const QString &query)
{
    return searchFieldHolds(project.code, query) || searchFieldHolds(project.title, query)
        || (project.client && project.client->name.toLower().contains(query))
        || searchFieldHolds(project.description, query)
        || searchFieldHolds(project.formattedAddress, query)
        || searchFieldHolds(project.billToAccountName, query)
        || searchFieldHolds(project.accountName, query);
}

} // namespace

QList<Project> localProjectMatches(const QList<Project> &projects, const QString &text)
{
    const QString query = text.toLower();
    QList<Project> found;
    for (const Project &project : projects) {
        if (projectMatchesSearch(project, query))
            found.append(project);
    }
    return found;
}

// On a shared id the project in `current` wins. Ids are also recorded while appending, so repeats
// within the reply are dropped: a, b joined with b, c, c gives a, b, c.
QList<Project> mergedSearchResults(QList<Project> current, const QList<Project> &reply)
{
    QSet<QString> ids;
    for (const Project &project : current)
        ids.insert(project.id);
    for (const Project &project : reply) {
        if (!ids.contains(project.id)) {
            ids.insert(project.id);
            current.append(project);
        }
    }
    return current;
}

bool searchReplyIsCurrent(const QString &fieldText, const QString &searched)
{
    // An answer for "roof" still counts when the field shows "roof ", but not when it shows
    // "roofs".
    return fieldText.trimmed() == searched.trimmed();
}
