/*
 * Copies, prints and hashes the editor's state. Changes go through a copy that an edit function
 * alters, the text form lists all ten fields with "null" for absent ones, and the hash has to
 * agree with the defaulted equality in the header.
 */
#include "presentation/features/settings/email_look/email_settings_editor_state.h"

#include <QHashFunctions>
#include <QStringList>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

QString shownOrNull(const std::optional<QString> &value)
{
    return value ? *value : u"null"_s;
}

QString lookText(const std::optional<EmailSettings> &value)
{
    return value ? QString::fromStdString(value->toJson().dump()) : u"null"_s;
}

QString flagText(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

} // namespace

EmailSettingsEditorState EmailSettingsEditorState::copyWith(
    const std::function<void(EmailSettingsEditorState &)> &edit) const
{
    // The edit gets a copy, so a state already handed to readers does not change under them.
    EmailSettingsEditorState copy = *this;
    edit(copy);
    return copy;
}

QString EmailSettingsEditorState::toText() const
{
    QStringList variables;
    for (const auto &[name, description] : availableVariables.entries())
        variables << name + u": "_s + description;
    // One arg call with all ten texts fills the places in a single pass, so a "%1" inside a
    // preview or an error text stays as it is.
    return u"EmailSettingsEditorState(isSaving: %1, isLoadingPreview: %2, settings: %3, "
           "defaults: %4, hasCustomSettings: %5, availableVariables: {%6}, previewHtml: %7, "
           "error: %8, emailLogoUrl: %9, smtp: %10)"_s.arg(flagText(isSaving),
               flagText(isLoadingPreview), lookText(settings), lookText(defaults),
               flagText(hasCustomSettings), variables.join(u", "_s), shownOrNull(previewHtml),
               shownOrNull(error), shownOrNull(emailLogoUrl), smtp ? smtp->toText() : u"null"_s);
}

// The look, the defaults and the server count by presence alone, and an absent text hashes like an
// empty one; such states share a hash and operator== tells them apart.
std::size_t qHash(const EmailSettingsEditorState &state, std::size_t seed)
{
    // Only what equal states share whatever the order of their variables.
    return qHashMulti(seed, state.isSaving, state.isLoadingPreview, state.settings.has_value(),
        state.defaults.has_value(), state.hasCustomSettings,
        state.availableVariables.entries().size(), state.previewHtml.value_or(QString()),
        state.error.value_or(QString()), state.emailLogoUrl.value_or(QString()),
        state.smtp.has_value());
}
