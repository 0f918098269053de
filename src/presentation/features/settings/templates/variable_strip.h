#pragma once

#include "data/models/messaging/template_variables.h"

#include "state/async_value.h"

#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

class QVBoxLayout;

/// A tab of the variable strip: its label, in the primary colour, bold and underlined when
/// selected.
class VariableTab : public QAbstractButton {
    Q_OBJECT
public:
    VariableTab(const QString &label, bool selected, QWidget *parent = nullptr);

    [[nodiscard]] bool isSelected() const { return _selected; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool _selected;
};

/// The strip above a document template's editor: a tab per group of variables (a label and the
/// start of their names), and the chips of the selected group's variables, which insert their
/// variable. Shows a loader while the variables load, and nothing when they failed or are none.
class VariableStrip : public QWidget {
    Q_OBJECT
public:
    /// Label and name start of each tab, in order.
    using Groups = QList<std::pair<QString, QString>>;

    VariableStrip(
        Groups groups, std::function<void(const QString &)> onInsert, QWidget *parent = nullptr);

    void setVariables(const state::AsyncValue<TemplateVariableList> &variables);
    [[nodiscard]] int selectedTab() const { return _selected; }

private:
    void render();
    QWidget *buildStrip(const TemplateVariableList &variables);

    Groups _groups;
    std::function<void(const QString &)> _onInsert;
    state::AsyncValue<TemplateVariableList> _variables;
    int _selected = 0;
    QVBoxLayout *_column;
    QWidget *_shown = nullptr;
};
