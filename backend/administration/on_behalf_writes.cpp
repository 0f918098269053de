/*
 * Keeps the list of writes that are allowed on a user's behalf and answers whether a given method
 * and route pattern is on it. The list is plain data; the first question turns it into a set of
 * text keys, and later questions only look up that set. Rows and questions pass through the same
 * normalising step, so two spellings of one route meet in one key. What is not listed gets false,
 * so a new route stays closed to an impersonation until it has a row here.
 */
#include "backend/administration/on_behalf_writes.h"

#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// A path with each parameter written alike, so that `/projects/:project` and `/projects/:id`
// are one path.
QString shapeOf(const QString &pattern)
{
    // Skipping empty parts drops the piece before the leading slash and any left by a doubled or
    // trailing one, so `/clients`, `/clients/` and `clients` share one shape. The segments keep
    // their order, number and letter case, and all three count in the comparison.
    QStringList segments = pattern.split(u'/', Qt::SkipEmptyParts);
    for (QString &segment : segments) {
        // Both ways of marking a parameter are folded, `:id` and `{id}`; only the first character
        // of the segment is looked at. The replacement keeps the colon, so a parameter cannot be
        // mistaken for a fixed word: `/orders/from-quote/:id` becomes `orders/from-quote/:`, while
        // `/orders/:id/cancel` becomes `orders/:/cancel`.
        if (segment.startsWith(u':') || segment.startsWith(u'{'))
            segment = u":"_s;
    }
    // The result has no leading slash and serves only as part of a key. It must not be used as a
    // route, since the parameters' names are gone.
    return segments.join(u'/');
}

} // namespace

