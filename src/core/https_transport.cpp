/*
 * Runs HTTPS requests on libcurl handles borrowed from a shared pool. open() takes a handle,
 * exchange() resets it, sets its options and performs the transfer, and the destructor or a move
 * assignment gives it back. While curl_easy_perform runs, the callbacks share one Transfer on
 * exchange()'s stack: on_request_start counts sends, on_header gathers the head and hands it to
 * the receiver, and on_body streams the chunks that follow. exchange() then reads the flags left
 * there to tell a receiver's stop from a failure. The pool's mutex is not held during transfers.
 */
#include "core/https_transport.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "core/ascii_text.h"
#include "core/shutdown.h"
#include "core/transfer_abort.h"

namespace sorvanta {
namespace {

// Idle handles kept for reuse; enough for a burst of parallel calls (a
// sign-in loads several lists at once). Handles beyond it are closed.
constexpr std::size_t kIdleHandles = 16;

// Threads that arrive together wait here until the first has finished the global setup, which must
// precede the first handle.
void init_curl_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The handles that wait for their next client, with their open connections.
class HandlePool {
 public:
  // Popping the handle gives it a single owner, as a libcurl handle must not be used by two
  // threads at once. The result is null when libcurl can make none.
  CURL* take() {
    {
      std::lock_guard lock(mutex_);
      if (!idle_.empty()) {
        CURL* handle = idle_.back();  // the most recent has the freshest connections
        idle_.pop_back();
        return handle;
      }
    }
    init_curl_once();
    return curl_easy_init();
  }

  // Takes ownership of the handle. When the pool is full or closed, the cleanup that ends its
  // connections runs after the lock is released, so slow closes hold up no other thread.
  void give(CURL* handle) {
    {
      std::lock_guard lock(mutex_);
      if (!closed_ && idle_.size() < kIdleHandles) {
        idle_.push_back(handle);
        return;
      }
    }
    curl_easy_cleanup(handle);
  }

  // The idle list is swapped out under the lock and cleaned up outside it. closed_ stays set, so a
  // handle that comes back later is cleaned up in give() instead of being kept.
  void close() {
    std::vector<CURL*> handles;
    {
      std::lock_guard lock(mutex_);
      closed_ = true;
      handles.swap(idle_);
    }
    for (CURL* handle : handles) curl_easy_cleanup(handle);
  }

