#include "backend/server/database.h"

#include "backend/server/wal_checkpointer.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace backend {

namespace {

// Each entry moves the schema one version up; entries are never edited once released.
const char *const kMigrations[] = {
    R"sql(
CREATE TABLE users (
    id INTEGER PRIMARY KEY,
    email TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_hash TEXT NOT NULL,
    profile TEXT NOT NULL,
    settings TEXT NOT NULL,
    current_company_id INTEGER REFERENCES companies(id) ON DELETE SET NULL,
    created_at TEXT NOT NULL,
    updated_at TEXT NOT NULL
);
CREATE TABLE sessions (
    token_hash BLOB PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    created_at TEXT NOT NULL
);
CREATE INDEX sessions_user ON sessions(user_id);
CREATE TABLE password_resets (
    user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
    token_hash BLOB NOT NULL,
    expires_at INTEGER NOT NULL
);
CREATE TABLE companies (
    id INTEGER PRIMARY KEY,
    data TEXT NOT NULL,
    created_at TEXT NOT NULL,
    updated_at TEXT NOT NULL
);
CREATE TABLE memberships (
    company_id INTEGER NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    role TEXT NOT NULL,
    permissions TEXT NOT NULL,
    created_at TEXT NOT NULL,
    PRIMARY KEY (company_id, user_id)
);
CREATE INDEX memberships_user ON memberships(user_id);
CREATE TABLE records (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    company_id INTEGER NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
    collection TEXT NOT NULL,
    parent_id INTEGER,
    data TEXT NOT NULL,
    created_at TEXT NOT NULL,
    updated_at TEXT NOT NULL,
    deleted_at TEXT
);
CREATE INDEX records_scope ON records(company_id, collection, parent_id, id);
CREATE TABLE documents (
    company_id INTEGER NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
    user_id INTEGER NOT NULL,
    name TEXT NOT NULL,
    data TEXT NOT NULL,
    updated_at TEXT NOT NULL,
    PRIMARY KEY (company_id, user_id, name)
);
CREATE TABLE uploads (
    id INTEGER PRIMARY KEY,
    company_id INTEGER NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
    stored_name TEXT NOT NULL UNIQUE,
    original_name TEXT NOT NULL,
    content_type TEXT NOT NULL,
    size INTEGER NOT NULL,
    folder TEXT NOT NULL,
    created_at TEXT NOT NULL
);
)sql",
    R"sql(
CREATE TABLE email_verifications (
    user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
    token_hash BLOB NOT NULL,
    expires_at INTEGER NOT NULL
);
)sql",
    R"sql(
ALTER TABLE memberships ADD COLUMN details TEXT NOT NULL DEFAULT '{}';
ALTER TABLE memberships ADD COLUMN blocked_at TEXT;
CREATE TABLE invitations (
    id INTEGER PRIMARY KEY,
    company_id INTEGER NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
    email TEXT NOT NULL COLLATE NOCASE,
    role TEXT NOT NULL,
    details TEXT NOT NULL,
    token_hash BLOB NOT NULL UNIQUE,
    invited_by INTEGER,
    created_at TEXT NOT NULL,
    expires_at INTEGER NOT NULL,
    accepted_at TEXT,
    accepted_by INTEGER,
    cancelled_at TEXT
);
CREATE INDEX invitations_company ON invitations(company_id);
CREATE TABLE secrets (
    kind TEXT NOT NULL,
    company_id INTEGER NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
    record_id INTEGER NOT NULL,
    hash BLOB NOT NULL,
    expires_at INTEGER,
    PRIMARY KEY (kind, record_id)
);
CREATE INDEX secrets_hash ON secrets(hash);
CREATE TABLE read_marks (
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    thread TEXT NOT NULL,
    last_message_id INTEGER NOT NULL,
    PRIMARY KEY (user_id, thread)
);
CREATE TABLE typing (
    thread TEXT NOT NULL,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    expires_at INTEGER NOT NULL,
    PRIMARY KEY (thread, user_id)
);
)sql",
    R"sql(
CREATE TABLE changelog_interactions (
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    version TEXT NOT NULL,
    reaction TEXT,
    comment TEXT,
    PRIMARY KEY (user_id, version)
);
CREATE INDEX changelog_interactions_version ON changelog_interactions(version);
)sql",
    // Payments, orders and instalments are looked up by the record they belong to, and the
    // next document number by the highest of the year; without these each was a full scan.
    // Partial, so that records without the key cost no index write. The trash names who
    // deleted a record.
    R"sql(
ALTER TABLE records ADD COLUMN deleted_by INTEGER;
CREATE INDEX records_invoice_id ON records(company_id, collection, parent_id,
    CAST(json_extract(data, '$.invoice_id') AS TEXT))
    WHERE CAST(json_extract(data, '$.invoice_id') AS TEXT) IS NOT NULL;
