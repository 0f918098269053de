#pragma once

#include <QString>

class AppLocalizations;
struct ActionResult;

/// What became of one automatic action of a stage move, in the user's language: written from
/// the result's code and its values; the stand-in's own words for a code this program does not
/// know.
QString actionResultText(const ActionResult &result, const AppLocalizations &l10n);
