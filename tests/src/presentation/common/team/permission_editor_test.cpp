/*
 * Puts a permission editor into a shown window, works its switches and search box by object name,
 * and checks both permissions() and what is visible. Each catalogue is parsed from JSON, and the
 * names looked up end in a permission's key, as in permissionSwitch_crm.edit_quotes, or in a
 * group's index, as in permissionGroupSwitch_0. The fixture holds the window, its layout and the
 * language, and editor() adds a filled editor to them. Where a click opens the offer of further
 * permissions, the answer has to be registered before that click.
 */
#include "presentation/common/team/permission_editor.h"

#include "l10n/localization_scope.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/search_field.h"

#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"
#include "support/when_shown.h"
#include "support/wider_than_window.h"
#include "ui/theme_controller.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The stand-in's shape of catalogue: editing quotes needs seeing quotes; deleting the company
// is the owner's alone.
PermissionCatalog catalogue()
{
    // In "dependencies" the key is the permission that is needed and the list holds those that
    // need it: crm.edit_quotes stands under crm.view_quotes, so switching on editing offers
    // viewing, not the reverse.
    return PermissionCatalog::fromJson(nlohmann::ordered_json::parse(R"({
        "dependencies": {"crm.view_quotes": ["crm.edit_quotes"]},
        "locked_permissions": ["company.delete"],
        "groups": [
            {"key": "crm", "label": "CRM", "permissions": [
                {"key": "crm.view_quotes", "label": "View quotes"},
                {"key": "crm.edit_quotes", "label": "Edit quotes"}]},
            {"key": "company", "label": "Company", "permissions": [
                {"key": "company.delete", "label": "Delete company", "is_locked": true}]}],
        "built_in_roles": [], "custom_roles": []})"));
}

class PermissionEditorTest : public testing::Test {
protected:
    // Adds an editor on each call; the window owns it, so a test that wants a fresh one in the
    // same window deletes the previous one first.
    PermissionEditor *editor(PermissionEditorMode mode = {})
    {
        auto *shown = new PermissionEditor(mode, &window);
        window.layout()->addWidget(shown);
        shown->setCatalog(catalogue());
        // The two quote permissions are not in this map, and a missing key counts as not granted.
        shown->setPermissions({ { u"company.delete"_s, false } });
        window.resize(700, 600);
        window.show();
        return shown;
    }

    // Gives null where a row has no switch, as for an owner-only permission. A row hidden by the
    // search can still be found, so tests check visibility separately.
    QAbstractButton *toggle(const QString &key)
    {
        return window.findChild<QAbstractButton *>(u"permissionSwitch_"_s + key);
    }

    // Only registers the answer; the button is clicked once the dialog shows. It therefore has to
    // come before the click on the switch that brings up the offer.
    void answerOffer(bool enable)
    {
        testsupport::whenShown<ConfirmationDialogView>([enable](ConfirmationDialogView *dialog) {
            QTest::mouseClick(dialog->findChild<QAbstractButton *>(
                                  enable ? u"confirmationConfirm"_s : u"confirmationCancel"_s),
                Qt::LeftButton);
        });
    }

    // The order of these members matters: the layout and the language scope take the window's
    // address while they are constructed, and the scope is destroyed before the window it refers
    // to.
    QWidget window;
    QVBoxLayout *layout = new QVBoxLayout(&window);
    LocalizationScope language { &window, QLocale(QLocale::English) };
};

TEST_F(PermissionEditorTest, SwitchingOnOffersWhatItNeedsAndDecliningLeavesAWarning)
{
    PermissionEditor *shown = editor();
    answerOffer(false);
    QTest::mouseClick(toggle(u"crm.edit_quotes"_s), Qt::LeftButton);
    // Declining does not undo the switch: editing stays granted, viewing stays off, and the label
    // under the row is what remains of the offer.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return window.findChild<QLabel *>(u"permissionWarning_crm.edit_quotes"_s); }));
    EXPECT_TRUE(shown->permissions().isGranted(u"crm.edit_quotes"_s));
    EXPECT_FALSE(shown->permissions().isGranted(u"crm.view_quotes"_s));

    // An offer comes when a permission is switched on, so it has to be off again before the second
    // answer can be tried.
    QTest::mouseClick(toggle(u"crm.edit_quotes"_s), Qt::LeftButton); // off: nothing offered
    answerOffer(true);
    QTest::mouseClick(toggle(u"crm.edit_quotes"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [shown] { return shown->permissions().isGranted(u"crm.view_quotes"_s); }));
    // With the needed permission granted, the warning is removed from the tree and not just
    // hidden.
    EXPECT_EQ(window.findChild<QLabel *>(u"permissionWarning_crm.edit_quotes"_s), nullptr);
}

