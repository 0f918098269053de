/*
 * Exercises how a widget finds its localization scope, how a requested locale settles on a
 * supported one, and how a change spreads. The scope tests build small widget trees and read the
 * word for save, which differs between the languages, to see which catalogue answered.
 * AppLocalizations::current() is static, so the scopes live on the stack and are gone before the
 * next test.
 */
#include "l10n/localization_scope.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"

#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Counts the locale changes Qt delivers, as a screen that rebuilds its texts would see them.
class LocaleWatcher : public QWidget {
public:
    using QWidget::QWidget;
    int localeChanges = 0;

protected:
    void changeEvent(QEvent *event) override
    {
        // Other change events, such as a new font or palette, leave the counter alone.
        if (event->type() == QEvent::LocaleChange)
            ++localeChanges;
        QWidget::changeEvent(event);
    }
};

struct ResolveCase {
    const char *name;
    QLocale wanted;
    QLocale expected;
};

class LocaleResolution : public testing::TestWithParam<ResolveCase> { };

TEST_P(LocaleResolution, SettlesOnASupportedLocale)
{
    EXPECT_EQ(LocalizationScope::resolve(GetParam().wanted), GetParam().expected);
}

// Spanish of Mexico settles on Spanish of Spain because the language is supported; French is not,
// so it gives English of the United States. The lambda names each case, and gtest needs those
// names unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Locales, LocaleResolution,
    testing::Values(ResolveCase { "exactMatch", QLocale(QLocale::Spanish, QLocale::Spain),
                        QLocale(QLocale::Spanish, QLocale::Spain) },
        ResolveCase { "portugalSettlesOnBrazil", QLocale(QLocale::Portuguese, QLocale::Portugal),
            QLocale(QLocale::Portuguese, QLocale::Brazil) },
        ResolveCase { "mexicoSettlesOnSpain", QLocale(QLocale::Spanish, QLocale::Mexico),
            QLocale(QLocale::Spanish, QLocale::Spain) },
        ResolveCase { "britainSettlesOnUnitedStates",
            QLocale(QLocale::English, QLocale::UnitedKingdom),
            QLocale(QLocale::English, QLocale::UnitedStates) },
        ResolveCase { "frenchFallsBackToEnglish", QLocale(QLocale::French, QLocale::France),
            QLocale(QLocale::English, QLocale::UnitedStates) }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LocalizationScopeTests, WidgetsInsideTheScopeReadItsCatalogue)
{
    QWidget window;
    LocalizationScope scope(&window, QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Two levels deep, so the lookup has to climb past a parent without a scope of its own.
    auto *child = new QWidget(new QWidget(&window));
    EXPECT_EQ(texts::save(AppLocalizations::of(child)), u"Salvar"_s);
    EXPECT_EQ(texts::save(*AppLocalizations::current()), u"Salvar"_s);
}

TEST(LocalizationScopeTests, AWindowOpenedOverTheMainWindowReadsTheScopeOfThePageInsideIt)
{
    // As the application runs: the root view holds the scope, inside the host's main window, and
    // dialogs are windows of their own parented to that main window.
    QMainWindow window;
    auto *root = new QWidget;
    window.setCentralWidget(root);
    LocalizationScope scope(root, QLocale(QLocale::Spanish, QLocale::Spain));
    // The dialog is a child of the window and not of root, so climbing the parents of field never
    // meets the widget that holds the scope.
    QDialog dialog(&window);
    auto *field = new QWidget(new QWidget(&dialog));
    EXPECT_EQ(texts::save(AppLocalizations::of(field)), u"Guardar"_s);
    EXPECT_EQ(texts::save(AppLocalizations::of(&dialog)), u"Guardar"_s);
    EXPECT_EQ(texts::save(AppLocalizations::of(&window)), u"Guardar"_s) << "as a dialog reads it";
    EXPECT_EQ(LocalizationScope::find(field), &scope);
}

TEST(LocalizationScopeTests, ALocaleChangeReachesEveryWidgetAndTheNextRead)
{
    QWidget window;
    LocalizationScope scope(&window, QLocale(QLocale::English, QLocale::UnitedStates));
    auto *screen = new LocaleWatcher(&window);
    int signalled = 0;
    QObject::connect(&scope, &LocalizationScope::localeChanged, [&] { ++signalled; });

    // Mexico resolves to Spain, which still differs from English, so one event and one signal
    // follow.
    scope.setLocale(QLocale(QLocale::Spanish, QLocale::Mexico));
    EXPECT_EQ(texts::save(AppLocalizations::of(screen)), u"Guardar"_s);
    EXPECT_EQ(screen->localeChanges, 1);
    EXPECT_EQ(signalled, 1);

    scope.setLocale(QLocale(QLocale::Spanish, QLocale::Spain)); // resolves to the same locale
    EXPECT_EQ(signalled, 1);
}

TEST(LocalizationScopeTests, CurrentIsEmptyBeforeTheRootViewInstallsAScope)
{
    EXPECT_FALSE(AppLocalizations::current().has_value());
    {
        // Declared before the scope, so the scope is destroyed first when the block ends.
        QWidget window;
        LocalizationScope scope(&window, QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_TRUE(AppLocalizations::current().has_value());
    }
    EXPECT_FALSE(AppLocalizations::current().has_value());
}

TEST(LocalizationScopeTests, OfOutsideEveryScopeIsAProgrammingFault)
{
    // This style runs the test binary again for the death check instead of only forking, which
    // matters once a process has several threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QWidget orphan;
    // With NDEBUG defined, the macro merely executes the statement and expects no death.
    EXPECT_DEBUG_DEATH(AppLocalizations::of(&orphan), "outside every localization scope");
}

} // namespace
