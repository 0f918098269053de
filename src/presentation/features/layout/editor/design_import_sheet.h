#pragma once

#include "features/layout/domain/design_import.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

/// The review of an imported design: what it found, what it left out and warns about, and a SKU
/// of the line to choose for each group of pending cabinets before it replaces the drawing.
class DesignImportSheet : public QWidget {
    Q_OBJECT

public:
    DesignImportSheet(layout::ImportPreview preview, layout::LayoutDocument current,
        QList<layout::CatalogItem> items, QWidget *parent = nullptr);

    /// The SKU groups of the pending cabinets, in the order of their first cabinet.
    [[nodiscard]] QStringList groups() const;
    void choose(const QString &sku, const std::optional<QString> &itemId);

signals:
    void applied(layout::ImportPreview::Applied result);
    void cancelled();

private:
    QWidget *groupField(const QString &sku);
    void apply();

    layout::ImportPreview _preview;
    layout::LayoutDocument _current;
    QList<layout::CatalogItem> _items;
    QHash<QString, std::optional<QString>> _choice;
    QLabel *_error;
};
