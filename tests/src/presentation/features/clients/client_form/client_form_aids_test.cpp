/*
 * Checks the helpers that fill in a client form: the picture found from the email address, the
 * address found from a Brazilian postal code, the map preview and the import of a QuickBooks
 * customer. Plain functions are tested first, without a window. The fixtures then run the form
 * against the backend for clients and accounts, while outside services are redirected to a
 * scripted server that records its requests. Overrides and scripted replies are set before the
 * form can ask for them. Time moves by the test clock where the picture lookup waits for a pause
 * in typing.
 */
#include "core/services/cep_lookup_service_provider.h"
#include "core/utils/gravatar_utils.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"
#include "data/models/accounting/quickbooks_connection.h"
#include "presentation/common/clients/client_avatar_button.h"
#include "presentation/common/media/entity_avatar_picker_sheet.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/features/clients/client_form/client_email_picture.h"
#include "presentation/features/clients/client_form/client_form_screen.h"
#include "presentation/features/clients/client_form/client_location_preview.h"
#include "presentation/features/clients/client_form/client_postal_lookup.h"
#include "presentation/features/clients/client_form/email_picture_service_provider.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "support/windows_shown.h"

#include "ui/text_field.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace clientformaidstest {

using authtest::Json;

struct BrazilCase {
    const char *name;
    QString addressCountry;
    // An empty optional means that the company's country is not known, so the locale decides.
    std::optional<QString> companyCountry;
    QString locale;
    bool inBrazil;
};

class ClientAddressInBrazil : public testing::TestWithParam<BrazilCase> { };

TEST_P(ClientAddressInBrazil, FollowsTheAddressThenTheCompanyThenTheLocale)
{
    const BrazilCase &c = GetParam();
    EXPECT_EQ(clientAddressInBrazil(c.addressCountry, c.companyCountry, c.locale), c.inBrazil);
}

// The first source that says something wins. A United States address beats a Brazilian company and
// locale, the blank address " " falls through to the company's BR, and a company in the United
// States beats pt-BR. The locale counts only when both countries are missing, and "pt-br" shows
// that its case does not matter.
INSTANTIATE_TEST_SUITE_P(Rules, ClientAddressInBrazil,
    testing::Values(BrazilCase { "addressInBrazil", u"Brasil"_s, u"US"_s, u"en-US"_s, true },
        BrazilCase {
            "addressInUsOfABrazilianCompany", u"United States"_s, u"Brazil"_s, u"pt-BR"_s, false },
        BrazilCase { "companyInBrazil", u" "_s, u"BR"_s, u"en-US"_s, true },
        BrazilCase { "companyInUsBrazilianUser", {}, u"United States"_s, u"pt-BR"_s, false },
        BrazilCase { "noCountryBrazilianLocale", {}, std::nullopt, u"pt-br"_s, true },
        BrazilCase { "noCountryAmericanLocale", {}, std::nullopt, u"en-US"_s, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ClientCepLookup, OnlyEightDigitsOfABrazilianAddress)
{
    // The hyphen is not counted: 01310-100 has the eight digits needed. The same code is refused
    // once the address is not Brazilian, so both conditions have to hold.
    EXPECT_TRUE(clientLooksUpCep(u"01310-100"_s, true));
    EXPECT_FALSE(clientLooksUpCep(u"01310-100"_s, false));
    EXPECT_FALSE(clientLooksUpCep(u"78704"_s, true)) << "five digits are no CEP";
    EXPECT_FALSE(clientLooksUpCep(u"78704"_s, false));
}

TEST(ClientLocationPreviewText, WritesSixDecimals)
{
    // Short values are padded and long ones cut to six decimals: -23.5 becomes -23.500000 and
    // -46.6333333 becomes -46.633333.
    EXPECT_EQ(
        ClientLocationPreview::coordinatesText(-23.5, -46.6333333), u"-23.500000, -46.633333"_s);
}

/// The client form against the stand-in, with the avatar and postal services on the scripted
/// server.
class ClientFormAids : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        // The picture service answers with image data, so its client takes raw bytes rather than
        // JSON.
        auto outside = std::make_shared<http::Client>(http::BaseOptions {
            .baseUrl = server.url().toString(), .responseType = http::ResponseType::Bytes });
        container.overrideWithValue(emailPictureServiceProvider, outside);
        auto postal = std::make_shared<http::Client>(
            http::BaseOptions { .baseUrl = server.url().toString() });
        // One scripted client fills both service slots, so whichever of them the lookup uses, the
        // request is recorded by the same server.
        container.overrideWithValue(cepLookupServiceProvider,
            std::make_shared<CepLookupService>(postal, postal, container.read(appClockProvider)));
    }

    // Searches anew on each call, so it follows a window that was replaced, and gives null while
    // no form is shown.
    ClientFormScreen *form() const { return window->findChild<ClientFormScreen *>(); }

    // Clicks into the field for focus and then inserts the keys into what is there. It does not
    // replace text, so a test that wants a fresh value clears the field first.
    void type(const char *field, const QString &text)
    {
        QLineEdit *edit = find<ui::TextField>(field)->lineEdit();
        ASSERT_NE(edit, nullptr) << field;
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, text);
    }

    // The path carries the MD5 digest of the address as lowercase hex. The address is hashed
    // exactly as given, so callers have to pass it already trimmed and in lower case to match the
    // service's usual form.
    static QString avatarPath(const QString &email)
    {
        return u"/avatar/"_s
            + QString::fromLatin1(
                QCryptographicHash::hash(email.toUtf8(), QCryptographicHash::Md5).toHex());
    }

    // Picture probes are the HEAD requests, so this counts them over the whole test and leaves out
    // other traffic to the scripted server.
    qsizetype heads() const
    {
        return std::count_if(server.requests().begin(), server.requests().end(),
            [](const testsupport::RecordedRequest &r) { return r.method == "HEAD"; });
    }
};

