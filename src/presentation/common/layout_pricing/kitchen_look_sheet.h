#pragma once

#include "data/models/catalog/catalog.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class ColorSwatchTile;
class QLabel;
class QVBoxLayout;

namespace ui {
class Button;
class TextField;
} // namespace ui

/// The look the user chose: the door colour (none: the line's own) and the line (none: the
/// kitchen's, for an island or peninsula).
struct LookChoice {
    std::optional<QString> hex;
    std::optional<QString> lineId;
};

/// What the look sheet opens with.
struct LookSheetArgs {
    QList<CatalogLine> lines;
    std::optional<QString> lineId;
    std::optional<QString> hex;
    std::optional<QString> title;
    /// The label of a first entry that stands for no line of its own; none: no such entry.
    std::optional<QString> inheritLabel;
};

/// Picks a kitchen's cabinet line and door colour, from seven presets or typed as #RRGGBB. It
/// only hands the choice back: switching the line and saving are the caller's.
class KitchenLookSheet : public QWidget {
    Q_OBJECT
public:
    explicit KitchenLookSheet(LookSheetArgs args, QWidget *parent = nullptr);

    /// Opens the sheet over `context`; the choice, or none when it was dismissed.
    static QCoro::Task<std::optional<LookChoice>> ask(QWidget *context, LookSheetArgs args);

    [[nodiscard]] LookChoice choice() const { return { _hex, _lineId }; }

signals:
    void applied(const LookChoice &choice);

private:
    void rebuildLines();
    ColorSwatchTile *swatch(const std::optional<QString> &hex, const QString &name);
    void setHex(const std::optional<QString> &hex);
    void typed(const QString &text);
    void chooseLine(const std::optional<QString> &lineId);
    void refresh();

    LookSheetArgs _args;
    std::optional<QString> _lineId;
    std::optional<QString> _hex;
    QVBoxLayout *_lineList;
    QList<std::pair<std::optional<QString>, ColorSwatchTile *>> _swatches;
    QLabel *_typedSwatch;
    ui::TextField *_hexField;
    ui::Button *_apply;
};
