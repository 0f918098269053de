#pragma once

#include "ui/dialog.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace ui {
class Button;
class TextField;
} // namespace ui

/// Asks for one more web origin that may embed the visualizer. An origin that is not
/// `http(s)://host[:port]`, or is listed already, keeps the dialog open with the reason under
/// the field.
class EmbedOriginDialog : public ui::Dialog {
    Q_OBJECT
public:
    EmbedOriginDialog(QStringList listed, QWidget *parent);

    /// The origin added, trimmed; none when cancelled or answered blank.
    [[nodiscard]] std::optional<QString> origin() const { return _origin; }
    [[nodiscard]] ui::TextField *field() const { return _field; }
    [[nodiscard]] ui::Button *addButton() const { return _add; }

    /// Opens the dialog and waits for its answer.
    static std::optional<QString> ask(QWidget *context, const QStringList &listed);

private:
    void add();

    QStringList _listed;
    ui::TextField *_field;
    ui::Button *_add;
    std::optional<QString> _origin;
};