TEST_F(ClientFormAids, AnAddressWithAPictureSetsItOnceTypingPauses)
{
    // The reply is scripted for the digest of the full address only; a probe for a partly typed
    // one would not match it.
    server.script("HEAD", avatarPath(u"ana@oak.io"_s),
        testsupport::ScriptedReply::bytes(200, {}, "image/png"));
    open(u"/clients/create"_s);
    type("clientEmail", u"ana"_s);
    EXPECT_FALSE(form()->emailPicture()->isWaiting()) << "no @ yet";
    type("clientEmail", u"@oak.io"_s);
    ASSERT_TRUE(form()->emailPicture()->isWaiting());
    // The wait runs on the test clock, so this jump ends it without real time passing.
    clock->moveAhead(900);
    auto *avatar = find<ClientAvatarButton>("clientAvatar");
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return avatar->avatarUrl() == gravatarUrl(u"ana@oak.io"_s); }));
    EXPECT_EQ(heads(), 1) << "one probe after the last keystroke";
    // With d=404 Gravatar answers 404 for an address without a picture instead of sending a
    // default image, which is what lets a probe tell the two apart.
    EXPECT_EQ(server.requests().last().query.queryItemValue(u"d"_s), u"404"_s);
    EXPECT_EQ(form()->formValues().avatarUrl, gravatarUrl(u"ana@oak.io"_s));
}

