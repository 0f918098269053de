/*
 * Loads Qt's own translations for a locale and checks the text of a standard button, then counts
 * the language change events a widget receives. Translations apply to the whole application, so
 * the fixture goes back to English after each test.
 */
#include "l10n/framework_localizations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Counts the retranslations Qt asks of every widget when the translations change.
class LanguageWatcher : public QWidget {
public:
    int languageChanges = 0;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++languageChanges;
        // The base class still has to see the event to do its own handling.
        QWidget::changeEvent(event);
    }
};

// Looks the text up as Qt does for its own buttons; with no translation loaded, translate returns
// the source text "Save".
QString qtSave()
{
    return QCoreApplication::translate("QPlatformTheme", "Save");
}

class FrameworkLocalizations : public testing::Test {
protected:
    void TearDown() override { loadFrameworkLocalizations(QLocale(u"en_US"_s)); }
};

TEST_F(FrameworkLocalizations, ChooseQtsTextsByLanguage)
{
    // The language decides, not the country: es_DE is Spanish. English comes after Spanish so that
    // the earlier texts must be gone again.
    const std::initializer_list<std::pair<const char *, QString>> cases {
        { "pt_BR", u"Salvar"_s },
        { "pt_PT", u"Salvar"_s },
        { "pt", u"Salvar"_s },
        { "es_ES", u"Guardar"_s },
        { "es_DE", u"Guardar"_s },
        { "en_US", u"Save"_s },
        { "fr_FR", u"Save"_s },
    };
    for (const auto &[locale, save] : cases) {
        loadFrameworkLocalizations(QLocale(QString::fromLatin1(locale)));
        EXPECT_EQ(qtSave(), save) << locale;
    }
}

TEST_F(FrameworkLocalizations, LoadANewLanguageOnce)
{
    // Starting from English makes the Spanish load below a real change, whatever was loaded
    // before.
    loadFrameworkLocalizations(QLocale(u"en_US"_s));
    LanguageWatcher watcher;
    loadFrameworkLocalizations(QLocale(u"es_ES"_s));
    // Widgets get the language change as a posted event, so it has to be delivered before the
    // count is read.
    QCoreApplication::sendPostedEvents();
    // One switch may send more than one event, so the count is kept for comparison, not expected
    // to be 1.
    const int afterSwitch = watcher.languageChanges;
    EXPECT_GT(afterSwitch, 0);
    loadFrameworkLocalizations(QLocale(u"es_ES"_s));
    // Another country with the same language needs no new texts, so it must not make the widgets
    // retranslate.
    loadFrameworkLocalizations(QLocale(u"es_MX"_s));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(watcher.languageChanges, afterSwitch) << "the Spanish texts were already there";
}

} // namespace
