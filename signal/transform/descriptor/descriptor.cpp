// Transform descriptor: create, commit, uncommit, destroy and the per-domain
// size and build entries.
#include "signal/transform/descriptor/descriptor.h"

#include <cstring>

#include "signal/transform/descriptor/domain.h"

namespace ovk::desc {

// Takes a cache level and answers in bytes only for level 1. Any other level gives 1, so a caller
// that divides by the result never meets a zero.
int64_t getCacheSize(int32_t level) { return level == 1 ? 32768 : 1; }

namespace {

using ServiceFn = int64_t (*)(int32_t);
// The service table. Its cache-size slot (5) is filled at compile time, so
// creating a descriptor never writes global data and concurrent first uses
// cannot race; every other slot stays empty.
constexpr ServiceFn static_rnqapi_entries[13] = {nullptr, nullptr, nullptr,      nullptr, nullptr,
                                                  getCacheSize, nullptr, nullptr, nullptr, nullptr,
                                                  nullptr, nullptr, nullptr};

void static_uncommit(TransformDescriptor* d);
void static_destroy(TransformDescriptor* d);


// A tensor's dimension table: 24 bytes per dimension in whole 64-byte units.
int32_t iotensorCreate(IoTensor* t, int32_t rank, TransformArena* a) {
  // The carve runs in both arena modes so that sizing counts the table, but its address is stored
  // only when building. When sizing, carve gives null and t->dims must already point at the
  // caller's table, otherwise this returns 1. Rank 1 needs 24 bytes and takes 64; rank 3 needs 72
  // and takes 128.
  t->rank = rank;
  uint8_t* table = carve(a->spec, (24 * int64_t(rank) + 63) & ~int64_t(63));
  if (a->mode == ArenaBuilding) t->dims = reinterpret_cast<Dimension*>(table);
  return t->dims ? 0 : 1;
}

// Only the pointer is dropped. The table lies in memory the caller owns, so there is nothing to
// free.
void iotensorDestroy(IoTensor* t) { t->dims = nullptr; }

// Brings the descriptor back to its uncommitted state. It may run on one that was never committed,
// because createNode leaves the child, back-end and hook pointers null and each step tests them
// first.
void static_uncommit(TransformDescriptor* d) {
  if (d->child) {
    d->child->destroy(d->child);
    d->child = nullptr;
  }
  // The back-end detaches while the compute pointers and work words still hold their committed
  // values, so this has to stay ahead of the resets below.
  if (d->committedBackend) {
    d->committedBackend->detach(d->committedBackend, d);
    d->committedBackend = nullptr;
  }
  // The hook runs only if its data is set too, and both are cleared afterwards so that a second
  // uncommit does not release the same data again.
  if (d->releaseHook && d->releaseData) {
    d->releaseHook(d);
    d->releaseHook = nullptr;
    d->releaseData = nullptr;
  }
  std::memset(d->workWords, 0, sizeof(d->workWords));
  d->uncommitCounter = 0;
  d->commitState = CommitStateUncommitted;
  d->computeForward = nullptr;
  d->computeBackward = nullptr;
  d->flags &= ~1u;
}

// Accepts null. The uncommit comes first so that the child, the back-end and the hook still find
// the dimension tables. The record itself stays in the caller's memory and is not freed.
void static_destroy(TransformDescriptor* d) {
  if (!d) return;
  d->uncommit(d);
  iotensorDestroy(&d->lengths);
  iotensorDestroy(&d->transforms);
}

// Creates a descriptor of rank `rank`: carved at the record cursor in the
// building pass, the caller's own (cleared, with prepared tables) in the
// sizing pass.
int32_t createNode(TransformDescriptor** inout, int32_t precision, int32_t domain, int32_t rank,
                   const int64_t* lengths, TransformArena* a) {
  // Carved in both modes to keep the counts equal. The record, the lengths table and the
  // transforms table follow each other: 832 + 64 + 64 = 960 bytes at rank 1.
  uint8_t* mem = carve(a->spec, kDescriptorBytes);
  TransformDescriptor* d = *inout;
  if (a->mode == ArenaBuilding) {
    d = reinterpret_cast<TransformDescriptor*>(mem);
    // Later code tests the child, hook and back-end pointers for null, so the caller's memory must
    // be cleared before anything reads the record.
    std::memset(d, 0, kDescriptorBytes);
  }
  if (iotensorCreate(&d->lengths, rank, a) != 0 || iotensorCreate(&d->transforms, 1, a) != 0) {
    iotensorDestroy(&d->lengths);
    iotensorDestroy(&d->transforms);
    return 1;
  }
  // Dimension 0 is contiguous and each later stride is the product of the lengths before it:
  // lengths 4 and 3 get strides 1 and 4. Input and output start out with the same layout.
  int64_t stride = 1;
  for (int32_t i = 0; i < rank; ++i) {
    d->lengths.dims[i] = {lengths[i], stride, stride};
    stride *= lengths[i];
  }
  // One transform, with both distances zero.
  d->transforms.dims[0] = {1, 0, 0};
  // This keeps the address of the caller's arena, which must live as long as the descriptor uses
  // it; wexoInit therefore replaces it before returning.
  d->arena = a;
  d->precision = precision;
  d->domain = domain;
  d->rank = rank;
  d->uncommit = static_uncommit;
  d->destroy = static_destroy;
  d->methods = descriptorMethods();
  d->services = static_rnqapi_entries;
  d->packedFormat = 54;
  d->complexStorage = StorageInterleaved;
  d->realStorage = StorageSplit;
  d->conjEvenStorage = StorageConjEven;
  d->placement = PlacementInPlace;
  d->magic = kDescriptorMagic;
  d->commitState = CommitStateUncommitted;
  d->fwdScale = 1.0;
  d->bwdScale = 1.0;
  *inout = d;
  return 0;
}

// Fills in what the domain fixes. The address of the by-value length serves as a one-element list,
// since createNode copies the lengths into the table.
template <Domain kD>
int32_t createDomain(TransformDescriptor** inout, int64_t length, TransformArena* a) {
  using Info = DomainInfo<kD>;
  const int32_t r = createNode(inout, Info::kPrecision, Info::kDomain, 1, &length, a);
  if (r != 0) return r;
  (*inout)->backendList = backendListOf<kD>();
  return 0;
}

}  // namespace

// Freezes the current configuration into the committed fields, then offers the descriptor to the
// back-ends in list order until one returns 0. The snapshot comes first so that a back-end's
// commit can read it. Later changes to the configuration do not reach the committed copies until
// this runs again.
int32_t wexoCommit(TransformDescriptor* d) {
  const Dimension& dim = d->lengths.dims[0];
  d->committedRank = d->lengths.rank;
  d->committedLength = dim.length;
  d->committedInStride = dim.inStride;
  d->committedOutStride = dim.outStride;
  d->committedTransforms = d->transforms.dims[0].length;
  d->committedInDistance = d->transforms.dims[0].inStride;
  d->committedOutDistance = d->transforms.dims[0].outStride;
  d->committedFwdScale = d->fwdScale;
  d->committedBwdScale = d->bwdScale;
  d->committedFwdScale32 = static_cast<float>(d->fwdScale);
  d->committedBwdScale32 = static_cast<float>(d->bwdScale);
  d->committedThreads = 1;
  // Without a list there is nothing to build, so the snapshot alone counts as success.
  if (!d->backendList) return 0;
  // 100 marks that no back-end has answered. An empty list therefore gives 3, while a list on
  // which every back-end fails gives the last one's result.
  int32_t last = 100;
  for (const TransformBackend* const* b = d->backendList; *b; ++b) {
    last = (*b)->commit(*b, d);
    if (last == 0) return 0;
  }
  return last == 100 ? 3 : last;
}

// Runs the same create and commit steps as a real build, on a local descriptor and with cursors
// that start at 0 and have no base. carve then returns null and only adds up bytes, so each cursor
// ends at its total.
template <Domain kD>
int32_t wexoGetSize(int64_t length, int32_t hint, int64_t* specBytes, int64_t* initBytes,
                    int64_t* workBytes, double fwdScale, double bwdScale) {
  CursorPair spec{0, nullptr}, init{0, nullptr}, work{0, nullptr};
  TransformArena arena{&spec, &init, &work, ArenaSizing};
  TransformDescriptor local;
  std::memset(&local, 0, sizeof(local));
  Dimension lengthDims[1], transformDims[1];
  // These tables must be in place before createDomain, because in sizing mode iotensorCreate
  // stores no pointer and fails on a null one.
  local.lengths.dims = lengthDims;
  local.transforms.dims = transformDims;
  TransformDescriptor* d = &local;
  int32_t r = createDomain<kD>(&d, length, &arena);
  if (r != 0) return r;
  // Storage and scales are set before the commit because the back-end may size its plan by them.
  if (DomainInfo<kD>::kSplit) d->complexStorage = StorageSplit;
  d->fwdScale = fwdScale;
  d->bwdScale = bwdScale;
  // It stands between create and commit, as in wexoInit, so the back-end's carves start at the
  // same offset in both passes: 960 + 192 = 1152 for these rank 1 descriptors.
  carve(&spec, 192);  // the arena block the build entry carves
  d->hint = hint;
  r = wexoCommit(d);
  if (r != 0) return r;
  *specBytes = static_cast<int64_t>(spec.current);
  *initBytes = static_cast<int64_t>(init.current);
  *workBytes = static_cast<int64_t>(work.current);
  return 0;
}

// Builds the descriptor at descMem and leaves the commit to a later call. Both buffers must be at
// least as large as wexoGetSize reported for the same length, hint and settings. Scales and
// storage keep createNode's defaults here, so other values used for sizing have to be set before
// the commit. On failure *out is not written.
template <Domain kD>
int32_t wexoInit(int64_t length, int32_t hint, uint8_t* descMem, uint8_t* initBuf,
                 TransformDescriptor** out) {
  CursorPair spec{reinterpret_cast<uintptr_t>(descMem), descMem};
  CursorPair init{reinterpret_cast<uintptr_t>(initBuf), initBuf};
  CursorPair work{0, nullptr};
  TransformArena arena{&spec, &init, &work, ArenaBuilding};
  TransformDescriptor* d = nullptr;
  const int32_t r = createDomain<kD>(&d, length, &arena);
  if (r != 0) return r;
  // Move the arena into the record memory so that it outlives this call.
  struct ArenaBlock {
    CursorPair spec, init;
    TransformArena arena;
  };
  static_assert(sizeof(ArenaBlock) <= 192, "arena block");
  // The block is carved before the cursors are copied, so the copies already point past it.
  // Copying first would let the commit carve its data over the arena block.
  auto* block = reinterpret_cast<ArenaBlock*>(carve(&spec, 192));
  block->spec = spec;
  block->init = init;
  // The inner pointers must refer to the copies in the block, since the local cursors vanish on
  // return. There is no work cursor, so a commit in building mode must not carve work memory.
  block->arena = {&block->spec, &block->init, nullptr, ArenaBuilding};
  d->arena = &block->arena;
  d->hint = hint;
  *out = d;
  return 0;
}

namespace {

// ------------------------------------------------------ configuration methods

int32_t getStrides(const TransformDescriptor* d, int64_t* out, bool input) {
  out[0] = input ? d->inOffset : d->outOffset;
  for (int32_t i = 0; i < d->lengths.rank; ++i)
    out[i + 1] = input ? d->lengths.dims[i].inStride : d->lengths.dims[i].outStride;
  return 0;
}
int32_t setStrides(TransformDescriptor* d, const int64_t* in, bool input) {
  // A committed plan was made for the old layout, so it is dropped before the layout changes.
  d->uncommit(d);
  (input ? d->inOffset : d->outOffset) = in[0];
  for (int32_t i = 0; i < d->lengths.rank; ++i)
    (input ? d->lengths.dims[i].inStride : d->lengths.dims[i].outStride) = in[i + 1];
  return 0;
}
int32_t getInputStrides(TransformDescriptor* d, int64_t* o) { return getStrides(d, o, true); }
int32_t getOutputStrides(TransformDescriptor* d, int64_t* o) { return getStrides(d, o, false); }
int32_t setInputStrides(TransformDescriptor* d, const int64_t* v) { return setStrides(d, v, true); }
int32_t setOutputStrides(TransformDescriptor* d, const int64_t* v) {
  return setStrides(d, v, false);
}
int32_t getLengths(TransformDescriptor* d, int64_t* out) {
  for (int32_t i = 0; i < d->lengths.rank; ++i) out[i] = d->lengths.dims[i].length;
  return 0;
}
// Copies at most the 10 bytes of the name field and adds no terminator.
int32_t getDescriptorName(TransformDescriptor* d, char* buffer, int32_t n) {
  std::memcpy(buffer, d->name, static_cast<size_t>(n < 10 ? n : 10));
  return 0;
}
// Longer names are cut to 10 bytes and shorter ones padded with fill, so nothing of an older name
// remains: a 4-byte name is followed by 6 fill bytes.
int32_t setDescriptorName(TransformDescriptor* d, const char* name, int32_t n, char fill) {
  const int32_t k = n < 10 ? n : 10;
  std::memcpy(d->name, name, static_cast<size_t>(k));
  if (k < 10) std::memset(d->name + k, fill, static_cast<size_t>(10 - k));
  return 0;
}
int32_t getScale(TransformDescriptor* d, int32_t selector, double* value) {
  if (selector == ScaleForward) *value = d->fwdScale;
  else if (selector == ScaleBackward) *value = d->bwdScale;
  else return 3;
  return 0;
}
// The selector is checked first, so a bad one leaves the commit intact. Setting the value already
// stored also keeps the commit and avoids a rebuild.
int32_t setScale(TransformDescriptor* d, int32_t selector, double value) {
  if (selector != ScaleForward && selector != ScaleBackward) return 3;
  double& slot = selector == ScaleForward ? d->fwdScale : d->bwdScale;
  if (!(slot == value)) d->uncommit(d);  // a NaN on either side also uncommits
  slot = value;
  return 0;
}
int32_t getInputDistance(TransformDescriptor* d, int64_t* v) {
  *v = d->transforms.dims[0].inStride;
  return 0;
}
int32_t getOutputDistance(TransformDescriptor* d, int64_t* v) {
  *v = d->transforms.dims[0].outStride;
  return 0;
}
int32_t getNumberOfTransforms(TransformDescriptor* d, int64_t* v) {
  *v = d->transforms.dims[0].length;
  return 0;
}
int32_t setInputDistance(TransformDescriptor* d, int64_t v) {
  d->transforms.dims[0].inStride = v;
  return 0;
}
int32_t setOutputDistance(TransformDescriptor* d, int64_t v) {
  d->transforms.dims[0].outStride = v;
  return 0;
}
int32_t setNumberOfTransforms(TransformDescriptor* d, int64_t v) {
  if (v == 0) return 3;
  d->transforms.dims[0].length = v;
  return 0;
}
// No thread services are installed: a committed descriptor answers its
// committed thread count, an uncommitted one its stored limit.
int32_t getThreadLimit(TransformDescriptor* d, int32_t* v) {
  *v = d->commitState == CommitStateCommitted ? d->committedThreads : d->threadLimit;
  return 0;
}
// Zero is accepted. On a committed descriptor the new limit does not show through getThreadLimit,
// which then answers committedThreads.
int32_t setThreadLimit(TransformDescriptor* d, int32_t v) {
  if (v < 0) return 3;
  d->threadLimit = v;
  return 0;
}
int32_t getRank(TransformDescriptor* d, int64_t* v) {
  *v = d->rank;
  return 0;
}

// The entries are positional and many share a signature, so two swapped entries could still
// compile. wexoCommit fills both commit slots, and getInputDistance fills the copyNode slot as
// well as its own.
constexpr DescriptorMethods static_methods = {
    wexoCommit,        wexoCommit,         getInputStrides,   getOutputStrides,
    setInputStrides,   setOutputStrides,   getLengths,        getDescriptorName,
    setDescriptorName, getScale,           setScale,          getInputDistance,
    getInputDistance,  getOutputDistance,  getNumberOfTransforms, setInputDistance,
    setOutputDistance, setNumberOfTransforms, getThreadLimit, setThreadLimit,
    getRank};

}  // namespace

const DescriptorMethods* descriptorMethods() { return &static_methods; }

// Several results share one status. A bad selector or value (3) is therefore reported as a null
// pointer, just like a missing dimension table (1), while 4 falls through to the general failure.
StatusCode descriptorStatus(int32_t result) {
  switch (result) {
    case 0:
    case 100:
    case 101:
    case 102: return StatusOk;
    case 1:
    case 3:
    case 5: return StatusNullPointer;
    case 2: return StatusSpecMismatch;
    default: return StatusGeneralFailure;
  }
}

// The two templates are defined only in this source file, so each domain must be instantiated here
// for other files to link against it.
#define OVK_DOMAIN_ENTRIES(D)                                                             \
  template int32_t wexoGetSize<Domain::D>(int64_t, int32_t, int64_t*, int64_t*, int64_t*, \
                                          double, double);                                \
  template int32_t wexoInit<Domain::D>(int64_t, int32_t, uint8_t*, uint8_t*,              \
                                       TransformDescriptor**);
OVK_DOMAIN_ENTRIES(sc1d)
OVK_DOMAIN_ENTRIES(scsp1d)
OVK_DOMAIN_ENTRIES(sr1d)
OVK_DOMAIN_ENTRIES(dc1d)
OVK_DOMAIN_ENTRIES(dcsp1d)
OVK_DOMAIN_ENTRIES(dr1d)
#undef OVK_DOMAIN_ENTRIES

}  // namespace ovk::desc
