// The icon's files: the Windows icon group and the window's PNG in the device folder, PNGs
// for the desktop's hicolor icon theme and for the web site.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/packgen/icon_art.h"
#include "tools/packgen/palette.h"

namespace packgen {

// One image of an icon group: palette indices, a clear/opaque mask, its own palette.
struct IcoImage {
    int size = 0;
    int bitsPerPixel = 8;      // 4 or 8
    std::vector<Rgb> palette;  // 16 or 256 entries
    std::vector<std::uint8_t> index;
    std::vector<bool> clear;  // true where the desktop shows through
};

// The same picture in 16 colours: entry 0 black (what clear pixels hold, so that the mask
// shows the desktop unchanged), the other 15 picked from the picture's own colours, favouring
// those that are both common and unlike the ones already picked.
IcoImage ReduceTo16Colours(const IcoImage& image);
IcoImage IcoFromPicture(const IconPicture& picture);

// A .ico file: directory, then each image as a bitmap with its colours and mask.
std::vector<std::uint8_t> EncodeIco(const std::vector<IcoImage>& images);

// The program's icon group: 32 x 32 in 16 colours, 32 x 32 and 16 x 16 in 256 colours.
std::vector<std::uint8_t> ProgramIcon();

// The icon at size x size pixels as a PNG with its alpha; empty if it could not be encoded.
std::vector<std::uint8_t> IconPng(int size, IconShape shape = IconShape::kTile);

// The sizes the hicolor theme gets, and the file name the desktop entry refers to.
const std::vector<int>& ThemeIconSizes();
constexpr const char* kThemeIconName = "redizor";

// Writes dir/hicolor/NxN/apps/redizor.png for every theme size.
bool WriteIconTheme(const std::string& dir, std::string* error);

// The web site's icons: the tab's, the installed app's (platform/web/manifest.webmanifest names
// them) and the home screen's on iOS.
struct WebIcon {
    const char* file;
    int size;
    IconShape shape;
};
const std::vector<WebIcon>& WebIcons();

// Writes every web icon into dir.
bool WriteWebIcons(const std::string& dir, std::string* error);

}  // namespace packgen
