// Single copies of every size the game draws: the memory limit (memcpy of the same rows),
// Image::Draw opaque and keyed, and SDL's blitter on the same 8-bit pixels.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench/bench_util.h"

namespace bench {

// The vector is built once, on the first call. These sizes are the same list that bench_main
// prints its ratios for.
const std::vector<Size>& GameSizes() {
    static const std::vector<Size> sizes = {{3, 3},    {20, 20},  {54, 30},   {55, 60},  {63, 35},
                                            {300, 30}, {300, 53}, {240, 293}, {300, 293}};
    return sizes;
}

// This builds an 8-bit bottom-up DIB: a 40-byte header with 1 plane, 8 bits per pixel and
// compression 0. The palette is left all zero. The same seed always gives the same pixels.
std::unique_ptr<Sprite> MakeSprite(int w, int h, Coverage coverage, unsigned seed) {
    std::mt19937 rng(seed);
    auto sprite = std::make_unique<Sprite>();
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD palette[256];
    } info{};
    info.header = BITMAPINFOHEADER{40, w, h, 1, 8, 0, 0, 0, 0, 0, 0};
    // Each row is rounded up to a multiple of 4 bytes, so a width of 55 gives a stride of 56, and
    // 3 gives 4.
    int stride = (w + 3) & ~3;
    info.header.biSizeImage = static_cast<DWORD>(stride * h);
    std::vector<BYTE> pixels(static_cast<std::size_t>(stride * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A colour is drawn for every pixel, keyed or not. With kRandom a second draw decides
            // the key, so the sequence depends on the coverage.
            BYTE colour = static_cast<BYTE>(16 + rng() % 200);
            bool key = false;
            if (coverage == Coverage::kEllipse) {
                // The pixel centre is measured against the inscribed ellipse. In 20x20, pixel
                // (0,0) gives dx = dy = -0.95; the sum 1.805 > 1, so it is keyed, while the centre
                // pixel stays opaque.
                double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
                key = dx * dx + dy * dy > 1.0;
            } else if (coverage == Coverage::kRandom) {
                key = rng() % 2 == 0;
            }
            // DIB rows are stored bottom-up, so image row y lives at buffer row h-1-y.
            pixels[static_cast<std::size_t>((h - 1 - y) * stride + x)] = key ? kKey : colour;
        }
    }
    if (coverage != Coverage::kOpaque) {
        // Buffer row h-1 is image row 0, so this is the top-left pixel. This matters for 3x3,
        // whose corner gives 0.889 < 1 and so would otherwise not be keyed.
        pixels[static_cast<std::size_t>((h - 1) * stride)] = kKey;  // the corner gives the key
    }
    sprite->CreateSection(&info.header, pixels.data());
    sprite->TakeKeyFromCorner();
    return sprite;
}

// Only Width() bytes are copied per row, so the DIB padding is dropped. The surface pitch may
// differ from the stride. The colour key is set on the kKey palette index.
SDL_Surface* ToSurface(Image& image, bool keyed, bool rle) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 8, SDL_PIXELFORMAT_INDEX8);
    for (int y = 0; y < image.Height(); ++y) {
        std::memcpy(static_cast<BYTE*>(s->pixels) + y * s->pitch, image.PixelAddress(0, y),
                    static_cast<std::size_t>(image.Width()));
    }
    if (keyed) {
        SDL_SetColorKey(s, SDL_TRUE, kKey);
    }
    if (rle) {
        SDL_SetSurfaceRLE(s, 1);
    }
    return s;
}

