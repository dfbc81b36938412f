// The reference for the start-up benchmark: the least an SDL2 program does to show a frame
// (offscreen video, dummy audio, a window, a software renderer drawing straight into the
// window's pixels as the game's headless runs do, one clear and present), then
// the same line the game prints, and it waits for "quit" on standard input as the game does.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int, char**) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Without this the offscreen driver makes its framebuffer through a GL context (Mesa's
    // loading alone is some 80 ms here).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("reference", 0, 0, 1920, 1080, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 40, 120, 200, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fprintf(stderr, "[App] First frame presented\n");
    std::fflush(stderr);
    char line[64];
    while (std::fgets(line, sizeof line, stdin) && std::string(line).rfind("quit", 0) != 0) {
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
