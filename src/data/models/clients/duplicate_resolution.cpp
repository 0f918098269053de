/*
 * Translates the backend's match reasons into an enum and judges whether a detection result counts
 * as a likely duplicate. Backend names and display names are separate sets, so the output of
 * `duplicateMatchTypeText` can't be fed back into `duplicateMatchTypeFromWire`.
 */
#include "data/models/clients/duplicate_resolution.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The limit itself does not count: 0.7 is not likely, 0.71 is.
constexpr double kLikelyDuplicate = 0.7;

const std::array<std::pair<DuplicateMatchType, const char *>, 5> kMatchTypes { {
    { DuplicateMatchType::exactEmail, "exactEmail" },
    { DuplicateMatchType::exactPhone, "exactPhone" },
    { DuplicateMatchType::fuzzyName, "fuzzyName" },
    { DuplicateMatchType::fuzzyNameAndCompany, "fuzzyNameAndCompany" },
    { DuplicateMatchType::none, "none" },
} };

} // namespace

// The comparison is exact and case-sensitive; an unknown reason becomes `none` instead of failing.
DuplicateMatchType duplicateMatchTypeFromWire(const QString &value)
{
    if (value == u"exact_email")
        return DuplicateMatchType::exactEmail;
    if (value == u"exact_phone")
        return DuplicateMatchType::exactPhone;
    if (value == u"fuzzy_name")
        return DuplicateMatchType::fuzzyName;
    if (value == u"fuzzy_name_and_company")
        return DuplicateMatchType::fuzzyNameAndCompany;
    return DuplicateMatchType::none;
}

QString duplicateMatchTypeText(DuplicateMatchType type)
{
    for (const auto &[value, name] : kMatchTypes)
        if (value == type)
            return u"DuplicateMatchType."_s + QLatin1StringView(name);
    // Reached only for a value without an entry in `kMatchTypes`, such as a new enumerator not yet
    // added there.
    return u"DuplicateMatchType.none"_s;
}

bool DuplicateDetectionResult::isLikelyDuplicate() const
{
    // High confidence without a client is not enough, as there would be nothing to link to.
    return existingClient && confidence > kLikelyDuplicate;
}

QString DuplicateDetectionResult::toText() const
{
    return u"DuplicateDetectionResult(deviceContact: %1, existingClient: %2, matchType: %3, "
           "confidence: %4)"_s.arg(deviceContact.toText(),
               existingClient ? existingClient->toText() : u"null"_s,
               duplicateMatchTypeText(matchType), QString::number(confidence));
}
