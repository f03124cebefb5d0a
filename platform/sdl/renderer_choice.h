// Which way the window's picture reaches the screen: an accelerated SDL renderer, where the
// machine has a graphics processor to do the scaling, or the processor's own copy into the
// window's pixels. A GPU renderer on a software rasteriser (Mesa's llvmpipe under a virtual X
// server) costs more than the game: about 100 MB and several percent of a core.
#pragma once

#include <string>

struct SDL_Renderer;

namespace sdl {

// askedDriver: SDL_RENDER_DRIVER as the player set it (null or empty when not); it wins, and
// "software" asks for the processor's copy. renderNode: a DRM render node this user can open,
// the sign of a graphics driver, found without loading one. glRenderer: GL_RENDERER of the
// accelerated renderer once it is up, empty before (or when it is not OpenGL): a software
// rasteriser there sends the picture back to the processor's copy.
bool UseAcceleratedRenderer(const char* askedDriver, bool renderNode,
                            const std::string& glRenderer);

// Whether /dev/dri holds a render node this user can open (opening it loads no driver).
bool CanOpenRenderNode();

// The GL_RENDERER string of an OpenGL or OpenGL ES renderer, else empty.
std::string GlRendererOf(SDL_Renderer* renderer);

}  // namespace sdl
