// Transform descriptor: the configurable description of one transform that an
// outer spec carries, committed to a back-end that builds the engine plan.
// The layer never allocates: the same create/commit code runs once counting
// (sizing pass, arena mode 1) and once carving the caller's memory (building
// pass, mode 2), so size queries and builds agree by construction.
#ifndef OVK_SIGNAL_TRANSFORM_DESCRIPTOR_DESCRIPTOR_H
#define OVK_SIGNAL_TRANSFORM_DESCRIPTOR_DESCRIPTOR_H

#include <cstddef>
#include <cstdint>

#include "ovktypes.h"

namespace ovk::desc {

// {current address or running count; base of the memory, or null}
struct CursorPair {
  uintptr_t current;
  uint8_t* base;
};

struct TransformArena {
  CursorPair* spec;
  CursorPair* init;
  CursorPair* work;
  int32_t mode;  // 1 sizing, 2 building
};
enum { ArenaSizing = 1, ArenaBuilding = 2 };

// Carves n bytes: the current position (null without a base), then advances.
inline uint8_t* carve(CursorPair* c, int64_t n) {
  uint8_t* at = c->base ? reinterpret_cast<uint8_t*>(c->current) : nullptr;
  c->current += static_cast<uintptr_t>(n);
  return at;
}

struct Dimension {
  int64_t length, inStride, outStride;
};
struct IoTensor {
  int32_t rank;
  Dimension* dims;
};

}  // namespace ovk::desc

// The shared records of the public types header, defined here.
struct TransformDescriptor;
struct TransformBackend;

namespace ovk::desc {
using ::TransformBackend;
using ::TransformDescriptor;

// (descriptor, four data pointers, work buffer) -> descriptor result
using DescCompute = int32_t (*)(TransformDescriptor*, void*, void*, void*, void*, uint8_t*);

// Words of the descriptor interface.
enum : int32_t {
  DomainComplex = 32,
  DomainReal = 33,
  PrecisionSingle = 35,
  PrecisionDouble = 36,
  StorageInterleaved = 39,
  StorageConjEven = 40,
  StorageSplit = 42,
  PlacementInPlace = 43,
  CommitStateCommitted = 30,
  CommitStateUncommitted = 31,
};
constexpr uint32_t kDescriptorMagic = 0x00544644u;

struct DescriptorFields {
  DescCompute computeForward;
  DescCompute computeBackward;
  const TransformBackend* committedBackend;
  void* backendState;
  TransformArena* arena;
  const TransformBackend* const* backendList;
  uint32_t flags;
  uint32_t magic;
  uint32_t commitState;
  int32_t rank;
  int32_t committedRank;
  IoTensor lengths;
  IoTensor transforms;
  void (*uncommit)(TransformDescriptor*);
  void (*destroy)(TransformDescriptor*);
  const void* methods;
  const void* services;
  char name[10];
  int32_t domain;
  int32_t precision;
  int64_t committedTransforms;
  int32_t complexStorage;
  int32_t realStorage;
  int32_t conjEvenStorage;
  int32_t placement;
  int32_t packedFormat;
  int64_t committedInStride, committedOutStride;
  int64_t committedLength;
  double committedFwdScale, committedBwdScale;
  float committedFwdScale32, committedBwdScale32;
  double fwdScale, bwdScale;
  int64_t inOffset, outOffset;
  int64_t committedInDistance, committedOutDistance;
  TransformDescriptor* child;
  int32_t hint;
  uint8_t workWords[16];
  int32_t committedThreads;
  int32_t threadLimit;
  int32_t uncommitCounter;
  void (*releaseHook)(TransformDescriptor*);
  void* releaseData;
};

constexpr int kDescriptorBytes = 832;

}  // namespace ovk::desc

