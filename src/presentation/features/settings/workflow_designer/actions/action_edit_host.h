#pragma once

#include "data/models/calendar/company_activity_type.h"
#include "l10n/app_localizations.h"

#include <QList>

#include <QString>

#include <nlohmann/json.hpp>

namespace state {
class Container;
using Scope = Container;
} // namespace state

class QWidget;

/// What the editors inside the automatic action cards reach of their section: the working copy
/// of the stage's actions and the writes to it. A write to a type the stage does not hold is
/// dropped, adding an activity aside. `relayout` rebuilds the type's editor, for a change that
/// alters which controls it shows.
class ActionEditHost {
public:
    using Json = nlohmann::ordered_json;

    virtual ~ActionEditHost() = default;

    [[nodiscard]] virtual state::Scope &scope() const = 0;
    [[nodiscard]] virtual AppLocalizations l10n() const = 0;
    /// The widget that dialogs open over and routes are opened from.
    [[nodiscard]] virtual QWidget *anchor() const = 0;
    /// The type's first action, or an empty object while the type is off.
    [[nodiscard]] virtual Json actionOf(const QString &type) const = 0;
    virtual void setField(
        const QString &type, const std::string &key, const Json &value, bool relayout)
        = 0;
    virtual void setActivityField(
        const QString &type, int index, const std::string &key, const Json &value, bool relayout)
        = 0;
    virtual void addActivity(const QString &type) = 0;
    virtual void removeActivity(const QString &type, int index) = 0;
    /// The automatic title of an activity type key in the user's language.
    [[nodiscard]] virtual QString automaticTitle(const QString &activityType) const = 0;
    [[nodiscard]] virtual bool isAutomaticTitle(const QString &title) const = 0;
    /// The company's active activity types, for the activity type fields.
    [[nodiscard]] virtual QList<CompanyActivityType> companyActivityTypes() const = 0;
    /// Opens the notification preview of the type, filled with sample data.
    virtual void showPreview(const QString &type) = 0;
};
