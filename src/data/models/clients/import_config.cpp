/*
 * Renders the options of a contact import as one line of text. ImportConfig::toText sets the
 * strategy's name and the text of its field mapping into its own template, and both records spell
 * their flags through configFlagText.
 */
#include "data/models/clients/import_config.h"

using namespace Qt::StringLiterals;

namespace {

QString configFlagText(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

} // namespace

QString duplicateStrategyName(DuplicateStrategy strategy)
{
    switch (strategy) {
    case DuplicateStrategy::skip:
        return u"skip"_s;
    case DuplicateStrategy::merge:
        return u"merge"_s;
    case DuplicateStrategy::createNew:
        return u"createNew"_s;
    }
    // Reached only by a value outside the three enumerators, such as one cast from an integer.
    return u"skip"_s;
}

QString FieldMapping::toText() const
{
    return u"FieldMapping(importCompany: %1, importAddress: %2, importNotes: %3, "
           "importAllPhones: %4, importAllEmails: %5, importAvatar: %6)"_s.arg(
               configFlagText(importCompany), configFlagText(importAddress),
               configFlagText(importNotes), configFlagText(importAllPhones),
               configFlagText(importAllEmails), configFlagText(importAvatar));
}

QString ImportConfig::toText() const
{
    // One arg call with several texts fills the markers in a single pass, so an id that itself
    // contains %2 stays as it is. Ids 4 and 7 print as [4, 7], no ids as [].
    return u"ImportConfig(selectedContactIds: [%1], duplicateStrategy: DuplicateStrategy.%2, "
           "enableBidirectionalSync: %3, fieldMapping: %4, defaultClientType: %5)"_s.arg(
               selectedContactIds.join(u", "_s), duplicateStrategyName(duplicateStrategy),
               configFlagText(enableBidirectionalSync), fieldMapping.toText(),
               defaultClientType.value_or(u"null"_s));
}
