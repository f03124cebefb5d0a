// Device contexts, bitmap sections and block copies. The window's device context draws into
// the window's client surface; bitmap sections are plain memory in the handheld's layout.
#include <algorithm>
#include <cstring>

#include "platform/core/backend.h"
#include "platform/core/gdi_objects.h"
#include "platform/core/observer.h"
#include "platform/core/window_state.h"

namespace {

HDC__ g_screenDc{HDC__::Kind::kScreen};

std::uint32_t ToRgb(const RGBQUAD& q) {
    return (std::uint32_t{q.rgbRed} << 16) | (std::uint32_t{q.rgbGreen} << 8) | q.rgbBlue;
}

// What a window device context has drawn is shown: the one place that decides what a run of
// copies to the window means, for the backends and for every observer alike.
void PresentIfDrawn(HDC__* dc, platform::PresentReason reason) {
    HWND__* w = platform::GameWindow();
    if (dc->drawn && w != nullptr) {
        platform::CurrentBackend().Present(w->surface, reason);
        platform::Notify(&platform::Observer::Presented, w->surface, reason, dc->copyRows);
    }
}

}  // namespace

namespace {

HDC__* g_openWindowDc = nullptr;

// The game takes a device context or two every frame and gives them back within it; they come
// from a small fixed pool so that a frame never waits on the allocator. More at once than
// the pool holds (no caller of ours does that) still works, from the heap.
constexpr int kPooledDcs = 8;
HDC__ g_dcPool[kPooledDcs];
bool g_dcInUse[kPooledDcs] = {};

HDC__* NewDc(HDC__::Kind kind) {
    for (int i = 0; i < kPooledDcs; ++i) {
        if (!g_dcInUse[i]) {
            g_dcInUse[i] = true;
            g_dcPool[i] = HDC__{kind};
            return &g_dcPool[i];
        }
    }
    return new HDC__{kind};
}

void FreeDc(HDC__* dc) {
    if (dc >= g_dcPool && dc < g_dcPool + kPooledDcs) {
        g_dcInUse[dc - g_dcPool] = false;
    } else {
        delete dc;
    }
}

}  // namespace

HDC GetDC(HWND window) {
    if (window == nullptr) {
        return &g_screenDc;
    }
    if (!IsWindow(window)) {
        return nullptr;
    }
    HDC__* dc = NewDc(HDC__::Kind::kWindow);
    g_openWindowDc = dc;
    return dc;
}

int ReleaseDC(HWND window, HDC dc) {
    (void)window;
    if (dc == nullptr || dc == &g_screenDc) {
        return dc == nullptr ? 0 : 1;
    }
    if (dc->kind != HDC__::Kind::kWindow) {
        return 0;
    }
    PresentIfDrawn(dc, platform::PresentReason::kFrame);
    if (g_openWindowDc == dc) {
        g_openWindowDc = nullptr;
    }
    FreeDc(dc);
    return 1;
}

namespace platform {
void PresentPendingDrawing() {
    if (g_openWindowDc != nullptr && g_openWindowDc->drawn) {
        PresentIfDrawn(g_openWindowDc, PresentReason::kSleep);
    }
}
}  // namespace platform

HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset) {
    (void)dc, (void)usage, (void)section, (void)offset;
    if (bits != nullptr) {
        *bits = nullptr;
    }
    if (info == nullptr) {
        return nullptr;
    }
    const BITMAPINFOHEADER& h = info->bmiHeader;
    int bpp = h.biBitCount;
    if (h.biWidth <= 0 || h.biHeight <= 0 || h.biWidth > kMaxBitmapSide ||
        h.biHeight > kMaxBitmapSide ||
        (bpp != 1 && bpp != 2 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)) {
        return nullptr;
    }
    long long stride = ((static_cast<long long>(h.biWidth) * bpp + 31) / 32) * 4;
    // Room for at least one byte per pixel whatever the depth, so that byte-wise drawing of
    // a picture of fewer bits per pixel stays inside its memory.
    long long rowBytes = std::max(stride, (static_cast<long long>(h.biWidth) + 3) & ~3LL);
    if (rowBytes * h.biHeight > kMaxBitmapBytes) {
        return nullptr;
    }
    auto* bmp = new HGDIOBJ__;
    bmp->width = h.biWidth;
    bmp->height = h.biHeight;
    bmp->bitsPerPixel = bpp;
    bmp->stride = static_cast<int>(stride);
    int colours = bpp <= 8 ? (1 << bpp) : 0;
    std::memcpy(bmp->palette, info->bmiColors, sizeof(RGBQUAD) * colours);
    bmp->pixels.assign(static_cast<std::size_t>(rowBytes * h.biHeight), 0);
    if (bits != nullptr) {
        *bits = bmp->pixels.data();
    }
    return bmp;
}

