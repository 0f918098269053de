/*
 * Builds the request tables for clients and what surrounds them: accounts, addresses, contacts,
 * imports and lead sources. A row ties a method and path to the permission it needs and to a
 * handler, which takes the session or its company from the call, reads ids from the path and hands
 * the work to a service the Api object holds. Some rows only check a request and answer false,
 * which leaves it to a later row, often one that passes it to the stored collections. The order of
 * the rows is therefore part of the behaviour. A second, small table serves calls that need no
 * sign-in.
 */
#include "backend/server/api.h"

#include "backend/clients/clients_bodies.h"
#include "backend/company/company_bodies.h"
#include "backend/files/files_bodies.h"
#include "backend/files/owned_file_rows.h"
#include "backend/projects/projects_bodies.h"
#include "backend/quotes/quotes_bodies.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

// The handlers reach the services through a captured `this`, so the table must not be used once
// the Api object is gone. The named lambdas below capture nothing of this function by reference,
// which lets their copies in the rows outlive the call. A new one has to take its settings by
// value too.
std::vector<Route<SignedInCall>> Api::clientRoutes()
{
    using Row = Route<SignedInCall>;
    // One set of file actions serves two kinds of owner further down: clients, under `documents`
    // and `document-folders`, and accounts, under `files` and `folders`. Both ask for the same two
    // client permissions.
    const OwnedFileActions owned(_ownerFiles);
    // Shared by POST /projects and POST /quotes. What checkNewRecord returns is not looked at, so
    // a refusal has to leave as an exception. Coming back normally means the record may be made,
    // and false then leaves the request to the next row that matches.
    const auto checkClientLock = [this](const SignedInCall &call, const PathMatch &) {
        _clientLocks.checkNewRecord(call.session, call.request);
        return false;
    };
    // An order made by hand is numbered and counted as every order is.
    const auto orderByHand = [this](const SignedInCall &call, const PathMatch &) {
        // The lock comes first, so that an order refused for its client never reaches
        // createByHand. Unlike checkClientLock, this handler goes on to answer the request itself,
        // and no later row sees it.
        _clientLocks.checkNewRecord(call.session, call.request);
        return _orders.createByHand(call.session, parseObjectBody(call.request.body));
    };
    // PUT and PATCH on /account-types/:id share this handler, and both rows make `name` and
    // `is_active` optional. A PUT that carries only `is_active` therefore has an accepted shape,
    // just as a PATCH does.
    const auto changeAccountType = [this](const SignedInCall &call, std::int64_t type) {
        return _accountTypes.change(
            requireCompany(call.session), type, parseObjectBody(call.request.body));
    };
    // Every method on an address's paths needs it to be an address of the company.
    const auto checkAddress = [this](const SignedInCall &call, const PathMatch &path) {
        // The id goes in as the text of the path, not yet parsed, so an id that is no number is
        // for requireAddress to deal with as well.
        _clientAddresses.requireAddress(requireCompany(call.session), path.parameter(u"id"_s));
        // False means the check was passed, not that it failed. PUT /addresses/7, for one, meets
        // the checking row first and comes through here to the row that calls changeAddress.
        // Answering true would end the request with nothing changed.
        return false;
    };
    const auto changeAddress = [this](const SignedInCall &call, const PathMatch &path) {
        // The service gets the whole request and not just its body, so it can still tell a PUT
        // from a PATCH, which both come through this handler.
        return _clientAddresses.change(requireCompany(call.session), requireId(path), call.request);
    };
    // Makes the handler for one of two paths: true gives the one for /clients/:id/files, false the
    // one for /clients/:id/storage. The flag is copied into the inner lambda, because the
    // parameter is gone by the time a request arrives.
    const auto clientFileSummary = [this](bool files) {
        return [this, files](const SignedInCall &call, const PathMatch &path) {
            // A session may have no company. The `&&` then stops before the dereference below,
            // nothing is sent and the handler answers false, where requireCompany in the other
            // handlers would insist on one.
            return call.session.companyId
                && reply(call.respond,
                    _ownerFiles.clientSummary(
                        *call.session.companyId, path.parameter(u"id"_s), files));
        };
    };
    // A client's create or update, checked, stored, and its form's address kept as its first
    // address record.
    const auto writeClient = [this](const SignedInCall &call, const PathMatch &path) {
        // The check has to run before the store, since it compares the e-mail with those of the
        // clients already there. PUT and PATCH have the client's id in their path, which lets the
        // check leave that client out, so that saving it with its own address unchanged is no
        // clash. POST /clients has no id in its path, and there is no client to leave out.
        _clientRecords.checkWrite(
            call.session, parseObjectBody(call.request.body), parseId(path.parameter(u"id"_s)));
        // The collection does the storing, from the same request it would get through a plain
        // stored-records row. What follows only adds to its answer.
        Response response = _resources.handle(call.session, call.request, call.request.segments);
        const std::int64_t company = requireCompany(call.session);
        // Only a create can ask for an account of its own, and only one that was stored: a POST
        // answered with 201 goes in, one answered with 422 does not. The client that
        // withNewAccount answers replaces the stored one in the response, so the caller sees the
        // link to the new account at once.
        if (call.request.method == "POST" && response.status < 300)
            response.body["data"] = _clientRecords.withNewAccount(
                company, parseObjectBody(call.request.body), response.body["data"]);
        // PUT and PATCH reach this step as well as POST. After a create it has to come behind
        // withNewAccount, so that it works from the client as it stands with its account.
        _clientAddresses.keepFormAddress(company, response.body["data"]);
        return response;
    };
    // The account is stored first, because the client made from it goes inside it and needs the
    // stored account, not just the form. An answer of 300 or above skips that step.
    const auto writeAccount = [this](const SignedInCall &call, const PathMatch &) {
        Response response = _resources.handle(call.session, call.request, call.request.segments);
        if (response.status < 300)
            _clientRecords.addTwinClient(requireCompany(call.session),
                parseObjectBody(call.request.body), response.body["data"]);
        // The answer is still the account alone. addTwinClient hands nothing back, so the client
        // it may have made shows only in the `clients` entry of the row's list of changed
        // collections.
        return response;
    };
    // Makes the handler for one control, told apart by `word`, the last part of its path. The word
    // must match one that ClientRecords::control knows, so a new control needs both a row here and
    // a case there.
    const auto controlClient = [this](const QString &word) {
        return [this, word](const SignedInCall &call, std::int64_t client) {
            // Called for its check alone, and the record it returns is dropped. It looks in the
            // collection of the session's own company, so control is not reached with the id of
            // another company's client.
            requireRecord(_records, scopeOf(requireCompany(call.session), "clients"), client);
            return _clientRecords.control(call.session, client, word, call.request);
        };
    };
    // The tables are joined in order: the rows with work of their own, the file rows, then the
    // rows that go straight to the collections. GET /clients and DELETE /accounts/:id stand in the
    // first table and again in the last, where the request lands once the first handler has passed
    // it on. With the last table in front, the tag filter and the check for remaining clients
    // would be skipped.
    return joinedTables(
        std::vector<Row> {
            answer("POST", u"/clients/:id/generate-magic-link"_s, need("crm.edit_clients"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // This path and send-magic-link-email below share one action. The last
                    // argument is the only difference between them: false here, true for the path
                    // that sends the e-mail.
                    return _secrets.magicLink(call.session, requireId(path), false);
                })
                .takes(BodyShape::none()),
            answer("POST", u"/clients/:id/send-magic-link-email"_s, need("crm.edit_clients"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return _secrets.magicLink(call.session, requireId(path), true);
                })
                .takes(BodyShape::none()),
            answerById({}, u"/clients/:id/addresses"_s,
                need("crm.view_clients").toWrite("crm.edit_clients"),
                [this](const SignedInCall &call, std::int64_t client) {
                    // No address is named in this path, so nullopt goes in and the call is about
                    // the client's addresses as a whole: GET lists them and POST adds one. The
                    // next row calls the same method with the address from its path.
                    return _settings.address(call.session, client, call.request, std::nullopt);
                })
                .takes(clientAddressBody())
                .serving({ "GET", "POST" }),
            Row { {}, u"/clients/:id/addresses/:address"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // An id that does not parse leaves this empty, and the `&&` below then answers
                    // false without calling the service, so the request passes on unanswered.
                    const std::optional<std::int64_t> client = parseId(path.parameter(u"id"_s));
                    return client
                        && reply(call.respond,
                            _settings.address(
                                call.session, *client, call.request, path.parameter(u"address"_s)));
                } }
                .takes(clientAddressBody())
                .serving({ "GET", "PUT", "PATCH", "DELETE" }),
            answer("POST", u"/clients/:id/contacts/:contact/set-primary"_s,
                need("crm.edit_clients"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // Both ids are read into locals first, which fixes the order: if both are bad,
                    // the client's is the one reported. As arguments of a single call their order
                    // would be unspecified. They also have the same type, so swapping them below
                    // would still compile.
                    const std::int64_t client = requireId(path);
                    const std::int64_t contact = requireId(path, u"contact"_s);
                    return _crmSupport.setPrimaryContact(
                        requireCompany(call.session), client, contact);
                })
                .takes(BodyShape::none()),
            answer("GET", u"/clients/:id/contacts"_s, need("crm.view_clients"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    const std::int64_t client = requireId(path);
                    return _crmSupport.clientContacts(
                        requireCompany(call.session), client, call.request);
                }),
            Row { "POST", u"/projects"_s, need("projects.create"), checkClientLock }.takes(
                projectBody().orForm()),
            Row { "POST", u"/quotes"_s, need("crm.create_quotes"), checkClientLock }.takes(
                quoteBody()),
            answer("POST", u"/orders"_s, need("orders.create"), orderByHand).takes(orderBody()),
            needCompany(u"/import-batches/*"_s),
            answer("GET", u"/import-batches"_s, need("imports.csv"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return _importHistory.list(requireCompany(call.session), call.request);
                }),
            // What the undo would do, for the user to see before asking for it.
            answerById("GET", u"/import-batches/:id/revert"_s, need("imports.csv"),
                [this](const SignedInCall &call, std::int64_t batch) {
                    return _importHistory.undoPreview(requireCompany(call.session), batch);
                }),
            answerById("POST", u"/import-batches/:id/revert"_s, need("imports.csv"),
                [this](const SignedInCall &call, std::int64_t batch) {
                    // Undoing an import reaches beyond the batch itself, as the row's list of
                    // changed collections shows: clients, projects and quotes as well. If revert
                    // comes to touch another collection, that list has to grow with it.
                    return _importHistory.revert(call.session, batch);
                })
                .takes(BodyShape::none())
                .changing({ "import-batches", "clients", "projects", "quotes" }),
            // The history's entries are written by the imports alone.
            refuseOtherMethods(u"/import-batches/*"_s),
            needCompany(u"/contact-import/*"_s),
            answer("POST", u"/contact-import/check-duplicates"_s, need("crm.create_clients"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // This only looks for duplicates ahead of an import, so unlike the import row
                    // below it names no changed collections.
                    return _contactImport.checkDuplicates(
                        requireCompany(call.session), parseObjectBody(call.request.body));
                })
                .takes(contactDuplicatesBody()),
            answer("POST", u"/contact-import"_s, need("crm.create_clients"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return _contactImport.import(call.session, parseObjectBody(call.request.body));
                })
                .takes(contactImportBody())
                .changing({ "clients", "import-batches" }),
            refuseOtherMethods(u"/contact-import/*"_s),
            needCompany(u"/clients/*"_s),
            answer("POST", u"/clients"_s, need("crm.create_clients"), writeClient)
                .takes(clientBody())
                .changing({ "clients", "accounts" }),
            answer("PUT", u"/clients/:id"_s, need("crm.edit_clients"), writeClient)
                .takes(clientBody()),
            answer("PATCH", u"/clients/:id"_s, need("crm.edit_clients"), writeClient)
                .takes(clientBody()),
            answerById("GET", u"/clients/:id"_s, need("crm.view_clients"),
                [this](const SignedInCall &call, std::int64_t client) {
                    // The client is fetched from its own company's collection before any figure is
                    // counted, so an id that is not there ends the request early.
                    const std::int64_t company = requireCompany(call.session);
                    return _clientRecords.withFigures(
                        company, requireRecord(_records, scopeOf(company, "clients"), client));
                }),
            answerById("DELETE", u"/clients/:id"_s, need("crm.delete_clients"),
                [this](const SignedInCall &call, std::int64_t client) {
                    // Only the exact text `1` detaches the projects. With `detach_projects=true`,
                    // or with no such parameter, the flag is false.
                    return _clientRecords.remove(call.session, client,
                        call.request.queryValue(u"detach_projects"_s) == u"1");
                })
                .takes(BodyShape::none()),
            { "GET", u"/clients"_s, need("crm.view_clients"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // listByTags answers nothing for a list without a tag filter. replyOrPass then
                    // lets the request through to the stored-records row for GET /clients in the
                    // last table.
                    return replyOrPass(call.respond,
                        _clientRecords.listByTags(requireCompany(call.session), call.request));
                } },
            // Exporting the client list is an action the stand-in lacks.
            unknownAction(u"/clients/export"_s),
            answer("GET", u"/clients/filter-options"_s, need("crm.view_clients"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // The request is not handed over, so the options are those of the whole
                    // company, whatever filters the list has on at the time.
                    return _clientRecords.filterOptions(requireCompany(call.session));
                }),
            answerById("POST", u"/clients/:id/po-required"_s, need("crm.edit_clients"),
                controlClient(u"po-required"_s))
                .takes(BodyShape { optional("po_required", FieldShape::boolean()) }),
            answerById("POST", u"/clients/:id/credit-limit"_s, need("crm.edit_clients"),
                controlClient(u"credit-limit"_s))
                .takes(BodyShape { optional("credit_limit", FieldShape::money()),
                    optional("notes", FieldShape::text(2000).orNull()) }),
            answerById("DELETE", u"/clients/:id/credit-limit"_s, need("crm.edit_clients"),
                controlClient(u"credit-limit"_s))
                .takes(BodyShape::none()),
            answerById(
                "POST", u"/clients/:id/lock"_s, need("crm.edit_clients"), controlClient(u"lock"_s))
                .takes(BodyShape { optional("reason", FieldShape::text(2000).orNull()) }),
            answerById("POST", u"/clients/:id/unlock"_s, need("crm.edit_clients"),
                controlClient(u"unlock"_s))
                .takes(BodyShape::none()),
            answerById("POST", u"/clients/:id/deactivate"_s, need("crm.edit_clients"),
                controlClient(u"deactivate"_s))
                .takes(BodyShape { optional("reason", FieldShape::text(2000).orNull()) }),
            answerById("POST", u"/clients/:id/reactivate"_s, need("crm.edit_clients"),
                controlClient(u"reactivate"_s))
                .takes(BodyShape::none()),
            answerById("POST", u"/clients/:id/portal-access"_s, need("crm.edit_clients"),
                controlClient(u"portal-access"_s))
                .takes(BodyShape { optional("enabled", FieldShape::boolean()) }),
            needCompany(u"/accounts/*"_s),
            answerById("GET", u"/accounts/:id/contacts"_s, need("crm.view_clients"),
                [this](const SignedInCall &call, std::int64_t account) {
                    // Only GET on this path is answered here. A POST to the same path adds a
                    // contact through the stored-records row in the last table.
                    return _clientRecords.accountContacts(requireCompany(call.session), account);
                }),
            Row { "DELETE", u"/accounts/:id"_s, need("crm.delete_clients"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // An id that does not parse is not checked here, and the request goes on to
                    // the collection's own row with the id as it is.
                    if (const std::optional<std::int64_t> account
                        = parseId(path.parameter(u"id"_s)))
                        _clientRecords.refuseAccountWithClients(
                            requireCompany(call.session), *account);
                    // Reaching this point means no client stood in the way. The deletion itself is
                    // done by the DELETE row in the last table, so answering here would leave the
                    // account in place.
                    return false;
                } }
                .takes(BodyShape::none()),
            answer("GET", u"/accounts/grouping-suggestions"_s, need("crm.view_clients"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return _clientRecords.groupingSuggestions(requireCompany(call.session));
                }),
            answer("POST", u"/accounts/group-clients"_s, need("crm.edit_clients"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return _clientRecords.groupClients(
                        requireCompany(call.session), parseObjectBody(call.request.body));
                })
                .takes(clientGroupingBody())
                .changing({ "accounts", "clients" }),
            needCompany(u"/account-types/*"_s),
            answer("GET", u"/account-types"_s, need("crm.view_clients"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return _accountTypes.list(requireCompany(call.session));
                }),
            answer("POST", u"/account-types"_s, need("crm.create_clients"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return _accountTypes.create(
                        requireCompany(call.session), parseObjectBody(call.request.body));
                })
                .takes(BodyShape { required(
                    "name", FieldShape::text(100).filled().naming("a name no other type has")) }),
            storedRecords(_resources, "GET", u"/account-types/:id"_s, need("crm.view_clients")),
            answerById("PUT", u"/account-types/:id"_s, need("crm.edit_clients"), changeAccountType)
                .takes(BodyShape { optional("name", FieldShape::text(100)),
                    optional("is_active", FieldShape::boolean()) }),
            answerById(
                "PATCH", u"/account-types/:id"_s, need("crm.edit_clients"), changeAccountType)
                .takes(BodyShape { optional("name", FieldShape::text(100)),
                    optional("is_active", FieldShape::boolean()) }),
            needCompany(u"/addresses"_s),
            storedRecords(_resources, "GET", u"/addresses"_s, need("crm.view_clients")),
            storedRecords(_resources, "GET", u"/addresses/:id"_s, need("crm.view_clients")),
            answer("POST", u"/addresses"_s, need("crm.create_clients"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // This path names no client, unlike /clients/:id/addresses, so the service can
                    // learn the owner only from the body.
                    return _clientAddresses.add(
                        requireCompany(call.session), parseObjectBody(call.request.body));
                })
                .takes(clientAddressBody()),
            checks(u"/addresses/:id"_s, checkAddress),
            answer("DELETE", u"/addresses/:id"_s, need("crm.edit_clients"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // The row that runs checkAddress stands above this one, so the address has
                    // already been found to be the company's own. Moved above it, this row would
                    // lose that check.
                    return _clientAddresses.remove(call.session, requireId(path));
                })
                .takes(BodyShape::none()),
            answer("PUT", u"/addresses/:id"_s, need("crm.edit_clients"), changeAddress)
                .takes(clientAddressBody()),
            answer("PATCH", u"/addresses/:id"_s, need("crm.edit_clients"), changeAddress)
                .takes(clientAddressBody()),
            checks(u"/addresses/:id/:action"_s, checkAddress),
            answer("POST", u"/addresses/:id/set-primary"_s, need("crm.edit_clients"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // The two actions share setFlag and differ only in the field they name,
                    // `is_primary` or `is_billing`. The check for /addresses/:id does not cover
                    // these longer paths, which is why /addresses/:id/:action has a checking row
                    // of its own above.
                    return _clientAddresses.setFlag(
                        requireCompany(call.session), requireId(path), "is_primary");
                })
                .takes(BodyShape::none()),
            answer("POST", u"/addresses/:id/set-billing"_s, need("crm.edit_clients"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return _clientAddresses.setFlag(
                        requireCompany(call.session), requireId(path), "is_billing");
                })
                .takes(BodyShape::none()),
            { "GET", u"/lead-sources"_s, need("crm.view_clients"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return reply(call.respond, _leadSources.list(call.session));
                } },
            Row { "POST", u"/lead-sources"_s, need("crm.create_clients"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // The body for a create must have a `name`. The PUT row below takes the same
                    // body without that demand, so a change may leave the name out.
                    return reply(call.respond, _leadSources.create(call.session, call.request));
                } }
                .takes(leadSourceBody().requiring({ "name" })),
            Row { "PUT", u"/lead-sources/:id"_s, need("crm.edit_clients"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return reply(call.respond,
                        _leadSources.change(call.session, path.parameter(u"id"_s), call.request));
                } }
                .takes(leadSourceBody()),
            Row { "DELETE", u"/lead-sources/:id"_s, need("crm.delete_clients"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return reply(
                        call.respond, _leadSources.remove(call.session, path.parameter(u"id"_s)));
                } }
                .takes(BodyShape::none()),
            Row { "POST", u"/lead-sources/:id/regenerate-token"_s, need("crm.edit_clients"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return reply(call.respond,
                        _leadSources.regenerateToken(call.session, path.parameter(u"id"_s)));
                } }
                .takes(BodyShape::none()),
            { "GET", u"/lead-sources/:id/last-payload"_s, need("crm.view_clients"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return reply(call.respond,
                        _leadSources.lastPayload(call.session, path.parameter(u"id"_s)));
                } },
            unknownAction(u"/lead-sources/*"_s),
            // A client's files and storage, summed over its projects.
            { "GET", u"/clients/:id/files"_s, need("crm.view_clients"), clientFileSummary(true) },
            { "GET", u"/clients/:id/storage"_s, need("crm.view_clients"),
                clientFileSummary(false) },
        },
        ownedFileRows(owned,
            { u"/clients/:id"_s, u"documents"_s, u"document-folders"_s, "crm.view_clients",
                "crm.edit_clients" }),
        ownedFileRows(owned,
            { u"/accounts/:id"_s, u"files"_s, u"folders"_s, "crm.view_clients",
                "crm.edit_clients" }),
        std::vector<Row> {
            storedRecords(_resources, "GET", u"/clients"_s, need("crm.view_clients")),
            storedRecords(_resources, "GET", u"/clients/:id"_s, need("crm.view_clients")),
            storedRecords(_resources, "DELETE", u"/clients/:id"_s, need("crm.delete_clients"))
                .takes(BodyShape::none()),
            storedRecords(_resources, "POST", u"/clients/:id/contacts"_s, need("crm.edit_clients"))
                .takes(contactBody()),
            storedRecords(
                _resources, "GET", u"/clients/:id/contacts/:contact"_s, need("crm.view_clients")),
            storedRecords(
                _resources, "PUT", u"/clients/:id/contacts/:contact"_s, need("crm.edit_clients"))
                .takes(contactBody()),
            storedRecords(
                _resources, "PATCH", u"/clients/:id/contacts/:contact"_s, need("crm.edit_clients"))
                .takes(contactBody()),
            storedRecords(
                _resources, "DELETE", u"/clients/:id/contacts/:contact"_s, need("crm.edit_clients"))
                .takes(BodyShape::none()),
            storedRecords(_resources, "GET", u"/accounts"_s, need("crm.view_clients")),
            answer("POST", u"/accounts"_s, need("crm.create_clients"), writeAccount)
                .takes(accountBody())
                .changing({ "accounts", "clients" }),
            storedRecords(_resources, "GET", u"/accounts/:id"_s, need("crm.view_clients")),
            storedRecords(_resources, "DELETE", u"/accounts/:id"_s, need("crm.delete_clients"))
                .takes(BodyShape::none()),
            storedRecords(_resources, "PUT", u"/accounts/:id"_s, need("crm.edit_clients"))
                .takes(accountBody()),
            storedRecords(_resources, "PATCH", u"/accounts/:id"_s, need("crm.edit_clients"))
                .takes(accountBody()),
            storedRecords(_resources, "POST", u"/accounts/:id/contacts"_s, need("crm.edit_clients"))
                .takes(contactBody()),
            storedRecords(
                _resources, "GET", u"/accounts/:id/contacts/:contact"_s, need("crm.view_clients")),
            storedRecords(
                _resources, "PUT", u"/accounts/:id/contacts/:contact"_s, need("crm.edit_clients"))
                .takes(contactBody()),
            storedRecords(
                _resources, "PATCH", u"/accounts/:id/contacts/:contact"_s, need("crm.edit_clients"))
                .takes(contactBody()),
            storedRecords(_resources, "DELETE", u"/accounts/:id/contacts/:contact"_s,
                need("crm.edit_clients"))
                .takes(BodyShape::none()),
            storedRecords(_resources, "DELETE", u"/account-types/:id"_s, anyMember())
                .takes(BodyShape::none()),
        });
}

// Rows for callers without a session, who have no company to check and no permission to ask for. A
// handler here can go only by what the path and the request carry.
std::vector<Route<OpenCall>> Api::clientOpenRoutes()
{
    using Row = Route<OpenCall>;
    return {
        Row { {}, u"/lead-sources/hook/:token"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &path) {
                // The token in the path stands in for a sign-in, and the service has to find the
                // lead source, and through it the company, from that alone. The body is taken as a
                // form, and only POST is served.
                return reply(
                    call.respond, _leadSources.receive(path.parameter(u"token"_s), call.request));
            } }
            .takes(BodyShape::form())
            .serving({ "POST" }),
    };
}

} // namespace backend
