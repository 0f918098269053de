#pragma once

#include "ui/dialog.h"

#include <QString>

#include <optional>

class AppLocalizations;
namespace ui {
class TextField;
}

/// The limit a typed text asks for: a whole number above 0, blanks around it ignored.
std::optional<int> projectsPerStageFrom(const QString &text);

/// Asks for a number of cards per column of the pipeline preview. Apply, or Enter in the field,
/// closes it only for a whole number above 0, which `limitChosen` gives.
class ProjectsPerStageDialog : public ui::Dialog {
    Q_OBJECT
public:
    ProjectsPerStageDialog(int current, const AppLocalizations &l10n, QWidget *parent);

    [[nodiscard]] ui::TextField *field() const { return _field; }

signals:
    void limitChosen(int limit);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void apply();

    ui::TextField *_field;
};