 private:
  std::mutex mutex_;
  std::vector<CURL*> idle_;
  bool closed_ = false;
};

HandlePool& handle_pool() {
  // Never destroyed: a command thread may hand its handle back while the process exits.
  static HandlePool* const pool = new HandlePool();
  return *pool;
}

struct SlistFree {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Slist = std::unique_ptr<curl_slist, SlistFree>;

// An empty input and a failed append both give a null list, so the caller must compare the result
// with its input to tell them apart.
Slist to_slist(const std::vector<std::string>& lines) {
  curl_slist* list = nullptr;
  for (const std::string& line : lines) {
    curl_slist* longer = curl_slist_append(list, line.c_str());
    // A failed append leaves the old list intact and still owned here, so it is freed before
    // returning.
    if (longer == nullptr) {
      curl_slist_free_all(list);
      return Slist();
    }
    list = longer;
  }
  return Slist(list);
}

struct Transfer {
  CURL* curl = nullptr;
  HttpReceiver* receiver = nullptr;
  HttpHead head;
  bool head_arrived = false;
  bool stopped = false;
  int attempts = 0;
};

// libcurl calls this once per header line, including the status line and the blank line that ends
// a head. Returning n accepts the line; another count ends the transfer.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  const std::string_view line(data, n);
  if (t->head_arrived) return n;  // trailers after the body
  if (equals_ignoring_ascii_case(line.substr(0, std::min<std::size_t>(5, line.size())), "http/")) {
    t->head = HttpHead{};  // a new head: an interim one may come before the final
    return n;
  }
  if (trim_blanks(line).empty()) {
    long status = 0;
    curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
    // After a 100 answer, for example, head_arrived stays false and the next status line starts an
    // empty head, so interim headers never mix with the final ones.
    if (status < 200) return n;  // an interim answer; the real one follows
    t->head.status = status;
    t->head_arrived = true;
    if (!t->receiver->on_head(t->head)) {
      t->stopped = true;
      // A count of 0 makes libcurl report a write error; the flag set above lets exchange()
      // recognise it as the receiver's choice.
      return 0;
    }
    return n;
  }
  const std::size_t colon = line.find(':');
  if (colon != std::string_view::npos) {
    t->head.headers.emplace_back(std::string(trim_blanks(line.substr(0, colon))),
                                 std::string(trim_blanks(line.substr(colon + 1))));
  }
  return n;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  if (!t->head_arrived) return CURL_WRITEFUNC_ERROR;
  if (!t->receiver->on_chunk({reinterpret_cast<const std::uint8_t*>(data), n})) {
    t->stopped = true;
    return CURL_WRITEFUNC_ERROR;
  }
  return n;
}

// libcurl sends a request again, on a new connection, when a kept-alive one
// closed before any reply byte came. The first copy may have reached the
// service and acted there, so no request goes out twice: the second attempt
// ends the transfer as if that connection had answered nothing.
int on_request_start(void* user, char*, char*, int, int) {
  auto* t = static_cast<Transfer*>(user);
  return ++t->attempts == 1 ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

}  // namespace

std::optional<std::string> HttpHead::header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (equals_ignoring_ascii_case(key, name)) return value;
  }
  return std::nullopt;
}

HttpsRoute https_route(const AppConfig& config) {
  HttpsRoute route;
  if (config.flavor != BuildFlavor::Release && config.loopback_port > 0) {
    route.connect_to = "::127.0.0.1:" + std::to_string(config.loopback_port);
    route.ca_file = config.test_ca_file;
  }
  return route;
}

Outcome<HttpsTransport> HttpsTransport::open() {
  CURL* handle = handle_pool().take();
  if (handle == nullptr) return fail("libcurl could not create a handle");
  return HttpsTransport(handle);
}

// The source is left with a null handle, which its destructor skips; it must not be used for
// exchange() until it is assigned again.
HttpsTransport::HttpsTransport(HttpsTransport&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)) {}

