/*
 * Declares a settings page whose two provider watches feed one render path, while its private
 * write methods send changes to the backend and leave the redraw to those watches.
 */
#pragma once

#include "data/models/calendar/company_activity_type.h"

#include "state/subscription.h"

#include <QWidget>

#include <optional>

class FloatingPageButton;
class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's activity types: the built-in ones with their colours, and the company's own
/// with their editor.
class ActivityTypesSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit ActivityTypesSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

    void openEditor(const std::optional<CompanyActivityType> &type);

private:
    void render();
    QWidget *buildContent(const QList<CompanyActivityType> &types);
    QWidget *customTypeRow(const CompanyActivityType &type);
    QWidget *builtInRows();
    void setActive(const CompanyActivityType &type, bool active);
    void confirmDelete(const CompanyActivityType &type);
    // Takes one entry for a picked colour, or one for each built-in type on a reset.
    void saveColors(TextKeyMap<QString> colors);

    state::Scope &_scope;
    HolderArea *_body;
    // Set in the constructor before the watches, because render() uses it unchecked.
    FloatingPageButton *_add = nullptr;
    state::Subscription _types;
    state::Subscription _colors;
};
