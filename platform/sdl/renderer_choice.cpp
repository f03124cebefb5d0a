/*
 * Decides between an accelerated renderer and a software copy: the player's driver choice wins,
 * then an openable render node is required, then the GL_RENDERER string rules out known software
 * rasterisers.
 */
#include "platform/sdl/renderer_choice.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>
#include <filesystem>

#ifdef __linux__
#include <fcntl.h>
#include <unistd.h>
#endif

namespace sdl {

bool UseAcceleratedRenderer(const char* askedDriver, bool renderNode,
                            const std::string& glRenderer) {
    // Any named driver other than "software", such as "opengl", picks the accelerated renderer.
    if (askedDriver != nullptr && askedDriver[0] != '\0') {
        return std::strcmp(askedDriver, "software") != 0;
    }
    if (!renderNode) {
        return false;
    }
    // An empty glRenderer matches none of these, so before the renderer exists the answer rests on
    // the render node alone.
    for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast"}) {
        if (glRenderer.find(rasteriser) != std::string::npos) {
            return false;
        }
    }
    return true;
}

bool CanOpenRenderNode() {
#ifdef __linux__
    std::error_code error;
    // The error_code overload ends the loop when /dev/dri is missing instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        // A prefix test: "renderD128" passes, while "card0" is skipped.
        if (entry.path().filename().string().rfind("renderD", 0) != 0) {
            continue;
        }
        const int fd = open(entry.path().c_str(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            close(fd);
            return true;
        }
    }
#endif
    return false;
}

std::string GlRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Comparing six bytes also accepts "opengles2".
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
        return {};
    }
    // The renderer's context is current once it is made.
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace sdl
