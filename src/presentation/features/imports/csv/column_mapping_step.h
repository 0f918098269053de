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
/// the company. Nothing shows without a preview. A column that fills a field another fills
/// already says so under its choice.
class ColumnMappingStep : public QWidget {
    Q_OBJECT
public:
    explicit ColumnMappingStep(state::Scope &scope, QWidget *parent = nullptr);

    /// Asks for a template's name and saves the current mapping under it.
    void saveTemplate();

private:
    /// What the card shows of the state: it is made again only when this changes, so that an
    /// import's progress leaves it, and the page around it, as they stand.
    struct Shown {
        std::optional<CsvPreviewResult> preview;
        CsvMapping mapping;
        QList<ImportMapping> templates;
        CsvType type = CsvType::unknown;
        QString strategy;
        bool operator==(const Shown &) const = default;
    };

    void render(const CsvImportState &state);

    state::Scope &_scope;
    QVBoxLayout *_layout;
    std::optional<Shown> _shown;
    state::Subscription _state;
};