CREATE INDEX records_order_id ON records(company_id, collection, parent_id,
    CAST(json_extract(data, '$.order_id') AS TEXT))
    WHERE CAST(json_extract(data, '$.order_id') AS TEXT) IS NOT NULL;
CREATE INDEX records_quote_id ON records(company_id, collection, parent_id,
    CAST(json_extract(data, '$.quote_id') AS TEXT))
    WHERE CAST(json_extract(data, '$.quote_id') AS TEXT) IS NOT NULL;
CREATE INDEX records_project_id ON records(company_id, collection, parent_id,
    CAST(json_extract(data, '$.project_id') AS TEXT))
    WHERE CAST(json_extract(data, '$.project_id') AS TEXT) IS NOT NULL;
CREATE INDEX records_payment_plan_id ON records(company_id, collection, parent_id,
    CAST(json_extract(data, '$.payment_plan_id') AS TEXT))
    WHERE CAST(json_extract(data, '$.payment_plan_id') AS TEXT) IS NOT NULL;
CREATE INDEX records_sequence ON records(company_id, collection, substr(created_at, 1, 4),
    CAST(json_extract(data, '$.sequence_number') AS INTEGER))
    WHERE parent_id IS NULL AND json_extract(data, '$.sequence_number') IS NOT NULL;
)sql",
    // The operators' review and the scheduled deletion of each company; a company without a
    // row was never reviewed and counts as approved.
    R"sql(
CREATE TABLE company_reviews (
    company_id INTEGER PRIMARY KEY REFERENCES companies(id) ON DELETE CASCADE,
    status TEXT NOT NULL,
    rejection_reason TEXT,
    deletion_requested_at TEXT,
    deletion_scheduled_for TEXT,
    cancel_token_hash BLOB
);
)sql",
    // The application's usage sessions, opened at sign-in and kept alive by heartbeats.
    R"sql(
CREATE TABLE tracked_sessions (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    platform TEXT,
    device_name TEXT,
    app_version TEXT,
    started_at TEXT NOT NULL,
    last_seen_at TEXT NOT NULL,
    ended_at TEXT
);
CREATE INDEX tracked_sessions_user ON tracked_sessions(user_id);
)sql",
    // Sessions end after a time without use and after a time in all (both in seconds since
    // the epoch); failed sign-ins are counted per account and per address to slow guessing; a
    // write sent again with the same idempotency key answers what the first one did.
    R"sql(
ALTER TABLE sessions ADD COLUMN started_at INTEGER;
ALTER TABLE sessions ADD COLUMN last_used_at INTEGER;
UPDATE sessions SET started_at = CAST(strftime('%s', created_at) AS INTEGER),
    last_used_at = CAST(strftime('%s', created_at) AS INTEGER);
CREATE TABLE sign_in_failures (
    subject TEXT PRIMARY KEY,
    failures INTEGER NOT NULL,
    last_failed_at INTEGER NOT NULL
);
CREATE TABLE idempotent_writes (
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    idempotency_key TEXT NOT NULL,
    route TEXT NOT NULL,
    status INTEGER NOT NULL,
    body TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    PRIMARY KEY (user_id, idempotency_key)
);
)sql",
    // The lookups of a create or update go through an index, so that writes cost the same
    // however many records the shop keeps: a client by its e-mail address (as compared, in
    // lower case and trimmed), an activity's checklist items, a client's projects, a stage's
    // column of projects, a stage by its slug.
    R"sql(
CREATE INDEX IF NOT EXISTS records_client_email ON records(company_id,
    lower(trim(json_extract(data, '$.email'), char(32, 9, 10, 11, 12, 13))))
    WHERE collection = 'clients' AND deleted_at IS NULL
        AND json_extract(data, '$.email') IS NOT NULL;
CREATE INDEX IF NOT EXISTS records_activity_id ON records(company_id, collection, parent_id,
    CAST(json_extract(data, '$.activity_id') AS TEXT))
    WHERE CAST(json_extract(data, '$.activity_id') AS TEXT) IS NOT NULL;
CREATE INDEX IF NOT EXISTS records_client_id ON records(company_id, collection, parent_id,
    CAST(json_extract(data, '$.client_id') AS TEXT))
    WHERE CAST(json_extract(data, '$.client_id') AS TEXT) IS NOT NULL;
CREATE INDEX IF NOT EXISTS records_kanban_stage_id ON records(company_id, collection, parent_id,
    CAST(json_extract(data, '$.kanban_stage_id') AS TEXT))
    WHERE CAST(json_extract(data, '$.kanban_stage_id') AS TEXT) IS NOT NULL;
CREATE INDEX IF NOT EXISTS records_slug ON records(company_id, collection, parent_id,
    CAST(json_extract(data, '$.slug') AS TEXT))
    WHERE CAST(json_extract(data, '$.slug') AS TEXT) IS NOT NULL;
)sql",
    // An account's clients: counted on every answer about the account and looked for before
    // it is deleted. The clients whose e-mail address holds letters beyond ASCII, which SQLite
    // cannot fold as the e-mail check does: an address of such letters is compared with theirs
    // alone.
    R"sql(