TEST_F(ClientFormAids, APictureRemovedByHandIsNeverReplacedByTheAddress)
{
    server.script("HEAD", avatarPath(u"ana@oak.io"_s),
        testsupport::ScriptedReply::bytes(200, {}, "image/png"));
    open(u"/clients/create"_s);
    type("clientEmail", u"ana@oak.io"_s);
    clock->moveAhead(900);
    auto *avatar = find<ClientAvatarButton>("clientAvatar");
    // The picture has to arrive first, or there would be nothing to remove by hand.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !avatar->avatarUrl().isEmpty(); }));

    QTest::mouseClick(avatar, Qt::LeftButton);
    EntityAvatarPickerSheet *sheet = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // The sheet may open in a window other than the form's, so all top-level widgets are
        // searched. The assignment inside the condition keeps the match for the click below.
        for (QWidget *top : QApplication::topLevelWidgets())
            if ((sheet = top->findChild<EntityAvatarPickerSheet *>()))
                return sheet->removeButton() && sheet->removeButton()->isVisible();
        return false;
    }));
    QTest::mouseClick(sheet->removeButton(), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return avatar->avatarUrl().isEmpty(); }));
    EXPECT_TRUE(form()->formValues().avatarChanged);

    // One more key makes a new address that would normally start a wait. None starts, because the
    // user's own choice about the picture now stands.
    type("clientEmail", u"x"_s);
    EXPECT_FALSE(form()->emailPicture()->isWaiting());
}

TEST_F(ClientFormAids, AnEightDigitCodeFillsOnlyTheEmptyAddressFields)
{
    // The reply names a city as well, so the test can tell a field that was filled from one that
    // was left alone.
    server.script("GET", u"/ws/01310100/json"_s,
        testsupport::ScriptedReply::json(200,
            { { "cep", "01310-100" }, { "logradouro", "Avenida Paulista" },
                { "bairro", "Bela Vista" }, { "localidade", "São Paulo" }, { "uf", "SP" } }));
    open(u"/clients/create"_s, QLocale(QLocale::English), QSize(1100, 900));
    // The country goes in before the code, since a code is looked up only for a Brazilian address.
    type("clientCountry", u"Brazil"_s);
    type("clientCity", u"Santos"_s);
    type("clientZip", u"01310-100"_s);
    // The state was left empty, so its filling shows that the reply has been applied and the other
    // fields can be checked.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return find<ui::TextField>("clientState")->text() == u"SP"_s; }));
    EXPECT_EQ(find<ui::TextField>("clientCity")->text(), u"Santos"_s) << "a typed city stays";
    // Street and district from the reply are joined with a comma into the one address field.
    EXPECT_EQ(form()->formValues().address, u"Avenida Paulista, Bela Vista"_s);
}

// An address outside Brazil is never sent to the postal service, whatever its digits: only the
// Brazilian code typed last reaches it.
TEST_F(ClientFormAids, OnlyABrazilianAddressIsLookedUp)
{
    // This reply has no city, which the last check of the test relies on.
    server.script("GET", u"/ws/01310100/json"_s,
        testsupport::ScriptedReply::json(200, { { "cep", "01310-100" }, { "uf", "SP" } }));
    open(u"/clients/create"_s, QLocale(QLocale::English), QSize(1100, 900));
    type("clientZip", u"78704"_s);
    type("clientCountry", u"United States"_s);
    find<ui::TextField>("clientZip")->lineEdit()->clear();
    // Eight digits, so the length alone would allow a lookup; only the country stops it.
    type("clientZip", u"78704123"_s);
    find<ui::TextField>("clientCountry")->lineEdit()->clear();
    // 78704123 is still in the code field while the country becomes Brazil, and the list of
    // requests below shows that this sends no lookup either.
    type("clientCountry", u"Brazil"_s);
    find<ui::TextField>("clientZip")->lineEdit()->clear();
    type("clientZip", u"01310-100"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return find<ui::TextField>("clientState")->text() == u"SP"_s; }));
    // Backend paths are left out, and comparing the whole remaining list proves both that the
    // right code was sent and that nothing else was.
    QStringList postal;
    for (const testsupport::RecordedRequest &request : server.requests())
        if (!request.path.startsWith(u"/api/"_s))
            postal.append(request.path);
    EXPECT_EQ(postal, QStringList { u"/ws/01310100/json"_s });
    EXPECT_TRUE(find<ui::TextField>("clientCity")->text().isEmpty());
}

