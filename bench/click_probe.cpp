// click_probe: watches the pointer buttons of an X display and a PulseAudio monitor
// source on one clock, for bench/click_to_sound.sh.
//
//   click_probe MONITOR-SOURCE
//
// Prints one line per observation on stdout, times in microseconds of CLOCK_MONOTONIC:
//   ready                          both watches run
//   press T LAG / release T LAG    a raw button-1 event: T is the X server's time stamp
//                                  of the event, LAG how much later the probe received it
//   onset T BUFFERED               the first non-zero frame after at least 200 ms of
//                                  zeros: T is when the recorder received it, BUFFERED
//                                  what the server still held for the recorder then
//   quiet T                        200 ms of zeros again after an onset
//
// The X server stamps input events with its GetTimeInMillis(), which on Linux reads
// CLOCK_MONOTONIC (or CLOCK_MONOTONIC_COARSE when that ticks at least every
// millisecond) and keeps the low 32 bits of the milliseconds. The probe widens the
// stamp to 64 bits against its own CLOCK_MONOTONIC at receipt and checks that the
// event is received between 0 and 1 s after its stamp; any other difference means
// the server uses another clock, and the probe stops with status 3.
//
// The raw events come from the XInput 2 extension (XI_RawButtonPress/Release on the
// root window), which every client may select besides the one the event goes to, and
// carry the same time stamp as the event delivered to that client. The requests are
// written by hand on libxcb, so no XInput client library is needed.
#include <pulse/error.h>
#include <pulse/simple.h>
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr std::uint32_t kRate = 11025;
constexpr std::size_t kFragmentFrames = 22;         // 2 ms
constexpr std::size_t kQuietFrames = kRate / 5;     // 200 ms of zeros end a sound
constexpr std::uint8_t kXIQueryVersion = 47;
constexpr std::uint8_t kXISelectEvents = 46;
constexpr std::uint16_t kXIRawButtonPress = 15;
constexpr std::uint16_t kXIRawButtonRelease = 16;
constexpr std::uint16_t kXIAllDevices = 0;

std::mutex g_out;

std::int64_t MonotonicUs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

void Say(const char* fmt, long long a, long long b = -1) {
  std::lock_guard g(g_out);
  if (b < 0)
    std::printf(fmt, a);
  else
    std::printf(fmt, a, b);
  std::fflush(stdout);
}

xcb_extension_t g_xinput{"XInputExtension", 0};

// Sends one XInput request whose body (after the 4-byte header) is `body`.
unsigned SendXI(xcb_connection_t* c, std::uint8_t minor, std::vector<std::uint8_t> body, bool hasReply) {
  std::vector<std::uint8_t> req(4, 0);
  req.insert(req.end(), body.begin(), body.end());
  while (req.size() % 4) req.push_back(0);
  iovec parts[3]{};
  parts[2].iov_base = req.data();
  parts[2].iov_len = req.size();
  xcb_protocol_request_t info{1, &g_xinput, minor, hasReply ? std::uint8_t(0) : std::uint8_t(1)};
  return xcb_send_request(c, hasReply ? 0 : XCB_REQUEST_CHECKED, parts + 2, &info);
}

void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(v & 0xFF);
  b.push_back(v >> 8);
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}
std::uint32_t Get32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t Get16(const std::uint8_t* p) { return p[0] | p[1] << 8; }

