#pragma once

#include <QString>

class AppLocalizations;
struct TargetField;

/// A target field's name in the user's language: the catalogue's text for the fields the
/// backend is known to offer, keyed by the field's key, and the backend's own label for any
/// other field.
QString csvTargetFieldLabel(const TargetField &field, const AppLocalizations &l10n);
