#pragma once

#include "data/models/messaging/template_variables.h"

#include "state/async_value.h"

#include <QString>
#include <QWidget>

#include <functional>

class AppLocalizations;
class QVBoxLayout;

namespace triggervariables {

/// The groups the variables are offered in, by the start of their names: company ("company_",
/// "current_"), client ("client_"), project ("project_", "quote_") and event (all others).
inline constexpr int kGroupCount = 4;

/// The variables of `variables` that belong to the group of `index`, in their order; an index
/// past the project group stands for the event group.
[[nodiscard]] TemplateVariableList filterGroup(const TemplateVariableList &variables, int index);

/// The group shown: the one last chosen when it has variables, else the first that has.
/// Nothing when no group has.
[[nodiscard]] std::optional<int> shownGroup(const TemplateVariableList &variables, int chosen);

} // namespace triggervariables

/// The variables of the template's trigger event in their groups, for the user to insert: a
/// press on a variable hands its bare name to `onInsert`. Shows nothing for an event without
/// variables; the host gives it the trigger events' variables as they load.
class TriggerVariablesPanel : public QWidget {
    Q_OBJECT
public:
    struct Args {
        /// The line under the title, in the page's language.
        QString (*hint)(const AppLocalizations &) = nullptr;
        std::function<void(const QString &)> onInsert;
        /// Inside a scrolling form; otherwise the panel scrolls on its own.
        bool inForm = false;
    };

    explicit TriggerVariablesPanel(Args args, QWidget *parent = nullptr);

    void setVariables(const state::AsyncValue<TriggerEventVariables> &variables);
    void setTriggerEvent(const QString &triggerEvent);

    /// The group last chosen; a later event that has variables in it shows it again.
    [[nodiscard]] int selectedGroup() const { return _selectedGroup; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    /// Keeps the panel's own scrolling area no taller than the card at the panel's width, so
    /// that what stands below it in a pane takes the rest.
    void fitScrollToCard();
    QWidget *buildCard(const TemplateVariableList &variables, int shown);

    Args _args;
    state::AsyncValue<TriggerEventVariables> _variables;
    QString _triggerEvent;
    int _selectedGroup = 0;
    QVBoxLayout *_column;
    QWidget *_shown = nullptr;
    // Out of a form: the scrolling area and what it scrolls.
    QWidget *_scroll = nullptr;
    QWidget *_scrolled = nullptr;
};
