/* Loaded ahead of a program (LD_PRELOAD), it ends the program at its first buffer swap, once the swap is done, and
 * writes the monotonic clock of that moment, in seconds, to the file that FIRST_SWAP_REPORT names. The benchmark
 * reads the clock before it starts the program, so the difference is the time from the start to the first frame. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Window SDL_Window;

void SDL_GL_SwapWindow(SDL_Window* window) {
    void (*swap)(SDL_Window*) = (void (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    swap(window);
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* report = getenv("FIRST_SWAP_REPORT");
    FILE* file = report ? fopen(report, "w") : NULL;
    if (file) {
        fprintf(file, "%ld.%09ld\n", (long)now.tv_sec, now.tv_nsec);
        fclose(file);
    }
    _exit(0);
}
