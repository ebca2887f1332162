#include <dlfcn.h>

#include <csignal>

// Preloaded into an unchanged program, this halts it the moment that it has shown a frame.
extern "C" void SDL_GL_SwapWindow(void* window) {
  reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
  std::raise(SIGSTOP);
}