// A row grants exactly one method on one pattern. PATCH and PUT are separate grants: `/orders/:id`
// has both, while `/contracts/:id` has PUT alone, so a PATCH there is not allowed. A row does not
// reach deeper paths either: `/quotes` says nothing about `/quotes/:id/approve`, which has its own
// row. The order of the rows carries no meaning. A new row needs the method in capitals and the
// same number of segments as the route it is meant for, with parameters in the same places.
const std::vector<OnBehalfWrite> &writesOnUsersBehalf()
{
    // Never a DELETE, a send, a link or a setting: see the header.
    static const std::vector<OnBehalfWrite> kWrites = {
        // Business accounts and their contacts and files.
        { "POST", "/accounts" },
        { "POST", "/accounts/group-clients" },
        { "PATCH", "/accounts/:id" },
        { "PUT", "/accounts/:id" },
        { "POST", "/accounts/:id/contacts" },
        { "PATCH", "/accounts/:id/contacts/:contact" },
        { "PUT", "/accounts/:id/contacts/:contact" },
        { "POST", "/accounts/:id/files" },
        { "PUT", "/accounts/:id/files/:item" },
        { "POST", "/accounts/:id/folders" },
        { "PUT", "/accounts/:id/folders/:item" },
        // The calendar's activities, their field steps, notes and files.
        { "PATCH", "/activities" },
        { "POST", "/activities" },
        { "PUT", "/activities" },
        { "PATCH", "/activities/batch/reschedule" },
        { "PATCH", "/activities/:id" },
        { "PUT", "/activities/:id" },
        { "POST", "/activities/:id/cancel" },
        { "POST", "/activities/:id/check-in" },
        { "POST", "/activities/:id/check-out" },
        { "POST", "/activities/:id/checklist/items" },
        { "POST", "/activities/:id/complete" },
        { "POST", "/activities/:id/confirm" },
        { "POST", "/activities/:id/files" },
        { "PUT", "/activities/:id/files/:item" },
        { "POST", "/activities/:id/folders" },
        { "PUT", "/activities/:id/folders/:item" },
        { "POST", "/activities/:id/internal-notes" },
        { "PATCH", "/activities/:id/internal-notes/:note" },
        { "PUT", "/activities/:id/internal-notes/:note" },
        { "PATCH", "/activities/:id/notes" },
        { "POST", "/activities/:id/pause" },
        { "POST", "/activities/:id/photos" },
        { "POST", "/activities/:id/reopen" },
        { "POST", "/activities/:id/reschedule" },
        { "POST", "/activities/:id/reschedule-cascade" },
        { "POST", "/activities/:id/resume" },
        { "POST", "/activities/:id/root-folder" },
        { "POST", "/activities/:id/signature" },
        { "POST", "/activities/:id/start" },
        { "POST", "/activities/:id/travel" },
        { "POST", "/activities/:id/unconfirm" },
        { "POST", "/activities/:id/undo-start" },
        { "POST", "/addresses" },
        { "PATCH", "/addresses/:id" },
        { "PUT", "/addresses/:id" },
        { "POST", "/addresses/:id/set-billing" },
        { "POST", "/addresses/:id/set-primary" },
        // The user's name (a new address is refused where the profile is written), and the
        // impersonation's own end.
        { "POST", "/auth/logout" },
        { "PUT", "/auth/profile" },
        // Prices worked out for a quote; nothing is stored.
        { "POST", "/catalog/price" },
        { "POST", "/catalog/price-compare" },
        { "POST", "/catalog/quick-estimate" },
        { "POST", "/checklist-items/:id/toggle" },
        { "POST", "/clients" },
        { "PATCH", "/clients/:id" },
        { "PUT", "/clients/:id" },
        { "POST", "/clients/:id/addresses" },
        { "PATCH", "/clients/:id/addresses/:address" },
        { "PUT", "/clients/:id/addresses/:address" },
        { "POST", "/clients/:id/contacts" },
        { "PATCH", "/clients/:id/contacts/:contact" },
        { "PUT", "/clients/:id/contacts/:contact" },
        { "POST", "/clients/:id/contacts/:contact/set-primary" },
        { "POST", "/clients/:id/credit-limit" },
        { "POST", "/clients/:id/document-folders" },
        { "PUT", "/clients/:id/document-folders/:item" },
        { "POST", "/clients/:id/documents" },
        { "PUT", "/clients/:id/documents/:item" },
        { "POST", "/clients/:id/lock" },
        { "POST", "/clients/:id/po-required" },
        { "POST", "/clients/:id/unlock" },
        { "POST", "/commissions" },
        { "PATCH", "/commissions/:id" },
        { "PUT", "/commissions/:id" },
        { "POST", "/commissions/:id/approve" },
        { "PUT", "/commissions/:id/approve" },
        { "POST", "/commissions/:id/cancel" },
        { "PUT", "/commissions/:id/cancel" },
        { "POST", "/commissions/:id/mark-paid" },
        { "PUT", "/commissions/:id/mark-paid" },
        { "POST", "/contract-templates/preview" },
        { "POST", "/contracts" },
        { "PUT", "/contracts/:id" },
        { "POST", "/conversations" },
        { "POST", "/conversations/group" },
        { "POST", "/conversations/:id/archive" },
        { "POST", "/conversations/:id/group" },
        { "POST", "/conversations/:id/mark-read" },
        { "POST", "/conversations/:id/messages" },
        { "POST", "/conversations/:id/participants" },
        { "POST", "/conversations/:id/unarchive" },
        { "POST", "/daily-routes" },
        { "POST", "/daily-routes/auto-plan" },
        { "PATCH", "/daily-routes/:id" },
        { "PUT", "/daily-routes/:id" },
        { "POST", "/daily-routes/:id/complete" },
        { "POST", "/daily-routes/:id/optimize" },
        { "POST", "/daily-routes/:id/reorder" },
        { "POST", "/daily-routes/:id/start" },
        { "POST", "/daily-routes/:id/stops" },
        { "POST", "/daily-routes/:id/stops/:stop/complete" },
        { "POST", "/daily-routes/:id/stops/:stop/navigate" },
        { "POST", "/daily-routes/:id/stops/:stop/skip" },
        { "POST", "/daily-routes/:id/stops/:stop/start" },
        { "POST", "/daily-routes/:id/stops/:stop/:action" },
        { "POST", "/drawings" },
        { "PATCH", "/drawings/:id" },
        { "PUT", "/drawings/:id" },
        // Addresses looked up; nothing is stored.
        { "POST", "/geocoding/geocode" },
        { "POST", "/geocoding/reverse" },
        { "POST", "/install-sign-off-templates/preview" },
        { "POST", "/install-sign-offs" },
        { "PUT", "/install-sign-offs/:id" },
        { "POST", "/install-sign-offs/:id/sign" },
        { "PATCH", "/installments/:id" },
        { "PUT", "/installments/:id" },
        { "POST", "/installments/:id/split" },
        { "POST", "/invoices" },
        { "POST", "/invoices/from-order/:id" },
        { "PATCH", "/invoices/:id" },
        { "PUT", "/invoices/:id" },
        { "POST", "/invoices/:id/email-preview" },
        { "POST", "/kanban-stages/:id/notification-preview" },
        { "POST", "/orders" },
        { "POST", "/orders/from-quote/:id" },
        { "PATCH", "/orders/:id" },
        { "PUT", "/orders/:id" },
        { "POST", "/orders/:id/cancel" },
        { "POST", "/orders/:id/deliveries" },
        { "POST", "/orders/:id/deliveries/:delivery/claims" },
        { "POST", "/orders/:id/deliveries/:delivery/claims/email-preview" },
        { "PATCH", "/orders/:id/deliveries/:delivery/claims/:claim" },
        { "PATCH", "/orders/:id/fulfillment" },
        { "POST", "/orders/:id/record-payment" },
        { "POST", "/payment-plans" },
        { "PUT", "/payment-plans/:id/installments" },
        { "POST", "/payments" },
        { "PATCH", "/payments/:id" },
        { "PUT", "/payments/:id" },
        { "PATCH", "/phases/:id" },
        { "PUT", "/phases/:id" },
        { "POST", "/pieces" },
        { "PATCH", "/pieces/:id" },
        { "PUT", "/pieces/:id" },
        { "POST", "/pieces/:id/files" },
        { "PUT", "/pieces/:id/files/:item" },
        { "PATCH", "/project-estimates/:id" },
        { "PUT", "/project-estimates/:id" },
        { "POST", "/project-estimates/:id/accept" },
        { "POST", "/project-estimates/:id/payments" },
        { "POST", "/projects" },
        { "PATCH", "/projects/:id" },
        { "PUT", "/projects/:id" },
        { "POST", "/projects/:id/activity-folder" },
        { "PUT", "/projects/:id/checklist" },
        { "POST", "/projects/:id/checklist/apply-template" },
        { "POST", "/projects/:id/checklist/custom-items" },
        { "POST", "/projects/:id/checklist/custom-items/:item/:action" },
        { "POST", "/projects/:id/checklist/items/:item/ignore" },
        { "POST", "/projects/:id/checklist/toggle/:item" },
        { "POST", "/projects/:id/estimates" },
        { "POST", "/projects/:id/files" },
        { "PUT", "/projects/:id/files/:item" },
        { "POST", "/projects/:id/folders" },
        { "PUT", "/projects/:id/folders/:item" },
        { "PUT", "/projects/:id/layout/countertop-sheet" },
        { "PUT", "/projects/:id/layout/material-prices" },
        { "POST", "/projects/:id/messages" },
        { "POST", "/projects/:id/messages/mark-read" },
        { "POST", "/projects/:id/notes" },
        { "POST", "/projects/:id/phases" },
        { "PATCH", "/projects/:id/reorder" },
        { "PUT", "/projects/:id/reorder" },
        { "PATCH", "/projects/:id/stage" },
        { "PUT", "/projects/:id/stage" },
        { "POST", "/projects/:id/stage-preview" },
        { "PUT", "/projects/:id/stage-requirements/skip" },
        { "POST", "/projects/:project/design-time" },
        { "PUT", "/projects/:project/layout" },
        { "POST", "/projects/:project/layout/copy" },
        { "POST", "/projects/:project/punch-items" },
        { "PATCH", "/projects/:project/punch-items/:item" },
        { "PUT", "/projects/:project/punch-items/:item" },
        { "POST", "/quotes" },
        { "PATCH", "/quotes/:id" },
        { "PUT", "/quotes/:id" },
        { "POST", "/quotes/:id/approve" },
        { "POST", "/quotes/:id/cancel-acceptance" },
        { "POST", "/quotes/:id/deposit-request-preview" },
        { "POST", "/quotes/:id/email-preview" },
        { "POST", "/quotes/:id/mark-accepted" },
        { "POST", "/quotes/:id/record-deposit" },
        { "POST", "/quotes/:id/reject" },
        { "POST", "/quotes/:id/submit-for-approval" },
        { "PUT", "/quotes/:quote/catalog-pricing" },
        { "POST", "/reminders" },
        { "PATCH", "/reminders/:id" },
        { "PUT", "/reminders/:id" },
        { "POST", "/reminders/:id/cancel" },
        { "POST", "/reminders/:id/reschedule" },
        // A file uploaded for a record.
        { "POST", "/storage/upload" },
        { "POST", "/suppliers" },
        { "PATCH", "/suppliers/:id" },
        { "PUT", "/suppliers/:id" },
        { "POST", "/tasks" },
        { "PATCH", "/tasks/:id" },
        { "PUT", "/tasks/:id" },
        { "POST", "/tasks/:id/comments" },
        { "PATCH", "/tasks/:id/comments/:comment" },
        { "PUT", "/tasks/:id/comments/:comment" },
        { "POST", "/tasks/:id/photos" },
    };
    // The vector is built on the first call and lives until the program ends, so the reference
    // stays valid and callers may keep it.
    return kWrites;
}