CREATE INDEX IF NOT EXISTS records_account_id ON records(company_id, collection, parent_id,
    CAST(json_extract(data, '$.account_id') AS TEXT))
    WHERE CAST(json_extract(data, '$.account_id') AS TEXT) IS NOT NULL;
CREATE INDEX IF NOT EXISTS records_client_email_unicode ON records(company_id)
    WHERE collection = 'clients' AND deleted_at IS NULL
        AND length(CAST(json_extract(data, '$.email') AS BLOB))
            > length(json_extract(data, '$.email'));
)sql",
    // A page of a list costs the page: its live records are found through an index that holds
    // nothing else, so that the records before the page are skipped within the index alone, and
    // each collection's number of live records is kept beside it rather than counted at every
    // page. A list filtered by its status goes through an index of the status.
    R"sql(
CREATE INDEX IF NOT EXISTS records_live ON records(company_id, collection, parent_id, id)
    WHERE deleted_at IS NULL;
CREATE INDEX IF NOT EXISTS records_status ON records(company_id, collection, parent_id,
    CAST(json_extract(data, '$.status') AS TEXT))
    WHERE CAST(json_extract(data, '$.status') AS TEXT) IS NOT NULL;
CREATE TABLE record_counts (
    company_id INTEGER NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
    collection TEXT NOT NULL,
    parent_id INTEGER NOT NULL, -- 0 for a collection of the company itself
    live INTEGER NOT NULL,
    PRIMARY KEY (company_id, collection, parent_id)
) WITHOUT ROWID;
INSERT INTO record_counts (company_id, collection, parent_id, live)
    SELECT company_id, collection, coalesce(parent_id, 0), COUNT(*) FROM records
    WHERE deleted_at IS NULL GROUP BY company_id, collection, coalesce(parent_id, 0);
CREATE TRIGGER records_counted_insert AFTER INSERT ON records WHEN NEW.deleted_at IS NULL
BEGIN
    INSERT INTO record_counts (company_id, collection, parent_id, live)
        VALUES (NEW.company_id, NEW.collection, coalesce(NEW.parent_id, 0), 1)
        ON CONFLICT (company_id, collection, parent_id) DO UPDATE SET live = live + 1;
END;
CREATE TRIGGER records_counted_delete AFTER DELETE ON records WHEN OLD.deleted_at IS NULL
BEGIN
    UPDATE record_counts SET live = live - 1 WHERE company_id = OLD.company_id
        AND collection = OLD.collection AND parent_id = coalesce(OLD.parent_id, 0);
END;
CREATE TRIGGER records_counted_update
    AFTER UPDATE OF company_id, collection, parent_id, deleted_at ON records
    WHEN OLD.company_id IS NOT NEW.company_id OR OLD.collection IS NOT NEW.collection
        OR OLD.parent_id IS NOT NEW.parent_id OR (OLD.deleted_at IS NULL) != (NEW.deleted_at IS NULL)
BEGIN
    UPDATE record_counts SET live = live - 1 WHERE OLD.deleted_at IS NULL
        AND company_id = OLD.company_id AND collection = OLD.collection
        AND parent_id = coalesce(OLD.parent_id, 0);
    INSERT INTO record_counts (company_id, collection, parent_id, live)
        SELECT NEW.company_id, NEW.collection, coalesce(NEW.parent_id, 0), 1
        WHERE NEW.deleted_at IS NULL
        ON CONFLICT (company_id, collection, parent_id) DO UPDATE SET live = live + 1;
END;
)sql",
    // A statement is planned again whenever a value bound to it might choose another index: the
    // e-mail and numbering indexes named the collection and the parent in their conditions, so
    // that every statement over the records, bound to one collection after another, was planned
    // anew at nearly every run. They hold the collection and the parent as keys instead.
    R"sql(
DROP INDEX IF EXISTS records_client_email;
CREATE INDEX records_client_email ON records(company_id, collection,
    lower(trim(json_extract(data, '$.email'), char(32, 9, 10, 11, 12, 13))))
    WHERE deleted_at IS NULL AND json_extract(data, '$.email') IS NOT NULL;
DROP INDEX IF EXISTS records_client_email_unicode;
CREATE INDEX records_client_email_unicode ON records(company_id, collection)
    WHERE deleted_at IS NULL AND length(CAST(json_extract(data, '$.email') AS BLOB))
        > length(json_extract(data, '$.email'));
DROP INDEX IF EXISTS records_sequence;
CREATE INDEX records_sequence ON records(company_id, collection, parent_id,
    substr(created_at, 1, 4), CAST(json_extract(data, '$.sequence_number') AS INTEGER))
    WHERE json_extract(data, '$.sequence_number') IS NOT NULL;
)sql",
    // Every change to a scope's live records other than an addition (which always comes last, by
    // its id) is counted, so that what was found of the positions of its records is known to
    // hold as long as the count stays. Each user's own records (notifications) are found through
    // an index of the user, and a calendar's days through an index of the day.
    R"sql(
