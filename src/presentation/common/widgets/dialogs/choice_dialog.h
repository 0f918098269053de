#pragma once

#include "presentation/common/widgets/dialogs/choice_option.h"

#include "ui/dialog.h"

#include <QList>

#include <optional>

/// Choices as one radio row each, the current value selected (none when it is no option);
/// choosing a row closes the dialog.
class ChoiceDialog : public ui::Dialog {
    Q_OBJECT
public:
    ChoiceDialog(const QString &title, const QList<ChoiceOption> &options, const QString &current,
        QWidget *parent);

    [[nodiscard]] std::optional<QString> chosen() const { return _chosen; }
    /// Opens the dialog and waits; none when it was dismissed.
    static std::optional<QString> choose(QWidget *context, const QString &title,
        const QList<ChoiceOption> &options, const QString &current);

private:
    std::optional<QString> _chosen;
};