struct FlaggedCase {
    const char *name;
    const char *language;
    const char *ownerOnly;
    const char *restriction;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class FlaggedPermissions : public PermissionEditorTest,
                           public testing::WithParamInterface<FlaggedCase> { };

// An owner-only permission has a lock and says "Owner only" where the others have their switch;
// the permission that narrows what a member sees warns so under its label: in the user's
// language, both themes and both widths (build/ui-renders/permission-editor-flags-*.png).
TEST_P(FlaggedPermissions, SayWhatTheyAreInTheUsersLanguage)
{
    const FlaggedCase &c = GetParam();
    // Set before the editor is made, so that its texts are in this language from the start.
    language.setLocale(QLocale(QString::fromLatin1(c.language)));
    for (const bool dark : { false, true }) {
        ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
        PermissionEditor *shown = editor();
        // Replaces the catalogue that editor() has just set, since that one has no permission that
        // narrows what a member sees.
        shown->setCatalog(PermissionCatalog::fromJson(nlohmann::ordered_json::parse(R"({
            "dependencies": {}, "locked_permissions": ["company.delete"],
            "groups": [
                {"key": "company", "label": "Company", "permissions": [
                    {"key": "company.delete", "label": "Delete company", "is_locked": true}]},
                {"key": "visibility", "label": "Visibility", "permissions": [
                    {"key": "visibility.assigned_only", "label": "See only assigned items"}]}],
            "built_in_roles": [], "custom_roles": []})")));
        // The same editor is resized from wide to narrow, so its layout has to follow a change of
        // width and not just the width it was built at.
        for (const int width : { 1280, 500 }) {
            window.resize(width, 600);
            testsupport::settleWindow(window);
            // An owner-only row has no switch at all, not a disabled one; the lock and the words
            // take its place.
            EXPECT_EQ(toggle(u"company.delete"_s), nullptr);
            EXPECT_TRUE(window.findChild<QLabel *>(u"permissionLock_company.delete"_s)
                            ->isVisibleTo(&window));
            for (const auto &[name, words] :
                { std::pair { u"permissionOwnerOnly_company.delete"_s, c.ownerOnly },
                    std::pair {
                        u"permissionRestriction_visibility.assigned_only"_s, c.restriction } }) {
                const auto *shownWords = window.findChild<QLabel *>(name);
                ASSERT_NE(shownWords, nullptr) << name.toStdString();
                EXPECT_TRUE(shownWords->isVisibleTo(&window)) << name.toStdString();
                EXPECT_EQ(shownWords->text(), QString::fromUtf8(words));
            }
            // Width, language and theme are all in the name, as in
            // permission-editor-flags-500-es-dark, so the twelve pictures do not overwrite one
            // another.
            const QString picture = u"permission-editor-flags-%1-%2-%3"_s.arg(width)
                                        .arg(QString::fromLatin1(c.language))
                                        .arg(dark ? u"dark"_s : u"light"_s);
            EXPECT_TRUE(window.grab().toImage().save(
                testsupport::renderFolder() + u'/' + picture + u".png"_s));
            // Both helpers return the offending widgets, so an empty list is a pass; the picture's
            // name tells which combination failed.
            EXPECT_TRUE(testsupport::unreadableTexts(&window).isEmpty()) << picture.toStdString();
            EXPECT_TRUE(testsupport::widerThanWindow(&window).isEmpty()) << picture.toStdString();
        }
        // Otherwise the next pass would have two editors in the window, and a lookup by name could
        // find a label of the old one.
        delete shown;
    }
    // The theme is not tied to this window and would carry over into later tests, so the light one
    // is put back.
    ui::applyTheme(ui::Theme::light());
}

// The texts are compared whole, warning sign included, so a changed translation has to be changed
// here too. They are decoded as UTF-8, while the language codes are plain ASCII.
INSTANTIATE_TEST_SUITE_P(Languages, FlaggedPermissions,
    testing::Values(
        FlaggedCase { "english", "en", "Owner only",
            "⚠️ When ON, this restricts the user to items where they are assigned or "
            "a participant." },
        FlaggedCase { "portuguese", "pt-BR", "Somente o proprietário",
            "⚠️ Quando ATIVADO, restringe o usuário aos itens em que ele é responsável ou "
            "participante." },
        FlaggedCase { "spanish", "es", "Solo el propietario",
            "⚠️ Cuando está ACTIVADO, limita al usuario a los elementos en los que está "
            "asignado "
            "o es participante." }),
    [](const auto &info) { return std::string(info.param.name); });

// In this mode a switch does not show what is granted: viewing quotes reads as on while
// permissions() says it is not. The owner-only permission gets a switch as well, where an editable
// editor has a lock, and the group switch is left out.
TEST_F(PermissionEditorTest, AReadOnlyEditorShowsEverySwitchOnAndOffersNothing)
{
    PermissionEditor *shown = editor({ .readOnly = true });
    for (const QString key : { u"crm.view_quotes"_s, u"company.delete"_s }) {
        ASSERT_NE(toggle(key), nullptr) << key.toStdString();
        EXPECT_TRUE(toggle(key)->isChecked());
        EXPECT_FALSE(toggle(key)->isEnabled());
    }
    EXPECT_EQ(window.findChild<QAbstractButton *>(u"permissionGroupSwitch_0"_s), nullptr);
    EXPECT_FALSE(shown->permissions().isGranted(u"crm.view_quotes"_s));
}

} // namespace

namespace {

TEST_F(PermissionEditorTest, ALetterThatLeavesTheSameRowsKeepsTheCardsShown)
{
    editor();
    auto *search = window.findChild<SearchField *>(u"permissionSearch"_s);
    ASSERT_NE(search, nullptr);
    // Null counts as not shown, so these checks hold whether a row is hidden or taken out.
    const auto shown = [this](QWidget *widget) { return widget && widget->isVisibleTo(&window); };
    // The quotes group matches through its row labels, since its title "CRM" does not hold the
    // text; nothing in the company group matches.
    search->setText(u"quo"_s);
    QWidget *card = window.findChild<QWidget *>(u"permissionGroupCard_0"_s);
    ASSERT_TRUE(shown(card));
    EXPECT_FALSE(shown(window.findChild<QWidget *>(u"permissionGroupCard_1"_s)));
    search->setText(u"quot"_s);
    // The same pointer means the card was kept. Building it anew for a letter that changes nothing
    // would give another widget.
    EXPECT_EQ(window.findChild<QWidget *>(u"permissionGroupCard_0"_s), card);
    search->setText(u"edit"_s);
    EXPECT_FALSE(shown(toggle(u"crm.view_quotes"_s)));
    EXPECT_TRUE(shown(toggle(u"crm.edit_quotes"_s)));
    // Typed away and back, the rows and the group switch read as before.
    search->setText(QString());
    EXPECT_TRUE(shown(toggle(u"crm.view_quotes"_s)));
    EXPECT_TRUE(shown(window.findChild<QWidget *>(u"permissionGroupCard_1"_s)));
}

// A group switch tells the rows left by the search: on over the granted rows alone, off again
// when an ungranted one shows; a row switched while searching stays found.
TEST_F(PermissionEditorTest, TheGroupSwitchFollowsTheRowsTheSearchLeaves)
{
    PermissionEditor *shown = editor();
    // Replaces the permissions set by editor(): one of the two quote rows is granted, so the group
    // switch depends on which rows are in view.
    shown->setPermissions({ { u"crm.edit_quotes"_s, true }, { u"company.delete"_s, false } });
    auto *search = window.findChild<SearchField *>(u"permissionSearch"_s);
    const auto groupSwitch
        = [this] { return window.findChild<QAbstractButton *>(u"permissionGroupSwitch_0"_s); };
    ASSERT_NE(groupSwitch(), nullptr);
    EXPECT_FALSE(groupSwitch()->isChecked()) << "seeing quotes is not granted";
    search->setText(u"edit"_s);
    // With both rows in view one of two is granted and the switch is off; with "edit" one of one
    // is granted and it is on.
    EXPECT_TRUE(groupSwitch()->isChecked()) << "only the granted row is left";
    search->setText(QString());
    EXPECT_FALSE(groupSwitch()->isChecked());
    search->setText(u"edit"_s);
    // QTest clicks the middle of the switch, so the rows need their new places before the click.
    testsupport::settleLayouts();
    QTest::mouseClick(toggle(u"crm.edit_quotes"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [shown] { return !shown->permissions().isGranted(u"crm.edit_quotes"_s); }));
    // The search goes by text and not by state, so switching the permission off does not take its
    // row away.
    EXPECT_TRUE(toggle(u"crm.edit_quotes"_s)->isVisibleTo(&window)) << "still found";
    EXPECT_FALSE(toggle(u"crm.view_quotes"_s)->isVisibleTo(&window));
    // The one row in view is now off, and the group switch follows.
    EXPECT_FALSE(groupSwitch()->isChecked());
}

} // namespace

namespace {

// The stand-in's catalogue is English; in Portuguese the editor reads in Portuguese, the titles
// of its groups too, and finds a permission by a Portuguese word, not by the English one.
TEST_F(PermissionEditorTest, TheStandInsCatalogueReadsAndIsFoundInTheUsersLanguage)
{
    language.setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Made by hand because editor() would fill in the other catalogue and its permissions.
    auto *shown = new PermissionEditor({}, &window);
    window.layout()->addWidget(shown);
    // Three rows share the label "View", so the Portuguese text has to come from the key:
    // pieces.view reads "Ver peças".
    shown->setCatalog(PermissionCatalog::fromJson(nlohmann::ordered_json::parse(R"({
        "dependencies": {}, "locked_permissions": [],
        "groups": [
            {"key": "pieces", "label": "Pieces", "permissions": [
                {"key": "pieces.view", "label": "View"},
                {"key": "pieces.delete", "label": "Delete"}]},
            {"key": "suppliers", "label": "Suppliers", "permissions": [
                {"key": "suppliers.view", "label": "View"}]},
            {"key": "orders", "label": "Orders", "permissions": [
                {"key": "orders.view", "label": "View"}]}],
        "built_in_roles": [], "custom_roles": []})")));
    window.resize(900, 700);
    window.show();
    QStringList texts;
    // Takes in hidden labels too, and nothing is waited for, so the rows have to exist once
    // setCatalog and show have returned.
    for (const QLabel *label : window.findChildren<QLabel *>())
        texts.append(label->text());
    for (const QString &portuguese :
        { u"Peças"_s, u"Ver peças"_s, u"Excluir peças"_s, u"Fornecedores"_s, u"Pedidos"_s })
        EXPECT_TRUE(texts.contains(portuguese)) << portuguese.toStdString();
    // The list is searched for whole texts, so "View" fails the test as a complete label and not
    // as part of a longer one.
    for (const QString &english : { u"Pieces"_s, u"View"_s, u"Suppliers"_s, u"Orders"_s })
        EXPECT_FALSE(texts.contains(english)) << english.toStdString();

    auto *search = window.findChild<SearchField *>(u"permissionSearch"_s);
    ASSERT_NE(search, nullptr);
    const auto found = [this](const char *key) {
        // The switch is used without a null check, so rows the search leaves out have to be hidden
        // and not deleted.
        return toggle(QString::fromLatin1(key))->isVisibleTo(&window);
    };
    search->setText(u"excluir"_s);
    EXPECT_TRUE(found("pieces.delete"));
    EXPECT_FALSE(found("pieces.view"));
    EXPECT_FALSE(found("orders.view"));
    // Part of a word is enough: this finds the permission whose group reads "Fornecedores".
    search->setText(u"fornecedor"_s);
    EXPECT_TRUE(found("suppliers.view"));
    EXPECT_FALSE(found("pieces.view"));
    // This word is both the English label and part of the key, yet it finds nothing: an editor in
    // its default mode searches neither of them.
    search->setText(u"delete"_s);
    EXPECT_FALSE(found("pieces.delete"));
}

} // namespace