HttpsTransport& HttpsTransport::operator=(HttpsTransport&& other) noexcept {
  if (this != &other) {
    if (handle_ != nullptr) handle_pool().give(handle_);
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

HttpsTransport::~HttpsTransport() {
  if (handle_ != nullptr) handle_pool().give(handle_);
}

HttpsResult HttpsTransport::exchange(const HttpsRoute& route, const HttpsRules& rules,
                                     const HttpsRequest& request, HttpReceiver& receiver) {
  CURL* curl = handle_;
  // Every option of the previous request goes; its open connections stay.
  curl_easy_reset(curl);

  Slist headers = to_slist(request.header_lines);
  Slist connect_to =
      route.connect_to.empty() ? Slist() : to_slist(std::vector<std::string>{route.connect_to});
  if ((!request.header_lines.empty() && !headers) || (!route.connect_to.empty() && !connect_to)) {
    return HttpsResult{HttpsEnd::Failed, false, "out of memory"};
  }

  Transfer t{curl, &receiver, {}, false, false, 0};
  char error_text[CURL_ERROR_SIZE] = {};
  CURLcode code = CURLE_OK;
  // The first failing option leaves its code in place, so later options and the transfer itself
  // are skipped and that code reaches the result. libcurl does not copy the body, the lists or the
  // callback data, so they must all live until the transfer ends.
  auto set = [&](CURLoption option, auto value) {
    if (code == CURLE_OK) code = curl_easy_setopt(curl, option, value);
  };
  if (request.parsed_url != nullptr) {
    set(CURLOPT_CURLU, request.parsed_url);
  } else {
    set(CURLOPT_URL, request.url.c_str());
    if (request.path_as_is) set(CURLOPT_PATH_AS_IS, 1L);
  }
  set(CURLOPT_PROTOCOLS_STR, "https");
  set(CURLOPT_FOLLOWLOCATION, 0L);
  set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  // Clearing CAPATH keeps a default certificate directory from adding roots to those in the given
  // file.
  if (!route.ca_file.empty()) {
    set(CURLOPT_CAINFO, route.ca_file.c_str());
    set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }
  if (connect_to) set(CURLOPT_CONNECT_TO, connect_to.get());
  // A connect_to route overrides system_proxy, so redirected requests go straight to the loopback
  // port.
  if (!rules.system_proxy || connect_to) {
    set(CURLOPT_PROXY, "");  // neither a configured nor an environment proxy
    set(CURLOPT_NOPROXY, "*");
  }
  if (rules.total_limit.count() > 0) {
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(rules.total_limit.count()));
  }
  if (rules.connect_limit.count() > 0) {
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(rules.connect_limit.count()));
  }
  // The pair fails a transfer whose speed stays below one byte per second for stall_limit seconds.
  if (rules.stall_limit.count() > 0) {
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(rules.stall_limit.count()));
  }
  if (rules.receive_buffer_bytes > 0) set(CURLOPT_BUFFERSIZE, rules.receive_buffer_bytes);
  if (!request.user_agent.empty()) set(CURLOPT_USERAGENT, request.user_agent.c_str());
  if (headers) set(CURLOPT_HTTPHEADER, headers.get());
  if (request.method == "GET") {
    set(CURLOPT_HTTPGET, 1L);
  } else {
    set(CURLOPT_POST, 1L);
    set(CURLOPT_POSTFIELDS, request.body.data());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    // CUSTOMREQUEST replaces just the method word; a PUT still sends its body through the POST
    // setup above.
    if (request.method != "POST") set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  set(CURLOPT_ERRORBUFFER, error_text);
  set(CURLOPT_HEADERFUNCTION, &on_header);
  set(CURLOPT_HEADERDATA, &t);
  set(CURLOPT_WRITEFUNCTION, &on_body);
  set(CURLOPT_WRITEDATA, &t);
  set(CURLOPT_PREREQFUNCTION, &on_request_start);
  set(CURLOPT_PREREQDATA, &t);
  if (code == CURLE_OK) code = abort_transfer_on_shutdown(curl);

  if (code == CURLE_OK) code = curl_easy_perform(curl);
  // error_text lives on this stack frame while the handle outlives it, so the pointer must go
  // before returning.
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);

  HttpsResult result;
  result.head_arrived = t.head_arrived;
  // Checked before the code, because a receiver's stop also surfaces as a libcurl error.
  if (t.stopped) {
    result.end = HttpsEnd::Stopped;
  } else if (code == CURLE_OK && t.head_arrived) {
    result.end = HttpsEnd::Complete;
  } else {
    result.end = HttpsEnd::Failed;
    if (code == CURLE_OK) {
      result.error = "no reply";
    } else if (code == CURLE_ABORTED_BY_CALLBACK && shutdown_requested()) {
      result.error = "the program is closing";
    } else if (t.attempts > 1) {
      // A refused second send shares its code with a shutdown abort, so the shutdown test comes
      // first, and the text of an empty reply replaces the callback error.
      result.error = curl_easy_strerror(CURLE_GOT_NOTHING);
    } else {
      // The buffer can still be empty, as when an option failed before it was installed; the
      // code's general text then serves.
      result.error = error_text[0] != '\0' ? error_text : curl_easy_strerror(code);
    }
  }
  return result;
}

void close_https_connections() { handle_pool().close(); }

}  // namespace sorvanta
