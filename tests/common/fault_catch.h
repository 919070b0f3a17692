// Calls that may fault on a guard page: a fault ends the call and is
// reported to the test as a failure instead of ending the program.
#ifndef OVK_TESTS_COMMON_FAULT_CATCH_H
#define OVK_TESTS_COMMON_FAULT_CATCH_H

#include <csetjmp>
#include <csignal>

namespace ovktest {

inline sigjmp_buf& faultJump() {
  static sigjmp_buf jump;
  return jump;
}
// The address of the last fault caught.
inline void*& faultAddress() {
  static void* address = nullptr;
  return address;
}
inline void onFault(int, siginfo_t* info, void*) {
  faultAddress() = info->si_addr;
  siglongjmp(faultJump(), 1);
}

// SIGSEGV and SIGBUS go to callCatchingFaults while the scope lives.
struct FaultScope {
  struct sigaction old[2];
  FaultScope() {
    struct sigaction sa {};
    sa.sa_sigaction = onFault;
    sa.sa_flags = SA_SIGINFO;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGSEGV, &sa, &old[0]);
    sigaction(SIGBUS, &sa, &old[1]);
  }
  ~FaultScope() {
    sigaction(SIGSEGV, &old[0], nullptr);
    sigaction(SIGBUS, &old[1], nullptr);
  }
  FaultScope(const FaultScope&) = delete;
  FaultScope& operator=(const FaultScope&) = delete;
};

// Calls f(); false if it faulted (inside a FaultScope).
template <class F>
__attribute__((noinline)) bool callCatchingFaults(F&& f) {
  if (sigsetjmp(faultJump(), 1) != 0) return false;
  f();
  return true;
}

}  // namespace ovktest

#endif  // OVK_TESTS_COMMON_FAULT_CATCH_H