TEST_F(ClientFormAids, ClosingTheMapForgetsThePlaceButKeepsTheAddress)
{
    const Json created = testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/clients"_s,
                Json { { "name", "Blue Oak" }, { "address", "Rua A 1" }, { "latitude", -23.5 },
                    { "longitude", -46.25 }, { "formatted_address", "Rua A 1, SP" } }))
                             .data["data"];
    const QString id = QString::fromStdString(created["id"].dump()).remove(u'"');
    open(u"/clients/edit/"_s + id);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *coordinates = window->findChild<QLabel *>(u"clientLocationCoordinates"_s);
        return coordinates && coordinates->isVisible();
    }));
    // Shows the stored numbers with six decimals: -46.25 is written as -46.250000.
    EXPECT_EQ(window->findChild<QLabel *>(u"clientLocationCoordinates"_s)->text(),
        u"-23.500000, -46.250000"_s);
    QTest::mouseClick(find<QAbstractButton>("clientLocationClear"), Qt::LeftButton);
    // The preview may be deleted or just hidden, and either counts as closed.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *preview = window->findChild<ClientLocationPreview *>();
        return !preview || !preview->isVisible();
    }));
    const ClientFormValues values = form()->formValues();
    // All three parts of the place have to go together; one left behind would still describe the
    // old spot, while the address text belongs to the user and stays.
    EXPECT_FALSE(values.latitude || values.longitude || values.formattedAddress);
    EXPECT_EQ(values.address, u"Rua A 1"_s);
}

TEST_F(ClientFormAids, TheFormWithItsPictureAndMapReadsInBothThemesAndEachLanguage)
{
    const Json created
        = testsupport::awaitTask(container.read(apiClientProvider)
                                     ->post(u"/clients"_s,
                                         Json { { "name", "Blue Oak" }, { "address", "Rua A 1" },
                                             { "latitude", -23.5 }, { "longitude", -46.25 } }))
              .data["data"];
    const QString id = QString::fromStdString(created["id"].dump()).remove(u'"');
    for (const char *language : { "en", "pt_BR", "es" }) {
        // Drops the window of the round before, so each language gets a form built from scratch.
        delete window;
        open(u"/clients/edit/"_s + id, QLocale(QString::fromLatin1(language)), QSize(1280, 900));
        ASSERT_TRUE(testsupport::waitUntil([&] {
            auto *preview = window->findChild<ClientLocationPreview *>();
            return preview && preview->isVisible();
        }));
        // A picture taken during an animation would differ from run to run.
        ASSERT_TRUE(testsupport::finishAnimations(*window));
        render(u"client-form-"_s + QString::fromLatin1(language));
    }
}

/// The same form for a company connected to QuickBooks, whose customers the scripted server
/// lists.
class ClientFormQuickBooksImport : public ClientFormAids {
protected:
    void SetUp() override
    {
        ClientFormAids::SetUp();
        // The connection is answered here without a request. A default-made value is enough for
        // the form to count the company as connected and offer the import.
        container.overrideWith(quickBooksConnectionProvider,
            [](state::Ref &) -> QCoro::Task<std::optional<QuickBooksConnection>> {
                co_return QuickBooksConnection {};
            });
        // The datasource gets its own client with the scripted server as base, while clients are
        // still created on the backend.
        container.overrideWithValue(quickBooksDatasourceProvider,
            std::make_shared<QuickBooksDatasource>(std::make_shared<http::Client>(
                http::BaseOptions { .baseUrl = server.url(u"/api/v1"_s).toString() })));
        // The two customers cover both outcomes. 58 carries a linked client and must be refused.
        // 61 is free but has no name and an empty phone, so it shows what happens to fields that
        // the customer leaves blank.
        const Json customers = Json::array({
            { { "id", 58 }, { "name", "Ana Ribeiro" }, { "linkedClientId", "9" },
                { "clientName", "Ana R." } },
            { { "id", 61 }, { "company", "Cedar Homes" }, { "email", "cedar@homes.io" },
                { "phone", "" }, { "city", "Porto" }, { "notes", "Prefers mornings" } },
        });
        // The list sits two levels deep, under "data" within "data", and the scripted reply keeps
        // that shape.
        server.script("GET", u"/api/v1/quickbooks/browse/customers"_s,
            testsupport::ScriptedReply::json(
                200, { { "success", true }, { "data", { { "data", customers } } } }));
        server.script("POST", u"/api/v1/quickbooks/mappings/customers"_s,
            testsupport::ScriptedReply::json(
                200, { { "success", true }, { "data", Json::object() } }));
    }