HDC CreateCompatibleDC(HDC dc) {
    (void)dc;
    return NewDc(HDC__::Kind::kMemory);
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    if (dc == nullptr || dc->kind != HDC__::Kind::kMemory) {
        return nullptr;
    }
    HGDIOBJ previous = dc->selected;
    dc->selected = object;
    return previous;
}

BOOL DeleteDC(HDC dc) {
    if (dc == nullptr || dc->kind != HDC__::Kind::kMemory) {
        return FALSE;
    }
    FreeDc(dc);
    return TRUE;
}

BOOL DeleteObject(HGDIOBJ object) {
    if (object == nullptr) {
        return FALSE;
    }
    delete object;
    return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
    (void)rop;
    if (dest == nullptr || src == nullptr || src->selected == nullptr || width <= 0 ||
        height <= 0) {
        return FALSE;
    }
    const HGDIOBJ__& bmp = *src->selected;
    if (dest->kind != HDC__::Kind::kWindow) {
        return FALSE;  // the game only copies pictures to the window
    }
    HWND__* w = platform::GameWindow();
    if (w == nullptr) {
        return FALSE;
    }
    // A strip above the previous one starts the next pass of an interleaved reveal: show the
    // pass that is complete before drawing on.
    if (dest->drawn && y < dest->lastBlitY) {
        PresentIfDrawn(dest, platform::PresentReason::kRevealStep);
    }
    dest->lastBlitY = y;
    dest->copyRows = height;
    dest->drawn = true;

    platform::Surface& surface = w->surface;
    int x0 = std::max({0, x, x - srcX});
    int y0 = std::max({0, y, y - srcY});
    int x1 = std::min({surface.width, x + width, x - srcX + bmp.width});
    int y1 = std::min({surface.height, y + height, y - srcY + bmp.height});
    if (bmp.bitsPerPixel != 8) {
        return TRUE;  // only 8-bit pictures are shown; other depths draw nothing
    }
    if (x0 >= x1 || y0 >= y1) {
        return TRUE;
    }
    std::uint32_t colours[256];
    for (int i = 0; i < 256; ++i) {
        colours[i] = ToRgb(bmp.palette[i]);
    }
    // Indices are copied as they are while the picture shares the frame's palette. A picture
    // covering the whole window brings its own; any other with a palette of its own turns the
    // window to colours, so that what is already there keeps its colours too.
    if (!surface.Indexed() || !std::equal(colours, colours + 256, surface.palette)) {
        if (x0 == 0 && y0 == 0 && x1 == surface.width && y1 == surface.height) {
            surface.UseIndices(colours);
        } else {
            surface.UseColours();
        }
    }
    for (int dy = y0; dy < y1; ++dy) {
        int sy = dy - y + srcY;
        const BYTE* in = bmp.pixels.data() +
                         static_cast<std::size_t>(bmp.height - 1 - sy) * bmp.stride +
                         (x0 - x + srcX);
        std::size_t at = static_cast<std::size_t>(dy) * surface.width + x0;
        if (surface.Indexed()) {
            std::memcpy(surface.indices.data() + at, in, static_cast<std::size_t>(x1 - x0));
        } else {
            for (int i = 0; i < x1 - x0; ++i) {
                surface.colours[at + i] = colours[in[i]];
            }
        }
    }
    return TRUE;
}

BOOL IntersectRect(RECT* result, const RECT* a, const RECT* b) {
    if (result == nullptr || a == nullptr || b == nullptr) {
        return FALSE;
    }
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (r.left >= r.right || r.top >= r.bottom) {
        *result = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *result = r;
    return TRUE;
}

int SetBkMode(HDC dc, int mode) {
    if (dc == nullptr) {
        return 0;
    }
    int previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}