CREATE INDEX IF NOT EXISTS records_scheduled_day ON records(company_id, collection, parent_id,
    substr(CAST(json_extract(data, '$.scheduled_date') AS TEXT), 1, 10))
    WHERE CAST(json_extract(data, '$.scheduled_date') AS TEXT) IS NOT NULL;
CREATE INDEX IF NOT EXISTS records_user_id ON records(company_id, collection, parent_id,
    CAST(json_extract(data, '$.user_id') AS TEXT))
    WHERE CAST(json_extract(data, '$.user_id') AS TEXT) IS NOT NULL;
ALTER TABLE record_counts ADD COLUMN changes INTEGER NOT NULL DEFAULT 0;
DROP TRIGGER records_counted_delete;
CREATE TRIGGER records_counted_delete AFTER DELETE ON records WHEN OLD.deleted_at IS NULL
BEGIN
    UPDATE record_counts SET live = live - 1, changes = changes + 1
        WHERE company_id = OLD.company_id AND collection = OLD.collection
        AND parent_id = coalesce(OLD.parent_id, 0);
END;
DROP TRIGGER records_counted_update;
CREATE TRIGGER records_counted_update
    AFTER UPDATE OF company_id, collection, parent_id, deleted_at ON records
    WHEN OLD.company_id IS NOT NEW.company_id OR OLD.collection IS NOT NEW.collection
        OR OLD.parent_id IS NOT NEW.parent_id OR (OLD.deleted_at IS NULL) != (NEW.deleted_at IS NULL)
BEGIN
    UPDATE record_counts SET live = live - 1, changes = changes + 1 WHERE OLD.deleted_at IS NULL
        AND company_id = OLD.company_id AND collection = OLD.collection
        AND parent_id = coalesce(OLD.parent_id, 0);
    INSERT INTO record_counts (company_id, collection, parent_id, live, changes)
        SELECT NEW.company_id, NEW.collection, coalesce(NEW.parent_id, 0), 1, 1
        WHERE NEW.deleted_at IS NULL
        ON CONFLICT (company_id, collection, parent_id)
        DO UPDATE SET live = live + 1, changes = changes + 1;
END;
)sql",
    // The counts and lists around every page are read through indexes, so that they cost what
    // they find rather than what the shop has kept: a person's tasks by who holds them (with
    // their state, a task without one being pending) and by who made them, what falls due on a
    // day (what is marked completed apart) and what was paid on one. Who takes part in each
    // conversation is kept beside it, as each text id in its `participant_ids`.
    R"sql(
CREATE INDEX IF NOT EXISTS records_assigned_to ON records(company_id, collection, parent_id,
    CAST(json_extract(data, '$.assigned_to') AS TEXT),
    coalesce(CAST(json_extract(data, '$.status') AS TEXT), 'pending'))
    WHERE CAST(json_extract(data, '$.assigned_to') AS TEXT) IS NOT NULL;
CREATE INDEX IF NOT EXISTS records_created_by ON records(company_id, collection, parent_id,
    CAST(json_extract(data, '$.created_by') AS TEXT))
    WHERE CAST(json_extract(data, '$.created_by') AS TEXT) IS NOT NULL;
CREATE INDEX IF NOT EXISTS records_due_day ON records(company_id, collection, parent_id,
    (json_type(data, '$.is_completed') IS 'true'),
    substr(CAST(json_extract(data, '$.due_date') AS TEXT), 1, 10))
    WHERE CAST(json_extract(data, '$.due_date') AS TEXT) IS NOT NULL;
CREATE INDEX IF NOT EXISTS records_payment_day ON records(company_id, collection, parent_id,
    substr(CAST(json_extract(data, '$.payment_date') AS TEXT), 1, 10))
    WHERE CAST(json_extract(data, '$.payment_date') AS TEXT) IS NOT NULL;
