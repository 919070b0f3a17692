// A hardware write watchpoint on one byte of the calling thread (a debug
// register, through perf events): a test sees whether any store reached it.
#ifndef OVK_TESTS_COMMON_WATCHPOINT_H
#define OVK_TESTS_COMMON_WATCHPOINT_H

#include <linux/hw_breakpoint.h>
#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace ovktest {

// A write watchpoint of one byte on the calling thread; count() is the
// number of stores that reached it.
struct Watch {
  int fd = -1;
  explicit Watch(const void* p) {
    perf_event_attr a{};
    a.type = PERF_TYPE_BREAKPOINT;
    a.size = sizeof(a);
    a.bp_type = HW_BREAKPOINT_W;
    a.bp_addr = reinterpret_cast<std::uintptr_t>(p);
    a.bp_len = HW_BREAKPOINT_LEN_1;
    a.exclude_kernel = 1;
    a.exclude_hv = 1;
    fd = int(syscall(SYS_perf_event_open, &a, 0, -1, -1, 0));
  }
  ~Watch() {
    if (fd >= 0) close(fd);
  }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;
  std::uint64_t count() const {
    std::uint64_t c = 0;
    return read(fd, &c, sizeof(c)) == sizeof(c) ? c : ~std::uint64_t{0};
  }
};

}  // namespace ovktest

#endif  // OVK_TESTS_COMMON_WATCHPOINT_H
