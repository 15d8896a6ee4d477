/* Loaded before SDL into a windowed run (LD_PRELOAD) by tools/bench.py: notes
 * the wall-clock time of the first frame presented, by whichever SDL path,
 * in the file named by TARNHOLD_PRESENT_LOG. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

/* Shared by all the wrappers below, so the first one to present takes the single note. */
static int noted = 0;

static void NoteFirstPresent(void) {
    if (noted) return;
    /* Set before the steps that can fail, so a missing variable or a file that cannot be opened is
       not tried again on every frame. */
    noted = 1;
    const char* path = getenv("TARNHOLD_PRESENT_LOG");
    if (!path) return;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    FILE* f = fopen(path, "w");
    if (!f) return;
    /* The nanoseconds are padded to nine digits to read as a decimal fraction: 5 s and 42 ns give
       5.000000042. */
    fprintf(f, "%lld.%09ld\n", (long long)now.tv_sec, now.tv_nsec);
    fclose(f);
}

/* RTLD_NEXT finds the next definition after this library, so the wrapper does not call itself. The
   time is noted after the real call has returned. */
#define FORWARD(name, ret, params, args)                              \
    ret name params {                                                 \
        static ret(*real) params = NULL;                              \
        if (!real) *(void**)(&real) = dlsym(RTLD_NEXT, #name);        \
        ret result = real args;                                       \
        NoteFirstPresent();                                           \
        return result;                                                \
    }

/* Written out by hand, since FORWARD stores a result and a void function has none. */
void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*) = NULL;
    if (!real) *(void**)(&real) = dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    NoteFirstPresent();
}
void SDL_GL_SwapWindow(void* window) {
    static void (*real)(void*) = NULL;
    if (!real) *(void**)(&real) = dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    real(window);
    NoteFirstPresent();
}
FORWARD(SDL_UpdateWindowSurface, int, (void* window), (window))
FORWARD(SDL_UpdateWindowSurfaceRects, int, (void* window, const void* rects, int count), (window, rects, count))
