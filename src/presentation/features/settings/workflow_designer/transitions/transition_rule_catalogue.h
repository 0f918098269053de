#pragma once

#include "data/models/calendar/company_activity_type.h"

#include <QList>
#include <QString>

class AppLocalizations;

/// One business event a rule can follow, as the automatic transitions list it.
struct TransitionRuleDef {
    QString event;
    QString label;
    QString description;
    // Empty: any stage.
    QString defaultFrom;
    QString defaultTo;
    QString icon;
};

struct TransitionRuleGroup {
    QString title;
    QList<TransitionRuleDef> rules;
};

/// The rules of the company's activity types (a "scheduled" and a "completed" one per type, in
/// the types' order), then the built-in ones.
QList<TransitionRuleDef> transitionRuleCatalogue(
    const QList<CompanyActivityType> &activeTypes, const AppLocalizations &l10n);

/// The catalogue in its groups, each rule where its event belongs; a group left empty is left
/// out. For an event defined twice the later definition stands.
QList<TransitionRuleGroup> transitionRuleGroups(
    const QList<TransitionRuleDef> &catalogue, const AppLocalizations &l10n);

/// The groups with only the rules whose label or description holds `search` (case aside).
QList<TransitionRuleGroup> matchingTransitionRules(
    const QList<TransitionRuleGroup> &groups, const QString &search);

/// How many cards a row of the rules holds in `width` pixels.
int transitionRuleColumns(int width);

/// The words and icon of an automatic action type under a rule's target.
QString autoActionTypeLabel(const QString &type, const AppLocalizations &l10n);
QString autoActionTypeIcon(const QString &type);