// Watches raw button events of every device; returns only on failure.
int WatchButtons() {
  int screenNumber = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "click_probe: cannot open the display\n");
    return 2;
  }
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &g_xinput);
  if (ext == nullptr || !ext->present) {
    std::fprintf(stderr, "click_probe: the X server has no XInput extension\n");
    return 2;
  }
  std::vector<std::uint8_t> version;
  Put16(version, 2);
  Put16(version, 2);
  xcb_generic_error_t* error = nullptr;
  void* reply = xcb_wait_for_reply(c, SendXI(c, kXIQueryVersion, version, true), &error);
  if (reply == nullptr) {
    std::fprintf(stderr, "click_probe: XInput 2 is not available\n");
    return 2;
  }
  std::free(reply);
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  std::vector<std::uint8_t> select;
  Put32(select, screens.data->root);
  Put16(select, 1);  // one mask
  Put16(select, 0);
  Put16(select, kXIAllDevices);
  Put16(select, 1);  // one 4-byte unit of mask bits
  std::uint8_t mask[4]{};
  for (std::uint16_t e : {kXIRawButtonPress, kXIRawButtonRelease}) mask[e >> 3] |= 1 << (e & 7);
  select.insert(select.end(), mask, mask + 4);
  const xcb_void_cookie_t cookie{SendXI(c, kXISelectEvents, select, false)};
  if (xcb_generic_error_t* e = xcb_request_check(c, cookie)) {
    std::fprintf(stderr, "click_probe: cannot select raw button events (X error %d)\n", e->error_code);
    return 2;
  }
  Say("xready %lld\n", MonotonicUs());
  while (xcb_generic_event_t* ev = xcb_wait_for_event(c)) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(ev);
    const std::int64_t received = MonotonicUs();
    if ((p[0] & 0x7F) == XCB_GE_GENERIC && p[1] == ext->major_opcode) {
      const std::uint16_t type = Get16(p + 8);
      const std::uint32_t stamp = Get32(p + 12);
      const std::uint32_t button = Get32(p + 16);
      if ((type == kXIRawButtonPress || type == kXIRawButtonRelease) && button == 1) {
        // The stamp is the low 32 bits of CLOCK_MONOTONIC in ms; widen it against now.
        const std::int64_t nowMs = received / 1000;
        const std::int64_t age = std::int64_t(std::uint32_t(std::uint32_t(nowMs) - stamp));
        if (age > 1000) {
          std::fprintf(stderr,
                       "click_probe: event stamped %u ms, received at %lld ms of CLOCK_MONOTONIC: "
                       "the X server does not stamp events with CLOCK_MONOTONIC\n",
                       stamp, static_cast<long long>(nowMs));
          std::exit(3);
        }
        const std::int64_t at = (nowMs - age) * 1000;
        Say(type == kXIRawButtonPress ? "press %lld %lld\n" : "release %lld %lld\n", at, received - at);
      }
    }
    std::free(ev);
  }
  std::fprintf(stderr, "click_probe: the X connection closed\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const char* monitor = argc > 1 ? argv[1] : "test.monitor";
  pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 2};
  pa_buffer_attr attr{};
  attr.maxlength = UINT32_MAX;
  attr.fragsize = kFragmentFrames * 4;
  int error = 0;
  pa_simple* rec = pa_simple_new(nullptr, "click_probe", PA_STREAM_RECORD, monitor, "monitor", &spec, nullptr,
                                 &attr, &error);
  if (rec == nullptr) {
    std::fprintf(stderr, "click_probe: cannot record %s: %s\n", monitor, pa_strerror(error));
    return 2;
  }
  std::thread buttons([] { std::exit(WatchButtons()); });
  buttons.detach();

  // One frame per read: the read returns as soon as the server has handed that frame
  // over, whatever the size of the pieces the server sends.
  std::int16_t frame[2]{};
  std::size_t zeros = 0;  // zero frames in a row
  bool sounding = true;   // until the first 200 ms of zeros
  bool readySaid = false;
  while (pa_simple_read(rec, frame, sizeof frame, &error) >= 0) {
    const std::int64_t received = MonotonicUs();
    if (frame[0] == 0 && frame[1] == 0) {
      if (++zeros == kQuietFrames && sounding) {
        sounding = false;
        Say(readySaid ? "quiet %lld\n" : "ready %lld\n", received);
        readySaid = true;
      }
      continue;
    }
    if (!sounding) {
      sounding = true;
      const pa_usec_t buffered = pa_simple_get_latency(rec, &error);
      Say("onset %lld %lld\n", received, static_cast<long long>(buffered));
    }
    zeros = 0;
  }
  std::fprintf(stderr, "click_probe: recording failed: %s\n", pa_strerror(error));
  return 2;
}