// Expects the pattern from a route table, not the path of a request: `/clients/:id` is found, but
// `/clients/42` keeps its `42` and matches nothing. The method is compared letter for letter, so
// `patch` is not `PATCH`. False means only that the pair is not listed; a GET also gets false,
// because the list holds no reads.
bool isWriteOnUsersBehalf(const QByteArray &method, const QString &pattern)
{
    // Every row of every table asks at the start, so the writes are keyed once.
    static const QSet<QString> kKeys = [] {
        // A set makes a repeated row harmless, as when two rows differ only in a parameter's name
        // and so give the same key.
        QSet<QString> keys;
        // Each key is the method, a space and the shape, as in `PATCH clients/:/contacts/:`.
        // Without the method in the key, a row for POST would also open PUT and PATCH on that
        // path.
        for (const OnBehalfWrite &write : writesOnUsersBehalf())
            keys.insert(QString::fromLatin1(write.method) + u' '
                + shapeOf(QString::fromLatin1(write.pattern)));
        // The set is filled once, on the first call, and is only read after that. Rows cannot be
        // added while the program runs.
        return keys;
    }();
    // This key must be put together just as the stored ones are, or nothing would match. Asking
    // for `PUT` on `/projects/{id}/layout` gives `PUT projects/:/layout`, which the row
    // `/projects/:project/layout` also gives, so the answer is true. The test is equality of text
    // and not route matching: the row ending in `/stops/:stop/:action` does not cover
    // `/stops/:stop/skip`, which is allowed through a row of its own.
    return kKeys.contains(QString::fromLatin1(method) + u' ' + shapeOf(pattern));
}

} // namespace backend
