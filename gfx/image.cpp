#include "gfx/image.h"

#include <algorithm>
#include <cstring>

#include "gfx/keyed_row.h"
#include "platform/memory.h"

Image::~Image() {
    if (bitmap != nullptr) {
        DeleteObject(bitmap);
    }
    if (info != nullptr) {
        VirtualFree(info, 0, MEM_RELEASE);
    }
}

const BYTE* Image::PixelAt(INT px, INT py) const {
    if (px >= Width() || py >= Height()) {
        return nullptr;
    }
    return bits + static_cast<long long>(Height() - 1 - py) * Stride() + px;
}

BYTE* Image::PixelAddress(INT px, INT py) {
    opaqueSpans.valid = false;  // its pixels may change: runs found before no longer hold
    return const_cast<BYTE*>(PixelAt(px, py));
}

void Image::GetRect(RECT* rect) {
    *rect = RECT{0, 0, Width(), Height()};
}

namespace {

// Narrows one axis of a copy so that it lies inside both images. Returns false when nothing
// of it is left.
bool ClipAxis(long long& dst, long long& src, long long& len, long long dstSize,
              long long srcSize) {
    long long skip = std::max({0LL, -dst, -src});
    dst += skip;
    src += skip;
    len -= skip;
    len = std::min({len, dstSize - dst, srcSize - src});
    return len > 0;
}

// Keyed copies of runs shorter than this on average cost more as calls than the select that
// reads every pixel (scattered keys); such pictures keep the select.
constexpr std::size_t kShortestAverageRun = 8;

// The runs of pixels other than the key in the columns [from, to) of a row, as start and end
// pairs, copied with memcpy: what the row's keyed copy would write, without reading the rest.
void CopySpans(BYTE* dst, const BYTE* src, const std::uint16_t* span, const std::uint16_t* end,
               long long from, long long to) {
    for (; span != end && span[0] < to; span += 2) {
        long long start = std::max<long long>(span[0], from);
        long long stop = std::min<long long>(span[1], to);
        if (start < stop) {
            std::memcpy(dst + (start - from), src + start, static_cast<std::size_t>(stop - start));
        }
    }
}

}  // namespace

void OpaqueSpans::Find(const BYTE* pixels, INT width, INT height, INT stride, BYTE newKey) {
    valid = false;
    key = newKey;
    rowFirst.clear();
    spans.clear();
    std::size_t opaque = 0;
    for (INT y = 0; y < height; ++y) {
        rowFirst.push_back(static_cast<std::uint32_t>(spans.size()));
        const BYTE* row = pixels + static_cast<long long>(height - 1 - y) * stride;
        for (INT x = 0; x < width;) {
            if (row[x] == newKey) {
                ++x;
                continue;
            }
            INT start = x;
            while (x < width && row[x] != newKey) {
                ++x;
            }
            spans.push_back(static_cast<std::uint16_t>(start));
            spans.push_back(static_cast<std::uint16_t>(x));
            opaque += static_cast<std::size_t>(x - start);
        }
    }
    rowFirst.push_back(static_cast<std::uint32_t>(spans.size()));
    valid = width <= 0xFFFF && opaque >= spans.size() / 2 * kShortestAverageRun;
}

void Image::Draw(Image* dest, INT dx, INT dy, UINT width, UINT height, INT sx, INT sy, DWORD key) {
    if (width == 0 || height == 0 || dest == nullptr || bits == nullptr || dest->bits == nullptr) {
        return;
    }
    long long x = dx, y = dy, srcX = sx, srcY = sy, w = width, h = height;
    if (!ClipAxis(x, srcX, w, dest->Width(), Width()) ||
        !ClipAxis(y, srcY, h, dest->Height(), Height())) {
        return;
    }
    // Rows are stored bottom-up: start at the rectangle's bottom row, the lowest address.
    const BYTE* src = PixelAt(static_cast<INT>(srcX), static_cast<INT>(srcY + h - 1));
    BYTE* dst =
        dest->PixelAddress(static_cast<INT>(x), static_cast<INT>(y + h - 1));  // drops its runs
    const long long srcStride = Stride();
    const long long dstStride = dest->Stride();
    if (key == NO_KEY) {
        for (long long row = 0; row < h; ++row) {
            std::memcpy(dst, src, static_cast<std::size_t>(w));
            src += srcStride;
            dst += dstStride;
        }
        return;
    }
    const BYTE k = static_cast<BYTE>(key & 0xFF);
    if (opaqueSpans.valid && opaqueSpans.key == k) {
        // Source rows are read top-down from the bottom of the rectangle, as above.
        for (long long row = 0; row < h; ++row) {
            const std::uint32_t* first = &opaqueSpans.rowFirst[srcY + h - 1 - row];
            const std::uint16_t* spans = opaqueSpans.spans.data();
            CopySpans(dst, src - srcX, spans + first[0], spans + first[1], srcX, srcX + w);
            src += srcStride;
            dst += dstStride;
        }
        return;
    }
    for (long long row = 0; row < h; ++row) {
        CopyRowKeyed(dst, src, static_cast<std::size_t>(w), k);
        src += srcStride;
        dst += dstStride;
    }
}

void Sprite::GetRect(RECT* rect) {
    *rect = RECT{x, y, x + Width(), y + Height()};
}

INT Sprite::GetX() {
    return x;
}
INT Sprite::GetY() {
    return y;
}
INT Sprite::GetExtra() {
    return extra;
}

void Sprite::DrawClipped(Image* dest, const RECT* clip) {
    RECT r;
    GetRect(&r);
    if (clip != nullptr) {
        RECT whole = r;
        if (!IntersectRect(&r, clip, &whole)) {
            return;
        }
    }
    Draw(dest, r.left, r.top, static_cast<UINT>(r.right - r.left),
         static_cast<UINT>(r.bottom - r.top), r.left - x, r.top - y,
         keyed != 0 ? (key | KEY_FLAG) : NO_KEY);
}

int Sprite::Load(LPCWSTR path) {
    if (LoadDC8(path) == 0) {
        return 0;
    }
    TakeKeyFromCorner();
    return 1;
}

int Sprite::HitTest(INT px, INT py) {
    if (!(x < px && px < x + Width() && y < py && py < y + Height())) {
        return 0;
    }
    const BYTE* p = PixelAt(px - x, py - y);
    return p != nullptr && *p != key ? 1 : 0;
}

void Sprite::SetPosition(INT newX, INT newY) {
    x = newX;
    y = newY;
}

void Sprite::TakeKeyFromCorner() {
    const BYTE* corner = PixelAt(0, 0);
    if (corner != nullptr) {
        key = *corner;
        opaqueSpans.Find(bits, Width(), Height(), Stride(), key);
    }
}
