#pragma once

#include "data/models/projects/project_type.h"
#include "l10n/app_localizations.h"

#include "state/subscription.h"

#include <QList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class HolderArea;
class QLabel;
class QVBoxLayout;
class InfoBanner;
class ProjectTypeChip;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Checkbox;
class FlowLayout;
class IconButton;
class TextField;
} // namespace ui

/// The card in which a project is tagged with the company's types (any number, in the order
/// picked) or given a one-time type name; the company's own types are created, edited,
/// deleted and put in order from it.
class ProjectTypesField : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QList<ProjectType> initialSelection;
        std::optional<QString> initialOneTimeName;
        std::function<void(const QList<ProjectType> &)> onChanged;
        std::function<void(const std::optional<QString> &)> onOneTimeNameChanged;
    };

    ProjectTypesField(
        state::Scope &scope, const AppLocalizations &l10n, Args args, QWidget *parent = nullptr);

    void setErrorText(const QString &text);
    [[nodiscard]] const QList<ProjectType> &selection() const { return _selected; }
    /// Picks or drops a type, as a tap on its chip does.
    void toggle(const ProjectType &type);

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();
    void renderChips(const QList<ProjectType> &types);
    void renderSummary();
    ProjectTypeChip *chipFor(const ProjectType &type);
    void showChipMenu(const ProjectType &type, const QPoint &at);
    void reportOneTimeName();
    void setOneTime(bool on);
    QCoro::Task<> addCustomType();
    QCoro::Task<> editType(ProjectType type);
    QCoro::Task<> deleteType(ProjectType type);
    QCoro::Task<> reorder();

    state::Scope &_scope;
    AppLocalizations _l10n;
    Args _args;
    QList<ProjectType> _selected;
    /// The types the chips show, in their order.
    QList<ProjectType> _chipTypes;
    bool _oneTime = false;
    bool _busy = false;
    state::Subscription _types;

    ui::IconButton *_reorder;
    HolderArea *_typesArea;
    /// The chips the area shows, while it shows them.
    QWidget *_chips = nullptr;
    ui::FlowLayout *_chipLayout = nullptr;
    ui::TextField *_input;
    ui::IconButton *_add;
    ui::Checkbox *_oneTimeBox;
    QLabel *_error;
    QLabel *_summary;
};