    // Opens the import dialog and clicks the row whose object name ends in the given id. The rows
    // load asynchronously and in a window of the dialog's own, hence the wait over all top-level
    // widgets.
    void pickCustomer(const QString &id)
    {
        QTest::mouseClick(find<QAbstractButton>("clientImportQuickBooks"), Qt::LeftButton);
        QWidget *row = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if ((row = top->findChild<QWidget *>(u"linkQuickBooksRow_"_s + id)))
                    return row->isVisible();
            return false;
        }));
        QTest::mouseClick(row, Qt::LeftButton);
    }
};

TEST_F(ClientFormQuickBooksImport, ALinkedCustomerIsRefusedAndAFreeOneFillsTheFormAndIsLinkedOnSave)
{
    open(u"/clients/create"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *button = window->findChild<QAbstractButton *>(u"clientImportQuickBooks"_s);
        return button && button->isVisible();
    }));
    type("clientName", u"Typed name"_s);

    // Has to exist before the dialog opens, since it can report only windows shown during its
    // lifetime.
    const testsupport::WindowsShown windows;
    ASSERT_NO_FATAL_FAILURE(pickCustomer(u"58"_s));
    // The dialog's loader and list show in the dialog, never before as windows of their own.
    EXPECT_EQ(windows.names(), QStringList());
    // Nothing else has reached the scripted server so far, so its first request is the dialog's
    // opening list.
    const testsupport::RecordedRequest &browse = server.requests().first();
    EXPECT_EQ(browse.query.queryItemValue(u"limit"_s), u"20"_s);
    EXPECT_FALSE(browse.query.hasQueryItem(u"search"_s)) << "opening lists the first customers";
    ASSERT_TRUE(testsupport::waitUntil([&] { return notice().contains(u"Ana R."_s); }));
    EXPECT_EQ(notice(), u"This QuickBooks customer is already linked to client \"Ana R.\""_s);
    // The refusal must leave no customer behind, or the save would link one that belongs to
    // another client.
    EXPECT_FALSE(form()->quickBooksCustomerId());

    ASSERT_NO_FATAL_FAILURE(pickCustomer(u"61"_s));
    // The customer's id is the sign that the import has been taken over, so the form's values are
    // read only after it.
    ASSERT_TRUE(testsupport::waitUntil([&] { return form()->quickBooksCustomerId() == u"61"_s; }));
    const ClientFormValues values = form()->formValues();
    EXPECT_EQ(values.name, u"Typed name"_s) << "a customer without a name keeps the typed one";
    EXPECT_EQ(values.email, u"cedar@homes.io"_s);
    EXPECT_EQ(values.city, u"Porto"_s);
    EXPECT_EQ(values.notes, u"Prefers mornings"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        auto *banner = window->findChild<QWidget *>(u"clientImportedBanner"_s);
        return banner && banner->isVisible();
    }));

    // More than one button may carry this name, so a visible one is picked.
    QAbstractButton *save = nullptr;
    for (auto *button : window->findChildren<QAbstractButton *>(u"saveButton"_s))
        if (button->isVisible())
            save = button;
    ASSERT_NE(save, nullptr);
    QTest::mouseClick(save, Qt::LeftButton);
    // The link needs the new client's id, so it is sent after the client has been created and its
    // arrival proves that both steps ran.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return requestsFor(u"/quickbooks/mappings/customers"_s) == 1; }));
    const Json mapping = server.requests().last().json();
    EXPECT_EQ(mapping["quickbooks_customer_id"], "61");
    // The id comes from the backend's reply and is not known beforehand, so the test asks only
    // that there is one.
    EXPECT_FALSE(mapping["client_id"].is_null());
}

