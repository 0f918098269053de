#pragma once

#include "features/layout/domain/layout_document.h"

#include "ui/dialog.h"

#include <QList>
#include <QString>

#include <optional>

namespace layout {
struct ShopUnits;
}

namespace ui {
class SegmentedButton;
class TextField;
} // namespace ui

/// A typed length of a run: the zero forms ("0", "0,0", "00.00″", "0 cm") read as 0, any other
/// text as its length; text that is no positive length keeps `fallback`.
double readRunLength(const QString &text, double fallback, const layout::ShopUnits &units);

/// The size and position of one island or peninsula, and for a peninsula the end of the wall it
/// joins. It only reads what was typed: checking and applying the run are the caller's.
class IslandRunDialog : public ui::Dialog {
    Q_OBJECT

public:
    IslandRunDialog(const QString &title, layout::FreestandingRun run, QWidget *parent);

    /// The run with the typed values; not yet checked.
    [[nodiscard]] layout::FreestandingRun edited() const;

    /// The edited run, or none when the dialog was not saved.
    static std::optional<layout::FreestandingRun> ask(
        QWidget *parent, const QString &title, const layout::FreestandingRun &run);

private:
    [[nodiscard]] double read(const QString &key, double fallback) const;

    layout::FreestandingRun _run;
    QList<std::pair<QString, ui::TextField *>> _fields;
    ui::SegmentedButton *_end = nullptr;
};
