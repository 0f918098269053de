#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

/// A line under the quote's items that sends whoever quotes cabinets to the catalog quote,
/// where boxes are priced by SKU, for the project chosen in the form.
class CatalogQuoteHint : public QWidget {
    Q_OBJECT
public:
    explicit CatalogQuoteHint(
        std::function<std::optional<QString>()> projectId, QWidget *parent = nullptr);

    /// The catalog quote's location, for the project when one is given.
    static QString location(const std::optional<QString> &projectId);

private:
    std::function<std::optional<QString>()> _projectId;
};