CREATE TABLE IF NOT EXISTS conversation_people (
    company_id INTEGER NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
    user_id TEXT NOT NULL,
    conversation_id INTEGER NOT NULL,
    PRIMARY KEY (company_id, user_id, conversation_id)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS conversation_people_conversation ON conversation_people(conversation_id);
INSERT OR IGNORE INTO conversation_people (company_id, user_id, conversation_id)
    SELECT records.company_id, people.value, records.id
    FROM records, json_each(records.data, '$.participant_ids') AS people
    WHERE records.collection = 'conversations' AND records.parent_id IS NULL
        AND json_type(records.data, '$.participant_ids') = 'array' AND people.type = 'text';
CREATE TRIGGER IF NOT EXISTS conversation_people_insert AFTER INSERT ON records
    WHEN NEW.collection = 'conversations' AND NEW.parent_id IS NULL
BEGIN
    INSERT OR IGNORE INTO conversation_people (company_id, user_id, conversation_id)
        SELECT NEW.company_id, value, NEW.id FROM json_each(NEW.data, '$.participant_ids')
        WHERE json_type(NEW.data, '$.participant_ids') = 'array' AND type = 'text';
END;
CREATE TRIGGER IF NOT EXISTS conversation_people_update
    AFTER UPDATE OF company_id, collection, parent_id, data ON records
    WHEN (OLD.collection = 'conversations' AND OLD.parent_id IS NULL)
        OR (NEW.collection = 'conversations' AND NEW.parent_id IS NULL)
BEGIN
    DELETE FROM conversation_people WHERE conversation_id = OLD.id;
    INSERT OR IGNORE INTO conversation_people (company_id, user_id, conversation_id)
        SELECT NEW.company_id, value, NEW.id FROM json_each(NEW.data, '$.participant_ids')
        WHERE NEW.collection = 'conversations' AND NEW.parent_id IS NULL
            AND json_type(NEW.data, '$.participant_ids') = 'array' AND type = 'text';
END;
CREATE TRIGGER IF NOT EXISTS conversation_people_delete AFTER DELETE ON records
    WHEN OLD.collection = 'conversations' AND OLD.parent_id IS NULL
BEGIN
    DELETE FROM conversation_people WHERE conversation_id = OLD.id;
END;
)sql",
    // A person's conversations are found whichever company keeps them: one with another company
    // is kept by the company that began it.
    R"sql(
CREATE INDEX IF NOT EXISTS conversation_people_user ON conversation_people(user_id);
)sql",
    // A project's channels are archived by each person for themselves, as conversations are.
    R"sql(
CREATE TABLE IF NOT EXISTS project_chat_archives (
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    project_id INTEGER NOT NULL REFERENCES records(id) ON DELETE CASCADE,
    channel TEXT NOT NULL,
    archived_at TEXT NOT NULL,
    PRIMARY KEY (user_id, project_id, channel)
);
)sql",
    // A client reads the QuickBooks customer it is mapped to on every answer about it.
    R"sql(
CREATE INDEX IF NOT EXISTS records_local_client_id ON records(company_id, collection, parent_id,
    CAST(json_extract(data, '$.local_client_id') AS TEXT))
    WHERE CAST(json_extract(data, '$.local_client_id') AS TEXT) IS NOT NULL;
)sql",
    // The texts of each record are kept beside it in a trigram index, so that a search finds
    // the records holding a text through the index instead of reading every record of a
    // collection. The texts of a record are joined by the unit separator, which no typed search
    // holds.
    R"sql(
CREATE VIRTUAL TABLE IF NOT EXISTS record_texts USING fts5(texts, tokenize = 'trigram');
DELETE FROM record_texts;
INSERT INTO record_texts (rowid, texts)
    SELECT id, (SELECT group_concat(value, char(31)) FROM json_each(records.data)
        WHERE type = 'text') FROM records;
CREATE TRIGGER IF NOT EXISTS record_texts_insert AFTER INSERT ON records
BEGIN
    INSERT INTO record_texts (rowid, texts) VALUES (NEW.id,
        (SELECT group_concat(value, char(31)) FROM json_each(NEW.data) WHERE type = 'text'));
END;
CREATE TRIGGER IF NOT EXISTS record_texts_update AFTER UPDATE OF data ON records
BEGIN
    DELETE FROM record_texts WHERE rowid = OLD.id;
    INSERT INTO record_texts (rowid, texts) VALUES (NEW.id,
        (SELECT group_concat(value, char(31)) FROM json_each(NEW.data) WHERE type = 'text'));
END;
CREATE TRIGGER IF NOT EXISTS record_texts_delete AFTER DELETE ON records
BEGIN
    DELETE FROM record_texts WHERE rowid = OLD.id;
END;
)sql",
    // A completed project's client is asked for a review once, after the company's delay; the
    // requests still to be mailed are found by their time at every request.
    R"sql(
CREATE TABLE IF NOT EXISTS review_requests (
    id INTEGER PRIMARY KEY,
    company_id INTEGER NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
    project_id INTEGER NOT NULL,
    due_at TEXT NOT NULL,
    sent_at TEXT,
    expires_at INTEGER,
    answered_at TEXT,
    review_id INTEGER,
    dropped_at TEXT,
    UNIQUE (company_id, project_id)
);
CREATE INDEX IF NOT EXISTS review_requests_due ON review_requests(due_at)
    WHERE sent_at IS NULL AND dropped_at IS NULL;
)sql",
    // What happens on the service, for the operators' live feed; the company's audit trail of
    // its records; and the sessions an operator opens as another user, which end on their own.
    R"sql(
