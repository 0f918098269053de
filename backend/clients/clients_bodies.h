#pragma once

namespace backend {

class BodyShape;

/// The bodies the client paths take: clients, their addresses, accounts and their files.

/// A client as its form writes it, made or changed (POST /clients, PUT /clients/{id}).
const BodyShape &clientBody();
/// An address of a client, made or changed (/addresses, /clients/{id}/addresses).
const BodyShape &clientAddressBody();
/// Clients gathered under an account, a new one or one there is (POST
/// /accounts/group-clients).
const BodyShape &clientGroupingBody();
/// An account as its form writes it, made or changed (POST /accounts, PUT /accounts/{id}).
const BodyShape &accountBody();
/// A contact of a client or an account, made or changed (/clients/{id}/contacts,
/// /accounts/{id}/contacts).
const BodyShape &contactBody();
/// The phone's contacts to compare with the company's clients (POST
/// /contact-import/check-duplicates).
const BodyShape &contactDuplicatesBody();
/// The phone's contacts to import as clients (POST /contact-import).
const BodyShape &contactImportBody();

} // namespace backend
