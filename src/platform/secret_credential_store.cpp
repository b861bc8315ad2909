/*
 * Saves, reads and deletes secrets in the desktop keyring through libsecret's blocking calls.
 * Every public method makes its own connection and drops it on return, so the store keeps no state
 * between calls. read and remove search by the service and account attributes, while write goes
 * straight to the default collection. Locks are checked before a secret is loaded, created or
 * deleted, and a lock becomes an error.
 */
#include "platform/secret_credential_store.h"

#include <libsecret/secret.h>

#include <memory>

namespace sorvanta {
namespace {

// The item layout stays fixed across versions so a saved entry survives updates.
const SecretSchema* credential_schema() {
  // SECRET_SCHEMA_NONE makes the schema name part of every match, so renaming it or an attribute
  // would leave existing entries unfound. The entry with the null name ends the attribute list.
  static const SecretSchema schema = {"com.veltrop.sorvanta.Credential",
                                      SECRET_SCHEMA_NONE,
                                      {
                                          {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                          {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                          {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                      },
                                      0,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr};
  return &schema;
}

// unique_ptr skips its deleter for nullptr, so an Owned may be empty, as default_collection relies
// on.
struct GObjectRelease {
  void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using Owned = std::unique_ptr<T, GObjectRelease>;

struct HashTableRelease {
  void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};

// Takes over `error` and frees it, so the caller must not touch it afterwards. A null error still
// gives a message, such as "the secret could not be saved: unknown".
Failure failure_from(GError* error, const char* what) {
  std::string message = std::string(what) + ": " + (error != nullptr ? error->message : "unknown");
  if (error != nullptr) g_error_free(error);
  return fail(std::move(message));
}

// The table copies nothing and has no destroy functions: it points into `service` and `account`,
// which must outlive it unchanged. Passing a temporary string would leave dangling pointers once
// the statement ends.
std::unique_ptr<GHashTable, HashTableRelease> attributes_of(const std::string& service,
                                                            const std::string& account) {
  GHashTable* table = g_hash_table_new(g_str_hash, g_str_equal);
  g_hash_table_insert(table, const_cast<char*>("service"), const_cast<char*>(service.c_str()));
  g_hash_table_insert(table, const_cast<char*>("account"), const_cast<char*>(account.c_str()));
  return std::unique_ptr<GHashTable, HashTableRelease>(table);
}

// The Secret Service over D-Bus; fails at once when there is no session bus
// or no keyring daemon.
Outcome<Owned<SecretService>> connect() {
  GError* error = nullptr;
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
  if (service == nullptr) return failure_from(error, "the system keyring is not available");
  return Owned<SecretService>(service);
}

// The matching items, without unlocking anything.
Outcome<GList*> find_items(SecretService* service, const std::string& name,
                           const std::string& account) {
  auto attributes = attributes_of(name, account);
  GError* error = nullptr;
  // SECRET_SEARCH_ALL asks for every match instead of just the first. No flag asks for the secret
  // values, which is why read loads one separately.
  GList* items = secret_service_search_sync(service, credential_schema(), attributes.get(),
                                            SECRET_SEARCH_ALL, nullptr, &error);
  // A null list without an error means no match, so the error decides and not the pointer. On
  // success the caller owns the list and releases it with free_items.
  if (error != nullptr) return failure_from(error, "the system keyring could not be searched");
  return items;
}

void free_items(GList* items) { g_list_free_full(items, g_object_unref); }

constexpr const char* kLocked = "the system keyring is locked";

// The collection new entries go to. nullptr when there is none: creating it
// would ask the user for a password, so it is never created here.
Outcome<Owned<SecretCollection>> default_collection(SecretService* service) {
  GError* error = nullptr;
  SecretCollection* collection = secret_collection_for_alias_sync(
      service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
  // The error is tested rather than the pointer, because null without an error is the valid answer
  // "no default collection".
  if (error != nullptr) return failure_from(error, "the system keyring is not available");
  return Owned<SecretCollection>(collection);
}

// A locked keyring hides its items from a search; finding nothing proves
// nothing while the default collection is locked.
Outcome<Done> refuse_if_default_locked(SecretService* service) {
  auto collection = default_collection(service);
  if (!collection) return collection.failure();
  // A missing default collection passes like an unlocked one, so the caller's empty search result
  // stands.
  if (*collection && secret_collection_get_locked(collection->get())) return fail(kLocked);
  return Done{};
}

bool any_locked(GList* items) {
  for (GList* item = items; item != nullptr; item = item->next) {
    if (secret_item_get_locked(SECRET_ITEM(item->data))) return true;
  }
  return false;
}

}  // namespace

// A probe only: the connection is made and released again, and neither argument plays a part in
// the answer.
Outcome<Done> SecretCredentialStore::open(const std::string&, const std::string&) {
  auto connection = connect();
  if (!connection) return connection.failure();
  return Done{};
}

// Keeps three results apart: the secret, an empty optional when nothing is saved, and a failure
// when the keyring cannot tell.
Outcome<std::optional<std::string>> SecretCredentialStore::read(const std::string& service,
                                                                const std::string& account) {
  auto connection = connect();
  if (!connection) return connection.failure();
  auto found = find_items(connection->get(), service, account);
  if (!found) return found.failure();
  GList* items = *found;
  if (items == nullptr) {
    if (auto unlocked = refuse_if_default_locked(connection->get()); !unlocked) {
      return unlocked.failure();
    }
    return std::optional<std::string>();
  }
  // All matches are checked although only the first is read, so one locked duplicate fails the
  // whole call.
  if (any_locked(items)) {
    free_items(items);
    return fail(kLocked);
  }
  auto* item = SECRET_ITEM(items->data);
  GError* error = nullptr;
  if (!secret_item_load_secret_sync(item, nullptr, &error)) {
    free_items(items);
    return failure_from(error, "the saved secret could not be read");
  }
  SecretValue* value = secret_item_get_secret(item);
  std::optional<std::string> secret;
  if (value != nullptr) {
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    // The bytes belong to `value`, so they are copied before the unref. Using the length keeps
    // null bytes inside the secret.
    secret = std::string(bytes, length);
    secret_value_unref(value);
  }
  free_items(items);
  // An item without a value is a failure; returning the empty optional here would claim that
  // nothing was saved.
  if (!secret) return fail("the saved secret could not be read");
  return secret;
}

Outcome<Done> SecretCredentialStore::write(const std::string& service, const std::string& account,
                                           const std::string& secret) {
  auto connection = connect();
  if (!connection) return connection.failure();
  auto found = default_collection(connection->get());
  if (!found) return found.failure();
  SecretCollection* collection = found->get();
  if (collection == nullptr) return fail("the system keyring has no default collection");
  // Checked before the item is created, so a locked collection is refused without attempting the
  // write.
  if (secret_collection_get_locked(collection)) return fail(kLocked);

  auto attributes = attributes_of(service, account);
  SecretValue* value =
      secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
  // The label is only for display, for example "mail (anna)" for service "mail" and account
  // "anna"; searches go by the attributes.
  const std::string label = service + " (" + account + ")";
  GError* error = nullptr;
  // SECRET_ITEM_CREATE_REPLACE overwrites an item with the same attributes, so saving again
  // updates the entry instead of adding a duplicate.
  SecretItem* item =
      secret_item_create_sync(collection, credential_schema(), attributes.get(), label.c_str(),
                              value, SECRET_ITEM_CREATE_REPLACE, nullptr, &error);
  secret_value_unref(value);
  if (item == nullptr) return failure_from(error, "the secret could not be saved");
  g_object_unref(item);
  return Done{};
}

Outcome<Done> SecretCredentialStore::remove(const std::string& service,
                                            const std::string& account) {
  auto connection = connect();
  if (!connection) return connection.failure();
  auto found = find_items(connection->get(), service, account);
  if (!found) return found.failure();
  GList* items = *found;
  // Removing what is not there succeeds, unless the locked default collection could be hiding it.
  if (items == nullptr) return refuse_if_default_locked(connection->get());
  // Tested over the whole list before the first delete, so a locked match stops the call while all
  // items are still in place.
  if (any_locked(items)) {
    free_items(items);
    return fail(kLocked);
  }
  for (GList* entry = items; entry != nullptr; entry = entry->next) {
    GError* error = nullptr;
    // Stops at the first failure; items deleted earlier in the loop stay deleted, and a repeated
    // call searches afresh for the rest.
    if (!secret_item_delete_sync(SECRET_ITEM(entry->data), nullptr, &error)) {
      free_items(items);
      return failure_from(error, "the saved secret could not be removed");
    }
  }
  free_items(items);
  return Done{};
}

}  // namespace sorvanta