CREATE TABLE IF NOT EXISTS service_events (
    id INTEGER PRIMARY KEY,
    type TEXT NOT NULL,
    type_label TEXT NOT NULL,
    message TEXT NOT NULL,
    user_id INTEGER,
    company_id INTEGER,
    created_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS service_events_time ON service_events(created_at);
CREATE TABLE IF NOT EXISTS audit_logs (
    id INTEGER PRIMARY KEY,
    company_id INTEGER NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
    causer_id INTEGER,
    causer_name TEXT,
    subject_type TEXT NOT NULL,
    subject_id TEXT NOT NULL,
    subject_label TEXT,
    event TEXT NOT NULL,
    properties TEXT NOT NULL,
    created_at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS audit_logs_company ON audit_logs(company_id, id);
CREATE TABLE IF NOT EXISTS impersonations (
    token_hash BLOB PRIMARY KEY REFERENCES sessions(token_hash) ON DELETE CASCADE,
    operator_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    expires_at INTEGER NOT NULL
);
)sql",
    // The review requests that a stage's automatic action asked for: they stand while the
    // project moves on, where one that a completion planned goes only while the project stays
    // completed.
    R"sql(
CREATE TABLE IF NOT EXISTS stage_review_requests (
    request_id INTEGER PRIMARY KEY REFERENCES review_requests(id) ON DELETE CASCADE
);
)sql",
    // Each call of a webhook: the event's body as sent, and how its last attempt went.
    R"sql(
CREATE TABLE IF NOT EXISTS webhook_deliveries (
    id INTEGER PRIMARY KEY,
    company_id INTEGER NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
    webhook_id INTEGER NOT NULL,
    event TEXT NOT NULL,
    body TEXT NOT NULL,
    status TEXT NOT NULL,
    attempts INTEGER NOT NULL DEFAULT 0,
    response_status INTEGER,
    error TEXT,
    created_at TEXT NOT NULL,
    delivered_at TEXT
);
CREATE INDEX IF NOT EXISTS webhook_deliveries_of_hook ON webhook_deliveries(webhook_id, id);
)sql",
    // The far pages of a long list start from marks kept beside the records: the id of every
    // thousandth live record of a scope, added as the records are, so that no page walks the
    // records before it, nor the first far page after a start. The marks of a scope hold for the
    // number of its changes in `page_marks_held`: any change but an addition (a deletion, a
    // restore, a move) leaves them to be found again. A scope's first record starts its marks.
    R"sql(
CREATE TABLE IF NOT EXISTS page_marks (
    company_id INTEGER NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
    collection TEXT NOT NULL,
    parent_id INTEGER NOT NULL, -- 0 for a collection of the company itself
    position INTEGER NOT NULL, -- k: the live record at place k * 1000, counted from 0
    record_id INTEGER NOT NULL,
    PRIMARY KEY (company_id, collection, parent_id, position)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS page_marks_held (
    company_id INTEGER NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
    collection TEXT NOT NULL,
    parent_id INTEGER NOT NULL,
    changes INTEGER NOT NULL,
    PRIMARY KEY (company_id, collection, parent_id)
) WITHOUT ROWID;
DELETE FROM page_marks;
DELETE FROM page_marks_held;
INSERT INTO page_marks (company_id, collection, parent_id, position, record_id)
    SELECT company_id, collection, parent_id, place / 1000, id FROM (
        SELECT company_id, collection, coalesce(parent_id, 0) AS parent_id, id,
            row_number() OVER (PARTITION BY company_id, collection, coalesce(parent_id, 0)
                ORDER BY id) - 1 AS place
        FROM records WHERE deleted_at IS NULL)
    WHERE place > 0 AND place % 1000 = 0;
INSERT INTO page_marks_held (company_id, collection, parent_id, changes)
    SELECT company_id, collection, parent_id, changes FROM record_counts;
DROP TRIGGER IF EXISTS records_counted_insert;
CREATE TRIGGER records_counted_insert AFTER INSERT ON records WHEN NEW.deleted_at IS NULL
BEGIN
    INSERT INTO record_counts (company_id, collection, parent_id, live)
        VALUES (NEW.company_id, NEW.collection, coalesce(NEW.parent_id, 0), 1)
        ON CONFLICT (company_id, collection, parent_id) DO UPDATE SET live = live + 1;
    INSERT OR IGNORE INTO page_marks_held (company_id, collection, parent_id, changes)
        SELECT company_id, collection, parent_id, 0 FROM record_counts
        WHERE company_id = NEW.company_id AND collection = NEW.collection
            AND parent_id = coalesce(NEW.parent_id, 0) AND live = 1 AND changes = 0;
    INSERT INTO page_marks (company_id, collection, parent_id, position, record_id)
        SELECT counts.company_id, counts.collection, counts.parent_id, (counts.live - 1) / 1000,
            NEW.id
        FROM record_counts AS counts JOIN page_marks_held AS held
            USING (company_id, collection, parent_id)
        WHERE counts.company_id = NEW.company_id AND counts.collection = NEW.collection
            AND counts.parent_id = coalesce(NEW.parent_id, 0) AND held.changes = counts.changes
            AND counts.live > 1000 AND (counts.live - 1) % 1000 = 0;
END;
)sql",
    // A write an operator makes while signed in as a user names the operator as its causer
    // and, here, the user on whose behalf it was made.
    R"sql(
