#pragma once

#include "presentation/common/catalog/catalog_problem_ticket.h"

#include "ui/dialog.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace state {
class Container;
}

namespace ui {
class Chip;
class TextArea;
} // namespace ui

/// Asks why a catalog line or one of its items is wrong: a reason among five and a note.
class CatalogProblemDialog : public ui::Dialog {
    Q_OBJECT
public:
    /// Starts on "Missing SKU" for a whole line, on "Wrong price" for an item.
    CatalogProblemDialog(const CatalogProblem &problem, QWidget *parent);

    [[nodiscard]] const QString &reason() const { return _reason; }
    [[nodiscard]] QString note() const;

private:
    void choose(const QString &reason);

    QString _reason;
    QList<ui::Chip *> _chips;
    ui::TextArea *_note;
};

/// Lets the user report a problem of the public catalog and opens a support ticket for it; the
/// outcome is told. Nothing is sent when the dialog is dismissed or `context` is gone.
QCoro::Task<> reportCatalogProblem(
    QWidget *context, state::Container &scope, CatalogProblem problem);
