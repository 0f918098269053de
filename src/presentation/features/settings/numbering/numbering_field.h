#pragma once

#include "presentation/features/settings/numbering/document_numbering_rules.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace ui {
class TextField;
}

/// One starting-number input: the next number the backend announces above it, and beside the
/// typed number the code it gives, following the typing.
class NumberingField : public QWidget {
    Q_OBJECT
public:
    using Preview = std::function<QString(const QString &typed)>;

    /// `inputs` is what stands under the badge, `field` alone when none is given.
    NumberingField(const QString &name, ui::TextField *field, Preview preview,
        QWidget *inputs = nullptr, QWidget *parent = nullptr);

    [[nodiscard]] ui::TextField *field() const { return _field; }
    /// Shows what the backend announced; none hides the badge.
    void setNext(const std::optional<QString> &formatted);
    /// Recomputes the preview (the other input of a project code changed, say).
    void refreshPreview();

private:
    ui::TextField *_field;
    QLabel *_badge;
    Preview _preview;
};

/// A digits-only starting-number input labelled `label`, with `help` on up to two lines.
ui::TextField *startingNumberInput(const QString &name, const QString &label, const QString &help,
    const QString &hint, const QString &text);