namespace {

// Destination large enough for every size, like the scene picture.
Image& Destination() {
    // One opaque 480x293 picture is built once and shared by every Draw and memcpy case.
    static std::unique_ptr<Sprite> dest = MakeSprite(480, 293, Coverage::kOpaque, 7);
    return *dest;
}

void MemcpyRows(benchmark::State& state, Size size) {
    auto src = MakeSprite(size.w, size.h, Coverage::kOpaque);
    Image& dst = Destination();
    for (auto _ : state) {
        for (int y = 0; y < size.h; ++y) {
            // Column 10 is the same x that Draw and the SDL rectangle use, so every case writes
            // the same destination columns. The widest source reaches 310, inside 480.
            std::memcpy(dst.PixelAddress(10, y), src->PixelAddress(0, y),
                        static_cast<std::size_t>(size.w));
        }
        // This keeps the compiler from dropping stores that nothing reads.
        benchmark::ClobberMemory();
    }
}

void Draw(benchmark::State& state, Size size, Coverage coverage, bool keyed) {
    auto src = MakeSprite(size.w, size.h, coverage);
    Image& dst = Destination();
    // A keyed draw passes the sprite's own key with KEY_FLAG set; an opaque one passes NO_KEY.
    DWORD key = keyed ? (src->key | KEY_FLAG) : NO_KEY;
    for (auto _ : state) {
        src->Draw(&dst, 10, 0, static_cast<UINT>(size.w), static_cast<UINT>(size.h), 0, 0, key);
        benchmark::ClobberMemory();
    }
}

// A keyed draw of the sprite's middle half (its runs cut at both sides), or of the whole sprite
// with a key other than its own (the select that reads every pixel).
void DrawKeyedVariant(benchmark::State& state, Size size, bool clipped) {
    auto src = MakeSprite(size.w, size.h, Coverage::kEllipse);
    Image& dst = Destination();
    // The clipped case draws the middle half: 300 wide gives sx 75 and w 150, while 3 wide gives
    // sx 0 and w 1.
    int sx = clipped ? size.w / 4 : 0, w = clipped ? size.w / 2 : size.w;
    // Flipping the low bit gives a key that differs from the sprite's own.
    DWORD key = clipped ? (src->key | KEY_FLAG) : (KEY_FLAG | (src->key ^ 1));
    for (auto _ : state) {
        src->Draw(&dst, 10, 0, static_cast<UINT>(w), static_cast<UINT>(size.h), sx, 0, key);
        benchmark::ClobberMemory();
    }
}

void SdlBlit(benchmark::State& state, Size size, Coverage coverage, bool keyed, bool rle) {
    auto src = MakeSprite(size.w, size.h, coverage);
    SDL_Surface* s = ToSurface(*src, keyed, rle);
    // The destination surface is made once and shared by all SDL cases. It holds the destination's
    // pixels as they were when the surface was made.
    static SDL_Surface* d = ToSurface(Destination(), false, false);
    SDL_Rect to{10, 0, size.w, size.h};
    for (auto _ : state) {
        // SDL_BlitSurface writes the clipped rectangle back into r, so a fresh copy is used on
        // each pass.
        SDL_Rect r = to;
        SDL_BlitSurface(s, nullptr, d, &r);
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(s);
}

}  // namespace

// Each size registers ten cases named base/WxH, such as draw_opaque/55x60, which are the keys
// PrintRatio looks up.
void RegisterBlitBenchmarks() {
    for (Size size : GameSizes()) {
        std::string n = "/" + std::to_string(size.w) + "x" + std::to_string(size.h);
        benchmark::RegisterBenchmark(("memcpy_rows" + n).c_str(), MemcpyRows, size);
        benchmark::RegisterBenchmark(("draw_opaque" + n).c_str(), Draw, size, Coverage::kOpaque,
                                     false);
        benchmark::RegisterBenchmark(("draw_keyed_ellipse" + n).c_str(), Draw, size,
                                     Coverage::kEllipse, true);
        benchmark::RegisterBenchmark(("draw_keyed_random" + n).c_str(), Draw, size,
                                     Coverage::kRandom, true);
        benchmark::RegisterBenchmark(("draw_keyed_middle_half" + n).c_str(), DrawKeyedVariant, size,
                                     true);
        benchmark::RegisterBenchmark(("draw_keyed_other_key" + n).c_str(), DrawKeyedVariant, size,
                                     false);
        benchmark::RegisterBenchmark(("sdl_blit_opaque" + n).c_str(), SdlBlit, size,
                                     Coverage::kOpaque, false, false);
        benchmark::RegisterBenchmark(("sdl_blit_key_ellipse" + n).c_str(), SdlBlit, size,
                                     Coverage::kEllipse, true, false);
        benchmark::RegisterBenchmark(("sdl_blit_key_rle_ellipse" + n).c_str(), SdlBlit, size,
                                     Coverage::kEllipse, true, true);
        benchmark::RegisterBenchmark(("sdl_blit_key_random" + n).c_str(), SdlBlit, size,
                                     Coverage::kRandom, true, false);
    }
}

}  // namespace bench
