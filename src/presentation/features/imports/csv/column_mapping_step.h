#pragma once

#include "presentation/features/imports/csv/csv_import_provider.h"

#include "state/subscription.h"

#include <QWidget>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The card in which the user names the system field each column of the file fills, chooses
/// what happens to clients that exist already, and loads or saves the mapping as a template of
/// the company. Nothing shows without a preview.
class ColumnMappingStep : public QWidget {
    Q_OBJECT
public:
    explicit ColumnMappingStep(state::Scope &scope, QWidget *parent = nullptr);

    /// Asks for a template's name and saves the current mapping under it.
    void saveTemplate();

private:
    void render(const CsvImportState &state);

    state::Scope &_scope;
    QVBoxLayout *_layout;
    state::Subscription _state;
};
