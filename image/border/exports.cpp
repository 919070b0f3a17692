// Exported border copies: constant, mirror, replicate and wrap, copying and in
// place, 32- and 64-bit sizes.
#include "image/border/border.h"
#include "ovki.h"

using namespace ovk::image::border;

extern "C" {

// Gives C callers a separately named entry point for each supported mix of border rule, element
// type, channel layout and size width, each one a single call into a shared template. The path is
// the same throughout: the size structs are split into width and height, the pixel format becomes
// template arguments, and the StatusCode of the template comes straight back. Constant borders go
// to constCopy or constInPlace with a pointer to the fill value, while mirror and replicate go to
// extendCopy or extendInPlace with a mode. Wrap uses wrapCopy when copying and extendInPlace when
// in place. The wrappers keep no state, so they impose no call order.
OVK_API StatusCode ovkiCopyConstBorder_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, uint8_t value) {
  // Sizes go in as width then height, but the border offsets go in as top then left, so the
  // vertical quantity is second in one pair and first in the other. Both offsets have one type, so
  // a swap compiles and moves the picture: for a top border of 2 and a left border of 5, the two
  // numbers ahead of the fill pointer must be 2, 5.
  return constCopy<uint8_t, 1>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
// C linkage allows one function per name, so the 64-bit form cannot be an overload of the int form
// and needs its _L suffix. Steps and offsets are int64_t here: a step of 3000000000 fits this
// signature but is past the int limit of 2147483647.
OVK_API StatusCode ovkiCopyConstBorder_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, uint8_t value) {
  // Taking the address of the by-value parameter lets the one-channel entry use the same
  // pointer-based template as the multi-channel ones. The address belongs to this call's own copy,
  // which is gone after the return, so constCopy has to finish reading it before it returns. A
  // change that defers the work would have to copy the value first.
  return constCopy<uint8_t, 1>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
// With more than one channel the fill arrives through a pointer instead of by value. No length
// travels with pValue, so the caller's array has to suit the layout that the template argument
// selects.
OVK_API StatusCode ovkiCopyConstBorder_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint8_t* pValue) {
  // Right and bottom borders are not parameters; they follow from the sizes. With a 100x80 source,
  // a 110x90 destination, top 4 and left 3, the right border is 110 - 100 - 3 = 7 columns and the
  // bottom border is 90 - 80 - 4 = 6 rows. Changing only the left offset therefore also changes
  // the right border.
  return constCopy<uint8_t, 3>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
// The suffix widens steps, sizes and offsets but leaves the pixel and fill types alone, so the
// same pValue array can be given to this entry and to the int one.
OVK_API StatusCode ovkiCopyConstBorder_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint8_t* pValue) {
  // Equal sizes with zero offsets describe a border of nothing: for a width of 64 the right side
  // is 64 - 64 - 0 = 0. The wrapper has no shortcut for that case and makes the same call as for a
  // real border.
  return constCopy<uint8_t, 3>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint8_t* pValue) {
  // The 4 is what separates this call from the AC4 entry, whose parameter list is identical.
  // Mixing up the two numbers would compile, so compare the number with the function name when
  // editing either one.
  return constCopy<uint8_t, 4>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint8_t* pValue) {
  // The order of arguments is source pointer, source step, source size, then the same three for
  // the destination. Source and destination steps share a type and so do the sizes, so exchanging
  // them is not caught by the compiler; only the pointers are protected, because pSrc is const and
  // cannot be passed where a writable destination is needed.
  return constCopy<uint8_t, 4>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint8_t* pValue) {
  // The 9 selects an instantiation of its own, distinct from the 4 used for C4. Every AC4 entry
  // here passes 9, in the constant and the replicate families alike, so it has to stay matched to
  // how the templates treat that number. Changing it to 4 would turn this entry into a duplicate
  // of the C4 one.
  return constCopy<uint8_t, 9>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
// A caller who picks C4 in place of AC4 gets no type error, since both take the same arguments.
// The function name is the whole of the choice, which is why the two must never be merged behind
// one symbol.
OVK_API StatusCode ovkiCopyConstBorder_8u_AC4R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint8_t* pValue) {
  return constCopy<uint8_t, 9>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
// An integer argument is converted to uint16_t at the call, before the body runs. So 65541 arrives
// as 65541 - 65536 = 5, and -1 arrives as 65535; the wrapper sees only the converted number and
// passes that on as the fill.
OVK_API StatusCode ovkiCopyConstBorder_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, uint16_t value) {
  // The element type is checked by the compiler, because const uint16_t* does not convert to const
  // int16_t* and a wrong first template argument is rejected. The channel number has no such
  // check, so it is the part to verify by eye when a new entry is made from an old one.
  return constCopy<uint16_t, 1>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
OVK_API StatusCode ovkiCopyConstBorder_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, uint16_t value) {
  // The template arguments equal those of the int form, so both widths depend on the same named
  // template. A change to how constCopy handles uint16_t with one channel has to be considered for
  // both entries.
  return constCopy<uint16_t, 1>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
OVK_API StatusCode ovkiCopyConstBorder_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint16_t* pValue) {
  // The steps are handed on exactly as received, with no scaling by sizeof(uint16_t) or by 3. A
  // change to the unit of a step would have to be made in the template and its callers together,
  // and scaling added here alone would make this entry differ from its neighbours.
  return constCopy<uint16_t, 3>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint16_t* pValue) {
  // A source pixel at column x and row y belongs at column x + left and row y + top of the
  // destination. With left 3 and top 4, the source's first pixel lands at column 3, row 4, and the
  // destination pixel at column 0, row 0 is part of the border.
  return constCopy<uint16_t, 3>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint16_t* pValue) {
  // Nothing is compared or clamped between splitting the sizes and making the call. With a source
  // 100 wide, a destination 104 wide and a left border of 6, the right border works out at 104 -
  // 100 - 6 = -2, and the numbers still reach constCopy as given. Rules about which sizes fit
  // together belong in the template, where they cover all element types at once.
  return constCopy<uint16_t, 4>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
// The offsets are signed, so a negative top or left can be expressed and is forwarded unchanged.
// Making these parameters unsigned would turn -1 into a huge positive offset before constCopy
// could see it.
OVK_API StatusCode ovkiCopyConstBorder_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint16_t* pValue) {
  return constCopy<uint16_t, 4>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
// The signature does not say how many elements of pValue the 9 instantiation reads. Check
// constCopy before changing what this entry asks of its callers, and do not take the count from
// the C4 entry.
OVK_API StatusCode ovkiCopyConstBorder_16u_AC4R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint16_t* pValue) {
  return constCopy<uint16_t, 9>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16u_AC4R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint16_t* pValue) {
  // Both this entry and the C4 one pass pValue through untouched, so any different treatment of
  // the four-component layout comes from the template argument and not from the fill data.
  return constCopy<uint16_t, 9>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
// The fill is signed here. A caller's 40000 does not fit in int16_t and arrives as 40000 - 65536 =
// -25536 on two's complement targets, so large unsigned-looking levels need the 16u entry.
OVK_API StatusCode ovkiCopyConstBorder_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, int16_t value) {
  // Signed and unsigned 16-bit images have pixels of the same size but separate entries, because
  // their pointer and fill types differ. A fill of -1 here and one of 65535 in the 16u entry are
  // the same bits, 0xFFFF.
  return constCopy<int16_t, 1>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
OVK_API StatusCode ovkiCopyConstBorder_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, int16_t value) {
  // &value has type int16_t*, so it ties the fill to the element type just as the image pointers
  // do. If the parameter type were changed without the template argument, this line would stop
  // compiling rather than reinterpret the number.
  return constCopy<int16_t, 1>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
OVK_API StatusCode ovkiCopyConstBorder_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int16_t* pValue) {
  // The border covers the columns before left and those from left + width onward. For left 3, a
  // source 100 wide and a destination 110 wide these are columns 0 to 2 and 103 to 109, which is 3
  // + 7 = 10 columns, the same as 110 - 100.
  return constCopy<int16_t, 3>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int16_t* pValue) {
  // The size structs are passed by value and only read, so a caller can reuse them for the next
  // image. The pixels and the fill array are reached through the caller's own pointers.
  return constCopy<int16_t, 3>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int16_t* pValue) {
  // The border offsets are not multiplied by the channel number before the call. A left border of
  // 2 goes in as 2 for a four-channel image, not as 8, so any conversion to elements has to happen
  // inside constCopy.
  return constCopy<int16_t, 4>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int16_t* pValue) {
  // The source is const and the destination is a separate pointer with its own step, so the two
  // images may have different row spacing. Callers with one buffer and one step have the entries
  // ending in IR or IR_L instead.
  return constCopy<int16_t, 4>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16s_AC4R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int16_t* pValue) {
  // The same number 9 is used for signed 16-bit data as for the other element types; the layout
  // choice does not depend on the type. A type added later should follow that pattern, with only
  // the first template argument changed.
  return constCopy<int16_t, 9>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16s_AC4R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int16_t* pValue) {
  // All the work is in the called template, so a slow or wrong AC4 result is to be traced there.
  // The wrapper contributes just the element type, the layout number and the order of the
  // arguments.
  return constCopy<int16_t, 9>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
// The fill has the full range of int32_t, so an ordinary 32-bit int arrives unchanged. A
// floating-point argument loses its fraction at the call: 2.9 arrives as 2.
OVK_API StatusCode ovkiCopyConstBorder_32s_C1R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, int32_t value) {
  // The status is returned without being translated or stored. New checks in constCopy therefore
  // reach callers of this entry with no edit here, and so does any change in the meaning of a
  // code.
  return constCopy<int32_t, 1>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
OVK_API StatusCode ovkiCopyConstBorder_32s_C1R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, int32_t value) {
  // Width and height are read straight out of ImageSizeL, with no cast down to int. Adding one
  // would cut large sizes: 4294967297 reduced to 32 bits is 1, a plausible looking width that
  // would hide the mistake.
  return constCopy<int32_t, 1>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
OVK_API StatusCode ovkiCopyConstBorder_32s_C3R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int32_t* pValue) {
  // The total border on each axis is fixed by the two sizes, and the offsets only divide it. For a
  // destination 10 wider than the source, left 0 puts all 10 columns on the right, left 10 puts
  // them all on the left, and left 5 gives 5 on each side.
  return constCopy<int32_t, 3>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32s_C3R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int32_t* pValue) {
  // The fill pointer is const, so one array can serve several calls, as when several images get
  // the same border colour.
  return constCopy<int32_t, 3>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32s_C4R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int32_t* pValue) {
  // The destination size counts the whole bordered image, not the border alone. A 32x32 source
  // with 1 pixel on each side needs 34x34 here; passing 2x2 would describe a destination smaller
  // than the picture.
  return constCopy<int32_t, 4>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32s_C4R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int32_t* pValue) {
  // With int32_t and four channels a pixel takes 4 * 4 = 16 bytes. That factor does not appear
  // here because sizes and offsets are passed on without scaling, and adding it at this level
  // would apply it outside the template that all the types share.
  return constCopy<int32_t, 4>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32s_AC4R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int32_t* pValue) {
  // Although int32_t and float elements have the same size, this call cannot serve both AC4
  // entries: the pointer types would not match the first template argument.
  return constCopy<int32_t, 9>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32s_AC4R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int32_t* pValue) {
  // The argument list is the same as in the C4_L entry down to the last name, so the two lines
  // differ in a single digit. Keep that in mind when comparing or merging edits to this group.
  return constCopy<int32_t, 9>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
// The fill is a float, so an integer argument is converted and may be rounded. 16777217 arrives as
// 16777216, because a float has 24 significant bits; whole numbers up to 16777216 come through
// exactly.
OVK_API StatusCode ovkiCopyConstBorder_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, float value) {
  // No range is imposed on the value, so the wrapper does not assume that float images run from 0
  // to 1. A fill of 255 or of -3.5 is forwarded as it stands.
  return constCopy<float, 1>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
OVK_API StatusCode ovkiCopyConstBorder_32f_C1R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, float value) {
  // The 64-bit form widens the geometry, not the fill, which stays a float. A double argument is
  // still rounded to float at the call: 0.1 arrives as the float nearest to 0.1.
  return constCopy<float, 1>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
OVK_API StatusCode ovkiCopyConstBorder_32f_C3R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const float* pValue) {
  // A fill for several channels must be an array of float in memory. Integer components cannot be
  // passed by casting their address: the bits of the int32_t value 1 read as a float are a tiny
  // number, not 1.0.
  return constCopy<float, 3>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32f_C3R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const float* pValue) {
  // The last argument is already a pointer, so it is passed without &. Writing &pValue would give
  // a pointer to a pointer, which does not match the float element type and fails to compile.
  return constCopy<float, 3>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32f_C4R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const float* pValue) {
  // The two offsets are independent, so a border on one axis only is expressed through the sizes.
  // A 50x20 source in a 50x24 destination with top 2 and left 0 gives 24 - 20 - 2 = 2 rows below
  // and 50 - 50 - 0 = 0 columns at the right.
  return constCopy<float, 4>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32f_C4R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const float* pValue) {
  return constCopy<float, 4>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32f_AC4R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const float* pValue) {
  // This float entry keeps the 9 that the integer AC4 entries use, so all of them share one layout
  // rule in constCopy. A special rule for float alpha would need a case in the template, not
  // another number here.
  return constCopy<float, 9>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32f_AC4R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const float* pValue) {
  // Constant copying stops at this entry; the constant in-place entries come after the replicate
  // family. A new constant format has to be added in both places to be offered both ways.
  return constCopy<float, 9>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
// Mirror takes no fill argument, because its border comes from the image itself. The mode is a
// template argument rather than a run-time one, which is why mirror and replicate need separate
// exported names even though their parameters are the same.
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // kMirror is the one thing in this call that distinguishes it from the replicate entry of the
  // same format. A line pasted from one family to the other with the mode left alone still
  // compiles and returns the wrong kind of border.
  return extendCopy<uint8_t, 1, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
// The in-place form has a single writable pointer and a single step for both images, yet it still
// takes two sizes. The difference between them is what tells extendInPlace how much border
// surrounds the existing pixels.
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // Because one step serves both images, rows have to be spaced for the wider destination. For 100
  // source columns and 120 destination columns of one byte each, a row needs 120 bytes; spacing of
  // 100 would make neighbouring bordered rows overlap.
  return extendInPlace<uint8_t, 1, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
// Within each format the order is copy, in place, copy with 64-bit sizes, in place with 64-bit
// sizes. Keeping new entries in that order makes a gap in a group of four easy to see.
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // The constant and mirror copies take the same ten leading arguments in the same order, and the
  // constant one adds the fill pointer at the end. A caller changing from one rule to the other
  // keeps the geometry as it is.
  return extendCopy<uint8_t, 1, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C1IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // extendInPlace gets source and destination sizes side by side, with no pointer or step between
  // them as in extendCopy. That makes four integers in a row, so their order, source width and
  // height and then destination width and height, is a rule only the text keeps.
  return extendInPlace<uint8_t, 1, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // Nothing here ties the border to the size of the source. With a source 4 wide and a left border
  // of 6, the mirror rule is asked for columns further out than the source is wide, so any limit
  // or repeated reflection has to be settled in extendCopy.
  return extendCopy<uint8_t, 3, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // The bordered area has to lie in the same allocation as the picture. Going from 100x80 to
  // 110x90 with three byte channels, the image grows from 300 to 330 bytes a row and from 80 to 90
  // rows, and the one step must cover the 330.
  return extendInPlace<uint8_t, 3, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // The mirror rule needs at least one source pixel on an axis to have something to reflect. A
  // source width of 0 is passed on like any other number, so how it is answered is up to the
  // status from extendCopy.
  return extendCopy<uint8_t, 3, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C3IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // The layout number must agree with the one in the copying entry above. If only one of the two
  // were changed, the same image would be treated as a different pixel format depending on whether
  // it was bordered in place.
  return extendInPlace<uint8_t, 3, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // Mirror goes up to the plain four-channel layout and has no AC4 entries, unlike constant and
  // replicate. Four-component images that get a mirrored border through this group therefore use
  // the instantiation for 4, not the one for 9.
  return extendCopy<uint8_t, 4, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // The pointer is both input and output, so the wrapper keeps no untouched copy of the image to
  // go back to. A caller who needs the buffer as it was should use the copying entry, whose source
  // is const.
  return extendInPlace<uint8_t, 4, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // Although the parameters are 64-bit, the values may be small: a 16x16 image is as valid a
  // request here as in the int form. Callers that hold int64_t sizes can use this entry throughout
  // instead of choosing by magnitude.
  return extendCopy<uint8_t, 4, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_8u_C4IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // The pixel data type does not change with the size width, so a buffer bordered through the int
  // entry can be passed to this one later, provided the sizes then describe the image as it now
  // is.
  return extendInPlace<uint8_t, 4, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // extendCopy needs its element type spelled out here because the channel number and the mode
  // follow it in the list. Compare wrapCopy further down, which is called with no template
  // arguments at all.
  return extendCopy<uint16_t, 1, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // With uint16_t a row of 60 destination pixels takes 60 * 2 = 120 bytes, against 80 bytes for a
  // source 40 wide. The shared step has to allow for the 120.
  return extendInPlace<uint16_t, 1, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // The source step and the destination step are separate arguments even when they hold the same
  // number. They must not be folded into one: a 110-column destination is normally spaced wider
  // than its 100-column source.
  return extendCopy<uint16_t, 1, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C1IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // The 64-bit and the int in-place forms name the same template arguments, so a special case for
  // one size width cannot be made by editing the mode or the layout here without splitting their
  // behaviour.
  return extendInPlace<uint16_t, 1, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // The left offset is counted the same way for one, three or four channels, because it is
  // forwarded as received. Callers that change an image from C1 to C3 keep their offsets.
  return extendCopy<uint16_t, 3, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // There is no separate destination pointer in the signature, so the relation between the picture
  // and its border inside the buffer is given by the offsets alone. Exchanging top and left would
  // therefore shift where the border is written as well as how wide it is.
  return extendInPlace<uint16_t, 3, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // Enlarging the destination while keeping the offsets adds to the right and bottom only. With a
  // source 100 wide and left 3, going from 110 to 112 columns raises the right border from 7 to 9.
  return extendCopy<uint16_t, 3, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C3IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // If a mirror mode with a different edge rule is ever added, it needs new exported names, since
  // these signatures have no argument to select it with and existing callers rely on what kMirror
  // does now.
  return extendInPlace<uint16_t, 3, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // Four uint16_t channels make an 8-byte pixel, but the call still gives the element type and the
  // channel number apart. Passing an 8-byte integer type with 1 channel would not match the
  // uint16_t pointers.
  return extendCopy<uint16_t, 4, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // Bordering the same buffer twice is not a repeat of the same request. After 40 columns have
  // become 50, a second border has to state 50 as the source width, or it will start again from
  // the inner 40.
  return extendInPlace<uint16_t, 4, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<uint16_t, 4, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16u_C4IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // The channel layout, mode and element type are all fixed at compile time, so each entry reduces
  // to one call without a switch. The cost is one exported function per format, which is why
  // support for a new format begins with new functions here.
  return extendInPlace<uint16_t, 4, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // Signed data goes through an instantiation of its own, but the mirror request carries no fill
  // and so has no signed value to convert. The range notes on the signed constant entries do not
  // apply here.
  return extendCopy<int16_t, 1, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // The pointer is int16_t* and not const, so a read-only image is refused at compile time.
  // Casting away const to get past that would let the border be written into data that its owner
  // treats as fixed.
  return extendInPlace<int16_t, 1, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<int16_t, 1, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C1IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // Both sizes are needed even though the buffer is shared: the source size says which pixels are
  // already valid, and the destination size how far the border reaches. Passing the destination
  // size twice would describe an image that needs no border.
  return extendInPlace<int16_t, 1, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // The number 3 means the same thing for signed data as for unsigned, so the 16s and 16u entries
  // should change together if the meaning of a layout number in extendCopy changes.
  return extendCopy<int16_t, 3, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendInPlace<int16_t, 3, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // Offsets in the 64-bit form may exceed what the int form can state, but the same relation
  // holds: left plus source width plus right equals the destination width, for example 3 + 100 + 7
  // = 110.
  return extendCopy<int16_t, 3, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C3IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<int16_t, 3, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // Since the template is named with its full argument list, removing this instantiation breaks
  // the build here at once. That makes this group a compile-time check on which formats the header
  // provides.
  return extendCopy<int16_t, 4, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // A source 30 wide and a destination 36 wide with four int16_t channels mean 240 bytes of
  // picture and 288 bytes of bordered row. The spacing between rows has to be at least the larger
  // number.
  return extendInPlace<int16_t, 4, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<int16_t, 4, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_16s_C4IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<int16_t, 4, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C1R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // Mirroring moves existing pixels, so the wrapper has no need for a maximum or a scale for the
  // element type. This is why the 32-bit integer entry looks the same as the 8-bit one apart from
  // the type.
  return extendCopy<int32_t, 1, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C1IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // The status is the one thing returned, so a caller cannot learn from it where the border was
  // placed. The offsets passed in have to be kept if the inner picture is to be found again later.
  return extendInPlace<int32_t, 1, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C1R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<int32_t, 1, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C1IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<int32_t, 1, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C3R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // Three int32_t channels take 12 bytes a pixel, which is not a power of two. The wrapper adds no
  // alignment or padding for that and passes both steps on as the caller set them.
  return extendCopy<int32_t, 3, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C3IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendInPlace<int32_t, 3, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C3R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // The destination is written through a plain pointer with no capacity argument. For a 110x90
  // result the caller has to provide 90 rows of 110 pixels at the given step, because the size
  // struct is taken as the description of that memory.
  return extendCopy<int32_t, 3, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C3IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<int32_t, 3, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C4R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendCopy<int32_t, 4, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C4IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // The top offset and the destination height work together: with 20 source rows, 26 destination
  // rows and top 6, the bottom border is 26 - 20 - 6 = 0 rows, so the border is added above the
  // picture alone.
  return extendInPlace<int32_t, 4, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C4R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<int32_t, 4, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32s_C4IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<int32_t, 4, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // Integer and float images of the same width share the mode but not the instantiation, so a
  // mirror fault seen in only one of them points at code that depends on the element type.
  return extendCopy<float, 1, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // Four bytes a pixel and a destination of 40 columns make 160 bytes of data in each bordered
  // row, while the 32-column source needs only 128. A step set from the source width alone is too
  // small for this call.
  return extendInPlace<float, 1, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C1R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<float, 1, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C1IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<float, 1, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C3R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // No conversion takes place between source and destination: both pointers have the same element
  // type in each entry, so an 8-bit image has to be converted to float before it is given to this
  // one.
  return extendCopy<float, 3, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendInPlace<float, 3, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C3R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // Mirror and replicate share extendCopy, so a change to its geometry handling affects both
  // rules. Test the two families together after such a change.
  return extendCopy<float, 3, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C3IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<float, 3, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C4R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendCopy<float, 4, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendInPlace<float, 4, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C4R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // The mode stays last in the template list in all extendCopy and extendInPlace calls. Since the
  // number before it may be 1, 3, 4 or 9, a reader can tell layout from rule by position without
  // looking up the names.
  return extendCopy<float, 4, kMirror>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyMirrorBorder_32f_C4IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // The mirror family ends here without a layout that passes 9. To add one, both the copying and
  // the in-place templates have to accept 9 together with kMirror, and both size widths need an
  // entry.
  return extendInPlace<float, 4, kMirror>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
// Replicate repeats the mirror signatures exactly, so a program can switch rule by changing the
// function it calls. That works for a function pointer too, since the types of the two functions
// are the same.
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // kReplicate takes the place of kMirror and nothing else changes, including the way right and
  // bottom borders are derived from the sizes.
  return extendCopy<uint8_t, 1, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // The existing pixels and the border share the buffer, and the border values are taken from
  // those pixels. The picture must therefore be in its place before this call; filling it in
  // afterwards would leave a border made from older contents.
  return extendInPlace<uint8_t, 1, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // A border may be wider than the source without any change to the request. A source 1 pixel wide
  // in a destination 5 wide with left 2 gives 2 border columns on each side of it, since 5 - 1 - 2
  // = 2.
  return extendCopy<uint8_t, 1, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C1IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<uint8_t, 1, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendCopy<uint8_t, 3, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // For in-place work the sizes are the only record of which pixels count as picture. A source
  // width given one column too large makes a column of unset memory part of the picture, and the
  // border would be taken from it.
  return extendInPlace<uint8_t, 3, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<uint8_t, 3, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C3IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<uint8_t, 3, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // This entry and the AC4 one below both take four-component images in a plain uint8_t buffer.
  // The number in the template list, 4 here and 9 there, is what keeps them apart.
  return extendCopy<uint8_t, 4, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendInPlace<uint8_t, 4, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<uint8_t, 4, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_8u_C4IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<uint8_t, 4, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // Replicate offers the layout numbered 9 as well, which mirror does not. A caller moving from
  // replicate to mirror with an AC4 image has no entry of the same layout to move to.
  return extendCopy<uint8_t, 9, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // The in-place AC4 call passes the same 9 as the copying one. Keep the pair equal: the special
  // layout has to be recognised whether the destination is a separate image or the source buffer
  // itself.
  return extendInPlace<uint8_t, 9, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_8u_AC4R_L(const uint8_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint8_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<uint8_t, 9, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_8u_AC4IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // With this entry the 8-bit replicate formats are complete: four layouts, each copying and in
  // place, each in two size widths, or 4 * 2 * 2 = 16 functions. The other element types of this
  // family repeat the same set.
  return extendInPlace<uint8_t, 9, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // The 16-bit replicate entries differ from the 8-bit ones in the pointer types and the first
  // template argument. Both must be changed when an entry is copied, and the compiler reports it
  // if only one is.
  return extendCopy<uint16_t, 1, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendInPlace<uint16_t, 1, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<uint16_t, 1, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C1IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<uint16_t, 1, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendCopy<uint16_t, 3, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // With three uint16_t channels a pixel takes 6 bytes, so widening 50 columns to 56 raises the
  // data in a row from 300 to 336 bytes. The one step has to be chosen with the larger figure in
  // mind.
  return extendInPlace<uint16_t, 3, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<uint16_t, 3, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C3IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<uint16_t, 3, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendCopy<uint16_t, 4, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendInPlace<uint16_t, 4, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<uint16_t, 4, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16u_C4IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<uint16_t, 4, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16u_AC4R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // The number 9 does not reach the caller in any form; the name carries AC4 instead. Renumbering
  // the layout in the templates would thus be an internal change, as long as all the AC4 entries
  // are edited along with it.
  return extendCopy<uint16_t, 9, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendInPlace<uint16_t, 9, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16u_AC4R_L(const uint16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, uint16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<uint16_t, 9, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16u_AC4IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<uint16_t, 9, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // Replicating copies values that are already in the image, so negative samples need no special
  // handling by the wrapper, and no fill value is ever converted.
  return extendCopy<int16_t, 1, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendInPlace<int16_t, 1, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<int16_t, 1, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C1IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<int16_t, 1, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendCopy<int16_t, 3, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // Top and left may both be 0 while the destination is still larger. The picture then keeps its
  // position at the corner and the whole border lies to the right and below, a common way of
  // padding to a round size such as 100 to 128, which adds 28.
  return extendInPlace<int16_t, 3, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<int16_t, 3, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C3IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<int16_t, 3, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendCopy<int16_t, 4, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendInPlace<int16_t, 4, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<int16_t, 4, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16s_C4IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<int16_t, 4, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16s_AC4R(const int16_t* pSrc, int srcStep, ImageSize srcRoiSize, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // The signed AC4 entry exists for replicate and constant borders. When one of those gains or
  // loses an element type, check the other so that callers do not find the layout in one family
  // only.
  return extendCopy<int16_t, 9, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendInPlace<int16_t, 9, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16s_AC4R_L(const int16_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int16_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<int16_t, 9, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_16s_AC4IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<int16_t, 9, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C1R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // The element type is repeated in three places: both pointers and the template list. The size
  // and offset arguments do not depend on it, so they can be carried over unchanged from any other
  // copying entry of the same size width.
  return extendCopy<int32_t, 1, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C1IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendInPlace<int32_t, 1, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C1R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<int32_t, 1, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C1IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<int32_t, 1, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C3R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendCopy<int32_t, 3, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C3IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // An in-place result leaves no separate source behind, so a retry after a failing status should
  // not assume that the buffer is unchanged. The wrapper makes no copy that could restore it.
  return extendInPlace<int32_t, 3, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C3R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<int32_t, 3, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C3IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<int32_t, 3, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C4R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendCopy<int32_t, 4, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C4IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendInPlace<int32_t, 4, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C4R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<int32_t, 4, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32s_C4IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<int32_t, 4, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32s_AC4R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // An int32_t AC4 image is described by the same width as a C1 image of equal size, because
  // widths are forwarded without a channel factor. Multiplying the width by 4 before the call
  // would describe a picture four times too wide.
  return extendCopy<int32_t, 9, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32s_AC4IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendInPlace<int32_t, 9, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32s_AC4R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<int32_t, 9, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32s_AC4IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<int32_t, 9, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // Float replicate borders need no fill and so avoid the rounding that a constant fill may
  // undergo at the call. The request consists of the two images and their geometry.
  return extendCopy<float, 1, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendInPlace<float, 1, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C1R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<float, 1, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C1IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<float, 1, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C3R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendCopy<float, 3, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // Three floats take 12 bytes, so 40 destination columns hold 480 bytes a row against 384 for a
  // 32-column source. A buffer laid out for the source alone has no room for the extra 96 bytes.
  return extendInPlace<float, 3, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C3R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<float, 3, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C3IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<float, 3, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C4R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendCopy<float, 4, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendInPlace<float, 4, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C4R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<float, 4, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32f_C4IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendInPlace<float, 4, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32f_AC4R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // This is the copying form of the float AC4 replicate border; the constant counterpart has the
  // same layout number but calls constCopy and takes pValue. The two cannot be confused by the
  // compiler, because the argument counts differ.
  return extendCopy<float, 9, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  return extendInPlace<float, 9, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32f_AC4R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  return extendCopy<float, 9, kReplicate>(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyReplicateBorder_32f_AC4IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // The replicate family ends here, and the constant rule returns below in its in-place form. The
  // order of the functions has no effect on callers, who find each entry by its name.
  return extendInPlace<float, 9, kReplicate>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}

// The fill is converted to uint8_t when the function is called. A caller's 300 arrives as 300 -
// 256 = 44 and -1 arrives as 255, so a level has to be brought into 0 to 255 beforehand if
// clamping is wanted.
OVK_API StatusCode ovkiCopyConstBorder_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, uint8_t value) {
  // A constant border does not depend on the pixels already in the buffer, which is why
  // constInPlace takes a value and no mode. As in the copying form, the pointer to value is good
  // only until this function returns.
  return constInPlace<uint8_t, 1>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
OVK_API StatusCode ovkiCopyConstBorder_8u_C1IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, uint8_t value) {
  // constInPlace has the shape of extendInPlace plus the fill pointer at the end. A call that
  // leaves out the pointer does not become a mirror or replicate border; the template name decides
  // the rule.
  return constInPlace<uint8_t, 1>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
OVK_API StatusCode ovkiCopyConstBorder_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint8_t* pValue) {
  // pValue should not point into the part of the buffer that is about to become border. That
  // memory is being overwritten by the same call, and whether the components are read beforehand
  // is up to constInPlace.
  return constInPlace<uint8_t, 3>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_8u_C3IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint8_t* pValue) {
  return constInPlace<uint8_t, 3>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint8_t* pValue) {
  // To keep copying and in-place constant borders alike, the layout number here has to equal the
  // one passed to constCopy for C4.
  return constInPlace<uint8_t, 4>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_8u_C4IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint8_t* pValue) {
  return constInPlace<uint8_t, 4>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint8_t* pValue) {
  // The layout number 9 is carried over to constInPlace too, so that template has to tell it apart
  // from 4 just as constCopy and the extend templates do.
  return constInPlace<uint8_t, 9>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_8u_AC4IR_L(uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint8_t* pValue) {
  return constInPlace<uint8_t, 9>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, uint16_t value) {
  // Passing the address gives the template a pointer to one uint16_t and no more. The 1 in the
  // template list must stay with it, as a larger channel layout would have to read past the single
  // value.
  return constInPlace<uint16_t, 1>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
OVK_API StatusCode ovkiCopyConstBorder_16u_C1IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, uint16_t value) {
  return constInPlace<uint16_t, 1>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
OVK_API StatusCode ovkiCopyConstBorder_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint16_t* pValue) {
  // The same three fill components serve the whole border; there is no way to give the top and the
  // left different colours in one call. Two calls can do it if the second one takes the first
  // result's size as its source size.
  return constInPlace<uint16_t, 3>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16u_C3IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint16_t* pValue) {
  return constInPlace<uint16_t, 3>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint16_t* pValue) {
  return constInPlace<uint16_t, 4>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16u_C4IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint16_t* pValue) {
  return constInPlace<uint16_t, 4>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const uint16_t* pValue) {
  // Constant in-place entries cover the same five element types and four layouts as the constant
  // copies, so 5 * 4 * 2 = 40 functions stand in each group. That count is a quick check after
  // adding a format.
  return constInPlace<uint16_t, 9>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16u_AC4IR_L(uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const uint16_t* pValue) {
  return constInPlace<uint16_t, 9>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, int16_t value) {
  // The signed fill goes by address as int16_t, so a negative border level such as -32768, the
  // lowest one, reaches the template without passing through an unsigned type.
  return constInPlace<int16_t, 1>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
OVK_API StatusCode ovkiCopyConstBorder_16s_C1IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, int16_t value) {
  return constInPlace<int16_t, 1>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
OVK_API StatusCode ovkiCopyConstBorder_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int16_t* pValue) {
  // The source size describes the picture before the border is added. For 60 columns already in
  // the buffer and 5 more on each side, pass 60 as the source width, 70 as the destination width
  // and 5 as left.
  return constInPlace<int16_t, 3>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16s_C3IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int16_t* pValue) {
  return constInPlace<int16_t, 3>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int16_t* pValue) {
  return constInPlace<int16_t, 4>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16s_C4IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int16_t* pValue) {
  return constInPlace<int16_t, 4>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int16_t* pValue) {
  // The fill array for this layout is forwarded as given, so if callers are to be told how many
  // components to supply, the answer has to come from the 9 case of constInPlace.
  return constInPlace<int16_t, 9>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_16s_AC4IR_L(int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int16_t* pValue) {
  return constInPlace<int16_t, 9>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32s_C1IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, int32_t value) {
  // A fill of 0 is an ordinary value here, not a request for no border. To get no border the sizes
  // must be equal and both offsets 0.
  return constInPlace<int32_t, 1>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
OVK_API StatusCode ovkiCopyConstBorder_32s_C1IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, int32_t value) {
  return constInPlace<int32_t, 1>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
OVK_API StatusCode ovkiCopyConstBorder_32s_C3IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int32_t* pValue) {
  return constInPlace<int32_t, 3>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32s_C3IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int32_t* pValue) {
  return constInPlace<int32_t, 3>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32s_C4IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int32_t* pValue) {
  // The four fill values are int32_t and are not tied to the range of the picture. A marker such
  // as -1 can be used to make border pixels recognisable if the picture holds no negative samples.
  return constInPlace<int32_t, 4>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32s_C4IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int32_t* pValue) {
  return constInPlace<int32_t, 4>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32s_AC4IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const int32_t* pValue) {
  return constInPlace<int32_t, 9>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32s_AC4IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const int32_t* pValue) {
  return constInPlace<int32_t, 9>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, float value) {
  // Any float can be forwarded as the fill, including a NaN used to mark the border. Code that
  // looks for it later must test with isnan, since a NaN does not compare equal to itself.
  return constInPlace<float, 1>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
OVK_API StatusCode ovkiCopyConstBorder_32f_C1IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, float value) {
  return constInPlace<float, 1>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, &value);
}
OVK_API StatusCode ovkiCopyConstBorder_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const float* pValue) {
  return constInPlace<float, 3>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32f_C3IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const float* pValue) {
  return constInPlace<float, 3>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const float* pValue) {
  // Since the fill components are float, a colour written for 8-bit data has to be rescaled by the
  // caller if the image uses another range: 255 is passed as 255.0, not as 1.0.
  return constInPlace<float, 4>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32f_C4IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const float* pValue) {
  return constInPlace<float, 4>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth, const float* pValue) {
  return constInPlace<float, 9>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
OVK_API StatusCode ovkiCopyConstBorder_32f_AC4IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth, const float* pValue) {
  // This closes the constant family. A format withdrawn from it should go from the copying group
  // near the top as well, in both size widths, so that the two ways of adding a border stay in
  // agreement.
  return constInPlace<float, 9>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth, pValue);
}
// Wrap is offered for one-channel int32_t and float images only, a far smaller set than the other
// rules have. Other formats have no entry to fall back on, and casting the pointer of a 16-bit
// image to int32_t* would join neighbouring pixels into one.
OVK_API StatusCode ovkiCopyWrapBorder_32s_C1R(const int32_t* pSrc, int srcStep, ImageSize srcRoiSize, int32_t* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // wrapCopy gets no explicit template arguments, so the element type follows from the image
  // pointers and no layout number or mode is stated. The compiler thus checks less here than in
  // the extend calls: changing the pointer types in the signature would select a different
  // version, or fail if there is none.
  return wrapCopy(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
// In place, wrap joins the common path and calls extendInPlace with kWrap, while the copying form
// has a function of its own. A change to the wrap rule therefore has to be made in two places, and
// the two results compared.
OVK_API StatusCode ovkiCopyWrapBorder_32s_C1IR(int32_t* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // The wrap rule takes each border pixel from the opposite side of the picture, so the source
  // size matters for more than its position. A source width that is off by one shifts the repeat
  // as well as the edge.
  return extendInPlace<int32_t, 1, kWrap>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyWrapBorder_32s_C1R_L(const int32_t* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, int32_t* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // The call text is the same as in the int form, though the argument types are wider. wrapCopy
  // must accept both sets, so its size parameters cannot be narrowed without affecting this entry.
  return wrapCopy(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyWrapBorder_32s_C1IR_L(int32_t* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // The mode is stated here but not in the copying wrap entry, so searching for kWrap finds only
  // the in-place half of the family. Search for wrapCopy as well when tracing this rule.
  return extendInPlace<int32_t, 1, kWrap>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyWrapBorder_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoiSize, float* pDst, int dstStep, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // The call reads exactly like the int32_t one; float* pointers alone lead it to float handling.
  // A typedef change to those pointers would alter what is called with no visible edit on this
  // line.
  return wrapCopy(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyWrapBorder_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize srcRoiSize, ImageSize dstRoiSize, int topBorderHeight, int leftBorderWidth) {
  // Unlike wrapCopy, extendInPlace has its element type written out, so a mismatch between float
  // and the pointer in the signature stops the build.
  return extendInPlace<float, 1, kWrap>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyWrapBorder_32f_C1R_L(const float* pSrc, int64_t srcStep, ImageSizeL srcRoiSize, float* pDst, int64_t dstStep, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // Adding a three-channel wrap entry cannot be done by changing a number in this call, as it has
  // none. wrapCopy would first need some way to be told the layout, since a float pointer alone
  // does not reveal how many channels a pixel has.
  return wrapCopy(pSrc, srcStep, srcRoiSize.width, srcRoiSize.height, pDst, dstStep, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}
OVK_API StatusCode ovkiCopyWrapBorder_32f_C1IR_L(float* pSrcDst, int64_t srcDstStep, ImageSizeL srcRoiSize, ImageSizeL dstRoiSize, int64_t topBorderHeight, int64_t leftBorderWidth) {
  // For 32 source columns tiled to 40 with left 4, the right border is 40 - 32 - 4 = 4, so 4
  // columns are drawn from each opposite edge. The row then holds 40 * 4 = 160 bytes, which the
  // shared step must cover as in the other in-place entries.
  return extendInPlace<float, 1, kWrap>(pSrcDst, srcDstStep, srcRoiSize.width, srcRoiSize.height, dstRoiSize.width, dstRoiSize.height, topBorderHeight, leftBorderWidth);
}

}  // extern "C"
