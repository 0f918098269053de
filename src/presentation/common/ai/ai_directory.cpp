/*
 * Tests the recognised ISO code, not the raw text, so only a known country other than US returns
 * false.
 */
#include "presentation/common/ai/ai_directory.h"

#include "presentation/common/phone/phone_countries.h"

using namespace Qt::StringLiterals;

bool AiDirectory::chatgptAvailable(const std::optional<QString> &country)
{
    const std::optional<QString> code = isoCountryCode(country);
    return !code || *code == u"US"_s;
}
