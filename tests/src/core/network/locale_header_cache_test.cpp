/*
 * Checks where the locale header takes its language from: a locale set on the cache goes before
 * the saved preference, and the underscore form becomes the hyphen form.
 */
#include "core/network/locale_header_cache.h"

#include "../providers/scratch_container.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct LocaleCase {
    const char *name;
    std::optional<QString> set;
    std::optional<QString> saved;
    std::optional<QString> expected;
};

class LocaleHeader : public testing::TestWithParam<LocaleCase> {
protected:
    providertest::ScratchPreferences preferences;
    LocaleHeaderCache cache { preferences.source() };
};

TEST_P(LocaleHeader, GivesTheHeaderFormOfTheLanguage)
{
    // Saved before the cache is first asked, so the answer does not depend on when the cache reads
    // the store.
    if (GetParam().saved)
        preferences.store().setString(u"app_locale"_s, *GetParam().saved);
    if (GetParam().set)
        cache.setLocale(*GetParam().set);
    EXPECT_EQ(cache.getLocale(), GetParam().expected);
}

// In "setWins" both sources are filled and "pt_BR" comes out as "pt-BR", not "es-ES". An empty
// saved text gives no header value, just like a missing one.
INSTANTIATE_TEST_SUITE_P(Sources, LocaleHeader,
    testing::Values(LocaleCase { "setWins", u"pt_BR"_s, u"es_ES"_s, u"pt-BR"_s },
        LocaleCase { "savedPreference", std::nullopt, u"es_ES"_s, u"es-ES"_s },
        LocaleCase { "emptyPreference", std::nullopt, u""_s, std::nullopt },
        LocaleCase { "nothing", std::nullopt, std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