TEST_F(ClientFormQuickBooksImport, ARefusedLinkIsToldAndTheClientStaysCreated)
{
    // A link made before takes the scripted success; the next one is refused.
    testsupport::awaitTask(
        container.read(quickBooksDatasourceProvider)->createCustomerMapping(u"1"_s, u"2"_s));
    server.script("POST", u"/api/v1/quickbooks/mappings/customers"_s,
        testsupport::ScriptedReply::json(
            422, { { "success", false }, { "message", "The customer is linked already." } }));
    open(u"/clients/create"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *button = window->findChild<QAbstractButton *>(u"clientImportQuickBooks"_s);
        return button && button->isVisible();
    }));
    ASSERT_NO_FATAL_FAILURE(pickCustomer(u"61"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] { return form()->quickBooksCustomerId() == u"61"_s; }));
    type("clientName", u"Cedar Homes"_s);
    QAbstractButton *save = nullptr;
    for (auto *button : window->findChildren<QAbstractButton *>(u"saveButton"_s))
        if (button->isVisible())
            save = button;
    ASSERT_NE(save, nullptr);
    QTest::mouseClick(save, Qt::LeftButton);

    // The server's own message is shown word for word, so the user learns why the link failed.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !notice().isEmpty(); }));
    EXPECT_EQ(notice(), u"The customer is linked already."_s);
    // The client is kept and the page goes on to ask what comes next.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        // The question after creation may sit in a window of its own, so all top-level widgets are
        // searched for its visible button.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *next = top->findChild<QWidget *>(u"afterCreateDetail"_s);
                next && next->isVisible())
                return true;
        return false;
    }));
}

TEST_F(ClientFormQuickBooksImport, ForgettingTheCustomerKeepsTheFieldsButLinksNothing)
{
    open(u"/clients/create"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *button = window->findChild<QAbstractButton *>(u"clientImportQuickBooks"_s);
        return button && button->isVisible();
    }));
    ASSERT_NO_FATAL_FAILURE(pickCustomer(u"61"_s));
    QAbstractButton *forget = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        forget = window->findChild<QAbstractButton *>(u"clientImportForget"_s);
        return forget && forget->isVisible();
    }));
    QTest::mouseClick(forget, Qt::LeftButton);
    EXPECT_FALSE(form()->quickBooksCustomerId());
    // Only the tie to the customer is dropped; what the import wrote into the fields now counts as
    // the user's own input.
    EXPECT_EQ(form()->formValues().email, u"cedar@homes.io"_s);
    // With no customer held, the import is offered again, so another one can be picked.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *button = window->findChild<QAbstractButton *>(u"clientImportQuickBooks"_s);
        return button && button->isVisible();
    }));
}

TEST_F(ClientFormQuickBooksImport, EditingAClientOffersNoImport)
{
    const Json created = testsupport::awaitTask(
        container.read(apiClientProvider)->post(u"/clients"_s, Json { { "name", "Blue Oak" } }))
                             .data["data"];
    open(u"/clients/edit/"_s + QString::fromStdString(created["id"].dump()).remove(u'"'));
    // Waits for the connection as well as the form. Otherwise the button might be missing only
    // because the connection had not loaded yet, and the check would prove nothing.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return form() && form()->isEditing()
            && container.read(quickBooksConnectionProvider).hasValue();
    }));
    // Gives updates queued by the loaded connection a chance to run before the button is looked
    // for.
    QCoreApplication::processEvents();
    // The search finds hidden widgets too, so null means that the button was not built at all.
    EXPECT_EQ(window->findChild<QAbstractButton *>(u"clientImportQuickBooks"_s), nullptr);
}

} // namespace clientformaidstest
