#pragma once

#include "presentation/common/projects/board_views/board_menu.h"

#include <QList>
#include <QWidget>

class AppLocalizations;
namespace ui {
class IconButton;
}

/// The rows of the pipeline preview's more menu: the two views; in board mode the stage and card
/// settings, 1 to 5 cards per column and a custom number; then refresh and the full board.
QList<BoardMenuEntry> pipelineMoreMenuEntries(
    bool listMode, int maxProjectsPerStage, const AppLocalizations &l10n);

/// The vertical-dots button of the pipeline preview; `chosen` gives the key of the row picked.
class PipelineMoreMenu : public QWidget {
    Q_OBJECT
public:
    explicit PipelineMoreMenu(QWidget *parent = nullptr);

    void setState(bool listMode, int maxProjectsPerStage);
    [[nodiscard]] ui::IconButton *button() const { return _button; }

signals:
    void chosen(const QString &key);

protected:
    void changeEvent(QEvent *event) override;

private:
    void openMenu();

    ui::IconButton *_button;
    bool _listMode = false;
    int _maxProjectsPerStage = 5;
};
