// Runs one GStreamer pipeline description to its end, for the fake service's
// generated clips (scripts/generate-demo-clips.sh). Debian's GStreamer runtime
// comes with the web view, its development headers do not: the few entry points
// used are declared here and the program links the runtime library directly.
// Usage: run_media_pipeline '<pipeline>'

#include <cstdio>

extern "C" {
struct GstElement;
struct GstBus;
struct GstMessage;
struct GstStructure;
struct GError {
  unsigned domain;
  int code;
  char* message;
};
void gst_init(int* argc, char*** argv);
GstElement* gst_parse_launch(const char* description, GError** error);
int gst_element_set_state(GstElement* element, int state);
GstBus* gst_element_get_bus(GstElement* element);
GstMessage* gst_bus_timed_pop_filtered(GstBus* bus, unsigned long long timeout, int types);
const GstStructure* gst_message_get_structure(GstMessage* message);
void gst_message_parse_error(GstMessage* message, GError** error, char** debug);
void gst_mini_object_unref(void* object);
void gst_object_unref(void* object);
}

namespace {

constexpr int kStateNull = 1;
constexpr int kStatePlaying = 4;
constexpr int kMessageEos = 1;
constexpr int kMessageError = 2;
constexpr unsigned long long kWaitForever = ~0ULL;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PIPELINE\n", argv[0]);
    return 2;
  }
  gst_init(&argc, &argv);
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(argv[1], &error);
  // A description that names an unknown property still builds a pipeline:
  // any error is a failure.
  if (pipeline == nullptr || error != nullptr) {
    std::fprintf(stderr, "%s\n", error != nullptr ? error->message : "no pipeline");
    return 1;
  }
  gst_element_set_state(pipeline, kStatePlaying);
  GstBus* bus = gst_element_get_bus(pipeline);
  GstMessage* message = gst_bus_timed_pop_filtered(bus, kWaitForever, kMessageEos | kMessageError);
  // The end-of-stream message carries no structure; an error does.
  int status = 0;
  if (gst_message_get_structure(message) != nullptr) {
    gst_message_parse_error(message, &error, nullptr);
    std::fprintf(stderr, "%s\n", error != nullptr ? error->message : "pipeline failed");
    status = 1;
  }
  gst_mini_object_unref(message);
  gst_object_unref(bus);
  gst_element_set_state(pipeline, kStateNull);
  gst_object_unref(pipeline);
  return status;
}