CREATE TABLE IF NOT EXISTS audit_log_behalf (
    entry_id INTEGER PRIMARY KEY REFERENCES audit_logs(id) ON DELETE CASCADE,
    user_id INTEGER NOT NULL,
    user_name TEXT
);
)sql",
    // Activities a stage booked before kept the designer's "unconfirmed", a status the records
    // do not know, and their kind under `activity_type` alone: such lists could not be read.
    R"sql(
UPDATE records SET data = json_set(data, '$.status', 'scheduled')
    WHERE collection = 'activities' AND json_extract(data, '$.status') = 'unconfirmed';
UPDATE records SET data = json_set(data, '$.type', json_extract(data, '$.activity_type'))
    WHERE collection = 'activities' AND json_extract(data, '$.type') IS NULL
        AND json_type(data, '$.activity_type') = 'text';
)sql",
    // What a stage's review request was set to: its template and its recipients.
    R"sql(
CREATE TABLE IF NOT EXISTS stage_review_choices (
    request_id INTEGER PRIMARY KEY REFERENCES review_requests(id) ON DELETE CASCADE,
    choices TEXT NOT NULL
);
)sql",
};

// How long a statement waits for another connection's lock, and how often a transaction's
// start is tried again after that. The stand-in answers every request on one thread: a
// request's write does not wait here but is put back and tried again (`writeLockWait` in all),
// so that the requests behind it are answered meanwhile.
constexpr int kBusyTimeoutMs = 2000;
constexpr int kBeginTries = 2;

bool isBusy(sqlite3 *db)
{
    const int code = sqlite3_extended_errcode(db) & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

[[noreturn]] void fail(sqlite3 *db, const std::string &message)
{
    if (isBusy(db))
        throw DatabaseBusy(message);
    throw DatabaseError(message);
}

// Whether `work` ran, with the busy timeout off for it: false when another connection held the
// lock it needed, which is then not waited for.
template <typename Work> bool ranWithoutWaiting(sqlite3 *db, Work &&work)
{
    sqlite3_busy_timeout(db, 0);
    bool ran = true;
    try {
        work();
    } catch (const DatabaseBusy &) {
        ran = false;
    } catch (...) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        throw;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return ran;
}

} // namespace

Statement::~Statement()
{
    if (_statement)
        sqlite3_reset(_statement);
}

Statement &Statement::operator=(Statement &&other) noexcept
{
    if (_statement && _statement != other._statement)
        sqlite3_reset(_statement);
    _db = other._db;
    _statement = std::exchange(other._statement, nullptr);
    return *this;
}

Statement &Statement::bind(int index, std::int64_t value)
{
    check(sqlite3_bind_int64(_statement, index, value));
    return *this;
}

Statement &Statement::bind(int index, const QString &value)
{
    return bind(index, value.toStdString());
}

