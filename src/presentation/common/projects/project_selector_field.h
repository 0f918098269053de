#pragma once

#include "data/models/projects/project.h"
#include "l10n/app_localizations.h"

#include "state/container.h"
#include "state/subscription.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class SearchableDropdownField;

/// The optional field with which a form links its record to one project, searched on the
/// backend. The owner keeps the choice: a pick is reported through `onChanged`, and the owner
/// hands the new id back with `setArgs`.
class ProjectSelectorField : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::optional<QString> projectId;
        std::optional<QString> projectName;
        std::function<void(const std::optional<Project> &)> onChanged;
        std::optional<QString> label;
        std::optional<QString> helperText;
        /// Only this client's projects are searched.
        std::optional<QString> clientId;
    };

    ProjectSelectorField(
        state::Scope &scope, const AppLocalizations &l10n, Args args, QWidget *parent = nullptr);

    /// The owner's new parameters: a changed name replaces the remembered label, a changed id
    /// fetches the project's label when none is remembered.
    void setArgs(Args args);
    [[nodiscard]] SearchableDropdownField *field() const { return _field; }
    [[nodiscard]] std::optional<QString> label() const { return _label; }

private:
    void buildField();
    state::AsyncValue<QVariantList> loadItems(const QString &query);
    void resolveNameIfNeeded();
    void setLabel(const std::optional<QString> &label);
    void picked(const QVariant &item);

    state::Scope &_scope;
    AppLocalizations _l10n;
    Args _args;
    std::optional<QString> _label;
    QPointer<SearchableDropdownField> _field;
    std::optional<QString> _watchedQuery;
    state::Subscription _projects;
    std::optional<QString> _detailId;
    state::Subscription _detail;
};
