// Preloaded into the real program, this writes one byte to $FRAME_LOG for each frame that it presents.

#include <dlfcn.h>

#include <cstdlib>
#include <fstream>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static const char* const path = std::getenv("FRAME_LOG");
    static std::ofstream log(path ? path : "/dev/null");
    present(renderer);
    log.put('.').flush();
}