Statement &Statement::bind(int index, const std::string &value)
{
    check(sqlite3_bind_text(_statement, index, value.data(), int(value.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement &Statement::bindBlob(int index, const QByteArray &value)
{
    check(sqlite3_bind_blob(
        _statement, index, value.constData(), int(value.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement &Statement::bindNull(int index)
{
    check(sqlite3_bind_null(_statement, index));
    return *this;
}

bool Statement::step()
{
    const int code = sqlite3_step(_statement);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    fail(_db, sqlite3_errmsg(_db));
}

void Statement::run()
{
    while (step()) { }
}

std::int64_t Statement::integer(int column) const
{
    return sqlite3_column_int64(_statement, column);
}

QByteArray Statement::bytes(int column) const
{
    const auto *data = static_cast<const char *>(sqlite3_column_blob(_statement, column));
    return QByteArray(data, sqlite3_column_bytes(_statement, column));
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(_statement, column) == SQLITE_NULL;
}

void Statement::check(int code) const
{
    if (code != SQLITE_OK)
        fail(_db, sqlite3_errmsg(_db));
}

Database::Database(const QString &path)
{
    const QByteArray file = path.toUtf8();
    if (sqlite3_open_v2(file.constData(), &_db,
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw DatabaseError("cannot open " + file.toStdString() + ": " + message);
    }
    sqlite3_busy_timeout(_db, kBusyTimeoutMs);
    execute("PRAGMA journal_mode=WAL");
    // A killed process loses nothing committed in WAL mode with NORMAL; only power loss could.
    execute("PRAGMA synchronous=NORMAL");
    // The log is reused from its start once copied back; beyond this size it is also shortened.
    execute("PRAGMA journal_size_limit=67108864");
    execute("PRAGMA foreign_keys=ON");
    migrate();
    _checkpointer = std::make_unique<WalCheckpointer>(path);
    // Replaces SQLite's own checkpoint after a commit, which would sync the disk on this thread.
    sqlite3_wal_hook(_db, &Database::onCommit, _checkpointer.get());
}

namespace {

// Copies the log back and starts it again from its beginning, waiting for the copier on its
// thread where it holds the copy (SQLite answers busy at once then, whatever the busy timeout).
void restartLog(sqlite3 *db, const char *name)
{
    constexpr int kTries = 200;
    constexpr std::chrono::milliseconds kPause(10);
    for (int tries = 0; tries < kTries; ++tries) {
        if (sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr)
            != SQLITE_BUSY)
            return;
        std::this_thread::sleep_for(kPause);
    }
}

} // namespace

int Database::onCommit(void *checkpointer, sqlite3 *db, const char *name, int pages)
{
    constexpr int kCheckpointPages = 1000;
    // Writes that never pause leave the copier on its thread always behind: the log is then
    // copied back here, between two writes, so that the next write starts it again from its
    // beginning instead of letting it grow as long as the writes go on. While the copier holds
    // the copy this gives way (and tries again after the next write): waiting here for the
    // copier's disk syncs held requests for most of a second.
    constexpr int kCatchUpPages = 16 * kCheckpointPages;
    // On a machine too busy to let the copier finish, giving way every time lets the log grow
    // without end: past twice the catch-up size this waits for the copier once and starts the log
    // again from its beginning.
    constexpr int kRestartPages = 2 * kCatchUpPages;
    if (pages >= kRestartPages)
        restartLog(db, name);
    else if (pages >= kCatchUpPages)
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    else if (pages >= kCheckpointPages)
        static_cast<WalCheckpointer *>(checkpointer)->request();
    return SQLITE_OK;
}

Database::~Database()
{
    _checkpointer.reset();
    for (auto &[sql, statement] : _statements)
        sqlite3_finalize(statement);
    sqlite3_close(_db);
}

void Database::watchStatements(std::function<void(const char *sql)> watcher)
{
    _watcher = std::move(watcher);
}

Statement Database::prepare(const char *sql)
{
    if (_watcher)
        _watcher(sql);
    auto found = _statements.find(sql);
    if (found == _statements.end()) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr) != SQLITE_OK)
            fail(_db, sqlite3_errmsg(_db));
        found = _statements.emplace(sql, statement).first;
    }
    sqlite3_reset(found->second);
    sqlite3_clear_bindings(found->second);
    return Statement(_db, found->second);
}

void Database::execute(const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        fail(_db, message);
    }
}

void Database::begin()
{
    for (int tries = 1;; ++tries) {
        try {
            execute("BEGIN IMMEDIATE");
            return;
        } catch (const DatabaseBusy &) {
            if (tries == kBeginTries)
                throw;
        }
    }
}

bool Database::beginIfFree()
{
    return ranWithoutWaiting(_db, [this] { execute("BEGIN IMMEDIATE"); });
}

bool Database::runIfFree(Statement &statement)
{
    return ranWithoutWaiting(_db, [&statement] { statement.run(); });
}

void Database::watchTransactions(std::function<void()> beforeCommit, std::function<void()> ended)
{
    _beforeCommit = std::move(beforeCommit);
    _ended = std::move(ended);
}

void Database::afterCommit(std::function<void()> effect)
{
    if (inTransaction())
        _effects.push_back(std::move(effect));
    else
        effect();
}

bool Database::inTransaction() const
{
    return sqlite3_get_autocommit(_db) == 0;
}

void Database::commit()
{
    if (_beforeCommit)
        _beforeCommit();
    execute("COMMIT");
}

void Database::rollBack()
{
    _effects.clear();
    // What the watcher kept of the transaction goes first: the ROLLBACK may fail too.
    if (_ended)
        _ended();
    execute("ROLLBACK");
}

void Database::finish()
{
    if (_ended)
        _ended();
    // An effect may record what it did in a write of its own: the list is taken first.
    const std::vector<std::function<void()>> effects = std::exchange(_effects, {});
    for (const std::function<void()> &effect : effects)
        effect();
}

std::chrono::milliseconds Database::writeLockWait()
{
    return std::chrono::milliseconds(kBusyTimeoutMs * kBeginTries);
}

std::int64_t Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(_db);
}

int Database::changes() const
{
    return sqlite3_changes(_db);
}

void Database::migrate()
{
    auto version = prepare("PRAGMA user_version");
    version.step();
    const auto current = version.integer(0);
    version.run();
    const auto target = std::int64_t(std::size(kMigrations));
    for (auto next = current; next < target; ++next) {
        transaction([&] {
            execute(kMigrations[next]);
            const std::string bump = "PRAGMA user_version=" + std::to_string(next + 1);
            execute(bump.c_str());
        });
    }
}

} // namespace backend