struct TransformDescriptor : ovk::desc::DescriptorFields {
  uint8_t reserved[ovk::desc::kDescriptorBytes - sizeof(ovk::desc::DescriptorFields)];
};
static_assert(sizeof(TransformDescriptor) == ovk::desc::kDescriptorBytes, "descriptor record");

// A back-end: commit builds the engine plan behind a descriptor; detach undoes
// a recorded commit.
struct TransformBackend {
  int32_t (*commit)(const TransformBackend*, TransformDescriptor*);
  int32_t (*detach)(const TransformBackend*, TransformDescriptor*);
};

namespace ovk::desc {

// The six domains: precision, domain word and back-end list.
enum class Domain { sc1d, scsp1d, sr1d, dc1d, dcsp1d, dr1d };

// Sizing pass: spec, init and work byte totals for a 1-D transform of the
// length; scales tell the back-end which normalisation is wanted. Writes the
// counts only on success.
template <Domain kD>
int32_t wexoGetSize(int64_t length, int32_t hint, int64_t* specBytes, int64_t* initBytes,
                    int64_t* workBytes, double fwdScale, double bwdScale);
// Building pass: creates the descriptor at descMem (not committed).
template <Domain kD>
int32_t wexoInit(int64_t length, int32_t hint, uint8_t* descMem, uint8_t* initBuf,
                 TransformDescriptor** out);
// Slot 0 of the method table: commit.
int32_t wexoCommit(TransformDescriptor* d);

// The method table, in slot order. Only the commit slots are used by the
// library's own operations; the rest is the descriptor's configuration
// interface. Every method returns a descriptor result (0 on success, 3 for a
// bad selector or value).
struct DescriptorMethods {
  int32_t (*commit)(TransformDescriptor*);
  int32_t (*commitAgain)(TransformDescriptor*);
  int32_t (*getInputStrides)(TransformDescriptor*, int64_t* offsetThenStrides);
  int32_t (*getOutputStrides)(TransformDescriptor*, int64_t* offsetThenStrides);
  int32_t (*setInputStrides)(TransformDescriptor*, const int64_t* offsetThenStrides);
  int32_t (*setOutputStrides)(TransformDescriptor*, const int64_t* offsetThenStrides);
  int32_t (*getLengths)(TransformDescriptor*, int64_t* lengths);
  int32_t (*getDescriptorName)(TransformDescriptor*, char* buffer, int32_t n);
  int32_t (*setDescriptorName)(TransformDescriptor*, const char* name, int32_t n, char fill);
  int32_t (*getScale)(TransformDescriptor*, int32_t selector, double* value);
  int32_t (*setScale)(TransformDescriptor*, int32_t selector, double value);
  int32_t (*copyNode)(TransformDescriptor*, int64_t* value);
  int32_t (*getInputDistance)(TransformDescriptor*, int64_t* value);
  int32_t (*getOutputDistance)(TransformDescriptor*, int64_t* value);
  int32_t (*getNumberOfTransforms)(TransformDescriptor*, int64_t* value);
  int32_t (*setInputDistance)(TransformDescriptor*, int64_t value);
  int32_t (*setOutputDistance)(TransformDescriptor*, int64_t value);
  int32_t (*setNumberOfTransforms)(TransformDescriptor*, int64_t value);
  int32_t (*getThreadLimit)(TransformDescriptor*, int32_t* value);
  int32_t (*setThreadLimit)(TransformDescriptor*, int32_t value);
  int32_t (*getRank)(TransformDescriptor*, int64_t* value);
};
enum { ScaleForward = 4, ScaleBackward = 5 };
const DescriptorMethods* descriptorMethods();

// Descriptor result -> StatusCode (shared by the FFT and DFT front-ends).
StatusCode descriptorStatus(int32_t result);

// The service table's cache-size service: 32768 for level 1, else 1.
int64_t getCacheSize(int32_t level);

}  // namespace ovk::desc

#endif  // OVK_SIGNAL_TRANSFORM_DESCRIPTOR_DESCRIPTOR_H
