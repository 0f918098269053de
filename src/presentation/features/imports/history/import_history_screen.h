#pragma once

#include "data/models/clients/import_batch.h"
#include "presentation/common/widgets/page/paged_area.h"

#include "router/route.h"
#include "state/subscription.h"

#include <QStringList>
#include <QWidget>

#include <utility>

#include <nlohmann/json_fwd.hpp>

class AppLocalizations;
class HolderArea;
struct ImportUndoPreview;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A refused undo's conflict on one line: what was imported, " → ", how many of what were
/// added on it.
QString importConflictLine(const nlohmann::ordered_json &conflict);

/// The fields an undo keeps as edited since the import, and those of records it sends to the
/// trash with their edits: one line each, the record's name and the field.
std::pair<QStringList, QStringList> importEditLines(
    const AppLocalizations &l10n, const QList<nlohmann::ordered_json> &keptEdits);

/// The question before an undo: what it removes and restores, what goes to the trash with the
/// edits made since, and the fields that keep theirs.
QString importUndoQuestion(const AppLocalizations &l10n, const ImportUndoPreview &preview);

/// The company's past imports, page by page, each one undone from its row.
class ImportHistoryScreen : public QWidget {
    Q_OBJECT
public:
    ImportHistoryScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);

private:
    void render();
    /// The rows of the list's current generation, none made yet.
    PagedRows *buildList();
    QWidget *batchTile(qsizetype index);
    void loadMore();
    void confirmUndo(const ImportBatch &batch);
    void undo(const QString &batchId);
    void showBlocked(const QList<nlohmann::ordered_json> &conflicts);
    /// The fields the undo left as they were edited since the import.
    void showKeptEdits(const QList<nlohmann::ordered_json> &keptEdits);
    void importCsv();

    state::Scope &_scope;
    HolderArea *_area;
    PagedArea _rows;
    state::Subscription _history;
};
